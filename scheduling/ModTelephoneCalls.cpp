// The calls that come in: messages about the player's boxers, managers' offers
// and the federations' mandatory challenges, and the player's answer.
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/ModTelephone.h"
#include "scheduling/ModTelephoneRows.h"

namespace ModTelephone {

namespace {

// Line break used between the lines of the call texts.
const QString kCrLf = QStringLiteral("\r\n");

// An offer under the federation (UBC or DOD) of the boxer `offered`, to the
// player's boxer `player` of the class.
Incoming present(Conversation& c, int weight, bool useUBC, const Boxer& offered, const Boxer& player)
{
    // Exactly one federation flag is set; answerCall books under the UBC unless gbfoffer is set.
    c.ubcoffer = useUBC;
    c.gbfoffer = !useUBC;
    c.callweight = weight;
    // The stored row places let answerCall reread both boxers before booking.
    c.opprow = offered.row;
    c.playerrow = player.row;
    // Only the offering federation's rank is updated; the other keeps whatever it held before.
    if (useUBC)
        c.oppubcrank = offered.rank;
    else
        c.oppgbfrank = offered.gbfrank;
    c.subjectname = offered.name;
    // With no player boxer in the class, the name is empty and the rank is 0.
    c.playerboxername = player.found ? player.fname + QStringLiteral(" ") + player.sname : QString();
    c.playerfedrank = player.found ? player.rankIn(useUBC) : 0;
    // The call is a mandatory challenge only when the player's boxer holds place 1 in the offering
    // federation.
    c.mandatorycall = c.playerfedrank == 1;

    const QString singular = gs().weightsingular;
    const QString fed = useUBC ? QStringLiteral("UBC") : QStringLiteral("DOD");
    Incoming call;
    call.kind = Incoming::Offer;
    if (!c.mandatorycall) {
        const int p = c.playerfedrank, o = offered.rankIn(useUBC);
        call.lines[0] = QStringLiteral("Hello, ") + offered.manager + QStringLiteral(" here.") + kCrLf + singular +
                        QStringLiteral(" ") + c.subjectname + QStringLiteral(" is available.");
        // The purse base for an offer is 200, whichever federation makes it.
        call.lines[1] = purseText(purse(200, p, o), p, o);
        call.lines[2] = QStringLiteral("Do you want this fight under ") + fed + QStringLiteral(" rules?");
    } else {
        call.lines[0] = (useUBC ? QStringLiteral("Hello, this is the Unified Boxing Council.")
                                : QStringLiteral("Hello, this is the Global Boxing Federation.")) +
                        kCrLf + c.subjectname + QStringLiteral(" is the mandatory challenger for the ") + fed +
                        QStringLiteral(" ") + singular + QStringLiteral(" title ") +
                        QStringLiteral("currently held by ") + c.playerboxername + QStringLiteral(".");
        call.lines[1] = QStringLiteral("Failure to agree to this defence may result in your boxer ") +
                        QStringLiteral("being stripped of the title and re-ranked.");
        call.lines[2] = QStringLiteral("Do you agree to this mandatory challenge?");
    }
    return call;
}

// The history line of a title moving, at the date of the conversation.
QString titleLine(const Conversation& c, const char* what, bool useUBC)
{
    // Dated at the conversation's gamedate from reset, not at a fresh reading of the career row.
    return DateText(c.gamedate) + QStringLiteral(" - ") + QString::fromLatin1(what) +
           (useUBC ? QStringLiteral(" UBC ") : QStringLiteral(" DOD ")) + gs().weighttable + QStringLiteral(" title.");
}

void writeTitle(dao::Recordset& rs, bool useUBC, int place, const QString& line)
{
    // Expects rs to be on the target row already: it sets that row's federation rank to place,
    // sets rhistory to the line and appends the line to history.
    rs.Edit();
    rs.set(useUBC ? QStringLiteral("rank") : QStringLiteral("gbfrank"), place);
    rs.set(QStringLiteral("rhistory"), line);
    rs.set(QStringLiteral("history"), rs.get(QStringLiteral("history")).toString() + line + kCrLf);
    rs.Update();
}

}  // namespace

Incoming answerphone(Conversation& c)
{
    TRAIL_BEGIN
    ERL(1);
    // Clearing these flags first means a call that finds nothing leaves no stale offer for
    // answerCall or clearOffers.
    c.ubcoffer = false;
    c.gbfoffer = false;
    c.mandatorycall = false;
    c.stripdecision = false;
    // Classes are searched in code order, and the search stops at the first class with anything to
    // report.
    for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
        ERL(3);
        gs().currentweight = weight;
        ClassRows rows(weight);
        Boxer player, ubc, dod;
        // Keeps the first player boxer, the first UBC offer and the first DOD offer in stored
        // order.
        rows.each([&](const Boxer& b) {
            if (b.player && !player.found) player = b;
            if (b.ubcfightoffer && !ubc.found) ubc = b;
            if (b.gbffightoffer && !dod.found) dod = b;
        });
        ERL(4);
        // A single space is the cleared value written below, so a message already told fails this
        // test and is not told again.
        if (player.found && CaseCompare(player.injurymessage, QStringLiteral(" ")) > 0) {
            // A message is told once: it is cleared as it is told.
            Incoming call;
            call.kind = Incoming::Message;
            call.lines[0] = gs().weightsingular + QStringLiteral(" ") + player.injurymessage;
            // at() moves the recordset onto the player's row, so the Edit that follows changes
            // that row.
            rows.at(player.row);
            rows.rs().Edit();
            rows.rs().set(QStringLiteral("injurymessage"), QStringLiteral(" "));
            rows.rs().Update();
            return call;
        }
        ERL(5);
        // A message comes before an offer, and a UBC offer before a DOD one.
        if (ubc.found) return present(c, weight, true, ubc, player);
        ERL(6);
        if (dod.found) return present(c, weight, false, dod, player);
    }
    // When no class has anything, currentweight is left one past the last class and the result has
    // kind None.
    gs().currentweight = ModWeightCount::ClassCount + 1;
    return {};
    TRAIL_END("ModTelephone.answerphone")
}

QString answerCall(Conversation& c, bool yes)
{
    TRAIL_BEGIN
    QString answer;
    if (!yes) {
        ERL(1);
        c.stripdecision = false;
        if (c.mandatorycall) {
            Randomize();
            // Only a refused mandatory challenge can set stripdecision; clearOffers then acts on
            // it.
            c.stripdecision = IntRnd(3) == 0;
            // Names the call's class again, so weightsingular in the reply refers to that class.
            ModWeightCount::weightcounter(c.callweight);
            answer = c.stripdecision ? QStringLiteral("Then we have no choice but to strip your boxer of his ") +
                                           gs().weightsingular + QStringLiteral(" title.") + kCrLf +
                                           QStringLiteral("He has also been re-ranked as per our rules.")
                                     : QStringLiteral("OK. You are permitted to side-step this challenger.");
        } else {
            answer = QStringLiteral("Fine, suit yourself.");
        }
    } else if (c.ubcoffer || c.gbfoffer) {
        ERL(2);
        const bool useUBC = !c.gbfoffer;
        // The weeks are counted from the cycleweek stored at reset.
        c.weeksahead = firstWeeks(useUBC, c.cycleweek, c.weeksahead);
        // The two boxers are checked again: the player's own calls may have
        // booked either since the offer was made.
        Boxer offered, player;
        {
            ClassRows rows(c.callweight);
            offered = rows.at(c.opprow);
            player = rows.at(c.playerrow);
        }
        if (!player.found || !player.player)
            answer = QStringLiteral("You do not have a boxer at this weight!");
        else
            answer = freeRefusal(offered, player);
        if (answer.isEmpty()) {
            ERL(3);
            ModCalendar::databasebackup();
            ERL(4);
            const bool wrote =
                ModFightbill::fightsetup(c.weeksahead, useUBC, c.callweight, c.callweight, offered.rankIn(useUBC));
            answer =
                wrote ? QStringLiteral("Ok, i'll set it up for ") + CStr(c.weeksahead) + QStringLiteral(" weeks time.")
                      : QStringLiteral("Sorry, the card for that week is already full.");
        }
    }
    ERL(5);
    // Every answer ends here, yes or no; clearOffers does nothing when neither offer flag is set,
    // as with a yes to a message.
    clearOffers(c);
    return answer;
    TRAIL_END("ModTelephone.answerCall")
}

void clearOffers(Conversation& c)
{
    // Only the answer to an incoming call clears an offer: one made by a day
    // step while the player's own call was open waits for its own answer.
    if (!c.ubcoffer && !c.gbfoffer) return;
    TRAIL_BEGIN
    ERL(1);
    int playerrow = -1;
    {
        // A separate first pass finds the player's first row, using the first boxer flagged player
        // in stored order.
        ClassRows rows(c.callweight);
        rows.each([&](const Boxer& b) {
            if (b.player && playerrow < 0) playerrow = b.row;
        });
    }
    ERL(2);
    // Two recordsets are opened on the same table, so positioning one for the challenger's edits
    // does not move the one used for the player's row.
    ClassRows rows(c.callweight);
    ClassRows playerRows(c.callweight);
    std::vector<Boxer> looked;
    // Rows are collected before editing because at() repositions the very recordset that each
    // walks. A UBC offer row is always collected; a DOD offer row only when the call was a DOD
    // one.
    rows.each([&](const Boxer& b) {
        if (b.ubcfightoffer || (c.gbfoffer && b.gbffightoffer)) looked.push_back(b);
    });
    for (const Boxer& b : looked) {
        for (bool useUBC : {true, false}) {
            if (!(useUBC ? b.ubcfightoffer : b.gbffightoffer)) continue;
            ERL(3);
            rows.at(b.row);
            rows.rs().Edit();
            rows.rs().set(useUBC ? QStringLiteral("ubcfightoffer") : QStringLiteral("gbffightoffer"), false);
            rows.rs().Update();
            // The title moves only when a strip was decided and the player has a boxer in the
            // class.
            if (!c.stripdecision || playerrow < 0) continue;
            // The challenger takes the title; the player's boxer takes the
            // challenger's former place.
            ERL(4);
            // The challenger's place is read before writeTitle overwrites it. For example, a
            // challenger at gbfrank 4 becomes 1 and the player's boxer takes 4.
            const int former = rows.rs().get(useUBC ? QStringLiteral("rank") : QStringLiteral("gbfrank")).toInt();
            writeTitle(rows.rs(), useUBC, 1, titleLine(c, "Handed", useUBC));
            ERL(5);
            playerRows.at(playerrow);
            writeTitle(playerRows.rs(), useUBC, former, titleLine(c, "Stripped of", useUBC));
        }
    }
    TRAIL_END("ModTelephone.clearOffers")
}

}  // namespace ModTelephone
