// The daily contract pass: the player's stable is measured, contracts that
// end today end, and the boxers who are in talks with the player answer.
#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <algorithm>

namespace ModCalendar {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Rows of the player's stable and rows where any offer field is 0 or more; clearOffer writes -1,
// so -1 in all four offer fields means no offer is pending.
const QString kConcerned = QStringLiteral(
    "player=true OR contractfightsoffer>=0 OR contractrankoffer>=0 OR contractvalueoffer>=0 OR "
    "contractpercentoffer>=0");

// Takes the whole part of Rnd() times scale plus offset, so IntRnd(9, 1) gives 1 to 9 and
// IntRnd(2) gives 0 or 1.
int IntRnd(double scale, double offset = 0) { return static_cast<int>(Int(Rnd() * scale + offset)); }

int getInt(const dao::Recordset& rs, const char* field) { return rs.get(QString::fromLatin1(field)).toInt(); }

void clearOffer(dao::Recordset& rs)
{
    // -1 rather than 0, because every test for a pending offer here and in the events pass takes 0
    // as a real term.
    for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
        rs.set(QString::fromLatin1(f), -1);
}

void clearDemands(dao::Recordset& rs)
{
    // A demand of 0 adds no sentence in reasons.
    for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) rs.set(QString::fromLatin1(f), 0);
}

void appendHistory(dao::Recordset& rs, const QDate& today, const QString& manager)
{
    // Each entry is the date, " - Joined ", the manager and a CRLF, added to the end of the
    // existing history.
    rs.set(QStringLiteral("history"), rs.get(QStringLiteral("history")).toString() + DateText(today) +
                                          QStringLiteral(" - Joined ") + manager + kCrLf);
}

Terms offerOf(const dao::Recordset& rs)
{
    return {getInt(rs, "contractfightsoffer"), getInt(rs, "contractrankoffer"),
            rs.get(QStringLiteral("contractvalueoffer")).toDouble(), getInt(rs, "contractpercentoffer")};
}

Terms demandOf(const dao::Recordset& rs)
{
    return {getInt(rs, "wantfights"), getInt(rs, "wantrank"), rs.get(QStringLiteral("wantvalue")).toDouble(),
            getInt(rs, "wantpercent")};
}

// Whether a row of the class other than the boxer ranked `rank` belongs to the player.
bool anotherOfThePlayers(int rank)
{
    // Opens its own connection, on the class table that weightcounter last put in
    // gs().weighttable.
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    // The judged boxer's own player row is passed over by its rank; any other player row answers
    // true.
    for (rs->FindFirst(QStringLiteral("player=true")); !rs->NoMatch(); rs->FindNext(QStringLiteral("player=true")))
        if (getInt(*rs, "rank") != rank) return true;
    return false;
}

// The contract of a boxer of the stable ends on its date.
void expire(dao::Recordset& rs, int weight)
{
    // contractend needs an open edit, so it runs between Edit and Update.
    const int rank = getInt(rs, "rank");
    rs.Edit();
    contractend(rs, rank, getInt(rs, "gbfrank"));
    rs.Update();
    ModEmails::email(6, weight, rank);
    stopauto();
}

void accept(dao::Recordset& rs, int weight, const QDate& today, const QString& playername)
{
    // The offer is read before the edit because clearOffer wipes it further down.
    const Terms offer = offerOf(rs);
    rs.Edit();
    rs.set(QStringLiteral("player"), true);
    rs.set(QStringLiteral("viewed"), true);
    rs.set(QStringLiteral("ubcfightoffer"), false);
    rs.set(QStringLiteral("gbffightoffer"), false);
    const QString manager = rs.get(QStringLiteral("manager")).toString();
    // The old manager is kept as sparemanager only when he is not the player, so a boxer who signs
    // again keeps the manager he would go back to in refuse.
    if (manager != playername) {
        rs.set(QStringLiteral("sparemanager"), manager);
        rs.set(QStringLiteral("manager"), playername);
    }
    rs.set(QStringLiteral("lastaction"), 0);
    // The value goes to previousvalue and the current value starts again at 0.
    rs.set(QStringLiteral("previousvalue"), rs.get(QStringLiteral("value")));
    rs.set(QStringLiteral("Value"), 0);
    rs.set(QStringLiteral("contractfights"), offer.fights);
    rs.set(QStringLiteral("contractrank"), offer.rank);
    rs.set(QStringLiteral("contractvalue"), offer.value);
    rs.set(QStringLiteral("contractpercent"), offer.percent);
    // A year on; a contract made on 29 February ends on 28 February.
    rs.set(QStringLiteral("contractexpiry"), today.addYears(1));
    clearDemands(rs);
    clearOffer(rs);
    // The manager is read after it was replaced, so the history names the player.
    appendHistory(rs, today, rs.get(QStringLiteral("manager")).toString());
    rs.Update();
    ModEmails::email(3, weight, getInt(rs, "rank"));
    stopauto();
}

void counter(const dao::Recordset& rs, int weight)
{
    // The reasons are kept in gs().contractreasons, next to the e-mail of kind 4; each coin is 0
    // (the exact demand) or 1 (the general sentence).
    Randomize();
    gs().contractreasons = reasons(offerOf(rs), demandOf(rs), [] { return IntRnd(2); });
    ModEmails::email(4, weight, getInt(rs, "rank"));
    stopauto();
}

// No further talks: a boxer of the stable returns to his former manager, any
// other boxer signs again with his own; either way with a new contract.
void refuse(dao::Recordset& rs, int weight, const QDate& today)
{
    const int rank = getInt(rs, "rank");
    const int gbfrank = getInt(rs, "gbfrank");
    rs.Edit();
    // A stable boxer goes back to sparemanager, which is blanked to " ", and loses his programme
    // (e-mail 7); any other boxer simply signs again with his own manager (e-mail 5).
    if (rs.get(QStringLiteral("player")).toBool()) {
        rs.set(QStringLiteral("player"), false);
        rs.set(QStringLiteral("viewed"), true);
        rs.set(QStringLiteral("manager"), rs.get(QStringLiteral("sparemanager")));
        rs.set(QStringLiteral("sparemanager"), QStringLiteral(" "));
        clearprogramme(rs);
        ModEmails::email(7, weight, rank);
    } else {
        ModEmails::email(5, weight, rank);
    }
    stopauto();
    rs.set(QStringLiteral("ubcfightoffer"), false);
    rs.set(QStringLiteral("gbffightoffer"), false);
    rs.set(QStringLiteral("lastaction"), 0);
    const long long previous = rs.get(QStringLiteral("value")).toLong();
    rs.set(QStringLiteral("previousvalue"), previous);
    rs.set(QStringLiteral("Value"), 0);
    const int fights = IntRnd(9, 1);
    rs.set(QStringLiteral("contractfights"), fights);
    // With IntRnd(rank) from 0 to rank - 1, for example rank 10 and gbfrank 12 give 22 minus 0 to
    // 9, so 13 to 22.
    rs.set(QStringLiteral("contractrank"), (rank + gbfrank) - IntRnd(rank));
    // The previous value plus 0 to fights - 1; for example 500 and 4 fights give 500 to 503.
    rs.set(QStringLiteral("contractvalue"), static_cast<double>(previous + Int(Rnd() * fights)));
    // A cut from 10 to 49 percent.
    rs.set(QStringLiteral("contractpercent"), IntRnd(40, 10));
    // The zero date never equals the game date, so the expiry test in contracts() never fires on
    // this row.
    rs.set(QStringLiteral("contractexpiry"), DateFromSerial(0));
    clearDemands(rs);
    clearOffer(rs);
    appendHistory(rs, today, rs.get(QStringLiteral("manager")).toString());
    rs.Update();
}

// The talks of one boxer. False when the answer was that the player needs
// more experience: no further talks are judged that day.
bool judge(dao::Recordset& rs, int weight, const QDate& today, const QString& playername)
{
    const int rank = getInt(rs, "rank");
    const int gbfrank = getInt(rs, "gbfrank");
    // A smaller number is a better rank. For example rank 3 and gbfrank 5 average 4, and 4 < a
    // best stable rank of 10 means he wants a more experienced manager; with no stable the bar
    // stays at 90.
    if ((rank + gbfrank) / 2.0 < gs().beststablerank) {
        rs.Edit();
        clearOffer(rs);
        rs.Update();
        ModEmails::email(10, weight, rank);
        stopauto();
        return false;
    }
    // unmetterms gives 0 to 4, and moodterms with a mood of 0 to 2 may turn that into 0 or 4.
    int n = unmetterms(offerOf(rs), demandOf(rs));
    Randomize();
    n = moodterms(n, IntRnd(3));
    // A class never holds two of the player's boxers.
    if (n == 0 && anotherOfThePlayers(rank)) n = 4;
    // 0 accepts, 1 to 3 sends counter-demands, 4 ends the talks.
    if (n == 0)
        accept(rs, weight, today, playername);
    else if (n < 4)
        counter(rs, weight);
    else
        refuse(rs, weight, today);
    return true;
}

}  // namespace

int unmetterms(const Terms& offer, const Terms& demand)
{
    // Each shortfall counts 1. For example an offer {3, 10, 400, 30} against demands {5, 8, 400,
    // 20} falls short on fights, rank and percent, which gives 3.
    return (offer.fights < demand.fights) + (offer.rank > demand.rank) + (offer.value < demand.value) +
           (offer.percent > demand.percent);
}

int moodterms(int unmet, int m)
{
    // For example one shortfall on a mood-0 day is let pass, and three on a mood-2 day become 4, a
    // refusal.
    if (unmet == 1 && m == 0) return 0;
    if (unmet == 3 && m == 2) return 4;
    return unmet;
}

QString reasons(const Terms& offer, const Terms& demand, const std::function<int()>& coin)
{
    QString text;
    // coin is called once for each sentence added, in the order fights, rank, value, percent.
    auto add = [&](const QString& specific, const QString& general) {
        text += (coin() == 0 ? specific : general) + QStringLiteral("$");
    };
    // Each test also needs a demand above 0, so cleared demands give no sentence even where
    // unmetterms counts a shortfall.
    if (demand.fights > 0 && demand.fights > offer.fights)
        add(QStringLiteral("I want ") + CStr(demand.fights) + QStringLiteral(" fights at least."),
            QStringLiteral("I would like more fights."));
    if (demand.rank > 0 && demand.rank < offer.rank)
        add(QStringLiteral("I deserve a ") + CStr(demand.rank) + QStringLiteral(" rank combined."),
            QStringLiteral("I need a better combined rank."));
    if (demand.value > 0 && demand.value > offer.value)
        add(QStringLiteral("I am worth ") + CStr(demand.value) + QStringLiteral(" Kudos this time."),
            QStringLiteral("I want to earn more Kudos."));
    if (demand.percent > 0 && demand.percent < offer.percent)
        add(QStringLiteral("A ") + CStr(demand.percent) + QStringLiteral(" percent cut is enough for you!"),
            QStringLiteral("I am not happy with the percent you want."));
    return text;
}

void contractend(dao::Recordset& rs, int rank, int gbfrank)
{
    TRAIL_BEGIN
    ERL(1);
    // The value is read before it is zeroed, since both previousvalue and wantvalue are worked out
    // from it.
    const long long value = rs.get(QStringLiteral("value")).toLong();
    rs.set(QStringLiteral("contractfights"), 0);
    rs.set(QStringLiteral("previousvalue"), value);
    rs.set(QStringLiteral("Value"), 0);
    rs.set(QStringLiteral("contractrank"), 0);
    rs.set(QStringLiteral("contractvalue"), 0);
    rs.set(QStringLiteral("contractpercent"), 0);
    ERL(2);
    // He asks for 1 to 7 fights.
    const int wantfights = IntRnd(7, 1);
    rs.set(QStringLiteral("wantfights"), wantfights);
    // Worked the same way as the rank in refuse: the rank sum minus 0 to rank - 1.
    rs.set(QStringLiteral("wantrank"), (rank + gbfrank) - IntRnd(rank));
    // From his value up to (not including) his value times the fights he wants.
    const double p = static_cast<double>(value);
    // A value of 0 gives a demand of 0, which reasons leaves out.
    rs.set(QStringLiteral("wantvalue"), static_cast<double>(Int(p + Rnd() * (p * wantfights - p))));
    rs.set(QStringLiteral("wantpercent"), IntRnd(40, 10));
    rs.set(QStringLiteral("contractexpiry"), DateFromSerial(0));
    TRAIL_END("ModCalendar.contractend")
}

void clearprogramme(dao::Recordset& rs)
{
    for (const char* f : {"traindays", "trainendurance", "trainpower", "traindefence", "trainspeed", "trainaccuracy",
                          "trainresistance", "traincost", "traininjury"})
        rs.set(QString::fromLatin1(f), 0);
    // injurytext gets a single blank, as in refuse, not an empty string.
    rs.set(QStringLiteral("injurytext"), QStringLiteral(" "));
}

void contracts()
{
    TRAIL_BEGIN
    ERL(1);
    GameState& g = gs();
    // 90 is the starting point for the minimum, so any rank of a stable boxer below 90 replaces
    // it; the result feeds the experience test in judge.
    g.beststablerank = 90;
    QDate today;
    QString playername;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        today = career->get(QStringLiteral("datecount")).toDate();
        playername = career->get(QStringLiteral("playername")).toString();
        g.cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }
    // stablecount is counted again from zero each day; randomevent reads it afterwards.
    g.stablecount = 0;

    ERL(2);
    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        // weightcounter sets g.weighttable for the class before its table is opened.
        ModWeightCount::weightcounter(g.currentweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + g.weighttable);
        // Only the first player row is read, since a class holds one boxer of the stable; both of
        // his ranks go into the minimum.
        rs->FindFirst(QStringLiteral("player=true"));
        if (rs->NoMatch()) continue;
        ++g.stablecount;
        g.beststablerank = std::min(g.beststablerank, getInt(*rs, "rank"));
        g.beststablerank = std::min(g.beststablerank, getInt(*rs, "gbfrank"));
    }

    ERL(3);
    // After a needs-more-experience answer no further talks are judged that
    // day, but every contract due today still ends.
    bool talking = true;
    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        const int weight = g.currentweight;
        ModWeightCount::weightcounter(weight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + g.weighttable);
        // Only the stable's rows and the rows with an offer pending have anything to do today.
        for (rs->FindFirst(kConcerned); !rs->NoMatch(); rs->FindNext(kConcerned)) {
            ERL(4);
            bool judgeoffer = false;
            const bool player = rs->get(QStringLiteral("player")).toBool();
            if (player) {
                // A null expiry is skipped, and the zero date written at the end of a contract
                // never matches today.
                const dao::Value expiry = rs->get(QStringLiteral("contractexpiry"));
                if (!expiry.isNull() && expiry.toDate() == today) expire(*rs, weight);
            }
            // Expiry still runs on every row after talking stops; only the judging is skipped.
            if (!talking) continue;
            ERL(5);
            const Terms offer = offerOf(*rs);
            if (offer.fights >= 0 || offer.rank >= 0 || offer.value >= 0 || offer.percent >= 0) judgeoffer = true;
            // Now and then a boxer of the stable out of contract asks for talks himself.
            if (player && getInt(*rs, "contractfights") == 0 && offer.fights == -1) {
                Randomize();
                if (IntRnd(13) == 0) judgeoffer = true;
            }
            // Talks may wait for another day.
            Randomize();
            // Each talk that is due goes ahead with chance one half, since IntRnd(2) is 0 or 1.
            if (judgeoffer && IntRnd(2) == 0) judgeoffer = false;
            ERL(6);
            // judge returns false only after the needs-more-experience answer.
            if (judgeoffer) talking = judge(*rs, weight, today, playername);
        }
    }
    TRAIL_END("ModCalendar.contracts")
}

}  // namespace ModCalendar
