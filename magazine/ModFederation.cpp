/*
 * Builds the texts of a federation's pages from the game file: its ranking of a class, the bouts
 * of its coming fight night, the results of its latest night, and the details of one ranked boxer.
 * Each public function first calls ModWeightCount::weightcounter(weight), which points
 * gs().weighttable at the class's table; the queries built after that read this table, so the call
 * must come first. The game date and the week count from GameData decide which night is listed and
 * whether the weekend texts apply. Errors pass through the trail macros with ERL step markers,
 * while results has its own handler so it can add the boxer's rhistory to errorinfo before
 * rethrowing.
 */
#include "magazine/ModFederation.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/Rankings.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModFederation {

namespace {

const QString TAB = QStringLiteral("\t");
const QString CRLF = QStringLiteral("\r\n");

QString text(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toString(); }
int number(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toInt(); }

QString fullname(const dao::Recordset& rs) { return text(rs, "Fname") + QStringLiteral(" ") + text(rs, "Sname"); }

// A text cut to `width` characters or filled up with blanks to it.
QString fixed(const QString& s, int width) { return s.left(width).leftJustified(width, QLatin1Char(' ')); }

// Strips trailing blanks only; leading blanks stay.
QString rtrim(QString s)
{
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// One ranking row: the rank, the full name fitted to 20 characters, the nation as 3 upper-case
// letters, then the record as "fights - wins - losses - draws ( kos ) ".
QString rankingrow(int r, const dao::Recordset& rs)
{
    const QString sep = QStringLiteral(" - ");
    return CStr(r) + TAB + fixed(fullname(rs), 20) + TAB + TAB + fixed(text(rs, "nation").trimmed().toUpper(), 3) +
           TAB + TAB + text(rs, "fights") + sep + text(rs, "wins") + sep + text(rs, "losses") + sep +
           text(rs, "draws") + QStringLiteral(" ( ") + text(rs, "kos") + QStringLiteral(" ) ");
}

// Reads the first GameData row; the week count is returned through the pointer only when the
// pointer is given.
QDate gamedate(int* weekcount)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    if (weekcount) *weekcount = rs->get(QStringLiteral("weekcount")).toInt();
    return rs->get(QStringLiteral("datecount")).toDate();
}

// A query over the current class table sorted by `field`; the brackets keep the field name whole
// inside the SQL.
QString ordered(const QString& field)
{
    return QStringLiteral("SELECT * From ") + gs().weighttable + QStringLiteral(" ORDER BY [") + field +
           QStringLiteral("]");
}

}  // namespace

QString rankfield(Fed fed) { return fed == Fed::UBC ? QStringLiteral("rank") : QStringLiteral("gbfrank"); }

QString rankingheader()
{
    return QStringLiteral("Rank") + TAB + QStringLiteral("Name") + TAB + TAB + QStringLiteral("Nationality") + TAB +
           TAB + QStringLiteral("Fights - W - L - D (Kos) ");
}

// The returned rows hold the header at index 0 and rank r at index r, so playerrow is also the
// list row. When several rows carry the player flag, the last rank among them wins.
RankingList rankings(Fed fed, int weight)
{
    RankingList out;
    TRAIL_BEGIN
    ERL(1);
    ModWeightCount::weightcounter(weight);
    const QString field = rankfield(fed);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(ordered(field));
    ERL(2);
    out.rows << rankingheader();
    for (int r = 1; r <= 100; ++r) {
        ERL(3);
        rs->FindFirst(field + QStringLiteral("=") + CStr(r));
        // When no boxer holds rank r, Rankings::nobodyHolds is called with the field, the rank and
        // the table.
        if (rs->NoMatch()) Rankings::nobodyHolds(field, r, gs().weighttable);
        out.rows << rankingrow(r, *rs);
        if (rs->get(QStringLiteral("player")).toBool()) out.playerrow = r;
    }
    TRAIL_END("ModFederation.rankings")
    return out;
}

bool weekend(const QDate& date)
{
    const int w = Weekday(date);
    return w == 1 || w == 7;
}

bool weekendtoday()
{
    bool out = false;
    TRAIL_BEGIN
    ERL(1);
    out = weekend(gamedate(nullptr));
    TRAIL_END("ModFederation.weekendtoday")
    return out;
}

int fixturenight(Fed fed, int weekcount)
{
    // Weeks 1 and 3 belong to the UBC: there the UBC lists night 1 and the DOD night 2, and in
    // weeks 2 and 4 this is reversed. For example, the DOD in week 2 gets night 1.
    const bool ubcweek = weekcount == 1 || weekcount == 3;
    return (fed == Fed::UBC) == ubcweek ? 1 : 2;
}

QDate resultnight(Fed fed, const QDate& date, int weekcount)
{
    const int w = Weekday(date);
    const bool ubcweek = weekcount == 1 || weekcount == 3;
    // In the federation's own week its last night was a week before last Saturday.
    const bool weekearlier = (fed == Fed::UBC) == ubcweek;
    // Steps back as many days as the weekday number: from a date with Weekday 4 this is 4 days
    // back, or 11 in the federation's own week.
    return date.addDays(-w - (weekearlier ? 7 : 0));
}

QStringList fixtures(Fed fed, int weight)
{
    QStringList out;
    TRAIL_BEGIN
    ERL(1);
    int weekcount = 0;
    gamedate(&weekcount);
    const int night = fixturenight(fed, weekcount);
    ERL(2);
    ModWeightCount::weightcounter(weight);
    // The night's draw order decides which boxer of a bout is named first.
    auto db = modDatabase::OpenDatabase(kGameFile);
    // Night 1 reads the boxers in rank order, night 2 in gbfrank order.
    auto rs = db->OpenRecordset(ordered(night == 1 ? QStringLiteral("rank") : QStringLiteral("gbfrank")));
    struct Row {
        int booked, fightno;
        QString name;
    };
    std::vector<Row> rows;
    ERL(3);
    for (; !rs->eof(); rs->MoveNext()) rows.push_back({number(*rs, "booked"), number(*rs, "fightno"), fullname(*rs)});
    ERL(4);
    // For each of the four slots, the first two boxers booked on the night with that fight number
    // form the bout; a missing boxer leaves his name empty.
    for (int slot = 1; slot <= 4; ++slot) {
        QString a, b;
        std::size_t i = 0;
        auto match = [&](const Row& row) { return row.booked == night && row.fightno == slot; };
        while (i < rows.size() && !match(rows[i])) ++i;
        if (i < rows.size()) {
            a = rows[i].name;
            for (++i; i < rows.size() && !match(rows[i]);) ++i;
            if (i < rows.size()) b = rows[i].name;
        }
        out << a + QStringLiteral(" ") + QStringLiteral(" VS ") + QStringLiteral(" ") + b;
    }
    TRAIL_END("ModFederation.fixtures")
    return out;
}

// Instead of the trail macros, its own handler records the class and, when a row was reached, its
// rhistory in gs().errorinfo before rethrowing; a failure while reading rhistory rethrows as well.
QStringList results(Fed fed, int weight)
{
    QStringList out;
    std::shared_ptr<dao::Recordset> rs;
    int erl_ = 0;
    try {
        ERL(1);
        int weekcount = 0;
        const QDate today = gamedate(&weekcount);
        ERL(2);
        ModWeightCount::weightcounter(weight);
        // Each federation's cards are drawn by its own ranking, so the two
        // boxers of a bout follow each other in that order.
        auto db = modDatabase::OpenDatabase(kGameFile);
        rs = db->OpenRecordset(ordered(rankfield(fed)));
        ERL(3);
        const QString night = DateText(resultnight(fed, today, weekcount));
        int count = 0;
        // Reads at most 100 rows, or fewer when the table ends first.
        for (int n = 1; n <= 100 && !rs->eof(); ++n, rs->MoveNext()) {
            ERL(4);
            const QString line = text(*rs, "rhistory");
            // Skips blank histories; a line counts only when its first 10 characters are the
            // night's date text, and the result is taken from character 13 on.
            if (line > QStringLiteral(" ") && line.left(10) == night) {
                ++count;
                // The two boxers of a bout follow each other: list the first of each pair.
                if (count % 2 == 1 && count <= 7) out << fullname(*rs) + line.mid(13);
            }
        }
    } catch (...) {
        gs().errorinfo = QStringLiteral("Error in results - Current weightcount is") + CStr(weight);
        try {
            if (rs) gs().errorinfo += CRLF + QStringLiteral("RHistory is") + text(*rs, "rhistory");
        } catch (...) {
            trail::rethrow("ModFederation.results", erl_);
        }
        trail::rethrow("ModFederation.results", erl_);
    }
    return out;
}

// Finds the boxer at `place`, formats his details, then scans from the first row for the other
// boxer with the same booked value and fight number; the booked value is shown as weeks.
QString details(Fed fed, int weight, int place)
{
    QString out;
    TRAIL_BEGIN
    ERL(1);
    ModWeightCount::weightcounter(weight);
    const QString field = rankfield(fed);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    ERL(2);
    rs->FindFirst(field + QStringLiteral("=") + CStr(place));
    if (rs->NoMatch()) Rankings::nobodyHolds(field, place, gs().weighttable);
    const QString sep = QStringLiteral(" - ");
    out = QStringLiteral("Name: ") + fullname(*rs) + CRLF + QStringLiteral("Age: ") + text(*rs, "age") + CRLF +
          QStringLiteral("Manager: ") + rtrim(text(*rs, "manager")) + CRLF + QStringLiteral("Recent fight history: ") +
          QStringLiteral("Fights: ") + text(*rs, "rfights") + sep + QStringLiteral("Wins: ") + text(*rs, "rwins") +
          sep + QStringLiteral("Losses: ") + text(*rs, "rlosses") + sep + QStringLiteral("Draws: ") +
          text(*rs, "rdraws") + sep + QStringLiteral("KOs: ") + text(*rs, "rkos") + CRLF +
          QStringLiteral("Last Action: ") + text(*rs, "rhistory");
    ERL(3);
    QString nextfight;
    const int booked = number(*rs, "booked");
    if (booked > 0) {
        const int slot = number(*rs, "fightno");
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
            // Compares the federation's rank with `place` so the boxer himself is skipped; when no
            // opponent is found, or booked is 0, "Next Fight:" stays empty.
            if (number(*rs, "booked") == booked && number(*rs, "fightno") == slot && rs->get(field).toInt() != place) {
                nextfight = fullname(*rs) + QStringLiteral(". ") + CStr(booked) + QStringLiteral(" weeks time.");
                break;
            }
        }
    }
    out += CRLF + QStringLiteral("Next Fight: ") + nextfight;
    TRAIL_END("ModFederation.details")
    return out;
}

}  // namespace ModFederation
