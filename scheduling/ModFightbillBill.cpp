// The fight bill: its preparation, the week buttons, the two watch lists, the
// card view and Confirm. The screen shows what bill() holds.
#include "calendar/ModCalendar.h"
#include "fightnight/ModFightNight.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace ModFightbill {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Raises the signal the screen redraws on; fightbill, the week buttons and the list clicks call it
// only after bill() holds the new state, so the screen never reads a half-updated bill.
void changed() { emit OfficeEvents::instance().fightbillChanged(); }

// Maps a stored or clicked class code to its list entry: codes 0 to ClassCount pass through,
// anything else, such as -1, becomes 0 (None).
int listEntry(int code) { return code >= 0 && code <= ModWeightCount::ClassCount ? code : 0; }

// What the card view reads of a boxer.
struct CardRow {
    // The week number the boxer is booked for; it is compared with gs().billweek to pick the
    // previewed card.
    int booked = 0;
    // The card slot of the bout, 1 (main event) to 4.
    int fightno = 0;
    QString fname;
    QString sname;
    bool player = false;
    bool viewed = false;
    // The rank in the ranking of the week's federation, read from rank or gbfrank.
    int rank = 0;
    QString nation;
    int wins = 0, losses = 0, draws = 0, kos = 0;
};

// The card view of either list; `own` is true for the player's list.
void fixtures(int weight, bool playerList)
{
    FightBill& b = bill();
    // Both lists on None: nothing changes.
    if (b.playerlist == 0 && b.assistantlist == 0) return;
    // None: the class of the other list.
    if (weight == 0) {
        // The guard above means at least one list is off None, so this ends after at most two hops
        // even when the other list also passes 0.
        if (playerList)
            assistantfixtures(b.assistantlist);
        else
            playerfixtures(b.playerlist);
        return;
    }

    // Read from the first record of GameData; the block closes the database before the class table
    // is opened.
    int weekcount = 1;
    QDate datecount;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        weekcount = career->get(QStringLiteral("weekcount")).toInt();
        datecount = career->get(QStringLiteral("datecount")).toDate();
    }
    // The previewed fight night lies 7 days per week past the current date: billweek 3 gives
    // datecount plus 14 days.
    gs().billdate = datecount.addDays(7LL * (gs().billweek - 1));
    // Week w is a UBC week when weekcount + w is even.
    const bool ubc = (weekcount + gs().billweek) % 2 == 0;
    BillCard card;
    card.title = ubc ? 0 : 1;

    // Runs before gs().weighttable is read below, as ClassTable does before opening its table.
    ModWeightCount::weightcounter(weight);
    // Sorting by the week's ranking makes the first boxer met in a slot the better ranked, which
    // the slot loop relies on for its red name.
    const QString order = ubc ? QStringLiteral(" ORDER BY [rank]") : QStringLiteral(" ORDER BY [gbfrank]");
    std::vector<CardRow> rows;
    QStringList players;  // the full names of the player's boxers of the class
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable + order);
        for (; !rs->eof(); rs->MoveNext()) {
            // Collected from every row, booked or not, so the reported bouts further down can mark
            // the player's boxers by full name.
            if (rs->get(QStringLiteral("player")).toBool())
                players << rs->get(QStringLiteral("Fname")).toString() + QLatin1Char(' ') +
                               rs->get(QStringLiteral("sName")).toString();
            const int booked = rs->get(QStringLiteral("booked")).toInt();
            if (booked != gs().billweek) continue;
            CardRow r;
            r.booked = booked;
            r.fightno = rs->get(QStringLiteral("fightno")).toInt();
            r.fname = rs->get(QStringLiteral("Fname")).toString();
            r.sname = rs->get(QStringLiteral("sName")).toString();
            r.player = rs->get(QStringLiteral("player")).toBool();
            r.viewed = rs->get(QStringLiteral("viewed")).toBool();
            r.rank = rs->get(ubc ? QStringLiteral("rank") : QStringLiteral("gbfrank")).toInt();
            r.nation = rs->get(QStringLiteral("nation")).toString();
            r.wins = rs->get(QStringLiteral("wins")).toInt();
            r.losses = rs->get(QStringLiteral("losses")).toInt();
            r.draws = rs->get(QStringLiteral("draws")).toInt();
            r.kos = rs->get(QStringLiteral("kos")).toInt();
            rows.push_back(r);
        }
    }

    // Each slot: the first two boxers of the slot in the week's ranking order;
    // the better ranked is drawn first, in red, the other in dark blue, and the
    // player's own boxers in black.
    std::array<bool, 4> unbooked{};  // the slots of which no boxer is booked
    // Bout i of slot k fills entries (k-1)*2 and (k-1)*2+1: slot 3's second boxer lands in entry
    // 5.
    for (int k = 1; k <= 4; ++k) {
        int found = 0;
        for (const CardRow& r : rows) {
            if (r.fightno != k) continue;
            const int i = (k - 1) * 2 + found;
            // A player's boxer is black whichever corner he takes; otherwise the first found is
            // red and the second dark blue.
            const BillColour colour = r.player     ? BillColour::Black
                                      : found == 0 ? BillColour::Red
                                                   : BillColour::DarkBlue;
            // A boxer both viewed and the player's gets "*v*p" after his record.
            const QString marks =
                QString(r.viewed ? QStringLiteral("*v") : QString()) + (r.player ? QStringLiteral("*p") : QString());
            card.names[i] = r.fname + QLatin1Char(' ') + r.sname;
            card.nameColours[i] = colour;
            card.detailColours[i] = colour;
            card.details[i] = QStringLiteral("Rank: ") + CStr(r.rank) + QStringLiteral(" - ") +
                              QStringLiteral("Nationality: ") + r.nation.trimmed() + QStringLiteral(" - ") +
                              QStringLiteral("Record: ") + CStr(r.wins) + QStringLiteral(" / ") + CStr(r.losses) +
                              QStringLiteral(" / ") + CStr(r.draws) + QStringLiteral(" ( ") + CStr(r.kos) +
                              QStringLiteral(" ) ") + marks;
            // At most two boxers are shown per slot; any further rows with that fightno are
            // ignored.
            if (++found == 2) break;
        }
        // True only when no row of this week carries slot k, which is what lets a report take the
        // slot below.
        unbooked[static_cast<std::size_t>(k - 1)] = found == 0;
    }

    // Tonight's card of a night cut short and taken up again: the bouts fought
    // before the cut are booked no longer, and the magazine holds their
    // reports. Such a bout shows its corners and how each came out of it.
    if (gs().billweek == 1 && std::find(unbooked.begin(), unbooked.end(), true) != unbooked.end()) {
        std::array<QString, 4> fought;
        {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto mag = db->OpenRecordset(QStringLiteral("BoxMag"));
            // One magazine column per class and week: the class's singular name followed by
            // weekcount.
            const QString field = QString::fromLatin1(ModWeightCount::names(weight).singular) + CStr(weekcount);
            // Only the first BoxMag record is read; an empty table leaves every report blank, so
            // nothing is added.
            if (!mag->eof())
                fought = ModFightNight::nightreports(mag->get(field).toString(), datecount,
                                                     ubc ? QStringLiteral("UBC") : QStringLiteral("DOD"));
        }
        for (int k = 1; k <= 4; ++k) {
            const auto slot = static_cast<std::size_t>(k - 1);
            // A slot is filled from its report only when nobody is booked in it; a slot with
            // booked boxers keeps them.
            if (!unbooked[slot] || fought[slot].isEmpty()) continue;
            const ModFightNight::ReportedBout bout = ModFightNight::reportedbout(fought[slot]);
            const QString names[2] = {bout.name1, bout.name2};
            const QString results[2] = {bout.result1, bout.result2};
            for (int side = 0; side < 2; ++side) {
                const int i = (k - 1) * 2 + side;
                // Matches only when the report spells the name as "Fname sName", the form stored
                // in players.
                const BillColour colour = players.contains(names[side]) ? BillColour::Black
                                          : side == 0                   ? BillColour::Red
                                                                        : BillColour::DarkBlue;
                card.names[i] = names[side];
                card.nameColours[i] = colour;
                card.detailColours[i] = colour;
                // A bout whose side has no result text still shows "Fought tonight" alone.
                card.details[i] = results[side].isEmpty() ? QStringLiteral("Fought tonight")
                                                          : QStringLiteral("Fought tonight: ") + results[side];
            }
        }
    }

    // Drops the table name's last character: a table named Flyweights would give "Flyweight Boxing
    // - " and the date.
    card.date2 = gs().weighttable.left(gs().weighttable.size() - 1) + QStringLiteral(" Boxing") +
                 QStringLiteral(" - ") + DateText(gs().billdate);
    card.shown = true;
    // The whole card is replaced, so entries of a slot left empty now are blank rather than kept
    // from the previous class or week.
    b.card = card;
}

void redraw(int playerchoice, int assistantchoice, const QString& billmode)
{
    // Redraws the list clicked last; a billmode other than these three leaves the bill as it is.
    if (billmode.isEmpty())
        resetfightbill();
    else if (billmode == QLatin1String("player"))
        playerfixtures(playerchoice);
    else if (billmode == QLatin1String("assistant"))
        assistantfixtures(assistantchoice);
}

}  // namespace

FightBill& bill()
{
    // One bill for the whole program, built on first use and shared by the screen and every
    // handler here.
    static FightBill b;
    return b;
}

// Puts both list entries back to -1 and hides the card, as before the lists are first filled.
void resetbill() { bill() = FightBill(); }

const std::array<QString, 16>& watchlist()
{
    // An entry's index is its class code, 0 being None, which is the range listEntry keeps clicked
    // indexes to.
    static const std::array<QString, 16> entries = {
        QStringLiteral("None"),
        QStringLiteral("Heavyweights"),
        QStringLiteral("Cruiserweights"),
        QStringLiteral("Light Heavyweights"),
        QStringLiteral("Super Middleweights"),
        QStringLiteral("Middleweights"),
        QStringLiteral("Super Welterweights"),
        QStringLiteral("Welterweights"),
        QStringLiteral("Super Lightweights"),
        QStringLiteral("Lightweights"),
        QStringLiteral("Super Featherweights"),
        QStringLiteral("Featherweights"),
        QStringLiteral("Super Bantamweights"),
        QStringLiteral("Bantamweights"),
        QStringLiteral("Super Flyweights"),
        QStringLiteral("Flyweights"),
    };
    return entries;
}

void fightbill(int week)
{
    TRAIL_BEGIN
    ERL(1);
    int awatchweight = 0;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        // A stored code outside the classes shows None rather than an entry that does not exist.
        awatchweight = listEntry(career->get(QStringLiteral("awatchweight")).toInt());
    }
    ERL(2);
    // Set before the card is drawn, since fixtures reads gs().billweek for the date, the
    // federation and the bookings.
    gs().billweek = week;
    resetbill();
    FightBill& b = bill();
    b.playerlist = 0;
    b.assistantlist = awatchweight;
    b.playerchoice = 0;
    b.assistantchoice = awatchweight;
    // The week buttons then redraw the assistant's class until the player's list is clicked.
    b.billmode = QStringLiteral("assistant");
    b.lblWeek = QStringLiteral("Week:") + kCrLf + QStringLiteral("+/-");
    ERL(3);
    if (awatchweight == 0)
        resetfightbill();
    else
        assistantfixtures(awatchweight);
    changed();
    TRAIL_END("ModFightbill.fightbill")
}

void billplus(int& playerchoice, int& assistantchoice, QString& billmode)
{
    TRAIL_BEGIN
    ERL(1);
    // Capped at week 5; the caption counts weeks ahead of this one, so week 3 shows "+2".
    gs().billweek = std::min(gs().billweek + 1, 5);
    bill().lblWeek = QStringLiteral("Week:") + kCrLf + QStringLiteral("+") + CStr(gs().billweek - 1);
    ERL(2);
    redraw(playerchoice, assistantchoice, billmode);
    changed();
    TRAIL_END("ModFightbill.billplus")
}

void billminus(int& playerchoice, int& assistantchoice, QString& billmode)
{
    TRAIL_BEGIN
    ERL(1);
    gs().billweek = gs().billweek - 1;
    // Week 1 is the floor and shows "+/-" as fightbill does.
    if (gs().billweek < 2) {
        gs().billweek = 1;
        bill().lblWeek = QStringLiteral("Week:") + kCrLf + QStringLiteral("+/-");
    } else {
        bill().lblWeek = QStringLiteral("Week:") + kCrLf + QStringLiteral("+") + CStr(gs().billweek - 1);
    }
    ERL(2);
    redraw(playerchoice, assistantchoice, billmode);
    changed();
    TRAIL_END("ModFightbill.billminus")
}

// Leaves the choices, billmode and the card's names and details as they were; only shown=false
// keeps them off the screen.
void resetfightbill()
{
    TRAIL_BEGIN
    ERL(1);
    FightBill& b = bill();
    b.playerlist = 0;
    b.assistantlist = 0;
    b.card.date2.clear();
    b.card.shown = false;
    TRAIL_END("ModFightbill.resetfightbill")
}

void playerfixtures(int weight)
{
    TRAIL_BEGIN
    ERL(1);
    fixtures(weight, true);
    TRAIL_END("ModFightbill.playerfixtures")
}

void assistantfixtures(int weight)
{
    TRAIL_BEGIN
    ERL(1);
    fixtures(weight, false);
    TRAIL_END("ModFightbill.assistantfixtures")
}

void playerwatch(int index)
{
    TRAIL_BEGIN
    ERL(1);
    FightBill& b = bill();
    b.billmode = QStringLiteral("player");
    b.playerlist = listEntry(index);
    b.playerchoice = b.playerlist;
    // With both lists on None the bill goes blank, and the fixtures call below returns at its
    // guard, so it stays blank.
    if (b.playerlist == 0 && b.assistantlist == 0) resetfightbill();
    b.billmode = QStringLiteral("player");
    ERL(2);
    // With the player's list on None but the assistant's on a class, this shows the assistant's
    // class.
    playerfixtures(b.playerchoice);
    changed();
    TRAIL_END("ModFightbill.playerwatch")
}

void assistantwatch(int index)
{
    TRAIL_BEGIN
    ERL(1);
    FightBill& b = bill();
    b.billmode = QStringLiteral("assistant");
    b.assistantlist = listEntry(index);
    b.assistantchoice = b.assistantlist;
    if (b.playerlist == 0 && b.assistantlist == 0) resetfightbill();
    b.billmode = QStringLiteral("assistant");
    ERL(2);
    assistantfixtures(b.assistantchoice);
    changed();
    TRAIL_END("ModFightbill.assistantwatch")
}

void confirmbill()
{
    TRAIL_BEGIN
    ERL(1);
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        career->Edit();
        // The choices are stored, not the list entries; each click sets both to the same value.
        career->set(QStringLiteral("watchweight"), bill().playerchoice);
        career->set(QStringLiteral("awatchweight"), bill().assistantchoice);
        career->Update();
    }
    // The bill is done with; the night it starts holds the calendar until its
    // card is fought.
    ERL(2);
    // The bill is cleared before the screen is unloaded, so the next fightbill call starts from
    // defaults.
    resetbill();
    unloadscreen(ScreenId::Fightbill);
    ERL(3);
    ModCalendar::dayrules().fightnight(false);
    TRAIL_END("ModFightbill.confirmbill")
}

}  // namespace ModFightbill
