#pragma once
#include <QDate>
#include <QString>
#include <cmath>

// Numbers and dates as the game writes and reads them (fixed forms, whatever
// the machine's locale), and its arithmetic: how a fraction becomes a whole
// number, whole-number division, and the day numbers of dates.

// A number as text: whole numbers plainly, fractions with up to 15 significant
// digits, never an exponent within the game's range, no leading blank.
QString CStr(double value);
inline QString CStr(int value) { return QString::number(value); }
inline QString CStr(long long value) { return QString::number(value); }

// A date as text: always dd/MM/yyyy, whatever the machine's locale.
QString DateText(const QDate& date);
// Reads dd/MM/yyyy (or ISO yyyy-MM-dd); an invalid date when it is neither.
QDate DateFromText(const QString& text);

// Weekday with Sunday as 1 and Saturday as 7.
int Weekday(const QDate& date);

// Int(): the floor.
inline long long Int(double value) { return static_cast<long long>(std::floor(value)); }
// Implicit conversion to a whole number: a half rounds to even.
long long CRound(double value);
// Whole-number division (\): both sides rounded first, the quotient truncated.
long long IntDiv(double a, double b);

// The date the old runtime gives a day number (0 = 30 December 1899).
QDate DateFromSerial(double serial);
double SerialFromDate(const QDate& date);
