/*
 * Runs the player's side of a telephone call. It resets a Conversation from the career row, builds
 * a phone book from the managers in class table 1, counts rings, and takes a booking through three
 * steps. weightStep finds the called manager's boxer and the player's boxer in the chosen class,
 * then stores their ranks and stored row places in the Conversation. termsStep rereads those rows
 * and either refuses or quotes a purse and dates. confirmBooking rereads the week and both rows,
 * repeats every refusal, backs up the database and has ModFightbill write the bout. The
 * assistant's orders write mission fields into the career row instead.
 */
#include "scheduling/ModTelephone.h"

#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/TextCompare.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/ModTelephoneRows.h"

#include <algorithm>

namespace ModTelephone {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Takes its own copy and sorts it stably with CaseLess, so entries that compare equal keep the
// order they were added in.
QStringList sorted(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(), CaseLess());
    return entries;
}

// Index 0 holds class 1's name, so once weightMenu puts its header in front, a menu position
// equals the weight-class code.
QStringList classNames()
{
    QStringList names;
    for (int w = 1; w <= ModWeightCount::ClassCount; ++w) names << QString::fromLatin1(ModWeightCount::names(w).table);
    return names;
}

// The career record's row, open for reading or editing.
struct Career {
    // db is declared before rs, so it is built first and can open the recordset; rs is also
    // destroyed before db. Reordering the two fields would break this.
    Career()
        : db(modDatabase::OpenDatabase(kGameFile)),
          rs(db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset))
    {}
    std::unique_ptr<Database> db;
    std::shared_ptr<dao::Recordset> rs;
};

// The order in which the class's rows are looked through: by the ranking of
// the week's federation, in stored order when the week is unknown.
int lookupKey(const Boxer& b, int cycleweek)
{
    // Weeks 1 and 3 key on rank and weeks 2 and 4 on gbfrank. Any other week gives every boxer 0,
    // so under the >= test in lookup each later match replaces the earlier one.
    if (cycleweek == 1 || cycleweek == 3) return b.rank;
    if (cycleweek == 2 || cycleweek == 4) return b.gbfrank;
    return 0;
}

// The called manager's boxer of the class (of several, the last in the week's
// ranking order) and the player's boxer.
void lookup(Conversation& c, int weight, Boxer& opp, Boxer& player)
{
    ModWeightCount::weightcounter(weight);
    ClassRows rows(weight);
    rows.each([&](const Boxer& b) {
        // Among the called manager's boxers, the one with the highest key wins, and a tie goes to
        // the later row. For example, in week 2 with gbfranks 5 then 3, the boxer ranked 5 is
        // kept. The player's boxer is the last row flagged player.
        if (b.manager == c.contactname && (!opp.found || lookupKey(b, c.cycleweek) >= lookupKey(opp, c.cycleweek)))
            opp = b;
        if (b.player) player = b;
    });
}

// Copies the opponent's fields into the Conversation, so later screens read them from there rather
// than from the table.
void holdOpponent(Conversation& c, const Boxer& opp)
{
    c.oppfname = opp.fname;
    c.oppubcrank = opp.rank;
    c.oppgbfrank = opp.gbfrank;
    c.oppbooked = opp.booked;
    c.oppmanager = opp.manager;
}

void holdPlayer(Conversation& c, const Boxer& player)
{
    c.playerubcrank = player.rank;
    c.playergbfrank = player.gbfrank;
    c.playerbooked = player.booked;
}

// The weight step's refusals in their order; empty when the bout may be talked about.
QString weightRefusal(const Conversation& c, const Boxer& opp, const Boxer& player)
{
    // The player dialling his own manager name gets the engaged tone before any other test. The
    // manager test on the next lines matters when opp comes from a reread row, as in
    // confirmBooking, whose manager may have changed.
    if (opp.found && opp.manager == c.playermanager) return QStringLiteral("Telephone is engaged for some reason...!");
    if (!player.found || !player.player) return QStringLiteral("You do not have a boxer at this weight!");
    if (!opp.found || opp.manager != c.contactname) return QStringLiteral("I have no boxer at this weight.");
    return freeRefusal(opp, player);
}

// The terms step's refusals for ranks p and o under the federation.
QString termsRefusal(bool useUBC, int p, int o, const Boxer& opp)
{
    // d is the player's rank minus the opponent's. For example, p 25 against o 12 gives 13, which
    // is refused as too low; p 5 against o 20 gives -15, which is declined. The contract test
    // applies only under the UBC.
    const int d = p - o;
    if (d > 10) return QStringLiteral("No Chance, your Boxer is not ranked high enough.");
    if (d < -10) return QStringLiteral("No Thanks.");
    if (useUBC && opp.contractfights == 0) return opp.fname + QStringLiteral(" is not available.");
    return {};
}

QString bookedText(bool wrote, int weeks)
{
    // fightsetup reporting no write means the chosen week's card had no free place.
    if (!wrote) return QStringLiteral("Sorry, the card for that week is already full.");
    return QStringLiteral("Ok, i'll set it up for ") + CStr(weeks) + QStringLiteral(" weeks time.");
}

}  // namespace

// ---------------------------------------------------------------------------
// The class rows

ClassRows::ClassRows(int weight)
{
    // This must run before OpenRecordset because the table opened is whatever gs().weighttable
    // names afterwards.
    ModWeightCount::weightcounter(weight);
    db_ = modDatabase::OpenDatabase(kGameFile);
    rs_ = db_->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
}

Boxer ClassRows::at(int row)
{
    // Places outside 0..RecordCount-1, including -1, give a Boxer whose found is false.
    if (row < 0 || row >= rs_->RecordCount()) return {};
    // Walks from the first record each time, so the cost grows with row. The recordset is left on
    // that row, which is what lets callers Edit it through rs().
    rs_->MoveFirst();
    for (int i = 0; i < row && !rs_->eof(); ++i) rs_->MoveNext();
    // Guards against reaching the end before row steps if the count and the records disagree.
    if (rs_->eof()) return {};
    return current(row);
}

Boxer ClassRows::current(int row) const
{
    const dao::Recordset& r = *rs_;
    Boxer b;
    // found marks a Boxer read from a real row; row is taken from the caller, not from the
    // recordset.
    b.found = true;
    b.row = row;
    b.fname = r[QStringLiteral("Fname")].toString();
    b.sname = r[QStringLiteral("Sname")].toString();
    b.name = r[QStringLiteral("name")].toString();
    b.manager = r[QStringLiteral("manager")].toString();
    b.injurymessage = r[QStringLiteral("injurymessage")].toString();
    b.rank = r[QStringLiteral("rank")].toInt();
    b.gbfrank = r[QStringLiteral("gbfrank")].toInt();
    b.booked = r[QStringLiteral("booked")].toInt();
    b.contractfights = r[QStringLiteral("contractfights")].toInt();
    b.player = r[QStringLiteral("player")].toBool();
    b.ubcfightoffer = r[QStringLiteral("ubcfightoffer")].toBool();
    b.gbffightoffer = r[QStringLiteral("gbffightoffer")].toBool();
    return b;
}

QString freeRefusal(const Boxer& opp, const Boxer& player)
{
    // The tests run in a fixed order and only the first failure is reported: opponent booked,
    // opponent without contract fights, player booked, player without contract fights.
    if (opp.booked > 0) return opp.fname + QStringLiteral(" is unavailable.");
    if (opp.contractfights == 0) return opp.fname + QStringLiteral(" is not available.");
    if (player.booked > 0) return QStringLiteral("Your Boxer is already booked!");
    if (player.contractfights == 0) return QStringLiteral("Your Boxer is not available!");
    return {};
}

// ---------------------------------------------------------------------------
// The phone book and the call

QStringList weightMenu() { return QStringList{QStringLiteral("Select Weight:")} + classNames(); }

QStringList missionMenu()
{
    // Positions 1 to 3 are the menuchoice values that missionClass tests.
    return {QStringLiteral("Select Mission:"), QStringLiteral("Find out of contract boxers"),
            QStringLiteral("Scout individual boxer"), QStringLiteral("Watch a weight of fights every week")};
}

void reset(Conversation& c)
{
    TRAIL_BEGIN
    ERL(1);
    // Only the contact, menu choice and ring count are cleared; other Conversation fields keep
    // what earlier calls left.
    c.contactindex = 0;
    c.menuchoice = 0;
    c.ringcount = 0;
    ERL(4);
    // Reads the date, week and player name as they stand now; later steps use these copies unless
    // they reread the row.
    Career career;
    c.gamedate = career.rs->get(QStringLiteral("datecount")).toDate();
    c.cycleweek = career.rs->get(QStringLiteral("weekcount")).toInt();
    c.playermanager = career.rs->get(QStringLiteral("playername")).toString();
    TRAIL_END("ModTelephone.reset")
}

QStringList phonebook()
{
    TRAIL_BEGIN
    ERL(5);
    QStringList book;
    // Class 1's table is the one read, so only its managers are listed.
    ModWeightCount::weightcounter(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + gs().weighttable);
    // Reads at most 100 rows. A manager with several boxers appears once per boxer.
    for (int n = 0; n < 100 && !rs->eof(); ++n) {
        // On the player's own rows, sparemanager is used instead of manager.
        book << (rs->get(QStringLiteral("player")).toBool() ? rs->get(QStringLiteral("sparemanager"))
                                                            : rs->get(QStringLiteral("manager")))
                    .toString();
        rs->MoveNext();
    }
    ERL(6);
    book << kAssistant;
    // answered later receives a position in this sorted list, not in the table.
    return sorted(book);
    TRAIL_END("ModTelephone.phonebook")
}

void placeCall(Conversation& c)
{
    Randomize();
    // Draws the number of rings before the answer and restarts the count.
    c.ringtarget = IntRnd(2, 1);
    c.ringcount = 0;
}

bool ringTick(Conversation& c)
{
    ++c.ringcount;
    // True only on the tick that reaches the target. For example, with a target of 2 the first
    // tick returns false and the second true; later ticks never match again.
    return c.ringcount == c.ringtarget;
}

void answered(Conversation& c, int index, const QString& entry)
{
    c.contactindex = index;
    // lookup compares this text exactly with each boxer's manager field, so the entry must match
    // that field character for character.
    c.contactname = entry;
}

// ---------------------------------------------------------------------------
// Booking

Purse purse(int base, int p, int o)
{
    int win = 30, lose = 10;
    // The win and lose shares fall as the opponent's rank number grows. Ranks above 75 keep 30 and
    // 10.
    if (o <= 1) {
        win = 90;
        lose = 50;
    } else if (o <= 25) {
        win = 60;
        lose = 40;
    } else if (o <= 50) {
        win = 50;
        lose = 30;
    } else if (o <= 75) {
        win = 40;
        lose = 20;
    }
    // For example, base 200 with p 10 and o 20 gives a half of 85; o 20 selects shares of 60 and
    // 40, so win is 5100, lose is 3400 and the total is 8500.
    const double half = (base - (p + o)) / 2.0;
    Purse money;
    money.win = CRound(half * win);
    money.lose = CRound(half * lose);
    money.total = money.win + money.lose;
    return money;
}

QString purseText(const Purse& money, int p, int o)
{
    return QStringLiteral("Total Purse: ") + CStr(money.total) + QStringLiteral(" Kudos. ") + kCrLf +
           QStringLiteral("Win: ") + CStr(money.win) + QStringLiteral(" / Lose: ") + CStr(money.lose) +
           QStringLiteral(" Kudos (approx)") + kCrLf + QStringLiteral("Your rank ") + CStr(p) +
           QStringLiteral(" Vs my ") + CStr(o) + QStringLiteral(". Confirm booking? ");
}

int firstWeeks(bool useUBC, int cycleweek, int current)
{
    // Outside weeks 1 to 4 the current value is returned unchanged.
    if (cycleweek < 1 || cycleweek > 4) return current;
    // A week w ahead is the UBC's when weekcount + w is even.
    const bool odd = cycleweek % 2 == 1;
    // For example, week 3 under the UBC gives 9, since 3 + 9 = 12 is even; week 2 under the UBC
    // gives 8. Under the other federation the two results swap.
    return useUBC == odd ? 9 : 8;
}

StepAnswer weightStep(Conversation& c, int weight)
{
    // The choice and the current weight are recorded before the range test, so they are set even
    // for a weight that then returns an empty answer with ok false.
    c.menuchoice = weight;
    gs().currentweight = weight;
    StepAnswer answer;
    if (weight < 1 || weight > ModWeightCount::ClassCount) return answer;
    TRAIL_BEGIN
    ERL(2);
    Boxer opp, player;
    lookup(c, weight, opp, player);
    holdOpponent(c, opp);
    holdPlayer(c, player);
    // termsStep and confirmBooking find the two boxers again through these stored places.
    c.opprow = opp.row;
    c.playerrow = player.row;
    ERL(3);
    answer.text = weightRefusal(c, opp, player);
    if (!answer.text.isEmpty()) return answer;
    ERL(4);
    answer.ok = true;
    answer.text = c.oppfname + QStringLiteral(" is available. Under which Organisation?");
    answer.menu = sorted({QStringLiteral("Unified Boxing Council"), QStringLiteral("Global Boxing Federation")});
    return answer;
    TRAIL_END("ModTelephone.weightStep")
}

StepAnswer termsStep(Conversation& c, int federation)
{
    TRAIL_BEGIN
    ERL(2);
    // The class comes from menuchoice as weightStep left it, and both boxers are reread, so the
    // terms reflect the rows now.
    ClassRows rows(c.menuchoice);
    const Boxer opp = rows.at(c.opprow);
    const Boxer player = rows.at(c.playerrow);
    holdOpponent(c, opp);
    holdPlayer(c, player);
    ERL(3);
    c.useUBC = federation == 1;
    // Both ranks come from the federation just chosen; rank serves the UBC and gbfrank the other.
    const int p = player.rankIn(c.useUBC), o = opp.rankIn(c.useUBC);
    StepAnswer answer;
    answer.text = termsRefusal(c.useUBC, p, o, opp);
    if (!answer.text.isEmpty()) return answer;
    ERL(5);
    c.weeksahead = firstWeeks(c.useUBC, c.cycleweek, c.weeksahead);
    answer.ok = true;
    // The purse base is 200 under the UBC and 201 otherwise.
    answer.text = purseText(purse(c.useUBC ? 200 : 201, p, o), p, o);
    const QString first =
        QStringLiteral("Yes - ") + QStringLiteral(" ") + CStr(c.weeksahead) + QStringLiteral(" weeks time.");
    QStringList dates{QStringLiteral("No"), first};
    // The later dates are 2, 4 and 6 weeks after the first. A step of 2 keeps weekcount + weeks
    // even or odd as before, so each date stays in the same federation's week.
    for (int more : {2, 4, 6})
        dates << QStringLiteral("Yes - ") + CStr(c.weeksahead + more) + QStringLiteral(" weeks time.");
    answer.menu = sorted(dates);
    return answer;
    TRAIL_END("ModTelephone.termsStep")
}

QString confirmBooking(Conversation& c, int date)
{
    TRAIL_BEGIN
    // Day steps may have run since the terms: the week and both boxers are read
    // again and every refusal is tested once more.
    ERL(1);
    // The career row is read inside its own block, so its database closes before the class table
    // is opened.
    int weekcount = 0;
    {
        Career career;
        weekcount = career.rs->get(QStringLiteral("weekcount")).toInt();
    }
    ERL(2);
    const int weight = c.menuchoice;
    Boxer opp, player;
    {
        ClassRows rows(weight);
        opp = rows.at(c.opprow);
        player = rows.at(c.playerrow);
    }
    // The checks run in the same order as in the earlier steps: the weight refusals first, then
    // the terms refusals.
    QString refusal = weightRefusal(c, opp, player);
    if (refusal.isEmpty()) refusal = termsRefusal(c.useUBC, player.rankIn(c.useUBC), opp.rankIn(c.useUBC), opp);
    if (!refusal.isEmpty()) return refusal;
    ERL(3);
    // The weeks are counted from the reread weekcount. Date 1 is the first week and each later
    // choice adds 2: for example, week 1 under the UBC gives 9, so date 3 gives 13.
    c.weeksahead = firstWeeks(c.useUBC, weekcount, c.weeksahead) + 2 * (date - 1);
    // The backup is taken before fightsetup writes the bout.
    ModCalendar::databasebackup();
    ERL(4);
    const bool wrote = ModFightbill::fightsetup(c.weeksahead, c.useUBC, weight, weight, opp.rankIn(c.useUBC));
    return bookedText(wrote, c.weeksahead);
    TRAIL_END("ModTelephone.confirmBooking")
}

// ---------------------------------------------------------------------------
// The assistant

StepAnswer missionClass(Conversation& c, int weight)
{
    StepAnswer answer;
    // A weight outside the classes returns ok false and writes nothing.
    if (weight < 1 || weight > ModWeightCount::ClassCount) return answer;
    TRAIL_BEGIN
    ERL(1);
    // Here menuchoice holds the mission, not a weight: 1 searches, 2 scouts and 3 watches. Any
    // other value leaves the answer empty.
    if (c.menuchoice == 1) {
        Career career;
        const QDate today = career.rs->get(QStringLiteral("datecount")).toDate();
        // The completion date lies a random number of days ahead, drawn by IntRnd(6, 1).
        const QDate due = today.addDays(IntRnd(6, 1));
        career.rs->Edit();
        career.rs->set(QStringLiteral("aOOCmissionweight"), weight);
        career.rs->set(QStringLiteral("aOOCmissionname"), QStringLiteral("OOC"));
        career.rs->set(QStringLiteral("aOOCmissioncomplete"), due);
        career.rs->Update();
        answer.ok = true;
        answer.text = QStringLiteral("I will watch them and Email their details.") + kCrLf +
                      QStringLiteral("I should have it completed by ") + DateText(due);
    } else if (c.menuchoice == 2) {
        ERL(2);
        gs().currentweight = weight;
        // orderScout reads this class when the player picks a boxer from the menu.
        c.scoutweight = weight;
        ClassRows rows(weight);
        QStringList names;
        rows.each([&](const Boxer& b) { names << b.name; });
        answer.ok = true;
        answer.text = QStringLiteral("Which boxer do you want me to watch?");
        answer.menu = sorted(names);
    } else if (c.menuchoice == 3) {
        ERL(3);
        Career career;
        career.rs->Edit();
        career.rs->set(QStringLiteral("awatchweight"), weight);
        career.rs->Update();
        answer.ok = true;
        // weightMenu's positions equal class codes, so at(weight) gives this class's name.
        answer.text = QStringLiteral("I will watch the ") + weightMenu().at(weight) +
                      QStringLiteral(" and File the details until further notice.");
    }
    return answer;
    TRAIL_END("ModTelephone.missionClass")
}

QString orderScout(Conversation& c, const QString& boxer)
{
    TRAIL_BEGIN
    ERL(1);
    c.subjectname = boxer;
    Career career;
    // Overwriting the single set of scout fields replaces any earlier order, which the closing
    // line tells the player.
    const QDate due = career.rs->get(QStringLiteral("datecount")).toDate().addDays(IntRnd(2, 1));
    career.rs->Edit();
    career.rs->set(QStringLiteral("aSCOUTmissionweight"), c.scoutweight);
    career.rs->set(QStringLiteral("aSCOUTmissionname"), boxer);
    career.rs->set(QStringLiteral("aSCOUTmissioncomplete"), due);
    career.rs->Update();
    return QStringLiteral("Ok, I will take a look at him.") + kCrLf + QStringLiteral("I should have it completed by ") +
           DateText(due) + kCrLf + QStringLiteral("(Remember I can only scout one boxer at a time)");
    TRAIL_END("ModTelephone.orderScout")
}

}  // namespace ModTelephone
