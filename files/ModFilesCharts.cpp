#include "files/ModFiles.h"

#include "frame/GameState.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <cmath>

namespace ModFiles {

namespace {

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// A month series of the career record: its fields' name before the month.
struct Series {
    const char* field;
    const char* prefix;  // the text entry's prefix on the combined charts
    int colour;          // -1: by the point's sign (blue at or above 0, red below)
};

struct ChartKind {
    const char* title;
    std::vector<Series> series;
    bool stopatgap;  // a month without data ends the chart instead of being skipped
};

const ChartKind& kind(int entry)
{
    static const std::vector<ChartKind> kinds = {
        {"Financial Statistics - Balance", {{"balance", "", -1}}, false},
        {"Financial Statistics - Income", {{"income", "", 0xFF0000}}, true},
        {"Financial Statistics - Expenses", {{"expense", "", 0xFF}}, true},
        {"Financial Statistics - Combined", {{"income", "Income ", 0xFF0000}, {"expense", "Expense ", 0xFF}}, false},
        {"Financial Statistics - Previous Income", {{"historyincome", "", 0x800000}}, true},
        {"Financial Statistics - Previous Expenses", {{"historyexpense", "", 0x80}}, true},
        {"Financial Statistics - Previous Combined",
         {{"historyincome", "Income ", 0x800000}, {"historyexpense", "Expense ", 0x80}},
         false},
    };
    return kinds.at(static_cast<std::size_t>(entry - 1));
}

double monthvalue(const dao::Recordset& rs, const char* field, int month)
{
    return rs.get(QString::fromLatin1(field) + QString::number(month)).toDouble();
}

const QString kBreak = QStringLiteral("\r\n\r\n");

}  // namespace

double scalefor(double largest) { return (std::floor(largest / 1000) + 1) * 1000; }

Scale maxmin(int entry)
{
    Scale s;
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    ERL(2);
    // Every month of every series counts, a month without data (-1) too.
    double largest = 0;
    for (const char* field : {"income", "expense", "balance", "historyincome", "historyexpense"})
        for (int m = 1; m <= 12; ++m) largest = std::max(largest, std::fabs(monthvalue(*rs, field, m)));
    s.scalemax = scalefor(largest);
    s.scalemin = -s.scalemax;
    s.maxtext = CStr(s.scalemax);
    s.mintext = entry == 1 ? CStr(s.scalemin) : QStringLiteral("0");
    TRAIL_END("frmFiles.maxmin")
    return s;
}

CardView financechart(int entry)
{
    CardView view;
    TRAIL_BEGIN
    if (entry < 1 || entry > 7) return view;
    const ChartKind& chart = kind(entry);
    view.title = QString::fromLatin1(chart.title);
    view.labels = {QStringLiteral("Jan  Feb  "), QStringLiteral("Mar  Apr  "), QStringLiteral("May  Jne  "),
                   QStringLiteral("Jly  Aug  "), QStringLiteral("Sep  Oct  "), QStringLiteral("Nov  Dec")};
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    if (entry == 1)
        view.text = QStringLiteral("Current Balance: ") + rs->get(QStringLiteral("playerscore")).toString() + kBreak;
    ERL(2);
    const Scale s = maxmin(entry);
    view.bounds = true;
    view.maxtext = s.maxtext;
    view.mintext = s.mintext;
    // Values grow upwards from the chart's lower bound to the shared top.
    view.scaled = true;
    view.left = 0;
    view.top = s.scalemax;
    view.right = 4560;
    view.bottom = entry == 1 ? s.scalemin : 0;
    ERL(3);
    // The balance chart's axis at 0 goes under the value line, so a balance
    // of 0 still shows in its own colour.
    if (entry == 1)
        for (int i = 0; i < 12; ++i) view.lines.push_back({380.0 * i, 0, 380.0 * (i + 1), 0, 0});
    ERL(4);
    for (const Series& series : chart.series) {
        double lastx = 0, lasty = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = monthvalue(*rs, series.field, m);
            if (v == -1) {
                if (chart.stopatgap) return view;
                continue;
            }
            const double x = 380.0 * (m - 1);
            view.text += QString::fromLatin1(series.prefix) + QString::fromLatin1(kMonths[m - 1]) +
                         QStringLiteral(": ") + CStr(v) + kBreak;
            const int colour = series.colour >= 0 ? series.colour : (v >= 0 ? 0xFF0000 : 0xFF);
            view.lines.push_back({lastx, lasty, x, v, colour});
            lastx = x;
            lasty = v;
        }
    }
    TRAIL_END("ModFiles.financechart")
    return view;
}

}  // namespace ModFiles
