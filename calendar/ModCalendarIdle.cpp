// Idle days: a boxer of the player's stable who is given nothing to do grows
// restless, complains, and after 31 idle days goes back to the manager he came
// from. The same pass clears what the telephone offered for one day only.
#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

namespace ModCalendar {

namespace {

// Int drops the fraction of Rnd() * scale + offset, so the result runs from offset up to offset +
// scale - 1; IntRnd(20) gives the 20 values 0 to 19 that the complaint chance counts on, and
// IntRnd(9, 1) gives 1 to 9.
int IntRnd(double scale, double offset = 0) { return static_cast<int>(Int(Rnd() * scale + offset)); }

int getInt(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toInt(); }

// A restless boxer may complain on the notice board (9 chances in 20).
void complain(const QString& sname)
{
    // Nine messages, indexed 0 to 8; draws 9 to 19 post nothing.
    static const char* const complaints[] = {" is very unhappy!",   " is getting bored!", " needs training!",
                                             " needs some action!", " wants to fight!",   " wants to train!",
                                             " may leave soon!",    " may quit!",         " wants to leave!"};
    Randomize();
    const int k = IntRnd(20);
    // The k <= 8 test also keeps the index inside the table.
    if (k <= 8) postnotice(sname + QString::fromLatin1(complaints[k]));
}

// The boxer returns to his former manager with a fresh contract.
void depart(dao::Recordset& rs, int weight, const QDate& today)
{
    // Rank, UBC rank and value are read before Edit because the new contract terms and the email
    // are built from them.
    const int rank = getInt(rs, "rank");
    const int gbfrank = getInt(rs, "gbfrank");
    const long long value = rs.get(QStringLiteral("value")).toLong();
    rs.Edit();
    rs.set(QStringLiteral("player"), false);
    rs.set(QStringLiteral("viewed"), true);
    rs.set(QStringLiteral("ubcfightoffer"), false);
    rs.set(QStringLiteral("gbffightoffer"), false);
    // The former manager is read before sparemanager is blanked two steps later; swapping those
    // steps would hand the boxer a blank manager and write a blank name into his history.
    const QString manager = rs.get(QStringLiteral("sparemanager")).toString();
    rs.set(QStringLiteral("manager"), manager);
    rs.set(QStringLiteral("sparemanager"), QStringLiteral(" "));
    rs.set(QStringLiteral("lastaction"), 0);
    rs.set(QStringLiteral("contractfights"), IntRnd(9, 1));
    // Example: rank 5, gbfrank 3 and a draw of 2 (out of 0 to 4) give a contract rank of 6; a rank
    // of 0 draws 0 and gives gbfrank.
    rs.set(QStringLiteral("contractrank"), (rank + gbfrank) - IntRnd(rank));
    // The value grows by a random share of itself below 100%: value 1000 with Rnd 0.5 gives 1500.
    rs.set(QStringLiteral("contractvalue"), static_cast<double>(value + Int(Rnd() * static_cast<double>(value))));
    // Percent drawn from 10 to 49.
    rs.set(QStringLiteral("contractpercent"), IntRnd(40, 10));
    rs.set(QStringLiteral("contractexpiry"), DateFromSerial(0));
    for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) rs.set(QString::fromLatin1(f), 0);
    for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
        rs.set(QString::fromLatin1(f), -1);
    clearprogramme(rs);
    // Appends one CRLF-ended line, "<date> - Joined <manager>", to the running history.
    rs.set(QStringLiteral("history"), rs.get(QStringLiteral("history")).toString() + DateText(today) +
                                          QStringLiteral(" - Joined ") + manager + QStringLiteral("\r\n"));
    rs.Update();
    // Mail kind 7 goes out only after Update, with the rank read before the row changed.
    ModEmails::email(7, weight, rank);
    stopauto();
}

}  // namespace

void dayupdate()
{
    TRAIL_BEGIN
    ERL(1);
    // Today's date and the cycle week are read in their own scope, so that database handle closes
    // before the class loop opens its own.
    GameState& g = gs();
    QDate today;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        today = career->get(QStringLiteral("datecount")).toDate();
        g.cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }

    // g.currentweight is shared game state and steps through every class; weightcounter runs
    // before g.weighttable is read for the query.
    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        ERL(2);
        const int weight = g.currentweight;
        ModWeightCount::weightcounter(weight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + g.weighttable);
        // Only the stable's rows and the rows holding an item of the telephone have anything to do.
        const QString concerned =
            QStringLiteral("player=true OR ubcfightoffer=true OR gbffightoffer=true OR injurymessage>' '");
        for (rs->FindFirst(concerned); !rs->NoMatch(); rs->FindNext(concerned)) {
            ERL(3);
            const bool player = rs->get(QStringLiteral("player")).toBool();
            // A day counts as idle only for a stable boxer who is neither training nor injured;
            // lastaction is the running count of such days.
            if (player && getInt(*rs, "traindays") == 0 && getInt(*rs, "traininjury") == 0) {
                // The new count is stored before the checks, so a complaint or a departure always
                // sees the day already added.
                const int lastaction = getInt(*rs, "lastaction") + 1;
                rs->Edit();
                rs->set(QStringLiteral("lastaction"), lastaction);
                rs->Update();
                // Complaints are possible only on idle days 21 to 30, and only while the contract
                // still has fights.
                if (lastaction > 20 && lastaction < 31 && getInt(*rs, "contractfights") > 0)
                    complain(rs->get(QStringLiteral("Sname")).toString());
                ERL(4);
                // The 31st idle day ends the contract; depart clears the player flag and both
                // offers.
                if (lastaction >= 31) depart(*rs, weight, today);
            }
            ERL(5);
            // The day's fight offers of computer boxers and every telephone message end.
            const bool offer =
                rs->get(QStringLiteral("ubcfightoffer")).toBool() || rs->get(QStringLiteral("gbffightoffer")).toBool();
            // The flag is read again after a possible departure, so a boxer who has just left is
            // treated as a computer boxer in this step.
            const bool stillPlayers = rs->get(QStringLiteral("player")).toBool();
            // A player's own offers survive; a computer boxer's offers are cleared, and any
            // injurymessage that sorts after a single space is cleared on every row.
            if ((!stillPlayers && offer) ||
                rs->get(QStringLiteral("injurymessage")).toString().compare(QStringLiteral(" ")) > 0) {
                rs->Edit();
                rs->set(QStringLiteral("ubcfightoffer"), false);
                rs->set(QStringLiteral("gbffightoffer"), false);
                rs->set(QStringLiteral("injurymessage"), QStringLiteral(" "));
                rs->set(QStringLiteral("injurytext"), QStringLiteral(" "));
                rs->Update();
            }
        }
    }
    TRAIL_END("ModCalendar.dayupdate")
}

}  // namespace ModCalendar
