/*
 * Builds the management files' boxer lists and file cards from the game file's class tables, along
 * with the file menu, the manager's history text and the game year. Every list opens a class table
 * through rows::open, walks its rows, and keeps each boxer's row index beside his text before a
 * case-blind sort. A later click hands that entry back, and stillholds reopens the table, steps to
 * the row and compares texts, so card and offercontract act only while the row still names the
 * same boxer. Each public function runs between TRAIL_BEGIN and TRAIL_END, and ERL marks its
 * stages.
 */
#include "files/ModFiles.h"

#include "files/ModFilesRows.h"
#include "frame/GameState.h"
#include "frame/ModEmailsOffers.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"

#include <algorithm>

namespace ModFiles {

namespace rows {

// Sets currentweight and calls weightcounter for the class, then opens a dynaset on
// gs().weighttable as it stands after that call, so the two steps must stay in this order.
ClassTable open(int weight)
{
    gs().currentweight = weight;
    ModWeightCount::weightcounter(weight);
    ClassTable t;
    t.db = modDatabase::OpenDatabase(kGameFile);
    t.rs = t.db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    return t;
}

// Row indices count from 0 in stored order, as the list walks count them. Row 2 means MoveFirst
// and then two MoveNext calls, and the result is true only if a third row exists. A negative row,
// or a row past the end, gives false.
bool moveto(dao::Recordset& rs, int row)
{
    if (row < 0) return false;
    rs.MoveFirst();
    for (int i = 0; i < row && !rs.eof(); ++i) rs.MoveNext();
    return !rs.eof();
}

// Surname, one blank, first name: Sname "Smith" and Fname "Joe" give "Smith Joe", the same text
// the lists show and stillholds compares.
QString entrytext(const dao::Recordset& rs)
{
    return rs.get(QStringLiteral("Sname")).toString() + QLatin1Char(' ') + rs.get(QStringLiteral("Fname")).toString();
}

}  // namespace rows

QStringList filemenu()
{
    return {QStringLiteral("Select File:"), QStringLiteral("Boxer Information"), QStringLiteral("Management History"),
            QStringLiteral("Financial Statistics"), QStringLiteral("Game Options")};
}

// Choice 3 calls gameyear twice, so every dated entry names either the game year Y or the year
// Y-1.
QStringList datalist(int filechoice)
{
    QStringList list;
    switch (filechoice) {
        case 1:
            list << QStringLiteral("[Stable]");
            for (int c = 1; c <= ModWeightCount::ClassCount; ++c)
                list << QString::fromLatin1(ModWeightCount::names(c).table);
            break;
        case 3: {
            const QString y = QString::number(gameyear());
            const QString last = QString::number(gameyear() - 1);
            list << QStringLiteral("Select Data:") << QStringLiteral("Current Balance ") + y
                 << QStringLiteral("Income ") + y << QStringLiteral("Expenses ") + y
                 << QStringLiteral("Combined Income & Expenses ") + y << QStringLiteral("Income ") + last
                 << QStringLiteral("Expenses ") + last << QStringLiteral("Combined Income & Expenses ") + last;
            break;
        }
        case 4: list << QStringLiteral("Start New Game") << QStringLiteral("Rename Boxer"); break;
        default: break;
    }
    return list;
}

// stable_sort keeps namesakes in the order they were read, so equal texts stay in row order.
void sortentries(std::vector<BoxerEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BoxerEntry& a, const BoxerEntry& b) { return CaseLess()(a.text, b.text); });
}

std::vector<BoxerEntry> stablelist()
{
    std::vector<BoxerEntry> out;
    TRAIL_BEGIN
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(1);
        // Opening a class sets currentweight to that class, which is why the walk overwrites it at
        // the end.
        auto t = rows::open(c);
        int row = 0;
        for (; !t.rs->eof(); t.rs->MoveNext(), ++row)
            if (t.rs->get(QStringLiteral("player")).toBool()) out.push_back({rows::entrytext(*t.rs), c, row});
    }
    // After the walk, currentweight is left one past the last class instead of on the last class
    // opened.
    gs().currentweight = ModWeightCount::ClassCount + 1;
    sortentries(out);
    TRAIL_END("ModFiles.stablelist")
    return out;
}

namespace {

// The boxers of a class on file, by UBC rank; `freeonly` keeps those out of
// contract. `skipfailures` leaves out a row that cannot be read.
std::vector<BoxerEntry> onfile(int weight, bool freeonly, bool skipfailures)
{
    std::vector<BoxerEntry> out;
    auto t = rows::open(weight);
    // Rows by rank, read once: a rank held by nobody lists nobody.
    std::vector<int> byrank(101, -1);
    int row = 0;
    for (t.rs->MoveFirst(); !t.rs->eof(); t.rs->MoveNext(), ++row) {
        try {
            const int r = t.rs->get(QStringLiteral("rank")).toInt();
            // Only the first row found with a rank keeps that rank, and a rank outside 1-100 is
            // never listed.
            if (r >= 1 && r <= 100 && byrank[r] < 0) byrank[r] = row;
        } catch (...) {
            // Without skipfailures, an unreadable row ends the whole list. With it, that row loses
            // only its rank.
            if (!skipfailures) throw;
        }
    }
    for (int r = 1; r <= 100; ++r) {
        if (byrank[r] < 0) continue;
        try {
            // Each rank steps again from the first row, so building the list costs about one table
            // walk per held rank.
            rows::moveto(*t.rs, byrank[r]);
            // A boxer whose viewed flag is false stays off the list.
            if (!t.rs->get(QStringLiteral("viewed")).toBool()) continue;
            if (freeonly && t.rs->get(QStringLiteral("contractfights")).toInt() != 0) continue;
            out.push_back({rows::entrytext(*t.rs), weight, byrank[r]});
        } catch (...) {
            if (!skipfailures) throw;
        }
    }
    sortentries(out);
    return out;
}

}  // namespace

std::vector<BoxerEntry> classlist(int weight)
{
    std::vector<BoxerEntry> out;
    TRAIL_BEGIN
    ERL(1);
    // A read failure is passed on to the trail instead of being skipped.
    out = onfile(weight, false, false);
    TRAIL_END("ModFiles.classlist")
    return out;
}

std::vector<BoxerEntry> outofcontract(int weight)
{
    std::vector<BoxerEntry> out;
    TRAIL_BEGIN
    ERL(1);
    // Failures are skipped here, so one bad row does not empty the out-of-contract list.
    out = onfile(weight, true, true);
    TRAIL_END("ModFiles.outofcontract")
    return out;
}

QString renameheader() { return QStringLiteral("- Select Boxer:"); }

std::vector<BoxerEntry> renamelist()
{
    std::vector<BoxerEntry> out;
    TRAIL_BEGIN
    out.reserve(1500);
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(1);
        auto t = rows::open(c);
        int row = 0;
        for (; !t.rs->eof(); t.rs->MoveNext(), ++row)
            out.push_back({t.rs->get(QStringLiteral("name")).toString(), c, row});
    }
    gs().currentweight = ModWeightCount::ClassCount + 1;
    sortentries(out);
    TRAIL_END("ModFiles.renamelist")
    return out;
}

QString staletext() { return QStringLiteral("This list is out of date. Please select it again."); }

bool stillholds(const BoxerEntry& entry, bool fullname)
{
    bool holds = false;
    TRAIL_BEGIN
    if (entry.weight < 1 || entry.weight > ModWeightCount::ClassCount) return false;
    ERL(1);
    auto t = rows::open(entry.weight);
    if (!rows::moveto(*t.rs, entry.row)) return false;
    // A rename-list entry carries the stored full name, and every other entry carries the
    // surname-first text, so the comparison must use the same form.
    const QString now = fullname ? t.rs->get(QStringLiteral("name")).toString() : rows::entrytext(*t.rs);
    holds = now == entry.text;
    TRAIL_END("ModFiles.stillholds")
    return holds;
}

QString cardtext(const CardFields& f, const QString& opponent)
{
    QString next;
    // The fight line needs both a booking and a non-null opponent; card turns a null surname into
    // an empty one so the line still shows. A booked value of 1 gives "This Friday.", and a value
    // of 3 gives "3 weeks time."
    if (f.booked > 0 && !opponent.isNull()) {
        next = QStringLiteral("Next Fight: ") + opponent + QStringLiteral(". ");
        next +=
            f.booked >= 2 ? QString::number(f.booked) + QStringLiteral(" weeks time.") : QStringLiteral("This Friday.");
    }
    const QStringList lines = {
        QStringLiteral("Name: ") + f.fname + QLatin1Char(' ') + f.sname,
        QStringLiteral("Nationality: ") + f.nation,
        QStringLiteral("Weight: ") + f.weight,
        QStringLiteral("Age: ") + CStr(f.age),
        QString(),
        QStringLiteral("UBC Rank: ") + CStr(f.rank),
        QStringLiteral("DOD Rank: ") + CStr(f.gbfrank),
        QStringLiteral("Combined Rank: ") + CStr(f.rank + f.gbfrank),
        QString(),
        QStringLiteral("Kudos Value: ") + CStr(f.value),
        QStringLiteral("Previous Kudos Value: ") + CStr(f.previousvalue),
        QString(),
        QStringLiteral("Manager: ") + f.manager,
        QStringLiteral("Contracted Fights Remaining: ") + CStr(f.contractfights),
        QStringLiteral("Contracted Combined Rank: ") + CStr(f.contractrank),
        QStringLiteral("Contracted Kudos Value: ") + CStr(f.contractvalue),
        QStringLiteral("Management Percent Taken: ") + CStr(f.contractpercent) + QLatin1Char('%'),
        QString(),
        next,
        QString(),
        QStringLiteral("Fights: ") + CStr(f.fights),
        QStringLiteral("Wins: ") + CStr(f.wins),
        QStringLiteral("Losses: ") + CStr(f.losses),
        QStringLiteral("Draws: ") + CStr(f.draws),
        QStringLiteral("Kos: (") + CStr(f.kos) + QLatin1Char(')'),
        QString(),
        QStringLiteral("Recent Fights: ") + CStr(f.rfights),
        QStringLiteral("Recent Wins: ") + CStr(f.rwins),
        QStringLiteral("Recent Losses: ") + CStr(f.rlosses),
        QStringLiteral("Recent Draws: ") + CStr(f.rdraws),
        QStringLiteral("Recent Kos: (") + CStr(f.rkos) + QLatin1Char(')'),
        QString(),
        QStringLiteral("Recent History: "),
        f.history,
    };
    return lines.join(QStringLiteral("\r\n"));
}

void abilitychart(CardView& view, const double abilities[6])
{
    static const char* const names[6] = {"End: ", "Pow: ", "Def: ", "Spd: ", "Acc: ", "Res: "};
    static const int colours[6] = {0, 0xFF0000, 0xFF, 0, 0xFF0000, 0xFF};
    // The picture stays unscaled: six segments, each 760 wide, span x from 0 to 4560, and y starts
    // at 2000 at the bottom.
    view.scaled = false;
    view.lines.clear();
    view.labels.clear();
    double x = 0, y = 2000;
    for (int i = 0; i < 6; ++i) {
        // Endurance runs to 1000, the other abilities to 100; full touches the top.
        const double nexty = 2000 - (i == 0 ? 2 : 20) * abilities[i];
        view.lines.push_back({x, y, x + 760, nexty, colours[i]});
        x += 760;
        y = nexty;
        view.labels << QString::fromLatin1(names[i]) + CStr(abilities[i]);
    }
}

namespace {
// Removes trailing blanks only; leading blanks stay.
QString trimright(const QString& s)
{
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}
double num(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toDouble(); }
}  // namespace

std::optional<Card> card(const BoxerEntry& entry)
{
    std::optional<Card> out;
    TRAIL_BEGIN
    ERL(1);
    // The row is checked before it is read again, so a changed table shows the stale notice and no
    // card is built.
    if (!stillholds(entry, false)) {
        MsgBox(staletext());
        return std::nullopt;
    }
    ERL(2);
    auto t = rows::open(entry.weight);
    rows::moveto(*t.rs, entry.row);
    dao::Recordset& rs = *t.rs;
    Card c;
    c.weight = entry.weight;
    c.row = entry.row;
    c.entrytext = entry.text;
    // When the boxer is out of contract, reading the card also stores his rank in offerrank, as
    // well as setting the offer flag.
    c.offer = rs.get(QStringLiteral("contractfights")).toInt() == 0;
    if (c.offer) gs().offerrank = rs.get(QStringLiteral("rank")).toInt();

    ERL(3);
    CardFields f;
    f.fname = rs.get(QStringLiteral("Fname")).toString();
    f.sname = rs.get(QStringLiteral("Sname")).toString();
    f.nation = trimright(rs.get(QStringLiteral("nation")).toString());
    f.weight = rs.get(QStringLiteral("weight")).toString();
    f.manager = trimright(rs.get(QStringLiteral("manager")).toString());
    f.history = rs.get(QStringLiteral("history")).toString();
    f.age = num(rs, "age");
    f.rank = num(rs, "rank");
    f.gbfrank = num(rs, "gbfrank");
    f.value = num(rs, "value");
    f.previousvalue = num(rs, "previousvalue");
    f.contractfights = num(rs, "contractfights");
    f.contractrank = num(rs, "contractrank");
    f.contractvalue = num(rs, "contractvalue");
    f.contractpercent = num(rs, "contractpercent");
    f.fights = num(rs, "fights");
    f.wins = num(rs, "wins");
    f.losses = num(rs, "losses");
    f.draws = num(rs, "draws");
    f.kos = num(rs, "kos");
    f.rfights = num(rs, "rfights");
    f.rwins = num(rs, "rwins");
    f.rlosses = num(rs, "rlosses");
    f.rdraws = num(rs, "rdraws");
    f.rkos = num(rs, "rkos");
    f.booked = rs.get(QStringLiteral("booked")).toInt();
    // All of the boxer's fields are read before the opponent search, because that search moves the
    // recordset off his row.
    const int fightno = rs.get(QStringLiteral("fightno")).toInt();
    const double abilities[6] = {num(rs, "endurance"), num(rs, "power"),    num(rs, "defence"),
                                 num(rs, "speed"),     num(rs, "accuracy"), num(rs, "resistance")};

    ERL(4);
    // The opponent: the first other boxer of the class on the same card slot
    // of the same fight night.
    QString opponent;
    if (f.booked > 0) {
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            if (rs.get(QStringLiteral("booked")).toInt() == f.booked &&
                rs.get(QStringLiteral("fightno")).toInt() == fightno && num(rs, "rank") != f.rank) {
                opponent = rs.get(QStringLiteral("Sname")).toString();
                // A null surname becomes empty, so cardtext still writes the fight line.
                if (opponent.isNull()) opponent = QLatin1String("");
                break;
            }
        }
    }
    c.view.title = QStringLiteral("Boxer Information");
    c.view.text = cardtext(f, opponent);
    abilitychart(c.view, abilities);
    out = std::move(c);
    TRAIL_END("ModFiles.card")
    return out;
}

bool offercontract(int weight, int row, const QString& entrytext)
{
    TRAIL_BEGIN
    ERL(1);
    if (!stillholds({entrytext, weight, row}, false)) {
        MsgBox(staletext());
        return false;
    }
    ERL(2);
    int rank = 0;
    {
        auto t = rows::open(weight);
        rows::moveto(*t.rs, row);
        rank = t.rs->get(QStringLiteral("rank")).toInt();
    }
    // The offer composer reads its class and rank from the game state, so both are set before
    // writeemail runs.
    gs().offerweight = weight;
    gs().offerrank = rank;
    ERL(3);
    ModEmails::writeemail(gs().offerweight, gs().offerrank);
    TRAIL_END("ModFiles.offercontract")
    return true;
}

CardView history()
{
    CardView view;
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    view.title = QStringLiteral("Management History");
    view.text = rs->get(QStringLiteral("history")).toString();
    // Six empty captions blank the labels, while an empty list would leave the old captions in
    // place.
    view.labels = QStringList(6, QString());
    TRAIL_END("ModFiles.history")
    return view;
}

int gameyear()
{
    int year = 0;
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    // The year comes from the datecount field of the GameData record the recordset opens on.
    year = rs->get(QStringLiteral("datecount")).toDate().year();
    TRAIL_END("ModFiles.gameyear")
    return year;
}

}  // namespace ModFiles
