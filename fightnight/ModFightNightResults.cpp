// The bookkeeping of a bout's result: both boxers' records, ranks, purses,
// contracts and history lines, and the winner's move in the other federation.
#include "calendar/ModCalendar.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <vector>

namespace ModFightNight {

using detail::kCrLf;

namespace {

// RedWins and BlueWins are named from the red corner's side. Only BlueWins counts as an upset that
// swaps ranks.
enum class Outcome { RedWins, BlueWins, Draw };

// The purse multiplier of a boxer's own rank band.
int multiplier(int ownrank, Outcome outcome, bool won)
{
    static const int win[] = {100, 90, 80, 70, 60};
    static const int lose[] = {50, 40, 30, 20, 10};
    static const int draw[] = {70, 60, 50, 40, 30};
    // Bands: rank 1 or less is band 0, 2 to 25 band 1, 26 to 50 band 2, 51 to 75 band 3, and any
    // higher rank band 4. For example, rank 30 winning gives 80, and the same rank losing gives
    // 30.
    const int band = ownrank <= 1 ? 0 : ownrank <= 25 ? 1 : ownrank <= 50 ? 2 : ownrank <= 75 ? 3 : 4;
    if (outcome == Outcome::Draw) return draw[band];
    return won ? win[band] : lose[band];
}

// The history note for a bout whose red corner holds rank 1. The red corner keeps or loses the
// title, and the blue corner wins it or records a challenge.
QString titlenote(Outcome outcome, bool red, const QString& fed, const QString& cls)
{
    const QString tail = fed + QLatin1Char(' ') + cls;
    switch (outcome) {
        case Outcome::RedWins:
            return red ? QStringLiteral("(Retains the ") + tail + QStringLiteral(" title.)") + kCrLf
                       : QStringLiteral("(") + tail + QStringLiteral(" title challenge.)") + kCrLf;
        case Outcome::BlueWins:
            return red ? QStringLiteral("(Lost ") + tail + QStringLiteral(" title.)") + kCrLf
                       : QStringLiteral("(Wins ") + tail + QStringLiteral(" title.)") + kCrLf;
        case Outcome::Draw:
            return red ? QStringLiteral("(Retains ") + tail + QStringLiteral(" title.)") + kCrLf
                       : QStringLiteral("(") + tail + QStringLiteral(" title challenge.)") + kCrLf;
    }
    // Only reached for a value outside the three enumerators.
    return kCrLf;
}

// The table row of a player's boxer whose contract ended. Mail is sent only after every rank move
// of the bout is saved.
struct Ended {
    std::int64_t row = 0;
};

// One boxer's record, in one edit.
void bookboxer(dao::Recordset& rs, Outcome outcome, bool red, bool ko, std::vector<Ended>& ended)
{
    BoutState& b = state();
    // A draw counts as won for neither corner. Otherwise the red corner won exactly when the
    // outcome is RedWins.
    const bool won = outcome == Outcome::Draw ? false : (outcome == Outcome::RedWins) == red;
    const bool upset = outcome == Outcome::BlueWins;
    const bool ubc = b.org == QLatin1String("UBC");
    const QString fedfield = ubc ? QStringLiteral("rank") : QStringLiteral("gbfrank");
    auto geti = [&](const char* f) { return rs.get(QString::fromLatin1(f)).toLong(); };
    auto add = [&](const char* f, long long by) { rs.set(QString::fromLatin1(f), geti(f) + by); };

    // Clearing booked and fightno takes the boxer off tonight's card once his result is written.
    rs.Edit();
    rs.set(QStringLiteral("booked"), 0);
    rs.set(QStringLiteral("fightno"), 0);
    rs.set(QStringLiteral("lastaction"), 0);
    // In an upset the two change places in tonight's ranking: the loser waits
    // at 101 until the winner's record is saved.
    if (upset) rs.set(fedfield, red ? 101 : b.rank1);

    // Called once for each corner, so titletext ends up holding the blue corner's note. Outside a
    // title bout it is a bare line break, which keeps each history entry ending in one.
    b.titletext = b.rank1 == 1 ? titlenote(outcome, red, b.org, rs.get(QStringLiteral("weight")).toString()) : kCrLf;

    // A watched bout keeps the endurance left at its end, floored at 0.
    long long endurance = red ? b.endurance1 : b.endurance2;
    if (endurance < 0) endurance = 0;
    // An unwatched bout draws the endurance instead: 100 to 999 in a draw, 500 to 999 for the
    // winner, 1 to 499 for the loser, and 1 to 99 for a KO loser. Randomize() runs only for the
    // red corner in a draw or for a winning red corner.
    if (b.unwatched) {
        if (outcome == Outcome::Draw) {
            if (red) Randomize();
            endurance = Int(Rnd() * 900 + 100);
        } else if (won) {
            if (outcome == Outcome::RedWins) Randomize();
            endurance = Int(Rnd() * 500 + 500);
        } else {
            endurance = Int(Rnd() * 499 + 1);
            if (b.resultcode == QLatin1String(" W KO ")) endurance = Int(Rnd() * 99 + 1);
        }
    }
    rs.set(QStringLiteral("endurance"), endurance);

    // Both the career totals and the r-prefixed totals are counted. A KO is added only to the
    // winner's tally.
    add("fights", 1);
    add("rfights", 1);
    if (outcome == Outcome::Draw) {
        add("draws", 1);
        add("rdraws", 1);
    } else if (won) {
        add("wins", 1);
        add("rwins", 1);
        if (ko) {
            add("kos", 1);
            add("rkos", 1);
        }
    } else {
        add("losses", 1);
        add("rlosses", 1);
    }

    // Once viewed is set it stays set: a bout the boxer was not viewed in never clears it.
    rs.set(QStringLiteral("viewed"), (red ? b.viewed1 : b.viewed2) || rs.get(QStringLiteral("viewed")).toBool());

    // The base is 100 minus the red corner's rank for both corners, multiplied by the boxer's own
    // band. For example, rank1 10 and a blue rank of 30 losing gives 90 x 30 = 2700. A 20%
    // contract then takes 540 for the manager, and 2160 goes into value.
    b.purse = static_cast<double>((100 - b.rank1) * multiplier(red ? b.rank1 : b.rank2, outcome, won));
    b.managershare = b.purse * (red ? b.contractpercent1 : b.contractpercent2) / 100;
    b.purse = b.purse - b.managershare;
    const long long value = CRound(rs.get(QStringLiteral("value")).toDouble() + b.purse);
    rs.set(QStringLiteral("value"), value);
    const bool player = rs.get(QStringLiteral("player")).toBool();
    if (player) {
        b.nightincome = CRound(static_cast<double>(b.nightincome) + b.managershare);
        // Kept with the bout, so a night cut short still pays it at its end.
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        career->Edit();
        career->set(QStringLiteral("nightincome"), static_cast<double>(b.nightincome));
        career->Update();
    }

    // A contract at 0 is over already: it is neither counted down nor ended again.
    const int contractfights = rs.get(QStringLiteral("contractfights")).toInt();
    // The contract counts down only from a positive number of fights. It ends when the count
    // reaches exactly 0.
    if (contractfights > 0) {
        rs.set(QStringLiteral("contractfights"), contractfights - 1);
        if (contractfights - 1 == 0) {
            // The demands go by his ranks as they stand after the bout.
            int nightrank = rs.get(fedfield).toInt();
            // In an upset the federation field still holds 101 or the old rank, so the rank after
            // the bout is taken from the other corner. Red gets rank2, and blue gets rank1.
            if (upset) nightrank = red ? b.rank2 : b.rank1;
            const int ubcrank = ubc ? nightrank : rs.get(QStringLiteral("rank")).toInt();
            const int dodrank = ubc ? rs.get(QStringLiteral("gbfrank")).toInt() : nightrank;
            ModCalendar::contractend(rs, ubcrank, dodrank);
            if (player) ended.push_back({rs.rowId()});
        }
    }

    const QString oppfirst = red ? b.firstname2 : b.firstname1;
    const QString oppsur = red ? b.surname2 : b.surname1;
    // A loser's code swaps the leading " W " for " L ". For example, " W KO " becomes " L KO ".
    // Winners and draws keep the code as it is.
    const QString code = outcome == Outcome::Draw || won ? b.resultcode : QStringLiteral(" L ") + b.resultcode.mid(3);
    const QString line = DateText(b.datecount) + QStringLiteral(" - ") + code + CStr(b.currentround) +
                         QStringLiteral("  ") + oppfirst + QLatin1Char(' ') + oppsur;
    rs.set(QStringLiteral("rhistory"), line);
    // rhistory holds only this bout. history gets the line, a line break and the title note
    // appended.
    rs.set(QStringLiteral("history"), rs.get(QStringLiteral("history")).toString() + line + kCrLf + b.titletext);
    rs.Update();
}

// The kind-6 mail of each of the player's boxers whose contract ended, named
// by his UBC rank once every rank move of the bout is made.
void contractmails(const std::vector<Ended>& ended)
{
    // Each row is read again after all rank moves, so the mail names the final UBC rank. If the
    // row is no longer found, the rank sent is 0.
    for (const Ended& e : ended) {
        int rank = 0;
        {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
            if (detail::findrow(*rs, e.row)) rank = rs->get(QStringLiteral("rank")).toInt();
        }
        ModEmails::email(6, gs().currentweight, rank);
        stopauto();
    }
}

// The red corner holding rank 1 adds a champion heading ("NEW" or "STILL"). The message then gives
// the winner, the code with the round, and the loser.
QString resultmessage(const BoutState& b, bool bluewon)
{
    const QString two = kCrLf + kCrLf;
    QString m = two;
    if (b.rank1 == 1)
        m += (bluewon ? QStringLiteral("NEW ") : QStringLiteral("STILL ")) + kCrLf + b.org + QLatin1Char(' ') +
             b.weight1 + kCrLf + QStringLiteral(" Champion Of The World") + two;
    const QString red = b.firstname1 + QLatin1Char(' ') + b.surname1;
    const QString blue = b.firstname2 + QLatin1Char(' ') + b.surname2;
    m += (bluewon ? blue : red) + two;
    m += QLatin1Char(' ') + b.resultcode + CStr(b.currentround) + QStringLiteral("  ") + two;
    m += bluewon ? red : blue;
    return m;
}

void book(Outcome outcome)
{
    BoutState& b = state();
    // A bout that ran to scheduledrounds is booked one round lower. For example, scheduledrounds
    // 13 books round 12, which matches the report's "scheduledrounds - 1 Rounds".
    if (b.currentround == b.scheduledrounds) --b.currentround;
    // A win with no result code yet is booked as a KO. A draw keeps its code.
    if (outcome != Outcome::Draw && b.resultcode.isEmpty()) b.resultcode = QStringLiteral(" W KO ");
    const bool ko = b.resultcode == QLatin1String(" W KO ") || b.resultcode == QLatin1String(" W TKO ") ||
                    b.resultcode == QLatin1String(" W RSF ");

    ModWeightCount::weightcounter(gs().currentweight);
    std::vector<Ended> ended;
    {
        // One record set for each corner; both rows are found before anything is written.
        auto redDb = modDatabase::OpenDatabase(kGameFile);
        // If either row is missing, both rows are the same, or either row is no longer booked into
        // the slot, nothing is written. The highlights and the message are skipped as well.
        auto red = redDb->OpenRecordset(gs().weighttable);
        auto blueDb = modDatabase::OpenDatabase(kGameFile);
        auto blue = blueDb->OpenRecordset(gs().weighttable);
        // The corners are the rows set up, both still booked into the slot.
        if (b.row1 == b.row2 || !detail::findrow(*red, b.row1) || !detail::isbooked(*red, b.fightslot) ||
            !detail::findrow(*blue, b.row2) || !detail::isbooked(*blue, b.fightslot))
            return;
        bookboxer(*red, outcome, true, ko, ended);
        bookboxer(*blue, outcome, false, ko, ended);
        // After both records are saved, the red corner moves from 101 to the blue corner's old
        // rank. The blue corner already took rank1 in bookboxer.
        if (outcome == Outcome::BlueWins) {
            // The red corner waits at 101 for the blue corner's old rank.
            const QString fedfield = b.org == QLatin1String("UBC") ? QStringLiteral("rank") : QStringLiteral("gbfrank");
            red->Edit();
            red->set(fedfield, b.rank2);
            red->Update();
        }
    }
    // Only a winner can move in the other federation, so a draw skips otherorgrank.
    if (outcome != Outcome::Draw) {
        b.winnerrow = outcome == Outcome::BlueWins ? b.row2 : b.row1;
        otherorgrank();
    }
    // Sent after otherorgrank, so that every rank move is already saved.
    contractmails(ended);

    // A watched bout shows its result on the RESULT frame, unless the judges' sequence is already
    // showing. msgstep -1 makes the next tick run step 0.
    if (!b.unwatched) {
        if (b.msgstate != QLatin1String("JUDGES")) {
            b.msgstate = QStringLiteral("RESULT");
            b.resultmessage = resultmessage(b, outcome == Outcome::BlueWins);
        }
        b.msgstep = -1;
        settmrmsg(true);
    }
    // These highlights write the result line to the report and keep the report in the magazine.
    switch (outcome) {
        case Outcome::RedWins: highlights(QStringLiteral("redwins"), b.fullname1, b.fullname2); break;
        case Outcome::BlueWins: highlights(QStringLiteral("bluewins"), b.fullname2, b.fullname1); break;
        case Outcome::Draw: highlights(QStringLiteral("nowins"), b.fullname1, b.fullname2); break;
    }
}

}  // namespace

void redwins()
{
    TRAIL_BEGIN
    ERL(1);
    book(Outcome::RedWins);
    TRAIL_END("frmFights.redwins")
}

void bluewins()
{
    TRAIL_BEGIN
    ERL(1);
    book(Outcome::BlueWins);
    TRAIL_END("frmFights.bluewins")
}

void nowins()
{
    TRAIL_BEGIN
    ERL(1);
    book(Outcome::Draw);
    TRAIL_END("frmFights.nowins")
}

void otherorgrank()
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    ModWeightCount::weightcounter(gs().currentweight);
    // The move is half the rank gap, rounded. For example, rank1 10 and rank2 30 give 10. Any move
    // below 2 changes nothing.
    b.rankmove = static_cast<int>(CRound((b.rank2 - b.rank1) / 2.0));
    if (b.rankmove < 2) return;
    // Only UBC and DOD have a rank field in the other federation. Any other organisation stops
    // here.
    QString other;
    if (b.org == QLatin1String("UBC"))
        other = QStringLiteral("gbfrank");
    else if (b.org == QLatin1String("DOD"))
        other = QStringLiteral("rank");
    else
        return;
    ERL(2);
    auto winnerDb = modDatabase::OpenDatabase(kGameFile);
    auto winner = winnerDb->OpenRecordset(gs().weighttable);
    if (!detail::findrow(*winner, b.winnerrow)) return;
    const int oldrank = winner->get(other).toInt();
    // For example, an old other-federation rank of 40 with a move of 10 targets rank 30.
    b.othernewrank = oldrank - b.rankmove;
    // Nobody takes the other federation's title this way, nor leaves it.
    if (oldrank == 1 || b.othernewrank <= 1) return;
    ERL(3);
    auto targetDb = modDatabase::OpenDatabase(kGameFile);
    auto target = targetDb->OpenRecordset(gs().weighttable);
    // The boxer holding the target rank swaps places with the winner. If nobody holds it, neither
    // record changes.
    target->FindFirst(other + QLatin1Char('=') + CStr(b.othernewrank));
    if (target->NoMatch()) return;
    ERL(4);
    // The holder takes the winner's old rank before the winner takes the new one.
    target->Edit();
    target->set(other, oldrank);
    target->Update();
    ERL(5);
    winner->Edit();
    winner->set(other, b.othernewrank);
    winner->Update();
    TRAIL_END("frmFights.otherorgrank")
}

}  // namespace ModFightNight
