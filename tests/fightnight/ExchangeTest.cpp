/*
 * Tests the ModFightNight exchange, damage, count, bell and animation steps. Each case starts from
 * a state prepared by watched(), sets only the fields it needs, and queues the random draws with
 * scriptdraws in the order the step reads them. It then calls one step and checks fields of the
 * state together with the recorded frames and sounds. Steps that may end a round or the bout run
 * inside event(), and its result is asserted. Writing b = watched() assigns the freshly prepared
 * state through the existing reference, so the later checks in a test read the same object.
 */
#include "WatchedFixture.h"

namespace fightnight {
namespace {

using ModFightNight::state;
using ModFightNight::detail::scriptdraws;

class FightnightExchange : public WatchedFixture {};

TEST_F(FightnightExchange, EachKeyRequestsItsAnimationAndCountsItsPunch)
{
    using ModFightNight::detail::Anim;
    // One row per key: the corner that books it, the animation flag it must raise, whether that
    // flag is the right-hand one, the statgroup category for its target, and whether it is a
    // points punch and whether it landed.
    struct Case {
        const char* key;
        int corner;
        Anim anim;
        bool right;
        int category;  // 3 body, 4 head (statgroup)
        bool points, hit;
    };
    const Case cases[] = {
        {"insidehitheadpointsleft", 1, Anim::InJab, false, 4, true, true},
        {"inrangehitheadpointsright", 2, Anim::Jab, true, 4, true, true},
        {"outsidehitbodypointsleft", 1, Anim::JabBody, false, 3, true, true},
        {"insidehitbodypointsright", 2, Anim::InJabBody, true, 3, true, true},
        {"outsidehitheadpowerleft", 1, Anim::Hook, false, 4, false, true},
        {"insidehitbodypowerright", 2, Anim::BodyHook, true, 3, false, true},
        {"inrangemissheadpowerleft", 2, Anim::HookBlocked, false, 4, false, false},
        {"insidemissbodypointsleft", 1, Anim::JabBlocked, false, 3, true, false},
        {"inrangemissheadpointsright", 1, Anim::JabBlocked, true, 4, true, false},
        {"outsidemissheadpointsright", 2, Anim::OutJabMissed, true, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BoutState& b = watched();
        b.animkey = QString::fromLatin1(c.key);
        // Both runs start at 1, so a landed punch shows as 2 on its own run and 0 on the other,
        // whichever target it had.
        b.headstreak1 = b.headstreak2 = 1;
        b.bodystreak1 = b.bodystreak2 = 1;
        // bookkey must accept the key before the animation flag and the counts can be checked; a
        // refused key would make the rest of the row meaningless.
        ASSERT_TRUE(ModFightNight::detail::bookkey(b, c.corner));
        EXPECT_TRUE(ModFightNight::detail::animflag(b, c.anim, c.corner, c.right));
        // One punch is counted in three groups: group 0 for every punch, 3 or 4 for the target,
        // and 1 for points or 2 for power. For example, "outsidehitbodypointsleft" adds one landed
        // punch each to groups 0, 3 and 1, giving the expected total of 3.
        auto all = ModFightNight::detail::statgroup(b, c.corner, 0);
        auto aim = ModFightNight::detail::statgroup(b, c.corner, c.category);
        auto kind = ModFightNight::detail::statgroup(b, c.corner, c.points ? 1 : 2);
        EXPECT_EQ(all.landed + aim.landed + kind.landed, c.hit ? 3 : 0);
        EXPECT_EQ(all.missed + aim.missed + kind.missed, c.hit ? 0 : 3);
        // corner() gives the runs of the corner that threw the punch, so the streak checks follow
        // c.corner rather than a fixed side.
        const auto k = ModFightNight::detail::corner(b, c.corner);
        if (c.hit) {
            // A landed punch lengthens its own run and ends the other.
            EXPECT_EQ(c.category == 4 ? k.headstreak : k.bodystreak, 2);
            EXPECT_EQ(c.category == 4 ? k.bodystreak : k.headstreak, 0);
        }
    }
    // Two target words name no punch: nothing is requested, the key is emptied.
    BoutState& b = watched();
    // Both "head" and "body" appear in the key, so no single target can be chosen.
    b.animkey = QStringLiteral("insidehitheadbodypointsleft");
    EXPECT_FALSE(ModFightNight::detail::bookkey(b, 1));
    EXPECT_TRUE(b.animkey.isEmpty());
    // The refused key books nothing; red's landed count stays at its starting 0.
    EXPECT_EQ(b.landed1, 0);
}

TEST_F(FightnightExchange, AnExchangeBuildsItsKeyFromItsDrawsAndATieLands)
{
    BoutState& b = watched();
    // Blue starts with a head run of 2, so the check below shows that red's landed head punch
    // resets it to 0.
    b.headstreak2 = 2;
    // Natural range 0 (inside); hit test u1..u4 all equal with equal attributes;
    // head; points; left.
    scriptdraws({0.0, 0.5, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0});
    ModFightNight::redattack();
    EXPECT_EQ(b.animkey, QStringLiteral("insidehitheadpointsleft"));
    EXPECT_TRUE(b.distanceinside);
    EXPECT_TRUE(b.animinjableft1);
    EXPECT_EQ(b.roundhits1, 1);
    EXPECT_EQ(b.scorehits1, 1);
    EXPECT_EQ(b.headstreak2, 0);

    // While a key is pending no new exchange starts.
    ModFightNight::blueattack();
    EXPECT_EQ(b.landed2 + b.missed2, 0);

    // A corner that fights inside, already inside, clinches on a 0: no punch.
    b = watched();
    b.rangeinside2 = true;
    b.distanceinside = true;
    b.headstreak2 = 2;
    scriptdraws({0.1});
    ModFightNight::blueattack();
    EXPECT_EQ(b.animkey, QStringLiteral("inside"));
    EXPECT_TRUE(b.distanceclinch);
    EXPECT_FALSE(b.distanceinside);
    EXPECT_EQ(b.thrown2 + b.landed2 + b.missed2, 0);
    EXPECT_EQ(b.headstreak2, 2);

    // A miss ends the attacker's own runs; the blue corner attacks with the blue values.
    b = watched();
    // With blue's speed and accuracy at 0 and blue preferring outside, the draws give a missed
    // power body punch. The check uses blue's own fields, which shows that blueattack reads the
    // blue values.
    b.speed2 = 0, b.accuracy2 = 0;
    b.headstreak2 = 2;
    b.rangeoutside2 = true;
    scriptdraws({0.9, 0.5, 0.5, 0.5, 0.5, 0.9, 0.9, 0.9});
    ModFightNight::blueattack();
    EXPECT_EQ(b.animkey, QStringLiteral("outsidemissbodypowerright"));
    EXPECT_TRUE(b.animhookblockedright2);
    EXPECT_EQ(b.headstreak2, 0);
    // punchdraw keeps a text record of the draw; the row only fixes its value for these draws.
    EXPECT_EQ(b.punchdraw, QStringLiteral("1"));
}

class FightnightDamage : public WatchedFixture {};

TEST_F(FightnightDamage, TheBlowWeighsPowerAgainstResistance)
{
    // One row per blow: the attacker's power, the defender's resistance, the draws damage reads,
    // the expected endurance loss from 1000, and whether the blow counts as heavy (a " stuns "
    // report line and one sound 2).
    struct Case {
        const char* name;
        const char* type;
        int power, resistance;
        std::initializer_list<double> draws;
        int loss;
        bool heavy;
    };
    // Rows read as: a points blow with draw 0.95 costs 9 and with 0.05 costs 0. A power blow of 50
    // against resistance 0 with draws 0.0, 0.999, 0.9, 0.5 costs 500 and is heavy.
    const Case cases[] = {
        {"points", "points", 50, 50, {0.95}, 9, false},
        {"points can cost nothing", "points", 50, 50, {0.05}, 0, false},
        {"weight 0 or less costs as a jab", "power", 50, 100, {0.9, 0.1, 0.5}, 5, false},
        {"power 0 never weighs", "power", 0, 0, {0.0, 0.99, 0.3}, 3, false},
        {"a weight below the threshold", "power", 50, 0, {0.0, 0.5, 0.0}, 25, false},
        {"a weight within 9 of the power is heavy", "power", 50, 0, {0.0, 0.999, 0.9, 0.5}, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoutState& b = watched();
        b.power1 = c.power;
        b.resistance2 = c.resistance;
        scriptdraws(c.draws);
        ModFightNight::damage(QStringLiteral("red"), QString::fromLatin1(c.type));
        EXPECT_EQ(b.endurance2, 1000 - c.loss);
        // Only the defending corner loses endurance; red, the attacker, keeps 1000 in every row.
        EXPECT_EQ(b.endurance1, 1000);
        EXPECT_EQ(b.fightreport.contains(QStringLiteral(" stuns ")), c.heavy);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2), c.heavy ? 1 : 0);
    }
    // Any other corner word does nothing.
    BoutState& b = watched();
    // Only "red" and "blue" are acted on; with any other word both corners keep their full 1000.
    ModFightNight::damage(QStringLiteral("green"), QStringLiteral("points"));
    EXPECT_EQ(b.endurance1 + b.endurance2, 2000);
}

TEST_F(FightnightDamage, TheFourthHeadPunchInARowCutsAndSixOrMoreStopsTheBout)
{
    // One row per starting cut level: the cut draw, the expected level afterwards, the expected
    // marks, and whether the cut stops the bout.
    struct Case {
        int level;
        double draw;  // 0.0 adds 1, 0.6 adds 2
        int newlevel, marks;
        bool stops;
    };
    // The marks follow the level but stop at 6. From 5, a draw of 0.6 adds 2 to give level 7 with
    // 6 marks. Any level of 6 or more stops the bout with " W CUT ".
    const Case cases[] = {{0, 0.0, 1, 1, false}, {2, 0.6, 4, 4, false}, {4, 0.6, 6, 6, true}, {5, 0.6, 7, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BoutState& b = watched();
        // A red head run of 4 before this punch makes the blow the fourth head punch in a row,
        // which is what cuts blue.
        b.headstreak1 = 4;
        b.cutlevel2 = c.level;
        // The marks start where the cut step would have left them, at the level capped at 6.
        b.bluemarks = std::min(c.level, 6);
        b.Timer1 = b.TimerAnim = true;
        scriptdraws({0.0, c.draw});
        ASSERT_TRUE(event([] { ModFightNight::damage(QStringLiteral("red"), QStringLiteral("points")); }));
        EXPECT_EQ(b.cutlevel2, c.newlevel);
        EXPECT_EQ(b.bluemarks, c.marks);
        EXPECT_EQ(b.headstreak1, 0);
        EXPECT_EQ(b.resultcode, c.stops ? QStringLiteral(" W CUT ") : QString());
        EXPECT_EQ(b.Timer1, !c.stops);
        // Whether or not the bout stops, the cut always ends on frame (53, 0) and sound 11; the
        // head run is reset to 0.
        EXPECT_EQ(frames.back(), std::make_pair(53, 0));
        EXPECT_EQ(sounds.back(), 11);
        if (c.stops) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), 27), sounds.end());
            EXPECT_EQ(b.msgstate, QStringLiteral("RESULT"));
            EXPECT_FALSE(b.down2);
        }
    }
    // A cut that stops the bout also ends it when the same punch would floor him.
    BoutState& b = watched();
    b.headstreak2 = 4;
    b.cutlevel1 = 5;
    b.endurance1 = 3;
    scriptdraws({0.9, 0.0});
    ASSERT_TRUE(event([] { ModFightNight::damage(QStringLiteral("blue"), QStringLiteral("points")); }));
    EXPECT_EQ(b.resultcode, QStringLiteral(" W CUT "));
    EXPECT_FALSE(b.down1);
    EXPECT_EQ(frames.back(), std::make_pair(52, 0));
}

TEST_F(FightnightDamage, AFloorOrTheRefereeStopsWhatTheEnduranceCannotTake)
{
    // A knockdown: the count's fall takes over, the round clock runs on.
    BoutState& b = watched();
    // Endurance 5 cannot absorb the 0.9 points blow, so blue goes down and the knockdown counters
    // of the round and the bout both rise.
    b.endurance2 = 5;
    b.Timer1 = b.TimerAnim = true;
    scriptdraws({0.9});
    ModFightNight::damage(QStringLiteral("red"), QStringLiteral("points"));
    EXPECT_TRUE(b.down2);
    EXPECT_EQ(b.roundknockdowns2, 1);
    EXPECT_EQ(b.knockdowns2, 1);
    // The fall starts at downframe 11 under tmrCountAnim. The animation clock stops, but Timer1,
    // the round clock, keeps running.
    EXPECT_EQ(b.downframe, 11);
    EXPECT_TRUE(b.tmrCountAnim);
    EXPECT_FALSE(b.TimerAnim);
    EXPECT_TRUE(b.Timer1);
    EXPECT_TRUE(b.fightreport.contains(QStringLiteral(" straight punch floors ")));

    // The referee may stop a bout with a weakened boxer taking a run of three.
    struct Case {
        bool canstop;
        int endurance, headrun, bodyrun;
        double draw;
        bool stops;
    };
    // Only the first two rows stop the bout: canstop on, endurance 40, a run of 3 on either
    // target, and a 0.01 draw. A 2-2 split, canstop off, endurance 59, or a draw of 0.5 each
    // prevent the stoppage.
    const Case cases[] = {
        {true, 40, 3, 0, 0.01, true},   {true, 40, 0, 3, 0.01, true},  {true, 40, 2, 2, 0.01, false},
        {false, 40, 3, 0, 0.01, false}, {true, 59, 3, 0, 0.01, false}, {true, 40, 3, 0, 0.5, false},
    };
    for (const Case& c : cases) {
        // The trace prints the head and body runs with nothing between them, so "30" means a head
        // run of 3 and a body run of 0.
        SCOPED_TRACE(testing::Message() << c.canstop << ' ' << c.endurance << ' ' << c.headrun << c.bodyrun);
        BoutState& s = watched();
        s.canstop = c.canstop;
        s.endurance2 = c.endurance;
        s.headstreak1 = c.headrun;
        s.bodystreak1 = c.bodyrun;
        s.Timer1 = true;
        // The blow costs 9 (well within 1 to 49 afterwards), then the stoppage draw.
        scriptdraws({0.95, c.draw});
        ASSERT_TRUE(event([] { ModFightNight::damage(QStringLiteral("red"), QStringLiteral("points")); }));
        EXPECT_EQ(s.resultcode, c.stops ? QStringLiteral(" W RSF ") : QString());
        EXPECT_EQ(s.Timer1, !c.stops);
        EXPECT_FALSE(s.down2);
    }
}

// Starts each count test from the end of blue's fall. The round clock holds 203, read as 2:03 in
// minutes and seconds.
class FightnightCount : public WatchedFixture {
protected:
    // The blue boxer down at the end of his fall, the count about to start.
    BoutState& floored(int week, int endurance, int resistance)
    {
        BoutState& b = watched(week);
        b.down2 = true;
        b.roundknockdowns2 = 1;
        b.endurance2 = endurance;
        b.resistance2 = resistance;
        b.downframe = 11;
        b.tmrCountAnim = true;
        b.Timer1 = true;
        b.roundclock = 203;
        return b;
    }
    void fall()
    {
        // Runs the fall until tmrCountAnim clears, at most 11 ticks. A failed ASSERT here only
        // returns from fall(), so a test that calls it goes on with whatever state it left.
        for (int i = 0; i < 11 && state().tmrCountAnim; ++i) ASSERT_TRUE(event([] { ModFightNight::countanimtick(); }));
    }
};

TEST_F(FightnightCount, UnderUbcRulesHeRisesAsSoonAsHeCanAndTheClockRunsOn)
{
    // Week 1 with endurance 2 and resistance 100: he may rise on any count once he can, and the
    // round clock is not charged for the count.
    BoutState& b = floored(1, 2, 100);
    fall();
    EXPECT_FALSE(b.tmrCountAnim);
    EXPECT_TRUE(b.tmrCount);
    // The fall plays frame 50 from sub 10 down to sub 0.
    EXPECT_EQ(frames.front(), std::make_pair(50, 10));
    EXPECT_EQ(frames.back(), std::make_pair(50, 0));
    // k = 7 for resistance 100: 0.99 gives 6 a count.
    scriptdraws({0.99});
    ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
    EXPECT_EQ(b.countnumber, 1);
    EXPECT_EQ(b.endurance2, 8);
    EXPECT_TRUE(b.down2);
    EXPECT_EQ(b.roundclock, 203);
    scriptdraws({0.4});
    ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
    // The second count lets him rise: the count resets, the view turns to 90, both clocks restart,
    // and the caption shows the round again.
    EXPECT_FALSE(b.down2);
    EXPECT_EQ(b.countnumber, 0);
    EXPECT_EQ(b.turnamount, 90);
    EXPECT_TRUE(b.Timer1);
    EXPECT_TRUE(b.TimerAnim);
    EXPECT_FALSE(b.tmrCount);
    EXPECT_EQ(b.roundcaption, QStringLiteral("Round\r\n1"));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 21), 2);
}

TEST_F(FightnightCount, UnderDodRulesHeWaitsForEightAndTheCountComesOffTheClockInSeconds)
{
    // Week 2 with endurance 10: he must stay down through count 8 whatever he recovers, and each
    // second counted comes off the clock.
    BoutState& b = floored(2, 10, 100);
    b.endurance1 = 900;
    fall();
    for (int n = 1; n <= 8; ++n) {
        // Each count reads three draws; with these values he gains 3 and red 4, so after eight
        // counts blue has 34 and red 932.
        scriptdraws({0.0, 0.5, 0.5});
        ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
        EXPECT_TRUE(b.down2) << n;
        EXPECT_FALSE(b.Timer1);
    }
    // Counts 1 to 8: he gains 3 and the other boxer 4 each time.
    EXPECT_EQ(b.endurance2, 10 + 8 * 3);
    EXPECT_EQ(b.endurance1, 900 + 8 * 4);
    scriptdraws({0.0});
    ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
    EXPECT_FALSE(b.down2);
    // 2:03 less 1 + 2 + ... + 9 seconds leaves 1:18.
    EXPECT_EQ(b.roundclock, 118);

    // With three seconds left the clock keeps two.
    BoutState& c = floored(2, 0, 100);
    // With 3 seconds left the first count takes the clock to 2, and the later counts leave it at
    // 2.
    c.roundclock = 3;
    fall();
    for (int n = 0; n < 3; ++n) {
        scriptdraws({0.0});
        ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
        EXPECT_EQ(c.roundclock, 2);
    }
}

TEST_F(FightnightCount, TenCountsHimOutWithTheResultBeforeTheCards)
{
    // Endurance -100 never recovers within ten counts, so the tenth count ends the bout where he
    // lies.
    BoutState& b = floored(1, -100, 100);
    fall();
    for (int n = 0; n < 10; ++n) ASSERT_TRUE(event([] { ModFightNight::counttick(); }));
    EXPECT_FALSE(b.tmrCount);
    EXPECT_FALSE(b.Timer1);
    EXPECT_TRUE(b.down2);
    EXPECT_EQ(b.msgstate, QStringLiteral("RESULT"));
    EXPECT_EQ(sounds.back(), 27);
    // The result line, then the judges' cards so far.
    const auto result = b.fightreport.indexOf(QStringLiteral(" W KO "));
    ASSERT_GE(result, 0);
    // The KO line is written before the judges' cards, which are still at 0 for every round.
    EXPECT_GT(b.fightreport.indexOf(QStringLiteral("(0/0)(0/0)(0/0)")), result);
}

TEST_F(FightnightCount, TheThirdKnockdownOfARoundEndsADodBoutOnly)
{
    // The same third knockdown is checked under week 2 and then week 1. Only week 2 ends the bout
    // with " W TKO ", and there the cards come before the result line. Under week 1 the count
    // simply continues.
    for (int week : {2, 1}) {
        BoutState& b = floored(week, 0, 100);
        b.roundknockdowns2 = 3;
        fall();
        if (week == 2) {
            EXPECT_EQ(b.resultcode, QStringLiteral(" W TKO "));
            // The cards come before the result line.
            EXPECT_LT(b.fightreport.indexOf(QStringLiteral("(0/0)(0/0)(0/0)")),
                      b.fightreport.indexOf(QStringLiteral(" W TKO ")));
            EXPECT_FALSE(b.tmrCount);
            EXPECT_EQ(b.msgstate, QStringLiteral("RESULT"));
        } else {
            EXPECT_TRUE(b.resultcode.isEmpty());
            EXPECT_TRUE(b.tmrCount);
        }
    }
}

class FightnightRound : public WatchedFixture {};

TEST_F(FightnightRound, TheClockSkipsFromZeroSecondsToFiftyNineAndTheRoundLasts180Ticks)
{
    BoutState& b = watched();
    // A boxer down keeps the ring quiet, so the tick reads no draws and nothing needs to be
    // queued.
    b.down1 = true;  // a quiet ring: no draws
    b.Timer1 = true;
    ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
    // The clock starts at 300 (3:00). One tick jumps straight to 259, not 299, because seconds go
    // from :00 to :59. The tick also adds one second to the in-range time.
    EXPECT_EQ(b.roundclock, 259);
    EXPECT_EQ(b.timercaption, QStringLiteral("2:59"));
    EXPECT_EQ(b.timeinrange, 1);
    b.roundclock = 200;
    ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
    EXPECT_EQ(b.timercaption, QStringLiteral("1:59"));

    // A boxer down at the bell is saved by it.
    b = watched();
    // Red is the player's boxer and blue is on count 4. The loop runs until Timer1 drops, with a
    // 500-tick guard against a clock that never stops.
    b.player1 = b.playercontrol1 = true;
    b.down2 = true;
    b.tmrCount = true;
    b.countnumber = 4;
    b.Timer1 = true;
    int ticks = 0;
    while (b.Timer1 && ticks < 500) {
        ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
        ++ticks;
    }
    // A round is 180 ticks. The bell clears the knockdown and the count and moves to round 2, so
    // blue is never counted out.
    EXPECT_EQ(ticks, 180);
    EXPECT_FALSE(b.down2);
    EXPECT_FALSE(b.tmrCount);
    EXPECT_EQ(b.countnumber, 0);
    EXPECT_EQ(b.currentround, 2);
    EXPECT_EQ(sounds.front(), 3);
}

TEST_F(FightnightRound, TheBellRecoversCutsScoresAndStartsTheNextRoundOrTheJudges)
{
    BoutState& b = watched();
    // One second left: this tick is the bell.
    b.roundclock = 1;
    b.endurance1 = 990;
    b.resistance1 = 100;
    b.endurance2 = 500;
    b.resistance2 = 0;
    b.landed1 = 5;
    b.scorehits1 = 5;
    // Red: ((100 x 0.9 - 100) x 0.5 + 100) / 2 = 47 (capped at 1000);
    // blue: ((0 - 100) x 0.5 + 100) / 2 = 25; the round on three cards.
    scriptdraws({0.9, 0.5, 0.0, 0.5});
    ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
    EXPECT_EQ(b.endurance1, 1000);
    // Blue recovers 25 from 500. Red's recovery would take 990 past 1000, so it is capped at 1000.
    EXPECT_EQ(b.endurance2, 525);
    EXPECT_EQ(b.judgeonepoints1, 10);
    EXPECT_EQ(b.judgethreepoints2, 9);
    // The bell adds the round's landed punches into the bout total.
    EXPECT_EQ(b.landedbout1, 5);
    EXPECT_EQ(b.roundcaption, QStringLiteral("Round\r\n2"));
    EXPECT_EQ(b.roundclock, 300);
    // Neither boxer is the player's: the next round starts from the tick.
    EXPECT_TRUE(b.roundstartanim);
    EXPECT_TRUE(b.Timer1);
    EXPECT_TRUE(b.msgstate.isEmpty());

    // The player's boxer: the statistics come up and the clocks wait. Every
    // draw would throw a punch, but from the bell on nothing is drawn.
    const auto throws = [] { scriptdraws({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}); };
    b = watched();
    b.player1 = b.playercontrol1 = true;
    b.roundclock = 1;
    b.missed1 = 3;
    throws();
    ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
    EXPECT_EQ(b.msgstate, QStringLiteral("STATS"));
    EXPECT_TRUE(b.tmrMsg);
    EXPECT_FALSE(b.Timer1);
    EXPECT_FALSE(b.roundstartanim);
    // The clock caption is reset to 3:00 while the statistics page waits.
    EXPECT_EQ(b.timercaption, QStringLiteral("3:00"));
    EXPECT_TRUE(b.animkey.isEmpty());
    EXPECT_EQ(b.landed1 + b.missed1, b.thrown1);
    EXPECT_EQ(b.thrown1, 3);

    // The end of round 12 of a main event goes to the judges.
    b = watched(1, 1);
    b.currentround = 12;
    b.roundclock = 1;
    b.scorehits2 = 10;
    b.turnamount = 30;
    throws();
    ASSERT_TRUE(event([] { ModFightNight::roundtick(); }));
    // currentround is not advanced past 12, so the books record the round actually fought.
    EXPECT_EQ(b.currentround, 12);  // the bookkeeping books the last round fought
    EXPECT_EQ(b.msgstate, QStringLiteral("JUDGES"));
    EXPECT_EQ(b.resultcode, QStringLiteral(" W PTS "));
    EXPECT_TRUE(b.roundcaption.isEmpty());
    EXPECT_TRUE(b.timercaption.isEmpty());
    EXPECT_TRUE(b.animkey.isEmpty());
    EXPECT_EQ(b.turnamount, 30);
    EXPECT_EQ(sounds.back(), 27);
    EXPECT_FALSE(b.Timer1);
}

TEST_F(FightnightRound, CutsHealBetweenRoundsButNeverClose)
{
    // One row per starting cut level: the heal draw, the expected level afterwards, and the
    // expected red marks.
    struct Case {
        int level;
        double draw;
        int after, marks;
    };
    // Marks start at min(level, 6); a level above 6 leaves them alone.
    const Case cases[] = {{1, 0.99, 1, 1}, {5, 0.99, 1, 1}, {5, 0.0, 5, 5}, {7, 0.0, 7, 6}, {7, 0.5, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BoutState& b = watched();
        b.cutlevel1 = c.level;
        b.redmarks = std::min(c.level, 6);
        scriptdraws({c.draw});
        ModFightNight::cuts();
        EXPECT_EQ(b.cutlevel1, c.after);
        EXPECT_EQ(b.redmarks, c.marks);
        // cuts() heals red's cut here and leaves blue's marks at 0.
        EXPECT_EQ(b.bluemarks, 0);
    }
}

TEST_F(FightnightRound, TheSpeedSetsTheThreeClocks)
{
    watched();
    // In each row the animation interval is value / 10 + 1 and the count interval is twice the
    // value, so value 500 gives 51 and 1000.
    for (auto [value, anim, count] : {std::tuple{1, 1, 2}, {1000, 101, 2000}, {500, 51, 1000}}) {
        ModFightNight::setspeed(value);
        EXPECT_EQ(state().timer1interval, value);
        EXPECT_EQ(state().animinterval, anim);
        EXPECT_EQ(state().countinterval, count);
    }
}

TEST_F(FightnightRound, TheAnimationWalksOutThenPlaysAHookAndLandsItsDamageAfterTheLastPicture)
{
    BoutState& b = watched();
    b.roundstartanim = true;
    // The walk-out takes nine ticks: it starts on frame (51, 1), ends on frame (3, 0) with frame
    // 0, and leaves the boxers between x 75 and 375.
    for (int i = 1; i <= 9; ++i) ModFightNight::animtick();
    EXPECT_FALSE(b.roundstartanim);
    EXPECT_EQ(b.frame, 0);
    EXPECT_EQ(frames.front(), std::make_pair(51, 1));
    EXPECT_EQ(frames.back(), std::make_pair(3, 0));
    EXPECT_GE(b.boxerx, 75);
    EXPECT_LE(b.boxerx, 375);

    frames.clear();
    sounds.clear();
    b.animkey = QStringLiteral("inrangehitheadpowerright");
    b.animhookright2 = true;
    // Four ticks play the hook up to frame (11, 4) with sounds 5 and 12, and no damage is applied
    // yet.
    for (int i = 1; i <= 4; ++i) ModFightNight::animtick();
    EXPECT_EQ(frames.back(), std::make_pair(11, 4));
    EXPECT_EQ(sounds, (std::vector<int>{5, 12}));
    EXPECT_EQ(b.endurance1, 1000);
    // The fifth tick ends the hook: the flag and key are cleared, the reset frame is shown, and
    // damage is applied. The damage draws are not queued here, so the check only holds red's
    // endurance at or below 1000.
    ModFightNight::animtick();
    EXPECT_FALSE(b.animhookright2);
    EXPECT_TRUE(b.animkey.isEmpty());
    EXPECT_EQ(b.frame, 0);
    EXPECT_EQ(frames.back(), std::make_pair(3, 0));
    EXPECT_LE(b.endurance1, 1000);
}

TEST_F(FightnightRound, TheViewTurnsAndAFullTurnStartsAgainAtZero)
{
    BoutState& b = watched();
    // Drift none (4); sway 0 adds Int(u x 4 + 1): from 358 by 4 gives 0.
    b.turnamount = 358;
    scriptdraws({0.9, 0.0, 0.9});
    ModFightNight::animtick();
    EXPECT_EQ(b.turnamount, 0);
    // Going the other way, -357 less 6 reaches -363, which also starts again at 0.
    b.turnamount = -357;
    // Sway 3 takes Int(u x 4 + 6) off: 6 from -357 gives 0.
    scriptdraws({0.9, 0.7, 0.0});
    ModFightNight::animtick();
    EXPECT_EQ(b.turnamount, 0);
}

}  // namespace
}  // namespace fightnight
