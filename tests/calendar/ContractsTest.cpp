/*
 * Tests the calendar's contract talks: each run of ModCalendar::contracts lets crafted boxers
 * answer the player's offers by mail, and the tests check that mail and the boxer records left
 * behind. The helpers build offer and demand fields that a test merges with extra columns and
 * writes through crafted::edit or sign. untilMail repeats the daily run because the tests do not
 * fix which run brings a reply. The pure helpers unmetterms, moodterms and reasons are checked
 * directly with fixed inputs, reasons with a scripted coin source. Tests that loop over cases call
 * rebuild per case and label failures with SCOPED_TRACE.
 */
#include "CareerFixture.h"

#include "frame/GameState.h"
#include "platform/VbText.h"

namespace {

using crafted::Fields;
using ModCalendar::Terms;

// Field names and expected texts are plain ASCII, so a Latin-1 conversion is enough.
QString s(const char* text) { return QString::fromLatin1(text); }

// The player's offer, keyed by record column; after talks end these columns read -1, which the
// unmet-terms cases treat as no offer.
Fields offerFields(int fights, int rank, double value, int percent)
{
    return {{s("contractfightsoffer"), fights},
            {s("contractrankoffer"), rank},
            {s("contractvalueoffer"), value},
            {s("contractpercentoffer"), percent}};
}

// The boxer's demands under the want columns, in the same order as offerFields: fights, rank,
// value, percent.
Fields demandFields(int fights, int rank, double value, int percent)
{
    return {{s("wantfights"), fights}, {s("wantrank"), rank}, {s("wantvalue"), value}, {s("wantpercent"), percent}};
}

// a is taken by value and b wins on duplicate keys, so merged(kPoorOffer, {{contractfightsoffer,
// 3}}) changes only the fights offer.
Fields merged(Fields a, const Fields& b)
{
    for (const auto& [k, v] : b) a[k] = v;
    return a;
}

// Terms the boxer accepts: more fights, a better rank, more money, a smaller cut.
const Fields kGoodOffer = offerFields(5, 150, 1000, 10);
// kGoodOffer beats each demand: 5 >= 3 fights, rank 150 <= 190 (a lower rank is better), 1000 >=
// 500 value, 10 <= 20 percent.
const Fields kDemands = demandFields(3, 190, 500, 20);
// Terms that fall short on all four counts.
const Fields kPoorOffer = offerFields(1, 200, 0, 100);

// Adds a helper that waits for the reply to an offer.
class CalendarContracts : public CareerFixture {
protected:
    // Day after day (the same date) until the talks bring mail; the mails of that day.
    std::vector<crafted::Mail> untilMail(int days = 60)
    {
        // Counting is fixed before the loop, so only mails added during this call are returned,
        // possibly several from the same run.
        const std::size_t before = crafted::mails().size();
        for (int d = 0; d < days; ++d) {
            run([] { ModCalendar::contracts(); });
            auto all = crafted::mails();
            // Iterator arithmetic takes a signed offset, hence the cast of the unsigned count.
            if (all.size() > before) return {all.begin() + static_cast<long>(before), all.end()};
        }
        // ADD_FAILURE does not abort, so the caller gets an empty vector and its own size
        // assertion fails too.
        ADD_FAILURE() << "no answer came";
        return {};
    }
};

// The bar is min(90, best stable rank and gbfrank); a boxer whose mean of rank and gbfrank is
// below it refuses. Rank 9 with gbfrank 10 gives 9.5 < 10 and a refusal, while 10 and 10 is not
// below and passes.
TEST_F(CalendarContracts, TheStableSetsTheBarForTalks)
{
    // Crafted boxer n holds UBC n and DOD 101 - n; the DOD place is set here.
    struct Case {
        const char* name;
        // A zero rank skips sign, leaving the stable empty so the bar falls back to 90.
        int stableRank, stableGbf;  // 0: empty stable
        int rank, gbfrank;          // the boxer offered a contract, class 2
        bool moreExperience;
    };
    const Case cases[] = {
        {"9.5 against 10", 10, 10, 9, 10, true},
        {"10 against 10", 10, 10, 10, 10, false},
        {"empty stable, 89.5", 0, 0, 89, 90, true},
        {"empty stable, 90", 0, 0, 90, 90, false},
        {"stable of 95s still bars at 90", 95, 95, 89, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        // contractfights 3 keeps the stable boxer under contract, so he is not himself in talks.
        if (c.stableRank) sign(1, c.stableRank, {{s("gbfrank"), c.stableGbf}, {s("contractfights"), 3}});
        crafted::edit(
            2, c.rank,
            merged(merged(offerFields(1, 200, 0, 100), demandFields(3, 190, 500, 20)), {{s("gbfrank"), c.gbfrank}}));
        const auto mail = untilMail();
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(mail[0].message.contains(s("thinks you need more experience")), c.moreExperience);
        EXPECT_EQ(gs().stablecount, c.stableRank ? 1 : 0);
        // A stable of 95 and 95 gives min(90, 95) = 90; 10 and 10 gives 10.
        EXPECT_EQ(gs().beststablerank, c.stableRank ? std::min(90, std::min(c.stableRank, c.stableGbf)) : 90);
        if (c.moreExperience) {
            // The experience refusal clears the offer to -1.
            EXPECT_EQ(field(2, c.rank, "contractfightsoffer"), -1);
        }
        EXPECT_GE(stops, 1);
    }
}

// A term is met when the offer reaches the demand, equal included. For all -1 against demands of
// 0, fights and value fail (-1 < 0) while rank and percent pass (-1 <= 0), giving 2.
TEST_F(CalendarContracts, UnmetTermsAndTheBoxersMood)
{
    const Terms demand{3, 190, 500, 20};
    struct Case {
        Terms offer;
        Terms demand;
        int unmet;
    };
    const Case cases[] = {
        {{5, 150, 1000, 10}, demand, 0},
        {{3, 190, 500, 20}, demand, 0},   // meeting a demand exactly is enough
        {{2, 150, 1000, 10}, demand, 1},  // too few fights
        {{5, 191, 1000, 10}, demand, 1},  // a worse rank
        {{5, 150, 499, 10}, demand, 1},   // too little money
        {{5, 150, 1000, 21}, demand, 1},  // too big a cut
        {{1, 200, 0, 100}, demand, 4},
        // Unasked talks: no offer (all -1) against demands of 0.
        {{-1, -1, -1, -1}, {0, 0, 0, 0}, 2},
        {{-1, -1, -1, -1}, demand, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ModCalendar::unmetterms(c.offer, c.demand), c.unmet);

    struct Mood {
        int unmet, m, after;
    };
    // From this table, one unmet term at mood 0 is forgiven and three unmet at mood 2 grow to
    // four; every other row keeps its count.
    const Mood moods[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 1}, {2, 0, 2}, {2, 2, 2},
                          {3, 0, 3}, {3, 1, 3}, {3, 2, 4}, {4, 0, 4}, {0, 2, 0}};
    for (const Mood& m : moods) EXPECT_EQ(ModCalendar::moodterms(m.unmet, m.m), m.after) << m.unmet << " " << m.m;
}

// Each unmet term with a nonzero demand adds one sentence ending in '$'; coin 0 picks the sentence
// quoting the demand, coin 1 a plain one.
TEST_F(CalendarContracts, CounterDemandsGiveTheirReasons)
{
    const Terms demand{4, 120, 25000, 15};
    const Terms poor{1, 200, 0, 100};
    // Each call of the returned generator takes the next coin and wraps round; i is mutable state
    // inside the lambda.
    auto with = [](std::vector<int> coins) {
        return [coins, i = std::size_t(0)]() mutable { return coins[i++ % coins.size()]; };
    };
    EXPECT_EQ(ModCalendar::reasons(poor, demand, with({0})),
              s("I want 4 fights at least.$I deserve a 120 rank combined.$I am worth 25000 Kudos this time.$"
                "A 15 percent cut is enough for you!$"));
    EXPECT_EQ(ModCalendar::reasons(poor, demand, with({1})),
              s("I would like more fights.$I need a better combined rank.$I want to earn more Kudos.$"
                "I am not happy with the percent you want.$"));
    // Met terms and unmet terms without a demand add nothing.
    EXPECT_EQ(ModCalendar::reasons({5, 200, 0, 10}, demand, with({0, 1})),
              s("I deserve a 120 rank combined.$I want to earn more Kudos.$"));
    // unmetterms counts two failures here, yet demands of 0 yield no sentence, so the text is
    // empty.
    EXPECT_EQ(ModCalendar::reasons({-1, -1, -1, -1}, {0, 0, 0, 0}, with({0})), QString());
}

TEST_F(CalendarContracts, TwoUnmetTermsAnswerWithCounterDemandsAndWriteNothing)
{
    // Fights (2 < 3) and value (100 < 500) fail while rank and percent pass, giving exactly two
    // unmet terms.
    crafted::edit(3, 95,
                  merged(merged(offerFields(2, 150, 100, 10), demandFields(3, 190, 500, 20)), {{s("gbfrank"), 95}}));
    const Fields before = boxer(3, 95);
    const auto mail = untilMail();
    ASSERT_EQ(mail.size(), 1u);
    // The header joins NEG, the two-digit class and the three-digit rank: class 3, rank 95 gives
    // NEG03095.
    EXPECT_EQ(mail[0].header, s("NEG03095"));
    EXPECT_EQ(mail[0].from, s("First95 LAST95"));
    EXPECT_TRUE(mail[0].message.endsWith(gs().contractreasons));
    // One '$' per reason, one reason per unmet term.
    EXPECT_EQ(gs().contractreasons.count(QLatin1Char('$')), 2);
    const Fields after = boxer(3, 95);
    // Every column is compared by its string form, so a counter demand must leave the record as it
    // was.
    for (const auto& [k, v] : before) EXPECT_EQ(after.at(k).toString(), v.toString()) << k.toStdString();
}

TEST_F(CalendarContracts, AcceptanceSignsTheBoxerForAYear)
{
    struct Case {
        const char* name;
        bool fromStable;
    };
    for (const Case c : {Case{"outside boxer", false}, Case{"stable boxer out of contract", true}}) {
        SCOPED_TRACE(c.name);
        rebuild();
        // A leap day: a year on, 29/02/2009 does not exist, and the expected expiry is 28/02/2009.
        setCareer({{s("datecount"), QDate(2008, 2, 29)}});
        // contractfights 0 leaves the stable boxer out of contract and so open to an offer.
        if (c.fromStable) sign(3, 95, {{s("contractfights"), 0}});
        crafted::edit(3, 95,
                      merged(merged(kGoodOffer, kDemands),
                             {{s("gbfrank"), 95}, {s("lastaction"), 12}, {s("ubcfightoffer"), true}}));
        const auto mail = untilMail();
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(mail[0].message, s("Hi Test Manager$$I have decided to accept your contract offer.$$"
                                     "My contract will expire 28/02/2009$"));
        const Fields b = boxer(3, 95);
        EXPECT_TRUE(b.at(s("player")).toBool());
        EXPECT_TRUE(b.at(s("viewed")).toBool());
        EXPECT_FALSE(b.at(s("ubcfightoffer")).toBool());
        EXPECT_EQ(b.at(s("manager")).toString(), s("Test Manager"));
        EXPECT_EQ(b.at(s("sparemanager")).toString(), c.fromStable ? s("Old Manager") : s("Manager 95"));
        EXPECT_EQ(b.at(s("lastaction")).toInt(), 0);
        // The boxer's value, 95000 in the fixture, moves to previousvalue and value is zeroed.
        EXPECT_EQ(b.at(s("previousvalue")).toInt(), 95000);
        EXPECT_EQ(b.at(s("value")).toInt(), 0);
        EXPECT_EQ(b.at(s("contractfights")).toInt(), 5);
        EXPECT_EQ(b.at(s("contractrank")).toInt(), 150);
        EXPECT_EQ(b.at(s("contractvalue")).toDouble(), 1000);
        EXPECT_EQ(b.at(s("contractpercent")).toInt(), 10);
        EXPECT_EQ(b.at(s("contractexpiry")).toDate(), QDate(2009, 2, 28));
        // Accepted offer terms become the contract; demands are zeroed and offers reset to -1 so
        // no talks remain open.
        for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) EXPECT_EQ(b.at(s(f)).toInt(), 0);
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            EXPECT_EQ(b.at(s(f)).toInt(), -1);
        EXPECT_TRUE(b.at(s("history")).toString().endsWith(s("29/02/2008 - Joined Test Manager\r\n")));
        EXPECT_GE(stops, 1);
    }
}

TEST_F(CalendarContracts, FinalRefusalSendsTheBoxerToHisManagerWithANewContract)
{
    struct Case {
        const char* name;
        bool fromStable;
        const char* manager;
        const char* subject;
    };
    for (const Case c : {Case{"stable boxer", true, "Old Manager", "Boxer Contract Terminated."},
                         Case{"outside boxer", false, "Manager 95", "Contract Negotiations."}}) {
        SCOPED_TRACE(c.name);
        rebuild();
        if (c.fromStable) sign(3, 95, {{s("contractfights"), 0}});
        // kPoorOffer fails all four demands, the case that ends talks with a refusal.
        crafted::edit(3, 95, merged(merged(kPoorOffer, kDemands), {{s("gbfrank"), 95}, {s("lastaction"), 12}}));
        const auto mail = untilMail();
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(mail[0].subject, s(c.subject));
        if (!c.fromStable) {
            EXPECT_EQ(mail[0].header, s("REF03095"));
        }
        const Fields b = boxer(3, 95);
        EXPECT_FALSE(b.at(s("player")).toBool());
        EXPECT_EQ(b.at(s("manager")).toString(), s(c.manager));
        EXPECT_EQ(b.at(s("sparemanager")).toString(), c.fromStable ? s(" ") : s(" "));
        EXPECT_EQ(b.at(s("lastaction")).toInt(), 0);
        EXPECT_EQ(b.at(s("previousvalue")).toInt(), 95000);
        EXPECT_EQ(b.at(s("value")).toInt(), 0);
        // The new contract is drawn at random, so only ranges are checked: rank from 96, just past
        // his own 95, up to the 190 demand, and value from 95000 to 95000 + fights - 1.
        const int fights = b.at(s("contractfights")).toInt();
        EXPECT_GE(fights, 1);
        EXPECT_LE(fights, 9);
        EXPECT_GE(b.at(s("contractrank")).toInt(), 96);
        EXPECT_LE(b.at(s("contractrank")).toInt(), 190);
        EXPECT_GE(b.at(s("contractvalue")).toDouble(), 95000);
        EXPECT_LE(b.at(s("contractvalue")).toDouble(), 95000 + fights - 1);
        EXPECT_GE(b.at(s("contractpercent")).toInt(), 10);
        EXPECT_LE(b.at(s("contractpercent")).toInt(), 49);
        EXPECT_EQ(b.at(s("contractexpiry")).toDate(), DateFromSerial(0));
        EXPECT_EQ(b.at(s("wantfights")).toInt(), 0);
        EXPECT_EQ(b.at(s("contractfightsoffer")).toInt(), -1);
        EXPECT_TRUE(b.at(s("history")).toString().endsWith(s("01/01/2007 - Joined ") + s(c.manager) + s("\r\n")));
    }
}

// Only an expiry on the current date ends a contract; class 10's earlier date is left alone and
// still shows 3 fights afterwards.
TEST_F(CalendarContracts, AContractEndsOnItsDateWithNewDemands)
{
    sign(9, 40, {{s("contractexpiry"), QDate(2007, 1, 1)}, {s("value"), 3000}});
    sign(10, 40, {{s("contractexpiry"), QDate(2006, 12, 31)}});  // a date already past
    run([] { ModCalendar::contracts(); });
    const auto mail = crafted::mails();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].header, s("NEG09040"));
    EXPECT_EQ(mail[0].subject, s("Current Contract Status."));
    const Fields b = boxer(9, 40);
    EXPECT_TRUE(b.at(s("player")).toBool());
    EXPECT_EQ(b.at(s("contractfights")).toInt(), 0);
    EXPECT_EQ(b.at(s("previousvalue")).toInt(), 3000);
    for (const char* f : {"value", "contractrank", "contractvalue", "contractpercent"})
        EXPECT_EQ(b.at(s(f)).toInt(), 0);
    // New demands are random; with one fight the value demand is exactly 3000, otherwise it is at
    // least 3000 and below 3000 times the fights.
    const int w = b.at(s("wantfights")).toInt();
    EXPECT_GE(w, 1);
    EXPECT_LE(w, 7);
    // The DOD place is 101 - 40 = 61, so the rank demand lies between 62 and 101.
    EXPECT_GE(b.at(s("wantrank")).toInt(), 62);  // DOD 61 + 1 to 40 + 61
    EXPECT_LE(b.at(s("wantrank")).toInt(), 101);
    EXPECT_GE(b.at(s("wantvalue")).toDouble(), 3000);
    if (w == 1) {
        EXPECT_EQ(b.at(s("wantvalue")).toDouble(), 3000);
    } else {
        EXPECT_LT(b.at(s("wantvalue")).toDouble(), 3000.0 * w);
    }
    EXPECT_GE(b.at(s("wantpercent")).toInt(), 10);
    EXPECT_LE(b.at(s("wantpercent")).toInt(), 49);
    EXPECT_EQ(b.at(s("contractexpiry")).toDate(), DateFromSerial(0));
    EXPECT_EQ(field(10, 40, "contractfights"), 3);
    EXPECT_EQ(gs().currentweight, 16);
}

TEST_F(CalendarContracts, AContractDueTheDayTalksEndEarlyStillEnds)
{
    // Class 2's boxer (ranks 9 and 10) is told the player needs more experience;
    // class 9's contract, due that very day, must end all the same.
    sign(1, 10, {{s("gbfrank"), 10}});
    crafted::edit(2, 9, merged(kGoodOffer, {{s("gbfrank"), 10}}));
    bool toldOff = false;
    // The class 9 contract is re-signed every day so that it is due on whichever run the refusal
    // arrives.
    for (int day = 0; day < 60 && !toldOff; ++day) {
        sign(9, 40, {{s("contractexpiry"), QDate(2007, 1, 1)}, {s("contractfights"), 3}});
        const std::size_t before = crafted::mails().size();
        run([] { ModCalendar::contracts(); });
        const auto all = crafted::mails();
        for (std::size_t i = before; i < all.size(); ++i)
            toldOff = toldOff || all[i].message.contains(s("thinks you need more experience"));
        if (toldOff) {
            EXPECT_EQ(field(9, 40, "contractfights"), 0);
            // The expiry mail is the last of that run, so it comes after the refusal.
            EXPECT_EQ(all.back().header, s("NEG09040"));
        }
    }
    EXPECT_TRUE(toldOff);
    EXPECT_EQ(gs().currentweight, 16);
}

TEST_F(CalendarContracts, AContractEndedByFightsNeverEndsAgainOnItsDate)
{
    sign(9, 40, {{s("contractexpiry"), QDate(2007, 3, 1)}, {s("value"), 3000}});
    // Fight night uses up the contract's fights.
    ASSERT_TRUE(EventScope(s("test.night")).run([] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(crafted::table(9), dao::dbOpenDynaset);
        rs->FindFirst(s("rank=40"));
        rs->Edit();
        // 61 is the DOD place of rank 40 under the 101 - n rule.
        ModCalendar::contractend(*rs, 40, 61);
        // Edit must come before the change and Update writes it back to the recordset.
        rs->Update();
    }));
    const Fields ended = boxer(9, 40);
    setCareer({{s("datecount"), QDate(2007, 3, 1)}});
    // On the original expiry date the contract must not end again: no mail, and the demands set at
    // fight night stay.
    run([] { ModCalendar::contracts(); });
    EXPECT_TRUE(crafted::mails().empty());
    const Fields b = boxer(9, 40);
    EXPECT_EQ(b.at(s("previousvalue")).toInt(), 3000);
    for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"})
        EXPECT_EQ(b.at(s(f)).toString(), ended.at(s(f)).toString());
}

TEST_F(CalendarContracts, TwoAcceptableOffersInAnEmptyClassSignOnlyOne)
{
    crafted::edit(4, 95, merged(merged(kGoodOffer, kDemands), {{s("gbfrank"), 95}}));
    crafted::edit(4, 96, merged(merged(kGoodOffer, kDemands), {{s("gbfrank"), 96}}));
    // Both boxers get an answer before the loop stops.
    for (int day = 0; day < 60 && crafted::mails().size() < 2; ++day) run([] { ModCalendar::contracts(); });
    const auto mail = crafted::mails();
    ASSERT_EQ(mail.size(), 2u);
    int players = 0;
    for (int r : {95, 96}) players += boxer(4, r).at(s("player")).toBool();
    // The class has no player boxer at the start, yet only one is signed and the other is refused
    // with a REF mail.
    EXPECT_EQ(players, 1);
    QStringList headers;
    for (const auto& m : mail) headers << m.header.left(3);
    EXPECT_TRUE(headers.contains(s("REF")));
}

TEST_F(CalendarContracts, ABoxerWhoLeavesMidProgrammeReturnsWithoutIt)
{
    sign(5, 95,
         merged(merged(kPoorOffer, kDemands), {{s("gbfrank"), 95},
                                               {s("contractfights"), 0},
                                               {s("traindays"), 10},
                                               {s("trainpower"), 3},
                                               {s("traincost"), 300},
                                               {s("traininjury"), 4},
                                               {s("injurytext"), s("Twisted ankle.")}}));
    // First round: the poor offer is refused, so the stable boxer leaves.
    ASSERT_EQ(untilMail().size(), 1u);
    ASSERT_FALSE(boxer(5, 95).at(s("player")).toBool());
    crafted::edit(5, 95, merged(kGoodOffer, kDemands));
    // Second round: a good offer brings him back.
    ASSERT_EQ(untilMail().size(), 1u);
    const Fields b = boxer(5, 95);
    EXPECT_TRUE(b.at(s("player")).toBool());
    // Training and injury columns set before he left are cleared on his return.
    for (const char* f : {"traindays", "trainpower", "traincost", "traininjury"}) EXPECT_EQ(b.at(s(f)).toInt(), 0) << f;
    EXPECT_EQ(b.at(s("injurytext")).toString(), s(" "));
}

}  // namespace
