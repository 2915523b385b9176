/*
 * Checks the daily training update and its helpers: how big the injury draw is for a set of
 * training levels, how many of its draws injure, and how much an injury costs an attribute. It
 * also checks what one or more simulated days do to a signed boxer and to the career. These cover
 * programme gains, weekly fees, the finishing message and phone ring, healing, and a programme cut
 * short by injury. Each test signs boxers into the fixture's career, runs days through the
 * fixture's wrapper and then reads the stored fields back.
 */
#include "CareerFixture.h"

#include "frame/GameState.h"

namespace {

using crafted::Fields;

QString s(const char* text) { return QString::fromLatin1(text); }

class CalendarTraining : public CareerFixture {
protected:
    // Runs one training update inside the fixture's run wrapper, so each call stands for one
    // calendar day.
    void day()
    {
        run([] { ModCalendar::trainingupdate(); });
    }
    // The career's "playerscore", which these tests use as the money that fees come off; it starts
    // at 50000.
    static double balance() { return career("playerscore").toDouble(); }
};

// The range is the number of equally likely draws, and the injuring count over those draws gives
// the chance. For example, four abilities at level 3 give 48 draws with 1 injuring, and all six at
// level 3 give 8 in 108.
TEST_F(CalendarTraining, TheInjuryChanceGrowsWithTheLevelsAndTheAbilitiesTrained)
{
    struct Case {
        int levels[6];
        int range;
        int injuring;
    };
    // With all levels at 0 the range is 0, so the inner loop draws nothing and the expected count
    // is 0.
    const Case cases[] = {
        {{3, 3, 3, 0, 0, 0}, 27, 0},  // one to three abilities: never
        {{3, 0, 0, 0, 0, 0}, 3, 0},   {{2, 2, 2, 2, 0, 0}, 32, 0},  {{3, 3, 3, 3, 0, 0}, 48, 1},
        {{3, 3, 3, 3, 3, 0}, 75, 1},  {{1, 1, 1, 1, 1, 1}, 36, 1},  {{2, 2, 2, 2, 2, 2}, 72, 1},
        {{3, 3, 3, 3, 3, 2}, 102, 2}, {{3, 3, 3, 3, 3, 3}, 108, 8}, {{0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModCalendar::injuryrange(c.levels), c.range);
        int injuring = 0;
        // Every draw from 0 to range - 1 is tried once, so the sum is the exact number of injuring
        // outcomes rather than a sampled rate.
        for (int draw = 0; draw < c.range; ++draw) injuring += ModCalendar::injures(draw);
        EXPECT_EQ(injuring, c.injuring) << c.range;
    }
}

// r is a fraction in [0, 1) that picks the loss within its band. For example, endurance at level 2
// with r 0.5 loses 150 of 500, and kind 3 at level 1 with r 0.99 loses 9 of 60.
TEST_F(CalendarTraining, AnInjuryCostsTheAttributeAndNeverBelowZero)
{
    struct Case {
        int kind, level, value;
        double r;
        int left;
    };
    const Case cases[] = {
        {2, 3, 50, 0.5, 25},  // Advanced: up to all but one point
        {2, 3, 50, 0.999, 1},  {6, 3, 0, 0.7, 0},
        {1, 3, 900, 0.0, 900}, {1, 2, 500, 0.5, 350},  // endurance below Advanced: 100 to 199
        {1, 0, 80, 0.0, 0},                            // floored at 0
        {3, 1, 60, 0.99, 51},                          // the others below Advanced: 1 to 9
        {4, 0, 0, 0.3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModCalendar::injuredvalue(c.kind, c.level, c.value, c.r), c.left) << c.kind << " " << c.level;
}

// Power 99 at level 3 gains only on the seventh day, reaching 100. The fee of 297 is charged once
// on that day, with one ring, one stop and one kudos line.
TEST_F(CalendarTraining, ASevenDayProgrammeGainsAndPaysOnce)
{
    sign(5, 20,
         {{s("power"), 99}, {s("trainpower"), 3}, {s("traindays"), 7}, {s("traincost"), 297}, {s("lastaction"), 9}});
    for (int d = 1; d <= 6; ++d) day();
    EXPECT_EQ(field(5, 20, "power"), 99);
    // lastaction drops to 0 from the first day on, while training is under way.
    EXPECT_EQ(field(5, 20, "lastaction"), 0);
    EXPECT_EQ(balance(), 50000);
    EXPECT_EQ(rings, 0);
    day();
    const Fields b = boxer(5, 20);
    EXPECT_EQ(b.at(s("power")).toInt(), 100);
    for (const char* f : {"trainpower", "traindays", "traincost"}) EXPECT_EQ(b.at(s(f)).toInt(), 0);
    EXPECT_EQ(b.at(s("injurymessage")).toString(), s("LAST20 has finished his training!"));
    EXPECT_EQ(balance(), 50000 - 297);
    EXPECT_EQ(career("currentexpense").toDouble(), 297);
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(kudos.back(), s("Kudos: 49703"));
    // Once traindays has reached 0 a further day charges nothing.
    day();  // nothing more to pay
    EXPECT_EQ(balance(), 50000 - 297);
}

// Speed at level 1 rises by one each week. Endurance at level 3 reaches 1000 after the first week
// and then stays there.
TEST_F(CalendarTraining, ATwentyOneDayProgrammeGainsAndPaysEachWeek)
{
    sign(5, 20,
         {{s("endurance"), 950},
          {s("speed"), 40},
          {s("trainendurance"), 3},
          {s("trainspeed"), 1},
          {s("traindays"), 21},
          {s("traincost"), 325}});
    for (int d = 1; d <= 21; ++d) {
        day();
        SCOPED_TRACE(d);
        // Integer division: days 1 to 6 give 0 weeks, 7 to 13 give 1, and 21 gives 3, so fees and
        // gains land on days 7, 14 and 21.
        const int weeks = d / 7;
        EXPECT_EQ(balance(), 50000 - 325.0 * weeks);
        EXPECT_EQ(field(5, 20, "speed"), 40 + weeks);
        EXPECT_EQ(field(5, 20, "endurance"), weeks ? 1000 : 950);
    }
    EXPECT_EQ(field(5, 20, "traindays"), 0);
}

// In both cases the days left after the update come to a multiple of 7 (1 - 1 = 0 and 8 - 1 = 7),
// so both fees fall due on the same day. That gives 300 - 100 - 250 = -50 and an expense of 40 +
// 350 = 390, with a single kudos line.
TEST_F(CalendarTraining, TwoFeesFallDueTogether)
{
    sign(1, 20, {{s("trainpower"), 1}, {s("traindays"), 1}, {s("traincost"), 100}});
    sign(2, 20, {{s("trainspeed"), 1}, {s("traindays"), 8}, {s("traincost"), 250}});
    setCareer({{s("playerscore"), 300.0}, {s("currentexpense"), 40.0}});
    day();
    EXPECT_EQ(balance(), -50);  // charged whatever the balance
    EXPECT_EQ(career("currentexpense").toDouble(), 390);
    EXPECT_EQ(kudos, QStringList{s("Kudos: -50")});
}

// An injury with one day left heals: the counter goes to 0, lastaction steps from 4 to 5 and
// injurytext is reset to a single space.
TEST_F(CalendarTraining, AnInjuryHealsAndThePhoneRings)
{
    sign(3, 20, {{s("traininjury"), 1}, {s("lastaction"), 4}, {s("injurytext"), s("Cold illness.")}});
    crafted::edit(3, 21, {{s("traininjury"), 5}, {s("traindays"), 7}, {s("trainpower"), 3}});  // not the player's
    day();
    const Fields b = boxer(3, 20);
    EXPECT_EQ(b.at(s("traininjury")).toInt(), 0);
    EXPECT_EQ(b.at(s("lastaction")).toInt(), 5);
    EXPECT_EQ(b.at(s("injurymessage")).toString(), s("LAST20's injury has cleared!"));
    EXPECT_EQ(b.at(s("injurytext")).toString(), s(" "));
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(stops, 1);
    // Row 21 is left untouched, so its injury and training days stay as they were.
    EXPECT_EQ(field(3, 21, "traininjury"), 5);
    EXPECT_EQ(field(3, 21, "traindays"), 7);
    EXPECT_EQ(kudos, QStringList{s("Kudos: 50000")});
}

TEST_F(CalendarTraining, AHardProgrammeEndsInATrainingInjury)
{
    const Fields programme = {{s("trainendurance"), 3}, {s("trainpower"), 3},    {s("traindefence"), 3},
                              {s("trainspeed"), 3},     {s("trainaccuracy"), 3}, {s("trainresistance"), 3},
                              {s("traincost"), 1800}};
    bool injured = false;
    // Each attempt signs the full programme again and runs one day. The loop stops at the first
    // injury, so the assert fails only if 200 days in a row pass without one.
    for (int attempt = 0; attempt < 200 && !injured; ++attempt) {
        Fields f = programme;
        f[s("traindays")] = 21;
        sign(8, 20, f);
        day();
        injured = field(8, 20, "traininjury") > 0;
    }
    ASSERT_TRUE(injured);
    const Fields b = boxer(8, 20);
    // An injury lasts at most 20 days.
    EXPECT_LE(b.at(s("traininjury")).toInt(), 20);
    for (const auto& [k, v] : programme) EXPECT_EQ(b.at(k).toInt(), 0) << k.toStdString();
    EXPECT_EQ(b.at(s("traindays")).toInt(), 0);
    const QString message = b.at(s("injurymessage")).toString();
    EXPECT_TRUE(message.startsWith(s("First20 LAST20 "))) << message.toStdString();
    // The message names the boxer and ends with the injury's day count.
    EXPECT_TRUE(message.endsWith(s(" ") + b.at(s("traininjury")).toString() + s(" days."))) << message.toStdString();
    EXPECT_NE(b.at(s("injurytext")).toString(), s(" "));
    EXPECT_EQ(balance(), 50000);
}

}  // namespace
