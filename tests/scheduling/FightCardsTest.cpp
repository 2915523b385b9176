/*
 * Checks how ModFightbill books computer bouts on the crafted world: a CardDrawer drawing several
 * weeks, fightsetup called once per week, fightsetup's class filters and opponent rank, and the
 * player's own bout. Each test edits crafted rows, runs the draw, then reads the rows back. card
 * groups a class's rows booked for one week by their fightno slot, bookedCount counts booked rows
 * of any week, and expectComputerCard checks a full computer card against the slot rank bands. A
 * test that needs a second fresh start closes the game database, deletes its files and builds the
 * crafted world again.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "frame/GameState.h"
#include "platform/Rnd.h"
#include "scheduling/ModFightbill.h"

#include <set>

namespace {

using crafted::Fields;

class SchedulingFightCards : public GameFixture {
protected:
    // The base fixture is set up before the crafted world is built, so every test begins from that
    // same build.
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
    }

    // The rows of a class booked for a week, by slot.
    static std::map<int, std::vector<Fields>> card(int weight, int week)
    {
        // Slots come out of the map in ascending order, and a week with no bookings gives an empty
        // map. A slot booked by more than two rows keeps all of them, so the size checks can see
        // the extra rows.
        std::map<int, std::vector<Fields>> bySlot;
        for (const Fields& r : crafted::rows(weight))
            if (r.at(QStringLiteral("booked")).toInt() == week)
                bySlot[r.at(QStringLiteral("fightno")).toInt()].push_back(r);
        return bySlot;
    }

    static int bookedCount(int weight)
    {
        int n = 0;
        // Any nonzero booked week counts, so rows booked for other weeks are included, such as the
        // week-9 rows of the first test.
        for (const Fields& r : crafted::rows(weight)) n += r.at(QStringLiteral("booked")).toInt() != 0;
        return n;
    }

    // A drawn card: two boxers per slot from the slot's rank bands by the week's
    // ranking, eight different ranks, and nobody who was not free before.
    static void expectComputerCard(int weight, int week, bool useUBC, const std::set<QString>& notFree)
    {
        // Names the class and week in any failure, because the helper runs for every class and
        // week.
        SCOPED_TRACE(QStringLiteral("class %1 week %2").arg(weight).arg(week).toStdString());
        // The ranking the bands are checked against is the UBC rank in UBC weeks and the gbfrank
        // field otherwise.
        const QString field = useUBC ? QStringLiteral("rank") : QStringLiteral("gbfrank");
        // Indexed by slot, with index 0 unused. The better rank of a slot's pair must lie in 1-24
        // for slot 1, 26-49 for slot 2, 50-74 for slot 3 and 76-99 for slot 4.
        static const int firstLow[5] = {0, 1, 26, 50, 76}, firstHigh[5] = {0, 24, 49, 74, 99};
        const auto bySlot = card(weight, week);
        ASSERT_EQ(bySlot.size(), 4u);
        std::set<int> ranks;
        for (const auto& [slot, boxers] : bySlot) {
            ASSERT_GE(slot, 1);
            ASSERT_LE(slot, 4);
            ASSERT_EQ(boxers.size(), 2u);
            // a is the better (lower) rank of the pair and b the worse. For ranks 30 and 27 in
            // slot 2, a = 27 lies in 26-49, and the gap b - a = 3 lies in 2-9.
            const int a = std::min(boxers[0].at(field).toInt(), boxers[1].at(field).toInt());
            const int b = std::max(boxers[0].at(field).toInt(), boxers[1].at(field).toInt());
            EXPECT_GE(a, firstLow[slot]);
            EXPECT_LE(a, firstHigh[slot]);
            EXPECT_GE(b - a, 2);
            EXPECT_LE(b - a, 9);
            EXPECT_LE(b, 100);
            // Both ranks go into one set, so the count of eight below fails if a boxer appears in
            // two slots or two drawn boxers share a rank.
            ranks.insert({a, b});
            for (const Fields& f : boxers) {
                // Every class-3 boxer starts at lastaction 12, so this check shows that the draw
                // resets the field on each boxer it books.
                EXPECT_EQ(f.at(QStringLiteral("lastaction")).toInt(), 0);
                EXPECT_FALSE(notFree.count(f.at(QStringLiteral("name")).toString()))
                    << f.at(QStringLiteral("name")).toString().toStdString();
            }
        }
        EXPECT_EQ(ranks.size(), 8u);
    }
};

TEST_F(SchedulingFightCards, CardsOfSeveralWeeksKeepTheSlotRulesAndSkipWhoIsNotFree)
{
    // Out of contract, in the player's stable, or booked for a later week: never drawn.
    std::set<QString> notFree;
    // In classes 1 and 8, every third boxer from 10 to 97 is taken out, 30 in all. The 15 odd
    // numbers lose their contract, and the 15 even ones are booked into slot 2 of week 9.
    for (int weight : {1, 8}) {
        for (int n = 10; n <= 99; n += 3) {
            const Fields f = n % 2 ? Fields{{QStringLiteral("contractfights"), 0}}
                                   : Fields{{QStringLiteral("booked"), 9}, {QStringLiteral("fightno"), 2}};
            crafted::edit(weight, n, f);
            notFree.insert(QStringLiteral("LAST%1 First%1").arg(n));
        }
        // Boxer 5 becomes the player's, with a nonzero lastaction, and must stay off every
        // computer card.
        crafted::edit(weight, 5, {{QStringLiteral("player"), true}, {QStringLiteral("lastaction"), 7}});
        notFree.insert(QStringLiteral("LAST5 First5"));
    }
    // Class 3 gets no exclusions, only a nonzero lastaction on all 100 boxers.
    for (int n = 1; n <= 100; ++n) crafted::edit(3, n, {{QStringLiteral("lastaction"), 12}});

    {
        // The drawer lives in its own block, so it is destroyed before any row is read.
        ModFightbill::CardDrawer cards;
        // Odd weeks draw under the UBC and even weeks under the DOD, which matches week % 2 == 1
        // in the checks below.
        for (const ModFightbill::Week w : {ModFightbill::Week{1, true}, {2, false}, {3, true}, {4, false}, {5, true}})
            cards.draw(w);
    }
    for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
        const bool restricted = weight == 1 || weight == 8;
        for (int week = 1; week <= 5; ++week)
            expectComputerCard(weight, week, week % 2 == 1, restricted ? notFree : std::set<QString>{});
        // Five weeks of four two-boxer bouts give 40 booked rows per class. Classes 1 and 8 also
        // hold their 15 week-9 rows.
        EXPECT_EQ(bookedCount(weight), 40 + (restricted ? 15 : 0));
    }
    // The boxers of a later week's bouts keep them.
    EXPECT_EQ(card(1, 9).at(2).size(), 15u);
}

TEST_F(SchedulingFightCards, SeveralWeeksAtOnceDrawWhatOneCallPerWeekDraws)
{
    // Collects every row's (booked, fightno) pair in class and row order, so equal vectors mean
    // the same boxers in the same weeks and slots.
    auto bookings = [] {
        std::vector<std::pair<int, int>> all;
        for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight)
            for (const Fields& r : crafted::rows(weight))
                all.emplace_back(r.at(QStringLiteral("booked")).toInt(), r.at(QStringLiteral("fightno")).toInt());
        return all;
    };
    // The same boxer is out of contract in both runs, so both draws start from identical rows.
    crafted::edit(4, 30, {{QStringLiteral("contractfights"), 0}});
    // The same seed before each run lets the two draws be compared bout for bout.
    SetTestSeed(77);
    {
        ModFightbill::CardDrawer cards;
        for (const ModFightbill::Week w : {ModFightbill::Week{1, true}, {2, false}, {3, true}}) cards.draw(w);
    }
    const auto together = bookings();

    // Dropping the connection and deleting the database files lets crafted::build start the second
    // run from scratch.
    dao::closeConnection(path(kGameFile));
    dao::removeDatabaseFiles(path(kGameFile));
    crafted::build();
    crafted::edit(4, 30, {{QStringLiteral("contractfights"), 0}});
    SetTestSeed(77);
    // With zero for skipweight, onlyweight and opprank, three calls must book exactly what the
    // drawer booked for the same three weeks.
    ModFightbill::fightsetup(1, true, 0, 0, 0);
    ModFightbill::fightsetup(2, false, 0, 0, 0);
    ModFightbill::fightsetup(3, true, 0, 0, 0);
    EXPECT_EQ(bookings(), together);
}

TEST_F(SchedulingFightCards, TheCallsPathsAndThePlayersBout)
{
    // One path gives the arguments passed to fightsetup, how class 6 is prepared, and what the
    // rows must show afterwards.
    struct Path {
        const char* what;
        int week;
        bool useUBC;
        int skipweight, onlyweight, opprank;
        int playerRank;   // the UBC rank of the player's boxer of class 6 (0 = none); his DOD rank is 101 - n
        bool cardBefore;  // class 6 already has a card for the week
        bool written;
        int playerSlot;
        std::vector<int> handled;  // the classes that get a card
    };
    std::vector<int> allButFifteen;
    for (int c = 1; c <= 14; ++c) allButFifteen.push_back(c);
    // A player ranked 24 or 25 gets slot 1, 26 gets slot 2, 101 gets slot 4, and 102 gets no bout.
    // Under the DOD, row 26 holds DOD rank 75, which gives slot 3. skipweight 6 with onlyweight 6
    // still handles class 6. A card already booked in week 4 leaves class 6 untouched, and the
    // call returns false.
    const std::vector<Path> paths = {
        {"the week already has a card", 4, true, 6, 6, 30, 24, true, false, 0, {}},
        {"player ranked 24 against 30", 4, true, 6, 6, 30, 24, false, true, 1, {6}},
        {"player ranked 25 in slot 1", 4, true, 0, 6, 27, 25, false, true, 1, {6}},
        {"player ranked 26 in slot 2", 4, true, 0, 6, 20, 26, false, true, 2, {6}},
        {"DOD: player ranked 26 by the UBC is 75th by the DOD", 2, false, 0, 6, 80, 26, false, true, 3, {6}},
        {"player ranked 101 in slot 4", 4, true, 0, 6, 95, 101, false, true, 4, {6}},
        {"player ranked 102: no bout of his", 4, true, 0, 6, 95, 102, false, false, 0, {6}},
        {"no player's boxer in the class", 4, true, 0, 6, 95, 0, false, false, 0, {6}},
        {"skipweight 15, every other class", 3, true, 15, 0, 0, 0, false, false, 0, allButFifteen},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        dao::closeConnection(path(kGameFile));
        dao::removeDatabaseFiles(path(kGameFile));
        crafted::build();
        if (p.playerRank) {
            // A rank above 100 is given to row 60. The lastaction of 9 shows below whether the
            // booking touched the row.
            crafted::edit(6, p.playerRank > 100 ? 60 : p.playerRank,
                          {{QStringLiteral("player"), true},
                           {QStringLiteral("rank"), p.playerRank},
                           {QStringLiteral("lastaction"), 9}});
        }
        if (p.opprank)
            crafted::edit(6, p.useUBC ? p.opprank : 101 - p.opprank,
                          {{QStringLiteral("ubcfightoffer"), true}, {QStringLiteral("lastaction"), 9}});
        // Row 90 booked into slot 4 of the week counts as a card already drawn for class 6.
        if (p.cardBefore) crafted::edit(6, 90, {{QStringLiteral("booked"), p.week}, {QStringLiteral("fightno"), 4}});

        // The result says whether the player's bout was written. The last path draws cards for 14
        // classes and still expects false.
        EXPECT_EQ(ModFightbill::fightsetup(p.week, p.useUBC, p.skipweight, p.onlyweight, p.opprank), p.written);

        for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
            const bool handled = std::find(p.handled.begin(), p.handled.end(), weight) != p.handled.end();
            const auto bySlot = card(weight, p.week);
            if (!handled) {
                // A class that is not handled keeps no booking at all, apart from row 90 when it
                // was booked before the call.
                EXPECT_EQ(bookedCount(weight), weight == 6 && p.cardBefore ? 1 : 0) << weight;
                continue;
            }
            int booked = 0;
            for (const auto& [slot, boxers] : bySlot) {
                EXPECT_EQ(boxers.size(), 2u) << slot;
                booked += static_cast<int>(boxers.size());
            }
            EXPECT_EQ(booked, 8) << weight;
            // All eight booked rows of a handled class belong to this week's card, including the
            // player's bout.
            EXPECT_EQ(bookedCount(weight), 8) << weight;
        }
        if (!p.playerRank) continue;
        const QString field = p.useUBC ? QStringLiteral("rank") : QStringLiteral("gbfrank");
        for (const Fields& r : crafted::rows(6)) {
            if (r.at(QStringLiteral("player")).toBool()) {
                EXPECT_EQ(r.at(QStringLiteral("booked")).toInt(), p.written ? p.week : 0);
                EXPECT_EQ(r.at(QStringLiteral("fightno")).toInt(), p.playerSlot);
                EXPECT_EQ(r.at(QStringLiteral("lastaction")).toInt(), p.written ? 0 : 9);
            }
            // The opponent's offer ends with his bout against the player; a computer bout keeps it.
            if (r.at(field).toInt() == p.opprank && !r.at(QStringLiteral("player")).toBool()) {
                EXPECT_EQ(r.at(QStringLiteral("ubcfightoffer")).toBool(), !p.written);
                if (!p.written) continue;
                EXPECT_EQ(r.at(QStringLiteral("booked")).toInt(), p.week);
                EXPECT_EQ(r.at(QStringLiteral("fightno")).toInt(), p.playerSlot);
                EXPECT_EQ(r.at(QStringLiteral("lastaction")).toInt(), 0);
            }
        }
    }
}

TEST_F(SchedulingFightCards, ADrawThatCannotSucceedStopsAtItsBoundAndFillsFromTheFreeBoxers)
{
    struct Case {
        const char* what;
        std::set<int> free;  // the UBC ranks of class 9 under contract; everybody else is not
        int bookedSlots;
    };
    // Only ranks 1-75 stay under contract, so slot 4's band of 76-99 has no free boxer, yet four
    // bouts are still expected.
    std::set<int> noWarmUp;  // nobody ranked 76-100 is under contract
    for (int n = 1; n <= 75; ++n) noWarmUp.insert(n);
    // In the second case, only 20 lies in slot 1's band, and its partners within 2-9 ranks are 27
    // and 29. Slot 2 needs 27 with 29, so both bands cannot be filled with different boxers. The
    // draw must then pair whoever is free: four bouts from nine boxers, three from seven, none
    // from one.
    const std::vector<Case> cases = {
        {"the warm-up bracket is empty", noWarmUp, 4},
        {"bySlot 1 and 2 always share a boxer", {20, 27, 29, 50, 52, 76, 78, 90, 92}, 4},
        {"seven free boxers make three bouts", {20, 27, 29, 50, 52, 76, 78}, 3},
        {"one free boxer makes none", {40}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dao::closeConnection(path(kGameFile));
        dao::removeDatabaseFiles(path(kGameFile));
        crafted::build();
        // Every class-9 boxer whose rank is not in the case's free set loses his contract.
        for (int n = 1; n <= 100; ++n)
            if (!c.free.count(n)) crafted::edit(9, n, {{QStringLiteral("contractfights"), 0}});

        // No player's bout is asked for, so the result is false even when bouts are booked.
        EXPECT_FALSE(ModFightbill::fightsetup(2, true, 0, 9, 0));

        const auto bySlot = card(9, 2);
        std::set<int> ranks;
        int bouts = 0;
        for (const auto& [slot, boxers] : bySlot) {
            ASSERT_EQ(boxers.size(), 2u) << slot;
            ++bouts;
            for (const Fields& f : boxers) {
                ranks.insert(f.at(QStringLiteral("rank")).toInt());
                EXPECT_TRUE(c.free.count(f.at(QStringLiteral("rank")).toInt()));
            }
        }
        EXPECT_EQ(bouts, c.bookedSlots);
        // Distinct ranks equal to twice the bouts show that no free boxer is used twice.
        EXPECT_EQ(ranks.size(), 2u * c.bookedSlots);
        EXPECT_EQ(bookedCount(9), 2 * c.bookedSlots);
    }
}

}  // namespace
