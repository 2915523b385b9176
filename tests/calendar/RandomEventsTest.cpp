/*
 * Checks the calendar's random events: money events, accidents, form changes, fight offers and
 * free-agent signing. The fixture replaces ModCalendar::eventdraws() with a scripted source: each
 * draw takes the next queued value, then `rest` once the queue is empty, and TearDown restores the
 * game's own draws. Single-row rules are driven through onRow, which finds a row by UBC rank and
 * hands its recordset to the rule. Whole-day rules go through day(). pick(k, n) gives a draw that
 * lands in bucket k of n, so a case names the branch it wants. The last two tests return to the
 * real draws and check rates and bounds over many days.
 */
#include "CareerFixture.h"

#include "calendar/ModCalendarEvents.h"
#include "frame/GameState.h"

#include <deque>
#include <map>
#include <vector>

namespace {

using crafted::Fields;

QString s(const char* text) { return QString::fromLatin1(text); }

// A row as text, field by field, for "nothing changed".
QStringList text(const Fields& row)
{
    // Each field becomes "name=value", so two equal lists show that no field changed.
    QStringList out;
    for (const auto& [k, v] : row) out << k + QLatin1Char('=') + v.toString();
    return out;
}

// The draw that gives ⌊r × n⌋ = k.
double pick(int k, int n) { return (k + 0.5) / n; }

class RandomEvents : public CareerFixture {
protected:
    void SetUp() override
    {
        CareerFixture::SetUp();
        // From the start every draw is 0.99, so no event happens unless a test scripts one.
        script({});
    }
    void TearDown() override
    {
        // The real draws go back before the fixture is destroyed, because the scripted lambda
        // captures this and reads queue.
        ModCalendar::reseteventdraws();
        CareerFixture::TearDown();
    }

    // The draws come from `values` in order, then `rest` for every further one
    // (0.99 brings no event anywhere).
    void script(std::vector<double> values, double rest = 0.99)
    {
        queue.assign(values.begin(), values.end());
        // The first member of the pair is left doing nothing; the second hands out the draws.
        ModCalendar::eventdraws() = {[] {},
                                     [this, rest] {
                                         if (queue.empty()) return rest;
                                         const double r = queue.front();
                                         queue.pop_front();
                                         return r;
                                     }};
    }

    static void day()
    {
        run([] { ModCalendar::randomevent(); });
    }

    // One row step on the boxer whom the UBC ranks `rank`.
    static void onRow(int weight, int rank, const std::function<void(dao::Recordset&)>& step)
    {
        run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(weight));
            // The row is found by its UBC rank field, not by its position.
            rs->FindFirst(QStringLiteral("rank=%1").arg(rank));
            ASSERT_FALSE(rs->NoMatch());
            step(*rs);
        });
    }

    static std::map<QString, int> attributes(int weight, int rank)
    {
        std::map<QString, int> out;
        for (const char* f : {"endurance", "power", "defence", "speed", "accuracy", "resistance"})
            out[s(f)] = field(weight, rank, f);
        return out;
    }

    // Every boxer at endurance 500 and 50 in the other attributes, so that
    // both gains and losses show.
    static void levelWorld()
    {
        // All 15 classes are edited in one run, so the whole world is levelled as a single unit of
        // work.
        run([] {
            for (int c = 1; c <= 15; ++c) {
                auto db = modDatabase::OpenDatabase(kGameFile);
                auto rs = db->OpenRecordset(crafted::table(c), dao::dbOpenDynaset);
                for (; !rs->eof(); rs->MoveNext()) {
                    rs->Edit();
                    rs->set(s("endurance"), 500);
                    for (const char* f : {"power", "defence", "speed", "accuracy", "resistance"}) rs->set(s(f), 50);
                    rs->Update();
                }
            }
        });
    }

    std::deque<double> queue;
};

TEST_F(RandomEvents, MoneyEventsChangeTheBalanceAloneWithTheirNotice)
{
    const char* texts[] = {"You had a loan repaid!",           "You had a competition win!",
                           "You sold some business shares!",   "The bank refunded your money!",
                           "You have inherited some money!",   "The rent has been paid!",
                           "The Utility bills have come out!", "You brought new gym equipment!",
                           "You paid the travel expenses!",    "You paid the staff some wages!"};
    setCareer({{s("currentincome"), 700.0}, {s("currentexpense"), 300.0}});
    // The crafted career starts at 50000 Kudos, as the first check requires.
    double balance = 50000;
    for (int kind = 1; kind <= 10; ++kind) {
        // The first draw of 0.0 brings a money event, the second picks the kind from ten, and the
        // third sets the amount to 250. For example, kind 6 draws pick(5, 10) = 0.55, which is
        // "The rent has been paid!" at -250.
        script({0.0, pick(kind - 1, 10), pick(250, 1000)});
        stops = 0;
        day();
        // The first five kinds add money and the last five take it away.
        balance += kind <= 5 ? 250 : -250;
        EXPECT_EQ(career("playerscore").toDouble(), balance) << kind;
        EXPECT_EQ(notices.back(), s(texts[kind - 1]) + s("\r\n") + s(kind <= 5 ? "+" : "-") + s("250 Kudos! A"));
        EXPECT_EQ(kudos.back(), s("Kudos: ") + QString::number(balance));
        EXPECT_EQ(stops, 1);
    }
    EXPECT_EQ(notices[5], s("The rent has been paid!\r\n-250 Kudos! A"));

    // Nothing of 0 Kudos is still news; a fractional balance keeps its part.
    setCareer({{s("playerscore"), 100.5}});
    // A third draw of 0.0 makes the amount 0, yet the notice is still posted as "+0".
    script({0.0, pick(0, 10), 0.0});
    day();
    EXPECT_EQ(notices.back(), s("You had a loan repaid!\r\n+0 Kudos! A"));
    EXPECT_EQ(kudos.back(), s("Kudos: 100.5"));

    // A cost beyond the balance leaves it below 0.
    script({0.0, pick(6, 10), pick(999, 1000)});
    day();
    EXPECT_EQ(career("playerscore").toDouble(), -898.5);
    EXPECT_EQ(kudos.back(), s("Kudos: -898.5"));
    // Money events change only playerscore, never the month's running income or expense.
    EXPECT_EQ(career("currentincome").toDouble(), 700);
    EXPECT_EQ(career("currentexpense").toDouble(), 300);

    // The stable makes money events rarer: the same draw brings none with fifteen boxers.
    const auto before = notices.size();
    // A larger stable lowers the money threshold, so 0.99/125 passes with no boxers but fails with
    // fifteen.
    gs().stablecount = 15;
    script({0.99 / 125});
    day();
    EXPECT_EQ(notices.size(), before);
    gs().stablecount = 0;
    // After the threshold draw, 0.0 and 0.0 give a loan repaid of +0.
    script({0.99 / 125, 0.0, 0.0});
    day();
    EXPECT_EQ(notices.size(), before + 1);
    EXPECT_EQ(gs().currentweight, 16);
}

TEST_F(RandomEvents, AnAccidentPutsTheBoxerOutAndRingsTheTelephone)
{
    sign(3, 20,
         {{s("Fname"), s("Tom")},
          {s("Sname"), s("Reyes")},
          {s("power"), 80},
          {s("defence"), 2},
          {s("speed"), 60},
          {s("traindays"), 14},
          {s("trainpower"), 2},
          {s("trainspeed"), 3},
          {s("traincost"), 200},
          {s("booked"), 2},
          {s("fightno"), 5}});
    // The draws are: 0.0 for an accident, pick(1, 6) for kind 2 (sprained wrist), and pick(2, 16)
    // for 14 + 2 = 16 days out. Then power loses 40 of 80 on the draw of 0.5, and defence loses 1
    // of 2 on the draw of 0.99.
    script({0.0, pick(1, 6), pick(2, 16), 0.5, 0.99});
    onRow(3, 20, [](dao::Recordset& rs) { ModCalendar::accident(rs, 1); });
    const Fields b = boxer(3, 20);
    EXPECT_EQ(b.at(s("injurymessage")).toString(),
              s("Tom Reyes has sprained his wrist! He was playing sports and fell badly. No chance of any action "
                "for at least 16 days."));
    EXPECT_EQ(b.at(s("injurytext")).toString(), s("Sprained wrist."));
    EXPECT_EQ(b.at(s("traininjury")).toInt(), 16);
    EXPECT_EQ(b.at(s("power")).toInt(), 40);
    EXPECT_EQ(b.at(s("defence")).toInt(), 1);
    EXPECT_EQ(b.at(s("speed")).toInt(), 60);
    // The training plan is cancelled, but the booking and fight number stay.
    for (const char* f : {"traindays", "trainpower", "trainspeed", "traincost"}) EXPECT_EQ(b.at(s(f)).toInt(), 0);
    EXPECT_EQ(b.at(s("booked")).toInt(), 2);
    EXPECT_EQ(b.at(s("fightno")).toInt(), 5);
    // An accident rings the telephone and stops the day once, instead of posting a notice.
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(notices.isEmpty());

    // The odds grow longer with the stable: a draw that is 0 for one boxer is not for fifteen.
    script({0.99 / 176});
    onRow(3, 20, [](dao::Recordset& rs) { ModCalendar::accident(rs, 15); });
    EXPECT_EQ(rings, 1);
}

TEST_F(RandomEvents, EachAccidentKindHasItsDaysOutAndItsAttributes)
{
    struct Case {
        int kind;
        double r;
        int days;
        QString text;
        std::vector<const char*> lowered;
    };
    // Kinds 1 to 4 keep the boxer out for 14 to 29 days, and kinds 5 and 6 for 21 to 29. Kinds 4
    // and 5 lower no attribute.
    const Case cases[] = {
        {1, 0.0, 14, s("Bar attack."), {"endurance", "resistance"}},
        {1, 0.999, 29, s("Bar attack."), {"endurance", "resistance"}},
        {2, 0.999, 29, s("Sprained wrist."), {"power", "defence"}},
        {3, 0.0, 14, s("Back fall."), {"speed", "accuracy"}},
        {4, 0.0, 14, s("Flu Virus."), {}},
        {4, 0.999, 29, s("Flu Virus."), {}},
        {5, 0.0, 21, s("Blurred Vision."), {}},
        {5, 0.999, 29, s("Blurred Vision."), {}},
        {6, 0.0, 21, s("Traffic accident."), {"endurance", "power", "defence", "speed", "accuracy", "resistance"}},
        {6, 0.999, 29, s("Traffic accident."), {"endurance", "power", "defence", "speed", "accuracy", "resistance"}},
    };
    // The starting values of 2, 1 and 0 test the edge cases of the proportional loss.
    const std::map<QString, int> start = {{s("endurance"), 1000}, {s("power"), 80},   {s("defence"), 2},
                                          {s("speed"), 80},       {s("accuracy"), 1}, {s("resistance"), 0}};
    // With r = 0.5 each lowered attribute falls to: 1 stays 1, 0 stays 0, 2 becomes 1.
    const std::map<QString, int> lowered = {{s("endurance"), 500}, {s("power"), 40},   {s("defence"), 1},
                                            {s("speed"), 40},      {s("accuracy"), 1}, {s("resistance"), 0}};
    for (const Case& c : cases) {
        Fields f = {{s("traininjury"), 0}};
        for (const auto& [k, v] : start) f[k] = v;
        sign(9, 50, f);
        // The rest value of 0.5 supplies one draw for each lowered attribute.
        script({0.0, pick(c.kind - 1, 6), c.r}, 0.5);
        onRow(9, 50, [](dao::Recordset& rs) { ModCalendar::accident(rs, 1); });
        EXPECT_EQ(field(9, 50, "traininjury"), c.days) << c.kind;
        EXPECT_EQ(boxer(9, 50).at(s("injurytext")).toString(), c.text);
        std::map<QString, int> expected = start;
        for (const char* a : c.lowered) expected[s(a)] = lowered.at(s(a));
        EXPECT_EQ(attributes(9, 50), expected) << c.kind;
    }
    // accidentloss gives the amount lost: from 80 it loses 1 at r = 0 and 79 at r = 0.999, and
    // from 1000 it loses 999.
    EXPECT_EQ(ModCalendar::accidentloss(80, 0.0), 1);
    EXPECT_EQ(ModCalendar::accidentloss(80, 0.999), 79);
    EXPECT_EQ(ModCalendar::accidentloss(1000, 0.999), 999);
}

TEST_F(RandomEvents, AnInjuredBoxerIsPassedOverAndCountsDownTheSameDay)
{
    gs().stablecount = 2;
    sign(1, 1, {{s("power"), 50}});
    sign(2, 1, {{s("power"), 50}});
    // The money draw, then the first row of the first class: his accident.
    script({0.99, 0.0, pick(3, 6), 0.0});
    day();
    EXPECT_EQ(boxer(1, 1).at(s("injurytext")).toString(), s("Flu Virus."));
    EXPECT_EQ(field(2, 1, "traininjury"), 0);
    // trainingupdate counts the injury down on the day it began, from 14 to 13.
    run([] { ModCalendar::trainingupdate(); });
    EXPECT_EQ(field(1, 1, "traininjury"), 13);

    // A day on which everything that can happen happens: the injured boxer's
    // row is left alone, the fit one has his accident but no change of form.
    const Fields injured = boxer(1, 1);
    // With every draw at 0.0, every event fires wherever it is allowed.
    script({}, 0.0);
    day();
    // The injured row is skipped entirely, so even form and offers leave it unchanged.
    EXPECT_EQ(text(boxer(1, 1)), text(injured));
    EXPECT_EQ(boxer(2, 1).at(s("injurytext")).toString(), s("Bar attack."));
    // A bar attack lowers endurance and resistance, and the draw of 0 brought no form change, so
    // power stays 50.
    EXPECT_EQ(field(2, 1, "power"), 50);
    EXPECT_FALSE(boxer(2, 1).at(s("ubcfightoffer")).toBool());
}

TEST_F(RandomEvents, FormClampsAtItsBounds)
{
    struct Case {
        const char* attribute;
        int start;
        std::vector<double> draws;
        int expected;
    };
    const double noImprovement = 0.99;
    // An improvement takes 0.0, then pick(k, 6) to choose the attribute, then an amount. A decline
    // first refuses the improvement, then takes 0.0, then pick(k, 12): buckets 0 to 5 are flat
    // falls and 6 to 11 are proportional ones.
    const Case cases[] = {
        // Improvements: the upper bounds.
        {"power", 95, {0.0, pick(1, 6), pick(9, 10) - 0.05}, 100},
        {"endurance", 950, {0.0, pick(0, 6), pick(50, 100)}, 1000},
        {"speed", 50, {0.0, pick(3, 6), 0.0}, 51},
        // Flat declines stop at 0.
        {"power", 5, {noImprovement, 0.0, pick(1, 12), 0.99}, 0},
        {"endurance", 60, {noImprovement, 0.0, pick(0, 12), 0.0}, 0},
        // Proportional declines leave 1 to x - base.
        {"power", 0, {noImprovement, 0.0, pick(7, 12), 0.5}, 0},
        {"power", 1, {noImprovement, 0.0, pick(7, 12), 0.5}, 0},
        {"power", 2, {noImprovement, 0.0, pick(7, 12), 0.5}, 1},
        {"defence", 80, {noImprovement, 0.0, pick(8, 12), 0.5}, 40},
        {"resistance", 80, {noImprovement, 0.0, pick(11, 12), 0.999}, 1},
        {"endurance", 100, {noImprovement, 0.0, pick(6, 12), 0.5}, 0},
        {"endurance", 50, {noImprovement, 0.0, pick(6, 12), 0.5}, 0},
        {"endurance", 1000, {noImprovement, 0.0, pick(6, 12), 0.999}, 1},
        // An improvement and a decline the same day: the decline takes from the improved value.
        {"power", 95, {0.0, pick(1, 6), 0.99, 0.0, pick(1, 12), pick(4, 9)}, 95},
    };
    for (const Case& c : cases) {
        crafted::edit(4, 60, {{s(c.attribute), c.start}});
        script(c.draws);
        onRow(4, 60, [](dao::Recordset& rs) { ModCalendar::form(rs); });
        EXPECT_EQ(field(4, 60, c.attribute), c.expected) << c.attribute << " " << c.start;
        // form must use exactly the scripted draws, so each case lists its full sequence.
        EXPECT_TRUE(queue.empty());
    }
}

TEST_F(RandomEvents, AnOfferNeedsTheDrawnFederationsRanksCloseTogether)
{
    struct Case {
        int rank, gbfrank;  // the player's boxer's
        // For example, row 30 is UBC rank 30 and DOD rank 71.
        int row;            // the offering boxer's UBC rank (his DOD rank is 101 - row)
        bool ubc;           // the federation drawn
        bool offered;
    };
    // An offer needs the drawn federation's ranks less than 10 apart. UBC 20 against 29 differs by
    // 9 and passes, while 20 against 30 differs by 10 and fails. DOD 80 against 71 passes, and 81
    // against 71 fails.
    const Case cases[] = {
        {20, 50, 29, true, true},
        {20, 50, 30, true, false},
        {38, 50, 29, true, true},
        {39, 50, 29, true, false},
        {20, 80, 30, false, true},
        {20, 81, 30, false, false},
        {90, 72, 30, true, false},  // the DOD ranks would do,
                                    // but the UBC was drawn
        {30, 1, 30, false, false},  // and the other way round
    };
    for (const Case& c : cases) {
        crafted::edit(6, c.row, {{s("ubcfightoffer"), false}, {s("gbffightoffer"), false}});
        rings = stops = 0;
        // The fields are ready, then the player's UBC and DOD ranks. A class is ready only until
        // one offer is made.
        ModCalendar::ClassOffer offer{true, c.rank, c.gbfrank};
        // A draw of 0.0 makes the offer, then 0.25 draws the UBC and 0.75 the DOD.
        script({0.0, c.ubc ? 0.25 : 0.75});
        onRow(6, c.row, [&](dao::Recordset& rs) { ModCalendar::fightoffer(rs, offer, 0); });
        const Fields b = boxer(6, c.row);
        EXPECT_EQ(b.at(s("ubcfightoffer")).toBool(), c.offered && c.ubc) << c.rank << " " << c.row;
        EXPECT_EQ(b.at(s("gbffightoffer")).toBool(), c.offered && !c.ubc) << c.rank << " " << c.row;
        EXPECT_EQ(offer.ready, !c.offered);
        EXPECT_EQ(rings, c.offered ? 1 : 0);
        EXPECT_EQ(stops, c.offered ? 1 : 0);
    }
    EXPECT_TRUE(notices.isEmpty());

    // A boxer booked or out of contract makes no offer.
    for (const Fields& f : {Fields{{s("booked"), 1}}, Fields{{s("booked"), 0}, {s("contractfights"), 0}}}) {
        crafted::edit(6, 25, f);
        ModCalendar::ClassOffer offer{true, 20, 50};
        script({0.0, 0.25});
        onRow(6, 25, [&](dao::Recordset& rs) { ModCalendar::fightoffer(rs, offer, 0); });
        EXPECT_FALSE(boxer(6, 25).at(s("ubcfightoffer")).toBool());
        EXPECT_TRUE(offer.ready);
    }
}

TEST_F(RandomEvents, EachReadyClassGetsOneOfferADay)
{
    gs().stablecount = 4;
    // The player's boxers at weights 3 to 6 are: one booked, one out of contract, one injured and
    // one fit. Weights 1, 2 and 7 have none.
    sign(3, 20, {{s("booked"), 1}});
    sign(4, 20, {{s("contractfights"), 0}});
    sign(5, 20, {{s("traininjury"), 5}});
    sign(6, 20);
    // Every draw 0: every boxer draws an offer, the UBC each time.
    script({}, 0.0);
    day();
    for (int weight = 1; weight <= 7; ++weight) {
        std::vector<int> offering;
        for (const Fields& b : crafted::rows(weight)) {
            if (b.at(s("ubcfightoffer")).toBool()) offering.push_back(b.at(s("rank")).toInt());
            EXPECT_FALSE(b.at(s("gbffightoffer")).toBool());
        }
        // The first boxer of the stored order within nine places of rank 20.
        const std::vector<int> expected = weight == 5 || weight == 6 ? std::vector<int>{11} : std::vector<int>{};
        EXPECT_EQ(offering, expected) << weight;
    }
}

TEST_F(RandomEvents, AFreeAgentSignsWithHisManager)
{
    struct Case {
        Fields row;
        int contractfights, contractrank;
        double contractvalue;
        bool mail;
    };
    // With wantrank and wantvalue at 0, the contract falls back to rank 2 and value 50.
    const Fields demands = {{s("contractfights"), 0}, {s("wantfights"), 4}, {s("wantrank"), 0},  {s("wantvalue"), 0},
                            {s("wantpercent"), 25},   {s("value"), 40000},  {s("lastaction"), 9}};
    auto with = [&](const Fields& more) {
        Fields f = demands;
        for (const auto& [k, v] : more) f[k] = v;
        return f;
    };
    // A mail goes out only when some offer field holds a value other than -1.
    const Case cases[] = {
        {with({}), 4, 2, 50, false},
        {with({{s("wantrank"), 7}, {s("wantvalue"), 1234.5}}), 4, 7, 1234.5, false},
        {with({{s("wantfights"), 0}}), 0, 2, 50, false},
        {with({{s("contractpercentoffer"), 0}}), 4, 2, 50, true},
        {with({{s("contractfightsoffer"), 3},
               {s("contractrankoffer"), 10},
               {s("contractvalueoffer"), 500.0},
               {s("contractpercentoffer"), 10}}),
         4, 2, 50, true},
    };
    for (const Case& c : cases) {
        rebuild();
        crafted::edit(7, 40, c.row);
        // A draw of 0.0 signs the free agent; pick(50, 100) is the second draw.
        script({0.0, pick(50, 100)});
        onRow(7, 40, [](dao::Recordset& rs) { ModCalendar::freeagent(rs, 7, 0); });
        const Fields b = boxer(7, 40);
        EXPECT_EQ(b.at(s("contractfights")).toInt(), c.contractfights);
        EXPECT_EQ(b.at(s("contractrank")).toInt(), c.contractrank);
        EXPECT_EQ(b.at(s("contractvalue")).toDouble(), c.contractvalue);
        EXPECT_EQ(b.at(s("contractpercent")).toInt(), 25);
        // The old value moves to previousvalue before value is reset to 0.
        EXPECT_EQ(b.at(s("previousvalue")).toInt(), 40000);
        EXPECT_EQ(b.at(s("manager")).toString(), s("Manager 40"));
        for (const char* f : {"value", "lastaction", "wantfights", "wantrank", "wantvalue", "wantpercent"})
            EXPECT_EQ(b.at(s(f)).toDouble(), 0) << f;
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            EXPECT_EQ(b.at(s(f)).toDouble(), -1) << f;
        const auto mails = crafted::mails();
        ASSERT_EQ(mails.size(), c.mail ? 1u : 0u);
        if (c.mail) {
            EXPECT_TRUE(mails[0].message.contains(s("has now got a contract with Manager 40.")));
        }
        // Signing neither stops the day nor rings the telephone.
        EXPECT_EQ(stops + rings, 0);
    }

    // A boxer under contract never re-signs.
    crafted::edit(7, 41, {{s("wantfights"), 4}});
    const Fields before = boxer(7, 41);
    script({0.0, 0.0});
    onRow(7, 41, [](dao::Recordset& rs) { ModCalendar::freeagent(rs, 7, 0); });
    EXPECT_EQ(text(boxer(7, 41)), text(before));
}

// The form of the computer boxers over several days of the game's own draws:
// about one improvement in 50 and one decline in 75 a row and day, and the rows
// of a class each going their own way.
TEST_F(RandomEvents, TheDrawsOfRowsAreIndependent)
{
    // These are the game's own draws, not a script.
    ModCalendar::reseteventdraws();
    levelWorld();
    auto attributesOf = [](int weight) {
        std::vector<std::vector<int>> out;
        for (const Fields& b : crafted::rows(weight)) {
            std::vector<int> a;
            for (const char* f : {"endurance", "power", "defence", "speed", "accuracy", "resistance"})
                a.push_back(b.at(s(f)).toInt());
            out.push_back(a);
        }
        return out;
    };
    for (bool clock : {false, true}) {
        // The second pass clears the test seed, so the same checks hold under a different sequence
        // of draws.
        if (clock) ClearTestSeed();
        int rises = 0, falls = 0, busiest = 0;
        // 8 days × 15 classes × 100 rows gives 12,000 row-days.
        const int days = 8;
        for (int d = 0; d < days; ++d) {
            std::vector<std::vector<std::vector<int>>> before;
            for (int c = 1; c <= 15; ++c) before.push_back(attributesOf(c));
            day();
            for (int c = 1; c <= 15; ++c) {
                const auto after = attributesOf(c);
                int changed = 0;
                for (std::size_t row = 0; row < after.size(); ++row) {
                    bool rose = false, fell = false;
                    for (std::size_t a = 0; a < 6; ++a) {
                        rose = rose || after[row][a] > before[c - 1][row][a];
                        fell = fell || after[row][a] < before[c - 1][row][a];
                    }
                    rises += rose;
                    falls += fell;
                    changed += rose || fell;
                }
                busiest = std::max(busiest, changed);
            }
        }
        // 12,000 row-days: about 240 improvements and 160 declines.
        EXPECT_GT(rises, 180) << clock;
        EXPECT_LT(rises, 300) << clock;
        EXPECT_GT(falls, 115) << clock;
        EXPECT_LT(falls, 210) << clock;
        // Fewer than 20 changed rows in any class on any day shows the rows do not move together.
        EXPECT_LT(busiest, 20) << clock;
    }
}

}  // namespace

namespace {

// A long run of the daily rules with the game's own draws: a stable of twelve,
// free agents waiting in every class. Whatever the day brings stays within the
// rules.
TEST_F(RandomEvents, ALongRunKeepsEveryEventWithinItsRules)
{
    ModCalendar::reseteventdraws();
    levelWorld();
    // Twelve boxers, one at rank 20 in each of classes 1 to 12.
    for (int weight = 1; weight <= 12; ++weight) sign(weight, 20);
    // Ranks 95 to 100 of every class become free agents who want rank 150, so anyone who re-signs
    // is easy to spot.
    for (int weight = 1; weight <= 15; ++weight)
        for (int rank = 95; rank <= 100; ++rank)
            crafted::edit(weight, rank, {{s("contractfights"), 0}, {s("wantfights"), 3}, {s("wantrank"), 150}});

    int offers = 0, accidents = 0, resigned = 0;
    for (int d = 0; d < 60; ++d) {
        // The day's rules, then a look at every class; one unit of work, as a day is.
        run([&] {
            ModCalendar::contracts();
            ModCalendar::dayupdate();
            ModCalendar::randomevent();
            ModCalendar::trainingupdate();
            // Any idle return or signing that touched the stable would change the count of 12.
            EXPECT_EQ(gs().stablecount, 12);
            for (int weight = 1; weight <= 15; ++weight) {
                const bool mine = weight <= 12;
                auto db = modDatabase::OpenDatabase(kGameFile);
                auto rs = db->OpenRecordset(crafted::table(weight));
                auto get = [&](const char* f) { return rs->get(s(f)).toInt(); };
                rs->FindFirst(
                    s("endurance<0 OR endurance>1000 OR power<0 OR power>100 OR defence<0 OR defence>100 OR "
                      "speed<0 OR speed>100 OR accuracy<0 OR accuracy>100 OR resistance<0 OR resistance>100"));
                EXPECT_TRUE(rs->NoMatch()) << weight;
                int offering = 0;
                const QString flagged = s("ubcfightoffer=true OR gbffightoffer=true");
                for (rs->FindFirst(flagged); !rs->NoMatch(); rs->FindNext(flagged)) {
                    ++offering;
                    const bool ubc = get("ubcfightoffer");
                    EXPECT_FALSE(ubc && get("gbffightoffer"));
                    EXPECT_TRUE(mine) << weight;
                    EXPECT_FALSE(get("player"));
                    EXPECT_GT(get("contractfights"), 0);
                    EXPECT_EQ(get("booked"), 0);
                    const int place = ubc ? get("rank") : get("gbfrank");
                    // The player's boxers sit at UBC 20 and DOD 81, so every offer must lie within
                    // nine places of one of them.
                    EXPECT_LT(std::abs(place - (ubc ? 20 : 81)), 10) << weight << " " << place;
                }
                EXPECT_LE(offering, 1) << weight;
                offers += offering;
                rs->FindFirst(s("player=true"));
                if (rs->NoMatch()) continue;
                // 29 is the longest time out that any accident kind gives.
                EXPECT_LE(get("traininjury"), 29);
                // An injury with a real text counts as an accident rather than training damage.
                if (get("traininjury") > 0 && rs->get(s("injurytext")).toString() != s(" ")) ++accidents;
                // His manager keeps him busy.
                rs->Edit();
                rs->set(s("lastaction"), 0);
                rs->Update();
            }
        });
    }
    for (int weight = 1; weight <= 15; ++weight)
        for (const Fields& b : crafted::rows(weight)) {
            // Only ranks 95 and up that now hold a contract count as re-signed.
            if (b.at(s("rank")).toInt() < 95 || b.at(s("contractfights")).toInt() == 0) continue;
            ++resigned;
            EXPECT_EQ(b.at(s("contractrank")).toInt(), 150);
            EXPECT_EQ(b.at(s("wantfights")).toInt(), 0);
        }
    EXPECT_GT(offers, 0);
    EXPECT_GT(accidents, 0);
    EXPECT_GT(resigned, 0);
}

}  // namespace
