/*
 * Drives single bouts of the fight simulation through BoutFixture and checks the rules autofight
 * keeps: how the rating gap picks the kind of result, how judges' cards are split and which lines
 * end a report. A bout is staged with bout(...) and then shaped by writing ratings straight into
 * the shared BoutState before simulate runs one quick fight with the message timer on. Further
 * tests check the line each highlights key appends, how writedata stores a night's reports in a
 * class's magazine field, the winner's move in the other federation's ranking, and which fields
 * reset clears between bouts.
 */
#include "BoutFixture.h"

#include "platform/Rnd.h"

#include <set>

namespace fightnight {
namespace {

using ModFightNight::state;

class FightnightSimulation : public BoutFixture {
protected:
    // A bout between two boxers ranked 1 (no random part in their ratings)
    // whose rating difference is `d`; nobody is booked, so only the
    // simulation's own lines reach the report.
    void unbookedBout(int slot)
    {
        bout(1, 2, 1, slot);
        crafted::edit(1, 1, {{"booked", 0}});
        crafted::edit(1, 2, {{"booked", 0}});
    }
    static void rate(int d)
    {
        BoutState& b = state();
        b.rank1 = b.rank2 = 1;
        int* red[] = {&b.power1, &b.defence1, &b.speed1, &b.accuracy1, &b.resistance1};
        int* blue[] = {&b.power2, &b.defence2, &b.speed2, &b.accuracy2, &b.resistance2};
        for (int i = 0; i < 5; ++i) *red[i] = *blue[i] = 50;
        // Spread |d| over the winner's attributes and take it from the loser's.
        int rest = d;
        // The first loop raises the winner's attributes by up to 50 each and the second lowers the
        // loser's: d = 120 sets power1 and defence1 to 100 and speed1 to 70, and d = 300 fills all
        // five of red's to 100 and takes the last 50 from power2, so the difference equals d up to
        // 500.
        for (int i = 0; i < 5 && rest != 0; ++i) {
            const int step = std::clamp(rest, -50, 50);
            *(d > 0 ? red[i] : blue[i]) += d > 0 ? step : -step;
            rest -= step;
        }
        for (int i = 0; i < 5 && rest != 0; ++i) {
            const int step = std::clamp(rest, -50, 50);
            *(d > 0 ? blue[i] : red[i]) -= d > 0 ? step : -step;
            rest -= step;
        }
    }
    // One quick simulation of the bout as set up, with the message timer on
    // (as after Skip), so that nothing is stored and no next bout set up.
    static void simulate()
    {
        BoutState& b = state();
        b.currentround = 1;
        b.fightreport.clear();
        // A code set before the bout means a simulation that writes no result cannot pass with the
        // previous case's code.
        b.resultcode = QStringLiteral("unset");
        ModFightNight::settmrmsg(true);
        ModFightNight::autofight();
    }
    // Empty pieces are dropped, so the last element is the last written line.
    static QStringList lines() { return state().fightreport.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
};

TEST_F(FightnightSimulation, TheRatingGapChoosesTheBand)
{
    unbookedBout(1);
    // Bands by the size of d: 26 to 50 ends on points, 51 to 100 in a referee's stoppage, over 100
    // in a knockout; the pairs 50/51 and 100/101 pin each edge.
    const struct {
        int d;
        const char* code;  // a knockout reaches the bookkeeping empty and is booked as " W KO "
        bool redWins;
    } cases[] = {{26, " W PTS ", true}, {50, " W PTS ", true},   {-26, " W PTS ", false}, {-50, " W PTS ", false},
                 {51, " W RSF ", true}, {100, " W RSF ", true},  {-51, " W RSF ", false}, {-100, " W RSF ", false},
                 {101, " W KO ", true}, {-101, " W KO ", false}, {300, " W KO ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        rate(c.d);
        simulate();
        EXPECT_EQ(state().resultcode, QString::fromLatin1(c.code));
        const QStringList l = lines();
        ASSERT_FALSE(l.isEmpty());
        if (QString::fromLatin1(c.code) == QLatin1String(" W PTS ")) {
            // The cards are the last line, red's total first, all three to the winner.
            EXPECT_EQ(state().currentround, 12);
            // Judge one's card is written red first, so a blue win puts the loser's total before
            // the winner's.
            const int win = state().autowinpoints1, lose = state().autolosepoints1;
            EXPECT_EQ(l.last().left(l.last().indexOf(QLatin1Char(')')) + 1),
                      c.redWins ? QStringLiteral("(%1/%2)").arg(win).arg(lose)
                                : QStringLiteral("(%1/%2)").arg(lose).arg(win));
        } else {
            // The finishing blow is the last line, the winner's name first.
            EXPECT_TRUE(l.last().startsWith(c.redWins ? full(1) : full(2))) << l.last().toStdString();
            // Before the finishing blow comes the line naming its round.
            EXPECT_TRUE(l[l.size() - 2].startsWith(QStringLiteral("Round ")));
        }
    }
    // Inside 25 either way the close table decides: knockouts, points, cuts
    // and draws, never a referee's stoppage.
    for (int d : {25, 0, -25}) {
        // The close table is random, so forty runs per gap are gathered and only the set of codes
        // is checked.
        std::set<QString> codes;
        for (int i = 0; i < 40; ++i) {
            rate(d);
            simulate();
            codes.insert(state().resultcode);
        }
        EXPECT_FALSE(codes.count(QStringLiteral(" W RSF "))) << d;
        EXPECT_TRUE(codes.count(QStringLiteral(" W CUT ")) || codes.count(QStringLiteral(" DRAW "))) << d;
        for (const QString& code : codes)
            EXPECT_TRUE(code == QLatin1String(" W KO ") || code == QLatin1String(" W PTS ") ||
                        code == QLatin1String(" W CUT ") || code == QLatin1String(" DRAW "))
                << code.toStdString();
    }
}

TEST_F(FightnightSimulation, EveryJudgesCardGoesToTheWinnerWithinTheRounds)
{
    for (int slot = 1; slot <= 4; ++slot) {
        restart();
        unbookedBout(slot);
        // currentround holds scheduledroundsof(slot) - 1 when a points bout ends.
        const int rounds = ModFightNight::scheduledroundsof(slot) - 1;
        std::set<int> given;
        for (int i = 0; i < 30; ++i) {
            rate(40);
            simulate();
            ASSERT_EQ(state().currentround, rounds);
            const BoutState& b = state();
            for (auto [win, lose] :
                 {std::pair{b.autowinpoints1, b.autolosepoints1}, std::pair{b.autowinpoints2, b.autolosepoints2},
                  std::pair{b.autowinpoints3, b.autolosepoints3}}) {
                // Every round is scored 10-9, so a card's totals add to 19 per round and the
                // winner's total is 9 per round plus one per round he took: over 12 rounds,
                // 116-112 gives w = 116 - 108 = 8.
                EXPECT_EQ(win + lose, 19 * rounds);
                const int w = win - 9 * rounds;  // rounds given to the winner
                // The winner takes a majority of rounds but never all of them: for 12 rounds, 7 to
                // 11.
                EXPECT_TRUE(w >= rounds / 2 + 1 && w <= rounds - 1) << rounds << ": " << win << "-" << lose;
                given.insert(w);
            }
        }
        // Every allowed count turns up over 90 cards; for 12 rounds that is 12 / 2 - 1 = 5 values.
        EXPECT_EQ(static_cast<int>(given.size()), rounds / 2 - 1) << rounds;
    }
}

TEST_F(FightnightSimulation, TheReportLinesFollowTheOutcome)
{
    // A knockout: the finishing blow, then the result entry.
    BoutState& b = bout(10, 14);
    // Red at 100 in every rating against row 14 is expected to end in a knockout.
    b.power1 = 100;
    b.defence1 = b.speed1 = b.accuracy1 = b.resistance1 = 100;
    simulate();
    QStringList l = lines();
    ASSERT_GE(l.size(), 4);
    // The last three lines are the winner's finishing blow, the round line, then the result entry
    // with the round the bout ended in.
    EXPECT_TRUE(l[l.size() - 3].startsWith(full(10))) << state().fightreport.toStdString();
    EXPECT_TRUE(l[l.size() - 2].startsWith(QStringLiteral("Round ")));
    EXPECT_EQ(l.last(), full(10) + QStringLiteral(" W KO ") + QString::number(state().currentround) + QLatin1Char(' ') +
                            full(14));
    // With the message timer on the report is not stored.
    {
        // Heavyweight1 still holds one space, so this simulation stored nothing.
        auto db = modDatabase::OpenDatabase(kGameFile);
        EXPECT_EQ(db->OpenRecordset(QStringLiteral("BoxMag"), 2)->get(QStringLiteral("Heavyweight1")).toString(),
                  QStringLiteral(" "));
    }

    // On points: the result entry, then the cards.
    restart();
    BoutState& p = bout(10, 14);
    p.power2 = 76;  // blue rates 27 to 49 above red
    p.power1 = 40;
    simulate();
    l = lines();
    ASSERT_GE(l.size(), 3);
    // Blue wins on points, so the result line names blue first while the cards still give red's
    // total first, loser before winner.
    EXPECT_EQ(l[l.size() - 2], full(14) + QStringLiteral(" W PTS 12 ") + full(10));
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("(%1/%2)").arg(p.autolosepoints1).arg(p.autowinpoints1)));
}

TEST_F(FightnightSimulation, EveryReportKeyWritesItsLine)
{
    BoutState& b = bout(3, 9);
    b.currentround = 10;
    b.resultcode = QStringLiteral(" W CUT ");
    // Three judges' totals feed the card keys and the per-judge points feed realpoints; resultcode
    // and currentround build the result lines.
    b.autowinpoints1 = 115, b.autolosepoints1 = 113, b.autowinpoints2 = 116, b.autolosepoints2 = 112;
    b.autowinpoints3 = 119, b.autolosepoints3 = 109;
    b.judgeonepoints1 = 48, b.judgeonepoints2 = 47, b.judgetwopoints1 = 46, b.judgetwopoints2 = 49;
    b.judgethreepoints1 = 47, b.judgethreepoints2 = 47;
    // Every in-bout line is prefixed with the current round, here 10.
    const QString r = QStringLiteral("Round 10:\r\n");
    const struct {
        const char* key;
        QString line;
    } cases[] = {
        {"highheader", QStringLiteral("06/01/2007 UBC\r\nG Vs R\r\n (12 Rounds) Heavyweight\r\n")},
        {"combohead1", r + QStringLiteral("G lands a quick combo to the head of R\r\n")},
        {"combohead2", r + QStringLiteral("G lands a great combo to the head of R\r\n")},
        {"combobody1", r + QStringLiteral("G lands a hard combo to R's body\r\n")},
        {"combobody2", r + QStringLiteral("G lands a crunching combo to R's body\r\n")},
        {"cut1", r + QStringLiteral("G cuts R\r\n")},
        {"cut2", r + QStringLiteral("G cuts R badly\r\n")},
        {"hurt1", r + QStringLiteral("G stuns R with a combination\r\n")},
        {"hurt2", r + QStringLiteral("G rocks R\r\n")},
        {"playerkd1", r + QStringLiteral("G straight punch floors R\r\n")},
        {"playerkd2", r + QStringLiteral("G powerful hook flattens R\r\n")},
        {"headko1", r + QStringLiteral("G solid punch to the head flattens R\r\n")},
        {"headko2", r + QStringLiteral("G strong hit to the head flattens R\r\n")},
        {"bodyko1", r + QStringLiteral("G hard blow to the body floors R\r\n")},
        {"bodyko2", r + QStringLiteral("G crunching dig to the body floors R\r\n")},
        {"redwins", r + QStringLiteral("G W CUT 10 R\r\n")},
        {"bluewins", r + QStringLiteral("G W CUT 10 R\r\n")},
        {"nowins", r + QStringLiteral("G W CUT 10 R\r\n")},
        {"redwinpoints", QStringLiteral("(115/113)(116/112)(119/109)\r\n")},
        {"bluewinpoints", QStringLiteral("(113/115)(112/116)(109/119)\r\n")},
        {"realpoints", QStringLiteral("(48/47)(46/49)(47/47)\r\n")},
        {"Cut1", QString()},
        {"HIGHHEADER", QString()},
        {"writeData", QString()},
    };
    // The three win keys write the same line, built from the given names, resultcode and round;
    // keys are case-sensitive, so Cut1, HIGHHEADER and writeData append nothing.
    for (const auto& c : cases) {
        // Each key starts from the same report, so only its own line is compared.
        b.fightreport = QStringLiteral("before\r\n");
        ModFightNight::highlights(QString::fromLatin1(c.key), QStringLiteral("G"), QStringLiteral("R"));
        EXPECT_EQ(b.fightreport, QStringLiteral("before\r\n") + c.line) << c.key;
    }
}

TEST_F(FightnightSimulation, EachBoutStoresItsReportInTheClassFieldMainEventFirst)
{
    BoutState& b = state();
    // Class 3 in week 2 writes the field LightHeavyweight2.
    gs().currentweight = 3;
    b.weekcount = 2;
    b.org = QStringLiteral("DOD");
    b.weight1 = QStringLiteral("Light Heavyweight");
    auto field = [] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset)
            ->get(QStringLiteral("LightHeavyweight2"))
            .toString();
    };
    const QString closing = QStringLiteral("\r\n--------------------\r\n\r\n");
    // Two nights in the same week of the cycle: the later one replaces the
    // earlier's reports bout by bout, and the class reads main event first.
    for (const QDate night : {QDate(2007, 1, 13), QDate(2007, 2, 10)}) {
        // Indexed by slot with 0 unused; unstored slots stay empty, so after slots 4 and 3 the
        // field must equal stored[3] + stored[4], main event first.
        QString stored[5];
        for (int slot = 4; slot >= 1; --slot) {
            SCOPED_TRACE(slot);
            b.datecount = night;
            b.fightslot = slot;
            b.scheduledrounds = ModFightNight::scheduledroundsof(slot);
            b.fightreport.clear();
            ModFightNight::highlights(QStringLiteral("highheader"), full(1), full(2));
            b.fightreport +=
                QStringLiteral("Round 1:\r\n") + night.toString() + QString::number(slot) + QStringLiteral("\r\n");
            stored[slot] = b.fightreport + closing;
            ASSERT_TRUE(EventScope(QStringLiteral("test.store")).run([] {
                ModFightNight::highlights(QStringLiteral("writedata"), QString(), QString());
            }));
            QString expected;
            for (int s = 1; s <= 4; ++s) expected += stored[s];
            // stored is fresh each night, so the second night's first store, for slot 4, must
            // leave only that report: the earlier night's reports are all dropped at once.
            EXPECT_EQ(field(), expected);
        }
    }
}

TEST_F(FightnightSimulation, TheWinnerClimbsInTheOtherFederationByHalfTheGap)
{
    const struct {
        const char* what;
        int red, blue;
        bool blueWins;
        int swap;                                // a row whose DOD rank the winner takes beforehand (0 = none)
        int zero;                                // a row whose DOD rank is cleared beforehand (0 = none)
        bool namesake;                           // a row stored before the winner holds his name too
        std::vector<std::pair<int, int>> moved;  // row, DOD rank afterwards
    } cases[] = {
        {"gap 1", 10, 11, false, 0, 0, false, {}},
        {"gap 2", 10, 12, true, 0, 0, false, {}},
        {"gap 3, blue wins", 10, 13, true, 0, 0, false, {{13, 86}, {15, 88}}},
        {"gap 6, red wins", 10, 16, false, 0, 0, false, {{10, 88}, {13, 91}}},
        {"gap 10", 10, 20, false, 0, 0, false, {{10, 86}, {15, 91}}},
        {"rank 3 cannot reach 1", 10, 13, false, 98, 0, false, {{10, 3}, {98, 91}}},
        {"rank 4 moves to 2", 10, 13, false, 97, 0, false, {{10, 2}, {97, 91}, {99, 4}}},
        {"the other champion stays", 10, 16, false, 100, 0, false, {{10, 1}, {100, 91}}},
        {"nobody at the new rank", 10, 16, false, 0, 13, false, {{13, 0}}},
        {"a namesake stored before him stays", 10, 16, false, 0, 0, true, {{10, 88}, {13, 91}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The swap writes 101 minus the other row, so DOD ranks start at 101 minus the row; the
        // expected lists read as trades, e.g. gap 6 moves row 10 from 91 to 88 and row 13 from 88
        // to 91.
        if (c.swap) {
            crafted::edit(1, c.red, {{"gbfrank", 101 - c.swap}});
            crafted::edit(1, c.swap, {{"gbfrank", 101 - c.red}});
        }
        if (c.zero) crafted::edit(1, c.zero, {{"gbfrank", 0}});
        if (c.namesake) crafted::edit(1, 5, {{"name", text(c.red, "name")}});
        BoutState& b = bout(c.red, c.blue);
        // The winner is named through winnerrow before otherorgrank runs.
        b.winnerrow = c.blueWins ? b.row2 : b.row1;
        std::vector<int> expected;
        for (const Fields& r : crafted::rows(1)) expected.push_back(r.at(QStringLiteral("gbfrank")).toInt());
        // Rows are 1-based and the vector 0-based; every row not listed must keep its DOD rank.
        for (auto [row, rank] : c.moved) expected[row - 1] = rank;
        ASSERT_TRUE(EventScope(QStringLiteral("test.move")).run([] { ModFightNight::otherorgrank(); }));
        std::vector<int> after;
        for (const Fields& r : crafted::rows(1)) after.push_back(r.at(QStringLiteral("gbfrank")).toInt());
        EXPECT_EQ(after, expected);
    }
}

TEST_F(FightnightSimulation, TheResetClearsTheBoutButKeepsTheNight)
{
    // reset must clear the current bout's fields, putting currentround back to 1 and roundclock to
    // 300, yet keep the result code and the night's income.
    BoutState& b = state();
    b.cutlevel1 = 4;
    b.countnumber = 7;
    b.down2 = true;
    b.currentround = 9;
    b.roundclock = 12;
    b.fightreport = QStringLiteral("old");
    b.titletext = QStringLiteral("title");
    b.resultcode = QStringLiteral(" W KO ");
    b.nightincome = 500;
    b.playercontrol1 = true;
    b.stratpower2 = 70;
    ModFightNight::reset();
    EXPECT_EQ(b.cutlevel1, 0);
    EXPECT_EQ(b.countnumber, 0);
    EXPECT_FALSE(b.down2);
    EXPECT_EQ(b.currentround, 1);
    EXPECT_EQ(b.roundclock, 300);
    EXPECT_TRUE(b.fightreport.isEmpty());
    EXPECT_TRUE(b.titletext.isEmpty());
    EXPECT_FALSE(b.playercontrol1);
    EXPECT_EQ(b.stratpower2, 0);
    EXPECT_EQ(b.resultcode, QStringLiteral(" W KO "));
    EXPECT_EQ(b.nightincome, 500);
}

}  // namespace
}  // namespace fightnight
