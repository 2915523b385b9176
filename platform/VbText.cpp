/*
 * Formats numbers and dates in fixed forms that ignore the locale, and reads dates back. IntDiv
 * rounds both sides through CRound, and the two day-number functions convert through one fixed
 * epoch date.
 */
#include "platform/VbText.h"

#include <cmath>
#include "platform/ErrorTrail.h"

QString CStr(double value)
{
    if (std::isnan(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Fourteen decimals past the place of the leading digit give 15 significant digits: 123.456
    // has exponent 2, so 12 decimals are printed, and cutting the trailing zeros leaves 123.456.
    int decimals = 14 - exponent;
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // A tiny negative value, such as -1e-31, prints as zeros only up to the 30-decimal cap, and
    // the cut leaves a bare minus sign before the zero.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

QString DateText(const QDate& date)
{
    if (!date.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate DateFromText(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d;
}

int Weekday(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

long long CRound(double value) { return static_cast<long long>(std::nearbyint(value)); }

long long IntDiv(double a, double b)
{
    const long long divisor = CRound(b);
    if (divisor == 0)
        throw GameError(vberr::DivisionByZero, QStringLiteral("IntDiv"), QStringLiteral("Division by zero"));
    // Integer division truncates toward zero, so IntDiv(-7, 2) gives -3.
    return CRound(a) / divisor;
}

namespace {
const QDate kEpoch(1899, 12, 30);
}

QDate DateFromSerial(double serial) { return kEpoch.addDays(static_cast<long long>(std::floor(serial))); }

double SerialFromDate(const QDate& date) { return static_cast<double>(kEpoch.daysTo(date)); }
