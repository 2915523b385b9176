/*
 * Tests ModFightNight's scoring and display steps: the judges' round cards and final verdict, the
 * landed percentage, how round statistics fold into bout totals and the text pages, the strategy
 * panel and the computer's redraws, the frame loader and the message sequence. Each case prepares
 * a state with watched(), queues any draws with scriptdraws, makes one call and checks the
 * resulting fields. Steps that may change the bout's outcome run inside event(), and its result is
 * asserted. The loader failure is caught as the GameError type declared in ErrorTrail.h.
 */
#include "WatchedFixture.h"

#include "platform/ErrorTrail.h"

namespace fightnight {
namespace {

using ModFightNight::state;
using ModFightNight::detail::scriptdraws;

class FightnightJudges : public WatchedFixture {};

TEST_F(FightnightJudges, TheMarginScoresTheRoundOnAllThreeCards)
{
    // One row per round: knockdowns and scoring hits for each corner, the draws read for a close
    // round (one per judge), and the expected red and blue points on cards one to three.
    struct Case {
        int kd1, kd2, hits1, hits2;
        std::initializer_list<double> draws;  // one per judge for a close round
        int red[3], blue[3];
    };
    // A knockdown each gives 9-9 on every card, and a single knockdown gives 8-10 against the
    // boxer who went down. A margin of 4 hits gives 10-9 without any draw. A margin of 3 is close,
    // so each judge draws on its own.
    const Case cases[] = {
        {1, 1, 30, 0, {}, {9, 9, 9}, {9, 9, 9}},
        {1, 0, 30, 0, {}, {8, 8, 8}, {10, 10, 10}},
        {0, 1, 0, 30, {}, {10, 10, 10}, {8, 8, 8}},
        {0, 0, 4, 0, {}, {10, 10, 10}, {9, 9, 9}},
        {0, 0, 0, 4, {}, {9, 9, 9}, {10, 10, 10}},
        // d = 9, 10, 11: blue's round, red's round, an even round.
        {0, 0, 3, 0, {0.0, 0.5, 0.9}, {9, 10, 10}, {10, 9, 10}},
        {0, 0, 0, 3, {0.9, 0.9, 0.0}, {10, 10, 9}, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kd1 << c.kd2 << ' ' << c.hits1 << '-' << c.hits2);
        BoutState& b = watched();
        b.roundknockdowns1 = c.kd1;
        b.roundknockdowns2 = c.kd2;
        b.scorehits1 = c.hits1;
        b.scorehits2 = c.hits2;
        scriptdraws(c.draws);
        ModFightNight::judgescore();
        // Red's three cards are in the points1 fields and blue's in the points2 fields.
        EXPECT_EQ(b.judgeonepoints1, c.red[0]);
        EXPECT_EQ(b.judgetwopoints1, c.red[1]);
        EXPECT_EQ(b.judgethreepoints1, c.red[2]);
        EXPECT_EQ(b.judgeonepoints2, c.blue[0]);
        EXPECT_EQ(b.judgetwopoints2, c.blue[1]);
        EXPECT_EQ(b.judgethreepoints2, c.blue[2]);
    }
}

TEST_F(FightnightJudges, AMajorityOfCardsDecidesAndTwoLevelCardsDraw)
{
    struct Case {
        // The difference is red's total minus blue's on each card, so a positive value is a card
        // for red.
        int d[3];  // red minus blue per card
        bool title;
        int sum;
        const char* code;
        const char* decision;
    };
    // In these rows verdictsum counts -1 for each card red wins and +1 for each card blue wins, so
    // {2, 1, -1} gives -1 for red. With two level cards, as in {0, 0, 3}, the bout is a draw with
    // sum 0. When red is ranked 1, red's win is announced as STILL champion and blue's win as NEW
    // champion.
    const Case cases[] = {
        {{2, 1, -1}, false, -1, " W PTS ", "The Winner is First1 LAST1"},
        {{-2, -1, 1}, false, 1, " W PTS ", "The Winner is First2 LAST2"},
        {{0, 0, 3}, false, 0, " Draw ", "The Result is a draw"},
        {{1, -1, 0}, false, 0, " Draw ", "The Result is a draw"},
        {{1, 1, 1}, true, -3, " W PTS ", "STILL \r\nHeavyweight\r\n Champion of the World...\r\n\r\nFirst1 LAST1"},
        {{-1, 0, -1}, true, 2, " W PTS ", "NEW \r\nHeavyweight\r\n Champion of the World...\r\n\r\nFirst2 LAST2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decision);
        BoutState& b = watched();
        b.rank1 = c.title ? 1 : 5;
        // Red's totals are fixed at 115, 110 and 100, and blue's are derived from d, so the judge
        // text can be checked against 115 less d[0].
        b.judgeonepoints1 = 115, b.judgeonepoints2 = 115 - c.d[0];
        b.judgetwopoints1 = 110, b.judgetwopoints2 = 110 - c.d[1];
        b.judgethreepoints1 = 100, b.judgethreepoints2 = 100 - c.d[2];
        ASSERT_TRUE(event([] { ModFightNight::judgeresult(); }));
        EXPECT_EQ(b.verdictsum, c.sum);
        EXPECT_EQ(b.resultcode, QString::fromLatin1(c.code));
        EXPECT_EQ(b.decisiontext, QString::fromLatin1(c.decision));
        EXPECT_EQ(b.msgstate, QStringLiteral("JUDGES"));
        EXPECT_EQ(b.judgeonetext, QStringLiteral("Judge 1 Scores the bout  115 To ") + QString::number(115 - c.d[0]));
    }
}

class FightnightStats : public WatchedFixture {};

TEST_F(FightnightStats, ThePercentageIsCutToFourCharactersThenRoundedHalvesToEven)
{
    // Each row is landed, thrown, expected percent. 1/8 is 12.5, which rounds to the even 12,
    // while 3/8 is 37.5 and rounds to 38. 2/7 is 28.57..., cut to 28.5, which gives 28. 1/6 is cut
    // to 16.6, which gives 17. 1/300 and 0/5 give 0.
    const int cases[][3] = {{2, 3, 67}, {1, 8, 12},  {2, 7, 28},  {3, 8, 38}, {1, 6, 17},
                            {1, 16, 6}, {3, 3, 100}, {1, 300, 0}, {0, 5, 0}};
    for (const auto& c : cases) EXPECT_EQ(ModFightNight::landedpercent(c[0], c[1]), c[2]) << c[0] << '/' << c[1];
}

TEST_F(FightnightStats, TheRoundFoldsIntoTheBoutAndThePagesShowTheChange)
{
    // This is the round before currentround 2. Red landed 5 of 12, which is 41.6... cut to 4
    // characters and rounded to 42%. All 5 hits went to the head and all misses but one to the
    // body.
    BoutState& b = watched();
    b.currentround = 2;
    b.landed1 = 5, b.missed1 = 7;
    b.headlanded1 = 5, b.headmissed1 = 1;
    b.bodymissed1 = 6;
    b.pointslanded1 = 5, b.pointsmissed1 = 7;
    b.roundhits1 = 5;
    b.timeinside = 100, b.timeinrange = 50, b.timeoutside = 30;
    b.roundknockdowns2 = 1, b.knockdowns2 = 1;
    ModFightNight::updatestats(QStringLiteral("pre"));
    EXPECT_EQ(b.thrownbout1, 12);
    EXPECT_EQ(b.landedpct1, 42);
    // The mark is "+" because the percentage rose from the earlier 0.
    EXPECT_EQ(b.upmark1, QStringLiteral("+"));
    EXPECT_EQ(b.bouthits1, 5);
    // Nothing thrown: the percentage keeps its value and the mark is blank.
    EXPECT_EQ(b.landedpct2, 0);
    EXPECT_EQ(b.upmark2, QStringLiteral(" "));

    // The round page labels this as round 1, one less than currentround, and prints each line with
    // its change after the percentage.
    const QString round = ModFightNight::roundpage();
    EXPECT_TRUE(round.startsWith(QStringLiteral("Round 1 Statistics:\r\n\r\nFirst1 LAST1:\r\n")));
    EXPECT_TRUE(round.contains(QStringLiteral("Thrown: 12 - Landed: 5 - Missed: 7 (42%)+42%\r\n")));
    EXPECT_TRUE(round.contains(QStringLiteral("Head: 6 - Landed: 5 - Missed: 1 (83%)+83%\r\n")));
    EXPECT_TRUE(round.contains(QStringLiteral("First2 LAST2:\r\nThrown: 0 - Landed: 0 - Missed: 0 (0%) 0%\r\n")));
    const QString time = ModFightNight::timepage();
    EXPECT_TRUE(time.contains(QStringLiteral("Time Inside: 100 seconds\r\nTime Inrange: 50 seconds\r\n")));
    EXPECT_TRUE(time.endsWith(QStringLiteral("Total Outside: 30 seconds\r\nKnockdowns: 1")));

    // "post" clears every round counter and keeps 42 as the last percentage, which the next
    // round's change is measured against.
    ModFightNight::updatestats(QStringLiteral("post"));
    EXPECT_EQ(b.landed1 + b.missed1 + b.thrown1 + b.roundhits1 + b.timeinside + b.roundknockdowns2, 0);
    EXPECT_EQ(b.lastlandedpct1, 42);
    // A worse second round: the change carries its own minus sign.
    b.currentround = 3;
    b.landed1 = 3, b.missed1 = 7;
    // The next round lands 3 of 10 for 30%, a change of -12. The bout becomes 8 of 22 for 36%, -6
    // against 42, and a negative change prints its own sign in place of the mark.
    ModFightNight::updatestats(QStringLiteral("pre"));
    EXPECT_EQ(b.landedpct1, 30);
    EXPECT_TRUE(ModFightNight::roundpage().contains(QStringLiteral("Missed: 7 (30%) -12%")));
    EXPECT_TRUE(ModFightNight::boutpage().contains(QStringLiteral("Thrown: 22 - Landed: 8 - Missed: 14 (36%) -6%")));
}

class FightnightCorners : public WatchedFixture {};

TEST_F(FightnightCorners, PanelChoicesAreTakenFromTheBaseValuesWithinBounds)
{
    BoutState& b = watched();
    b.playercontrol1 = true;
    // Base and current values start equal. Each option sets the current value from the base, and
    // the result is kept within 0 to 100.
    b.stratpower1 = b.power1 = 95;
    b.stratdefence1 = b.defence1 = 4;
    ModFightNight::strategyoption(1);  // Knockout attack
    // Knockout attack gives 95 + 10, capped to 100, and 4 - 10, floored to 0. The suffixes show
    // the offsets asked for, not the capped ones.
    EXPECT_EQ(b.power1, 100);
    EXPECT_EQ(b.defence1, 0);
    EXPECT_EQ(b.powsuffix1, QStringLiteral("(+10)"));
    EXPECT_EQ(b.defsuffix1, QStringLiteral("(-10)"));
    EXPECT_TRUE(b.focusattack1);
    ModFightNight::strategyoption(2);  // Lead attack: from the base, not on top
    EXPECT_EQ(b.power1, 100);
    EXPECT_EQ(b.defence1, 0);
    EXPECT_EQ(b.powsuffix1, QStringLiteral("(+5)"));
    ModFightNight::strategyoption(3);  // Natural
    EXPECT_EQ(b.power1, 95);
    EXPECT_EQ(b.defence1, 4);
    EXPECT_TRUE(b.powsuffix1.isEmpty());
    EXPECT_FALSE(b.focusattack1 || b.focusdefence1);
    // Choosing Run twice gives the same 60 speed and 40 accuracy as once would.
    ModFightNight::strategyoption(15);  // Run, twice
    ModFightNight::strategyoption(15);
    EXPECT_EQ(b.speed1, 60);
    EXPECT_EQ(b.accuracy1, 40);
    EXPECT_TRUE(b.rangeoutside1);
    ModFightNight::strategyoption(19);  // Power
    EXPECT_TRUE(b.punchpower1);
    ModFightNight::strategyoption(17);  // Both
    EXPECT_FALSE(b.punchpower1 || b.punchpoints1);
    ModFightNight::strategyoption(11);
    ModFightNight::strategyoption(7);
    // Options 11 and 7 set separate groups, so both flags hold together.
    EXPECT_TRUE(b.aimhead1 && b.defencebody1);
    // The blue corner, not the player's, is untouched.
    EXPECT_EQ(b.speed2, 50);
    EXPECT_FALSE(b.aimhead2 || b.defencebody2 || b.rangeoutside2);
}

TEST_F(FightnightCorners, TheComputerRedrawsOnlyWhenBehindAndByChance)
{
    // One row per call: which corners the player controls, the bout hits of each corner, the draws
    // queued, and whether each corner ends up with the all-0.9 plan.
    struct Case {
        bool player1, player2;
        int hits1, hits2;
        std::initializer_list<double> draws;
        bool redplan, blueplan;
    };
    // A plan of 0.9 in every group: head, head, inside, points.
    const Case cases[] = {
        {true, false, 10, 9, {0.5, 0.9, 0.9, 0.9, 0.9}, false, true},
        {true, false, 10, 9, {0.1}, false, false},
        {true, false, 10, 10, {0.5}, false, false},
        {false, true, 3, 9, {0.9, 0.9, 0.9, 0.9, 0.9}, true, false},
        {false, false, 0, 0, {0.1, 0.9, 0.9, 0.9, 0.9, 0.1, 0.9, 0.9, 0.9, 0.9}, true, true},
        {false, false, 5, 0, {0.1, 0.9, 0.9, 0.9, 0.9, 0.1}, false, true},
        {false, false, 0, 0, {0.6, 0.6}, false, false},
    };
    for (const Case& c : cases) {
        BoutState& b = watched();
        b.playercontrol1 = c.player1;
        b.playercontrol2 = c.player2;
        b.bouthits1 = c.hits1;
        b.bouthits2 = c.hits2;
        scriptdraws(c.draws);
        ModFightNight::autostrategy();
        EXPECT_EQ(b.aimhead1 && b.defencehead1 && b.rangeinside1 && b.punchpoints1, c.redplan);
        EXPECT_EQ(b.aimhead2 && b.defencehead2 && b.rangeinside2 && b.punchpoints2, c.blueplan);
        // In every row power and speed add up to their starting 200, so a redraw changes only the
        // plan flags.
        EXPECT_EQ(b.power1 + b.power2 + b.speed1 + b.speed2, 200);
    }
}

class FightnightFrames : public WatchedFixture {};

TEST_F(FightnightFrames, EachCodeLoadsItsPicturesAndSetsItsPlaces)
{
    using ModFightNight::fightframe;
    using Into = ModFightNight::FrameStep::Into;
    // One row per code and sub: where fightframe puts the picture, the picture and special names
    // it loads, with empty meaning none.
    struct Case {
        int code, sub;
        Into into;
        const char* picture;
        const char* special;
    };
    const Case cases[] = {
        {0, 0, Into::Ring, "GLEVIN-RING", ""},
        {3, 0, Into::Sprite, "RESET", ""},
        {4, 7, Into::Sprite, "18RLJ", ""},
        {9, 2, Into::Sprite, "18BLH2", ""},
        {14, 3, Into::Sprite, "18RRHB3", ""},
        {19, 3, Into::Sprite, "18BRHBLOCKED3", ""},
        {16, 2, Into::Sprite, "18RLH2", ""},
        {8, 5, Into::Sprite, "", ""},
        {12, 4, Into::Sprite, "", ""},
        {25, 0, Into::Sprite, "18INBLJBLOCKED", ""},
        {35, 0, Into::Sprite, "18OUTBRJMISSED", ""},
        {38, 0, Into::Sprite, "18INCLINCH", ""},
        {41, 0, Into::Sprite, "18RRJBODY", ""},
        {46, 0, Into::Sprite, "18BRJBLOCKED", ""},
        {49, 0, Into::Sprite, "REDDOWN10", "BLUEWAIT"},
        {50, 10, Into::Sprite, "BLUEDOWN0", "REDWAIT"},
        {51, 3, Into::Sprite, "REDINTRO", "BLUEINTRO"},
        {54, 3, Into::BlueBelt, "GBFBELT-MID", ""},
        {54, 1, Into::RedBelt, "UBCBELT-MID", ""},
        {55, 0, Into::Nothing, "", ""},
        {-1, 0, Into::Nothing, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << '/' << c.sub);
        const auto s = fightframe(c.code, c.sub);
        EXPECT_EQ(s.into, c.into);
        EXPECT_EQ(s.picture, QString::fromLatin1(c.picture));
        EXPECT_EQ(s.special, QString::fromLatin1(c.special));
        // redraw is expected exactly for the sprite and ring targets; codes 55 and -1 load
        // nothing.
        EXPECT_EQ(s.redraw, c.into == Into::Sprite || c.into == Into::Ring);
    }
    BoutState& b = state();
    b.turnamount = 45;
    // Besides loading, some codes move things: 51/8 places the boxer and special picture at (222,
    // 184) and resets the view to 0. 50/4 moves only the special picture. 3/0 keeps the view and
    // clears the special picture.
    fightframe(51, 8);
    EXPECT_EQ(std::tie(b.boxerx, b.boxery, b.specialx, b.specialy, b.turnamount),
              std::make_tuple(222, 184, 222, 184, 0));
    fightframe(50, 4);
    EXPECT_EQ(std::tie(b.specialx, b.specialy), std::make_tuple(112, 74));
    b.turnamount = 90;
    fightframe(3, 0);
    EXPECT_EQ(b.turnamount, 90);
    EXPECT_TRUE(b.specialpicture.isEmpty());
    fightframe(53, 0);
    EXPECT_EQ(std::tie(b.specialx, b.specialy), std::make_tuple(222, 184));

    // A flag that is not among the pictures fails on the loader's trail.
    b.RedFlag = QStringLiteral("ATLANTIS-L");
    try {
        fightframe(1, 0);
        ADD_FAILURE() << "no failure";
    } catch (const GameError& e) {
        // The failure is recognised by the start of its source text, which names the graphics step
        // that failed.
        EXPECT_TRUE(e.source.startsWith(QStringLiteral("ModGraphics.Fightsgraphics(2):"))) << e.source.toStdString();
    }
}

class FightnightMessages : public WatchedFixture {
protected:
    // Ticks the message step the given number of times and collects the text shown after each
    // tick.
    QStringList run(int ticks)
    {
        QStringList shown;
        for (int i = 0; i < ticks; ++i) {
            ModFightNight::msgtick();
            shown << state().msgtext;
        }
        return shown;
    }
};

TEST_F(FightnightMessages, TheIntroductionWaitsWhereItShouldAndTheCrowdJudgesTheJudges)
{
    // Week 2 introduction with short fixed texts, starting before the first step at -1.
    BoutState& b = watched(2);
    b.welcometext = QStringLiteral("Welcome");
    b.slottitle = QStringLiteral("Slot");
    b.introtext1 = QStringLiteral("Red");
    b.introtext2 = QStringLiteral("Blue");
    b.introvs = QStringLiteral("VS");
    b.msgstate = QStringLiteral("INTRO");
    b.msgstep = -1;
    run(1);
    EXPECT_TRUE(
        b.msgtext.endsWith(QStringLiteral("Rules:\r\n\r\n> Fight can be stopped for Boxer safety: NO\r\n\r\n"
                                          "> 3 Knockdowns in a round stops fight: YES\r\n\r\n"
                                          "> Bell saves boxer from countout: NO\r\n\r\n"
                                          "> Standing 8 count minimum: YES")));
    // After the rules page the message clock stops and only the next button is shown, so the
    // introduction waits for the player.
    EXPECT_TRUE(b.shownext);
    EXPECT_FALSE(b.tmrMsg);
    run(5);
    // Five more ticks reach the slot page, which lists blue before red, and step 0 offers watch
    // and skip in place of next.
    EXPECT_EQ(b.msgtext, QStringLiteral("\r\n\r\nSlot\r\n\r\nBlue\r\n\r\nVS\r\n\r\nRed\r\n\r\n"));
    EXPECT_EQ(b.msgstep, 0);
    EXPECT_TRUE(b.showwatch && b.showskip && !b.shownext);

    struct Case {
        int sum, landed1, landed2, sound;
    };
    // Each row is verdict sum, landed punches of each corner, and expected crowd sound. A red win
    // with equal landed counts gives 2. A blue win with more landed, or a draw, gives 28. A blue
    // win on fewer landed gives 2.
    for (const Case& c : {Case{-1, 10, 10, 2}, Case{1, 10, 9, 28}, Case{0, 10, 10, 28}, Case{1, 3, 9, 2}}) {
        b.msgstate = QStringLiteral("JUDGES");
        b.msgstep = -1;
        b.verdictsum = c.sum;
        b.landedbout1 = c.landed1;
        b.landedbout2 = c.landed2;
        sounds.clear();
        run(6);
        // Six ticks play the whole verdict; exactly one sound is made, and it ends waiting at step
        // 0 behind the next button.
        EXPECT_EQ(sounds, std::vector<int>{c.sound});
        EXPECT_TRUE(b.shownext);
        EXPECT_EQ(b.msgstep, 0);
    }
}

}  // namespace
}  // namespace fightnight
