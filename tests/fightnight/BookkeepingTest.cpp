/*
 * Checks how a finished bout is booked by redwins, bluewins and nowins. This covers both boxers'
 * records and values, history lines, rank swaps in both federations, the night's share, the fight
 * report, contract endings with their mail, watched-bout message states, and the undo when a save
 * fails. Each case sets a bout up by hand through BoutFixture::bout, makes one booking call inside
 * an EventScope whose run reports success, and reads the stored rows back. Tables of cases call
 * restart between entries so each one starts from the crafted world.
 */
#include "BoutFixture.h"

#include "frame/ModWeightCount.h"

#include <set>

namespace fightnight {
namespace {

using ModFightNight::state;

class FightnightBookkeeping : public BoutFixture {
protected:
    // A set of 100 distinct values whose smallest is 1 and largest is 100 holds each of 1 to 100
    // exactly once. So after any booking, both rank columns of class 1 must still be permutations,
    // with no duplicate or gap left by a swap.
    static void expectPermutations()
    {
        std::set<int> ubc, dod;
        for (const Fields& r : crafted::rows(1)) {
            ubc.insert(r.at(QStringLiteral("rank")).toInt());
            dod.insert(r.at(QStringLiteral("gbfrank")).toInt());
        }
        EXPECT_EQ(ubc.size(), 100u);
        EXPECT_EQ(*ubc.begin(), 1);
        EXPECT_EQ(*ubc.rbegin(), 100);
        EXPECT_EQ(dod.size(), 100u);
        EXPECT_EQ(*dod.begin(), 1);
        EXPECT_EQ(*dod.rbegin(), 100);
    }
};

// Which of the three booking calls a case makes.
enum class Call { Red, Blue, Draw };

// One booking scenario with every value expected after it. red and blue are crafted numbers, and
// each boxer's history line names the opponent.
struct BookCase {
    const char* what;
    int red, blue;
    Call call;
    const char* code;
    int round;  // as the caller leaves it
    // Marks blue as the player's boxer; only those cases expect a nonzero night share.
    bool bluePlayer;
    // Written as the crafted worth of 1000 n plus the gain from this bout. For example, 1000 +
    // 7920 is boxer 1 after beating boxer 7.
    long long redValue, blueValue;
    const char* redLine;
    const char* blueLine;
    const char* redNote;
    const char* blueNote;
    int redRank, blueRank;  // UBC afterwards
    // The night's income after the booking: 1408 and 156 in the player's cases, 0 in the others.
    long long share;
    const char* reportLine;
};

// Decisions are left at round 13 but recorded as 12, as in "PTS 12" and "Round 12:". The empty
// code is booked as "KO" at the round reached. A blue win swaps ranks, as in 12 and 30 becoming 30
// and 12, while a red win or a draw leaves them.
const BookCase kCases[] = {
    {"favourite's title win by knockout", 1, 7, Call::Red, "", 4, false, 1000 + 7920, 7000 + 3168,
     "06/01/2007 -  W KO 4  First7 LAST7", "06/01/2007 -  L KO 4  First1 LAST1",
     "(Retains the UBC Heavyweight title.)\r\n", "(UBC Heavyweight title challenge.)\r\n", 1, 7, 0,
     "Round 4:\r\nFirst1 LAST1 W KO 4 First7 LAST7\r\n"},
    {"upset on points, the player's boxer", 12, 30, Call::Blue, " W PTS ", 13, true, 12000 + 2816, 30000 + 5632,
     "06/01/2007 -  L PTS 12  First30 LAST30", "06/01/2007 -  W PTS 12  First12 LAST12", "\r\n", "\r\n", 30, 12, 1408,
     "Round 12:\r\nFirst30 LAST30 W PTS 12 First12 LAST12\r\n"},
    {"champion beaten", 1, 5, Call::Blue, " W RSF ", 7, false, 1000 + 3960, 5000 + 7128,
     "06/01/2007 -  L RSF 7  First5 LAST5", "06/01/2007 -  W RSF 7  First1 LAST1", "(Lost UBC Heavyweight title.)\r\n",
     "(Wins UBC Heavyweight title.)\r\n", 5, 1, 0, "Round 7:\r\nFirst5 LAST5 W RSF 7 First1 LAST1\r\n"},
    {"drawn title fight", 1, 4, Call::Draw, " DRAW ", 13, false, 1000 + 5544, 4000 + 4752,
     "06/01/2007 -  DRAW 12  First4 LAST4", "06/01/2007 -  DRAW 12  First1 LAST1",
     "(Retains UBC Heavyweight title.)\r\n", "(UBC Heavyweight title challenge.)\r\n", 1, 4, 0,
     "Round 12:\r\nFirst1 LAST1 DRAW 12 First4 LAST4\r\n"},
    {"draw low in the ranking", 74, 77, Call::Draw, " DRAW ", 13, true, 74000 + 832, 77000 + 624,
     "06/01/2007 -  DRAW 12  First77 LAST77", "06/01/2007 -  DRAW 12  First74 LAST74", "\r\n", "\r\n", 74, 77, 156,
     "Round 12:\r\nFirst74 LAST74 DRAW 12 First77 LAST77\r\n"},
};

TEST_F(FightnightBookkeeping, EveryResultBooksBothRecords)
{
    for (const BookCase& c : kCases) {
        SCOPED_TRACE(c.what);
        restart();
        // Set before the rows are read, so the "before" values already include the flag.
        if (c.bluePlayer) crafted::edit(1, c.blue, {{"player", true}});
        const Fields redBefore = row(c.red), blueBefore = row(c.blue);
        BoutState& b = bout(c.red, c.blue);
        b.resultcode = QString::fromLatin1(c.code);
        b.currentround = c.round;
        ASSERT_TRUE(EventScope(QStringLiteral("test.book")).run([&] {
            switch (c.call) {
                case Call::Red: ModFightNight::redwins(); break;
                case Call::Blue: ModFightNight::bluewins(); break;
                case Call::Draw: ModFightNight::nowins(); break;
            }
        }));
        const Fields red = row(c.red), blue = row(c.blue);
        auto delta = [](const Fields& after, const Fields& before, const char* f) {
            return after.at(QString::fromLatin1(f)).toInt() - before.at(QString::fromLatin1(f)).toInt();
        };
        // Both boxers are unbooked, taken out of the slot and down from the crafted 3 contract
        // fights to 2.
        for (const Fields* r : {&red, &blue}) {
            EXPECT_EQ(r->at(QStringLiteral("booked")).toInt(), 0);
            EXPECT_EQ(r->at(QStringLiteral("fightno")).toInt(), 0);
            EXPECT_EQ(r->at(QStringLiteral("contractfights")).toInt(), 2);
        }
        // Red's counters are the unprefixed ones and blue's are the r-prefixed ones. Only those
        // two sides are checked here.
        EXPECT_EQ(delta(red, redBefore, "fights"), 1);
        EXPECT_EQ(delta(blue, blueBefore, "rfights"), 1);
        const bool redWon = c.call == Call::Red, blueWon = c.call == Call::Blue;
        EXPECT_EQ(delta(red, redBefore, "wins"), redWon ? 1 : 0);
        EXPECT_EQ(delta(red, redBefore, "losses"), blueWon ? 1 : 0);
        EXPECT_EQ(delta(blue, blueBefore, "rwins"), blueWon ? 1 : 0);
        EXPECT_EQ(delta(blue, blueBefore, "rlosses"), redWon ? 1 : 0);
        EXPECT_EQ(delta(red, redBefore, "draws"), c.call == Call::Draw ? 1 : 0);
        EXPECT_EQ(delta(blue, blueBefore, "rdraws"), c.call == Call::Draw ? 1 : 0);
        EXPECT_EQ(red.at(QStringLiteral("value")).toLong(), c.redValue);
        EXPECT_EQ(blue.at(QStringLiteral("value")).toLong(), c.blueValue);
        EXPECT_EQ(red.at(QStringLiteral("rhistory")).toString(), QString::fromLatin1(c.redLine));
        EXPECT_EQ(blue.at(QStringLiteral("rhistory")).toString(), QString::fromLatin1(c.blueLine));
        // The full history entry is a leading space, the result line, a line break and then the
        // title note, which is just a line break when there is no title.
        EXPECT_EQ(red.at(QStringLiteral("history")).toString(), QStringLiteral(" ") + QString::fromLatin1(c.redLine) +
                                                                    QStringLiteral("\r\n") +
                                                                    QString::fromLatin1(c.redNote));
        EXPECT_EQ(blue.at(QStringLiteral("history")).toString(), QStringLiteral(" ") + QString::fromLatin1(c.blueLine) +
                                                                     QStringLiteral("\r\n") +
                                                                     QString::fromLatin1(c.blueNote));
        EXPECT_EQ(red.at(QStringLiteral("rank")).toInt(), c.redRank);
        EXPECT_EQ(blue.at(QStringLiteral("rank")).toInt(), c.blueRank);
        EXPECT_EQ(state().nightincome, c.share);
        EXPECT_TRUE(state().fightreport.endsWith(QString::fromLatin1(c.reportLine)))
            << state().fightreport.toStdString();
        // Unwatched: the winner rests at 500 to 999, the loser below, a draw 100 to 999.
        const int redEnd = red.at(QStringLiteral("endurance")).toInt();
        const int blueEnd = blue.at(QStringLiteral("endurance")).toInt();
        if (c.call == Call::Draw) {
            EXPECT_TRUE(redEnd >= 100 && redEnd <= 999 && blueEnd >= 100 && blueEnd <= 999);
        } else {
            const int winEnd = redWon ? redEnd : blueEnd, loseEnd = redWon ? blueEnd : redEnd;
            EXPECT_TRUE(winEnd >= 500 && winEnd <= 999) << winEnd;
            // A knockout, with its empty code, leaves the loser at most 99 endurance. Any other
            // code allows up to 499.
            EXPECT_TRUE(loseEnd >= 1 && loseEnd <= (QString::fromLatin1(c.code).isEmpty() ? 99 : 499)) << loseEnd;
        }
        expectPermutations();
    }
}

// Only knockout, TKO and RSF wins count. A cut or a points win adds nothing, while the crafted
// boxers start at 5 kos and 0 rkos.
TEST_F(FightnightBookkeeping, KnockoutWinsCountOnlyInsideTheDistance)
{
    const struct {
        const char* code;
        int kos;
    } cases[] = {{"", 1}, {" W TKO ", 1}, {" W RSF ", 1}, {" W CUT ", 0}, {" W PTS ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        restart();
        bout(20, 22).resultcode = QString::fromLatin1(c.code);
        EventScope(QStringLiteral("test.book")).run([] { ModFightNight::redwins(); });
        EXPECT_EQ(field(20, "kos"), 5 + c.kos);
        EXPECT_EQ(field(20, "rkos"), c.kos);
        // The loser's knockout count does not move.
        EXPECT_EQ(field(22, "kos"), 5);
    }
}

TEST_F(FightnightBookkeeping, TheNightShareRoundsHalvesToEvenAndPassesTheOldLimit)
{
    // Red ranked 1 against a boxer of the last band: the loser's purse is 990,
    // and at 25 per cent the share is 247.5.
    const struct {
        // The whole total is rounded, not the share alone. 0 + 247.5 gives 248, 1 + 247.5 = 248.5
        // goes to the even 248, and 32700 + 247.5 = 32947.5 gives 32948, above 32767.
        long long before, after;
    } cases[] = {{0, 248}, {1, 248}, {32700, 32948}};
    for (const auto& c : cases) {
        restart();
        // The 25 per cent is set both on the row and on the bout's own copy for the blue boxer.
        crafted::edit(1, 80, {{"player", true}, {"contractpercent", 25}});
        BoutState& b = bout(1, 80);
        b.contractpercent2 = 25;
        b.nightincome = c.before;
        b.resultcode = QStringLiteral(" W PTS ");
        EventScope(QStringLiteral("test.book")).run([] { ModFightNight::redwins(); });
        EXPECT_EQ(state().nightincome, c.after) << c.before;
    }
}

TEST_F(FightnightBookkeeping, AContractEndsAfterTheRankMovesWithOneMailByTheFinalRank)
{
    // In week 1 the UBC ranks apply and in week 2 the DOD ranks (101 - n), so in the second case
    // DOD 31 beats DOD 11.
    const struct {
        const char* what;
        int red, blue, week;
        bool redPlayer, bluePlayer, blueWins;
        const char* header;  // of the kind-6 mail
        int player;          // crafted number of the player's boxer
        int wantRankMax;
    } cases[] = {
        // UBC upset: the player's boxer loses his rank 12 to the boxer ranked 30.
        {"loser of an upset", 12, 30, 1, true, false, true, "NEG01030", 12, 30 + 89},
        // DOD upset: the winner also moves up from UBC 70 to 60 in the other federation.
        {"winner of a DOD upset", 90, 70, 2, false, true, true, "NEG01060", 70, 70 + 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Both boxers are given one contract fight left, so this bout ends both contracts.
        crafted::edit(1, c.player, {{"player", true}, {"contractfights", 1}});
        crafted::edit(1, c.red == c.player ? c.blue : c.red, {{"contractfights", 1}});
        BoutState& b = bout(c.red, c.blue, c.week);
        b.resultcode = QStringLiteral(" W PTS ");
        const long long before = field(c.player, "value");
        ASSERT_TRUE(EventScope(QStringLiteral("test.book")).run([&] {
            c.blueWins ? ModFightNight::bluewins() : ModFightNight::redwins();
        }));
        const std::vector<crafted::Mail> mails = crafted::mails();
        // Only the player's boxer gets a mail, and only one.
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].header, QString::fromLatin1(c.header));
        const Fields p = row(c.player);
        // The value gained in the bout is kept as previousvalue, while value itself is cleared
        // with the contract.
        EXPECT_GT(p.at(QStringLiteral("previousvalue")).toLong(), before);
        EXPECT_EQ(p.at(QStringLiteral("value")).toInt(), 0);
        EXPECT_EQ(p.at(QStringLiteral("contractfights")).toInt(), 0);
        EXPECT_EQ(p.at(QStringLiteral("contractpercent")).toInt(), 0);
        const int wantfights = p.at(QStringLiteral("wantfights")).toInt();
        // Fresh contract wishes are drawn: 1 to 7 fights and 10 to 49 per cent.
        EXPECT_TRUE(wantfights >= 1 && wantfights <= 7);
        const int wantpercent = p.at(QStringLiteral("wantpercent")).toInt();
        EXPECT_TRUE(wantpercent >= 10 && wantpercent <= 49);
        // Drawn from his ranks after the swap, never from its 101.
        EXPECT_LE(p.at(QStringLiteral("wantrank")).toInt(), c.wantRankMax);
        // The other manager's boxer's contract ended too, without a mail.
        const Fields other = row(c.red == c.player ? c.blue : c.red);
        EXPECT_EQ(other.at(QStringLiteral("value")).toInt(), 0);
        expectPermutations();
    }
}

// With no fights left the counter stays at 0 and no mail is sent. The value still grows past its
// crafted 20000.
TEST_F(FightnightBookkeeping, AContractAlreadyAtZeroNeitherCountsDownNorEndsAgain)
{
    crafted::edit(1, 20, {{"player", true}, {"contractfights", 0}});
    bout(20, 25).resultcode = QStringLiteral(" W PTS ");
    EventScope(QStringLiteral("test.book")).run([] { ModFightNight::redwins(); });
    EXPECT_EQ(field(20, "contractfights"), 0);
    EXPECT_GT(field(20, "value"), 20000);
    EXPECT_TRUE(crafted::mails().empty());
}

// Watching the bout moves the message state from STATS to RESULT, restarts its steps at -1 and
// sets the message timer. Blue's win takes the title in the built text.
TEST_F(FightnightBookkeeping, AWatchedResultStartsItsMessageAndAJudgesDecisionKeepsItsResultEntry)
{
    BoutState& b = bout(1, 3);
    b.unwatched = false;
    b.msgstate = QStringLiteral("STATS");
    b.resultcode = QStringLiteral(" W RSF ");
    b.currentround = 5;
    EventScope(QStringLiteral("test.book")).run([] { ModFightNight::bluewins(); });
    EXPECT_EQ(b.msgstate, QStringLiteral("RESULT"));
    EXPECT_EQ(b.msgstep, -1);
    EXPECT_TRUE(b.tmrMsg);
    EXPECT_EQ(b.resultmessage, QStringLiteral("\r\n\r\nNEW \r\nUBC Heavyweight\r\n Champion Of The World\r\n\r\n"
                                              "First3 LAST3\r\n\r\n  W RSF 5  \r\n\r\nFirst1 LAST1"));
    // A watched boxer's endurance is what the bout left of it.
    EXPECT_EQ(field(1, "endurance"), 700);

    // A judges' decision keeps its JUDGES state and leaves the result message empty. The report
    // still records round 13 as 12.
    restart();
    BoutState& j = bout(40, 45);
    j.unwatched = false;
    j.msgstate = QStringLiteral("JUDGES");
    j.resultcode = QStringLiteral(" W PTS ");
    j.currentround = 13;
    EventScope(QStringLiteral("test.book")).run([] { ModFightNight::redwins(); });
    EXPECT_EQ(j.msgstate, QStringLiteral("JUDGES"));
    EXPECT_TRUE(j.resultmessage.isEmpty());
    EXPECT_TRUE(j.tmrMsg);
    EXPECT_TRUE(j.fightreport.endsWith(QStringLiteral("Round 12:\r\nFirst40 LAST40 W PTS 12 First45 LAST45\r\n")));
    EXPECT_EQ(field(40, "booked"), 0);
}

TEST_F(FightnightBookkeeping, AFailureBetweenTheTwoRecordsLeavesNothingOfTheBout)
{
    // The blue record cannot take one more fight: the red one is saved first.
    crafted::edit(1, 30, {{"fights", 32767}});
    bout(12, 30).resultcode = QStringLiteral(" W PTS ");
    // The failing save makes run return false and show one dialog naming bluewins. Red's rank,
    // booking and fight count are then back at their crafted values, so the red save has been
    // undone too.
    EXPECT_FALSE(EventScope(QStringLiteral("test.book")).run([] { ModFightNight::bluewins(); }));
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("frmFights.bluewins("))) << dlg->shown[0].text.toStdString();
    EXPECT_EQ(field(12, "rank"), 12);
    EXPECT_EQ(field(12, "booked"), 1);
    EXPECT_EQ(field(12, "fights"), 25);
    EXPECT_EQ(field(30, "booked"), 1);
    expectPermutations();
}

// With the blue boxer unbooked the slot has only red. Red keeps his booking and his fight count of
// 23, and no report line is written.
TEST_F(FightnightBookkeeping, ASlotWithOneBoxerBooksNothing)
{
    BoutState& b = bout(10, 14);
    crafted::edit(1, 14, {{"booked", 0}});
    b.resultcode = QStringLiteral(" W PTS ");
    EventScope(QStringLiteral("test.book")).run([] { ModFightNight::redwins(); });
    EXPECT_EQ(field(10, "booked"), 1);
    EXPECT_EQ(field(10, "fights"), 23);
    EXPECT_TRUE(b.fightreport.isEmpty());
}

}  // namespace
}  // namespace fightnight
