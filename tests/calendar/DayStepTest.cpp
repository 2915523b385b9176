/*
 * Exercises the career calendar's day step through its test fixture: a whole year of automatic
 * advance, then single steps set up on chosen dates. Each test compares the fixture's ran list of
 * rule names, its dlg->shown dialogs and database snapshots taken before and after the step. The
 * failing name makes one rule throw, and the dayrules() members can be replaced to inject
 * behaviour. A step is expected either to complete with every rule in order or to leave the
 * snapshot unchanged. It must also stop automatic advance whenever it holds or fails.
 */
#include "support/CalendarFixture.h"

#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/modErrorLog.h"
#include "platform/EventScope.h"
#include "platform/VbText.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The four rules every completed step is expected to run, in this order, after any rules that
// belong to that day. Expectations are therefore written as e.rules + kDaily.
const QStringList kDaily = {QStringLiteral("contracts"), QStringLiteral("dayupdate"), QStringLiteral("randomevent"),
                            QStringLiteral("trainingupdate")};

// A whole year from a new career, in automatic advance.
class CalendarYear : public CalendarFixture {};

// Runs 365 steps from 1 January 2007, which is not a leap year, so the last step lands on 1
// January 2008. At each listed checkpoint it checks the label, the weekcount and the exact rule
// order.
TEST_F(CalendarYear, EveryDayRunsItsRulesAndTheCycleFollowsTheWeeks)
{
    // Starting a new career puts the calendar on 1 January 2007, the start date the loop counts
    // from.
    startGame();
    // A boxer old enough to retire at the turn of the year.
    crafted::edit(1, 40, {{QStringLiteral("age"), 45}, {QStringLiteral("booked"), 0}, {QStringLiteral("fightno"), 0}});

    // One checkpoint: the date the step reaches, the calendar label expected on that date, the
    // weekcount after the step, and the rules that run before the daily four.
    struct Day {
        QDate date;
        const char* label;
        int weekcount;
        QStringList rules;  // before the daily four
    };
    // Must stay in date order, because next only moves forward when the step reaches the
    // checkpoint's date.
    const std::vector<Day> expected = {
        {QDate(2007, 1, 2), "Tuesday \n02/01/2007", 1, {}},
        {QDate(2007, 1, 5), "Friday \n05/01/2007", 1, {}},
        {QDate(2007, 1, 6), "Saturday \n06/01/2007", 1, {QStringLiteral("fightnight(1)")}},
        {QDate(2007, 1, 8), "Monday \n08/01/2007", 2, {QStringLiteral("weekupdate")}},
        {QDate(2007, 2, 1), "Thursday \n01/02/2007", 1, {QStringLiteral("monthupdate(1)")}},
        {QDate(2007, 3, 1), "Thursday \n01/03/2007", 1, {QStringLiteral("monthupdate(2)")}},
        {QDate(2007, 12, 30), "Sunday \n30/12/2007", 4, {}},
        {QDate(2007, 12, 31), "Monday \n31/12/2007", 1, {QStringLiteral("weekupdate")}},
        {QDate(2008, 1, 1),
         "Tuesday \n01/01/2008",
         1,
         {QStringLiteral("monthupdate(0)"), QStringLiteral("retirements")}},
    };
    std::size_t next = 0;
    const QDate start(2007, 1, 1);
    for (int day = 1; day <= 365; ++day) {
        // Cleared on every pass so that ran holds only the rules of this one step.
        ran.clear();
        // On 31 December a plain tick is expected to leave the date unchanged and bring up the
        // awards screen. Only the ceremony moves the calendar on.
        if (today() == QDate(2007, 12, 31)) {
            // The awards hold the calendar; the ceremony, run by the timer
            // after one Next, makes the step onto the new year itself.
            office()->Timer1_Timer();
            EXPECT_EQ(today(), QDate(2007, 12, 31));
            frmAwards* awards = Screens::get<frmAwards>();
            EXPECT_TRUE(inFront<frmAwards>());
            awards->cmdNext->click();
            // Drives the ceremony's timer by hand while it is Running. If the timer stops while
            // the ceremony is still running, the assertion fails instead of the loop spinning
            // forever.
            while (awards->ceremony().state() == ModAwards::Ceremony::State::Running) {
                ASSERT_TRUE(awards->tmrMsg->isActive());
                awards->tmrMsg_Timer();
            }
        } else {
            office()->Timer1_Timer();
        }
        const QDate date = today();
        // Every step must advance exactly one day, including the step the awards ceremony makes.
        ASSERT_EQ(date, start.addDays(day));
        // weekcount is expected to be (day / 7) % 4 + 1. Day 6 (7 Jan) gives 1 and day 7 (8 Jan, a
        // Monday) gives 2. Day 363 (30 Dec) gives 51 % 4 + 1 = 4, and day 364 (31 Dec) gives 1,
        // matching the table.
        ASSERT_EQ(career("weekcount").toInt(), (day / 7) % 4 + 1) << DateText(date).toStdString();
        if (next < expected.size() && expected[next].date == date) {
            const Day& e = expected[next++];
            SCOPED_TRACE(DateText(date).toStdString());
            // The label format is the weekday name, a space, a line break, then dd/MM/yyyy.
            EXPECT_EQ(calendar()->Label1->text(), QString::fromLatin1(e.label));
            EXPECT_EQ(career("weekcount").toInt(), e.weekcount);
            EXPECT_EQ(ran, e.rules + kDaily);
            if (date == QDate(2007, 12, 30)) {
                // The day before the awards, the office board gives the warning.
                EXPECT_EQ(office()->lblAhem->text(), QStringLiteral("It's Awards Night Tomorrow! A"));
            }
            if (date == QDate(2007, 12, 31)) {
                EXPECT_TRUE(inFront<frmAwards>());
                EXPECT_EQ(Screens::get<frmAwards>()->ceremony().year(), 2007);
            }
            if (date == QDate(2008, 1, 1)) {
                EXPECT_TRUE(inFront<frmOffice>());
            }
        }
    }
    // Fails if any checkpoint date was never reached.
    EXPECT_EQ(next, expected.size());
    // No dialog may appear during the whole year.
    EXPECT_TRUE(dlg->shown.empty());
    // The retiree made way for a rookie in his place.
    bool rookie = false;
    // Looks in class 1 for a boxer aged 19 or under ranked above 90.
    for (const auto& row : crafted::rows(1))
        if (row.at(QStringLiteral("age")).toInt() <= 19 && row.at(QStringLiteral("rank")).toInt() > 90) rookie = true;
    EXPECT_TRUE(rookie);
}

// Single-step fixture: builds the crafted database without starting a game, so each test places
// the career with on() and setCareer().
class CalendarDay : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        crafted::build();
    }
    // Puts the career on a date (the step goes to the day after).
    void on(const QDate& date, int weekcount = 1)
    {
        // The default weekcount of 1 is the value the year test shows for the first week.
        setCareer({{QStringLiteral("datecount"), date}, {QStringLiteral("weekcount"), weekcount}});
    }
};

// The step is pressed twice to show that the hold repeats and does not clear the waiting offer.
TEST_F(CalendarDay, AWaitingOfferHoldsTheCalendarAndChangesNothing)
{
    // Marks a pending offer on class 7's rank-30 boxer. The step must refuse to move while it is
    // set.
    crafted::edit(7, 30, {{QStringLiteral("gbffightoffer"), true}});
    const QStringList before = snapshot();
    for (int press = 1; press <= 2; ++press) {
        startAuto();
        advanceDay();
        // The snapshot must match on both presses: no rule ran and nothing was written.
        EXPECT_EQ(snapshot(), before) << press;
        EXPECT_EQ(office()->lblAhem->text(), QStringLiteral("You have a phone call waiting! A"));
        EXPECT_TRUE(autoOff());
        EXPECT_TRUE(ran.isEmpty());
        // The held step leaves currentweight at 7, the class of the boxer holding the offer.
        EXPECT_EQ(gs().currentweight, 7);
    }
    EXPECT_TRUE(dlg->shown.empty());
}

// From a Friday, a manual step lands on Saturday and runs fightbill(1) rather than fightnight(1),
// leaving the bill screen up.
TEST_F(CalendarDay, AManualSaturdayHoldsTheCalendarUntilConfirmAndItsNightHaveRun)
{
    ModSetup::firstfightsetup();
    on(QDate(2007, 1, 5));  // a Friday
    advanceDay();
    ASSERT_EQ(today(), QDate(2007, 1, 6));
    EXPECT_TRUE(inFront<frmFightbill>());
    EXPECT_TRUE(ran.contains(QStringLiteral("fightbill(1)")));
    // Reference state; none of the step routes below may change it.
    const QStringList onSaturday = snapshot();

    // Advance Day, a tick of automatic advance and the awards' step change nothing.
    Screens::showScreen(calendar());
    ran.clear();
    advanceDay();
    startAuto();
    office()->Timer1_Timer();
    // Calls the step as the awards timer would. It is expected to return false while the bill is
    // pending.
    EventScope(QStringLiteral("frmAwards.tmrMsg_Timer")).run([] { EXPECT_FALSE(ModCalendar::updatecalendar(false)); });
    EXPECT_EQ(snapshot(), onSaturday);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(inFront<frmFightbill>());
    EXPECT_TRUE(autoOff());

    // A night still under way holds it too; once its card is fought the days go on.
    nightFightsCard = false;
    Screens::get<frmFightbill>()->cmdAdvance_Click();
    EXPECT_FALSE(Screens::isLoaded<frmFightbill>());
    // Advancing from the bill runs only the night, with argument 0, and unloads the bill screen.
    EXPECT_EQ(ran, QStringList{QStringLiteral("fightnight(0)")});
    advanceDay();
    EXPECT_EQ(today(), QDate(2007, 1, 6));
    // After unbookWeek runs in its own event, the Saturday no longer holds and the next step
    // reaches Sunday.
    EventScope(QStringLiteral("test.night")).run([] { unbookWeek(); });
    advanceDay();
    EXPECT_EQ(today(), QDate(2007, 1, 7));
    EXPECT_TRUE(dlg->shown.empty());
}

// Loads a career saved on a Saturday with a fight setup still pending. Loading brings the bill
// back to the front, and the calendar stays held.
TEST_F(CalendarDay, ASaturdayWithItsCardUnfoughtBringsTheBillBackAtTheNextStart)
{
    ModSetup::firstfightsetup();
    on(QDate(2007, 1, 6));
    // Loads the career as program start does, inside the main window's load event.
    EventScope(QStringLiteral("MDIForm1.MDIForm_Load")).run([] { ModCalendar::loadcareer(); });
    EXPECT_TRUE(inFront<frmFightbill>());
    advanceDay();
    EXPECT_EQ(today(), QDate(2007, 1, 6));

    // A night that fails rolls back and leaves the bill for its card.
    ModCalendar::dayrules().fightnight = [](bool) {
        throw GameError(5, QStringLiteral("test.night"), QStringLiteral("Night failed"));
    };
    Screens::get<frmFightbill>()->cmdAdvance_Click();
    // The failure is reported exactly once.
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(inFront<frmFightbill>());
    EXPECT_TRUE(ModCalendar::nightpending());
}

// For each rule in turn, makes that rule throw. It then checks that the whole step rolls back,
// reports once with the stage text, and leaves no bill, awards screen or pending night behind.
TEST_F(CalendarDay, AFailingStageLeavesTheDayUndoneAndNoScreenOfIt)
{
    struct Case {
        QDate from;
        bool automatic;
        const char* rule;
        int stage;  // the errorinfo text's number
    };
    // Stage texts by number; entry 0 is a placeholder so that text[c.stage] matches the stage
    // numbering.
    const QStringList text = {
        QString(),
        QStringLiteral("updatecalendar - Do offer before advancing calendar"),
        QStringLiteral("updatecalendar - Do add the day, setup kudos display"),
        QStringLiteral("updatecalendar - assistant mission"),
        QStringLiteral("updatecalendar - weekday is going to be Monday"),
        QStringLiteral("updatecalendar - weekday is going to be Friday"),
        QStringLiteral("updatecalendar - weekday is going to be Saturday"),
        QStringLiteral("updatecalendar - new month, update finances"),
        QStringLiteral("updatecalendar - awards night tomorrow, stop auto"),
        QStringLiteral("updatecalendar - last day of the year, stop auto"),
        QStringLiteral("updatecalendar - new year, do retirements and stop auto calendar"),
        QStringLiteral("updatecalendar - contracts"),
        QStringLiteral("updatecalendar - dayupdate"),
        QStringLiteral("updatecalendar - randomevent"),
        QStringLiteral("updatecalendar - trainingupdate"),
        QStringLiteral("updatecalendar - update display & show calendar"),
    };
    // Each start date is the day before the rule runs. 4 March is a Sunday (Monday weekupdate), 9
    // March is a Friday (Saturday bill or night), 30 April leads to the month update and 31
    // December to the retirements.
    const Case cases[] = {
        {QDate(2007, 3, 6), false, "missionupdate(1,0)", 3}, {QDate(2007, 3, 4), false, "weekupdate", 4},
        {QDate(2007, 3, 9), false, "fightbill(1)", 6},       {QDate(2007, 3, 9), true, "fightnight(1)", 6},
        {QDate(2007, 4, 30), false, "monthupdate(4)", 7},    {QDate(2007, 12, 31), false, "retirements", 10},
        {QDate(2007, 3, 9), false, "contracts", 11},    // a manual Saturday: its bill never shows
        {QDate(2007, 12, 30), false, "dayupdate", 12},  // 31 December: no awards screen
        {QDate(2007, 3, 6), true, "randomevent", 13},        {QDate(2007, 3, 6), false, "trainingupdate", 14},
    };
    ModSetup::firstfightsetup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Screens and dialogs are reset for each case so that the checks see only this case's
        // step.
        Screens::unloadAll();
        dlg->shown.clear();
        on(c.from);
        // (A step from 31 December follows its ceremony.)
        setCareer({{QStringLiteral("aOOCmissioncomplete"), c.from.addDays(1)}, {QStringLiteral("awardsheld"), c.from}});
        // Names the rule that will throw during this case's step.
        failing = QString::fromLatin1(c.rule);
        const QStringList before = snapshot();
        startAuto();
        if (c.automatic)
            office()->Timer1_Timer();
        else
            advanceDay();
        // The snapshot must equal the one taken before the step, whichever stage failed.
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(autoOff());
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_TRUE(dlg->shown[0].text.contains(text[c.stage])) << dlg->shown[0].text.toStdString();
        // The report also names the procedure that failed.
        EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("ModCalendar.updatecalendar(")));
        EXPECT_FALSE(shown<frmFightbill>());
        EXPECT_FALSE(shown<frmAwards>());
        EXPECT_FALSE(ModCalendar::nightpending());
    }
}

// Replaces contracts with a rule that calls the step again. The inner call must be refused and
// return false.
TEST_F(CalendarDay, ADayStepCalledFromInsideADayStepDoesNothing)
{
    ModCalendar::dayrules().contracts = [this] { ran << (ModCalendar::updatecalendar(false) ? "moved" : "refused"); };
    advanceDay();
    EXPECT_EQ(today(), QDate(2007, 1, 2));
    // refused takes contracts' place in ran, followed by the other three daily rules. The date has
    // moved only once, to 2 January.
    EXPECT_EQ(ran, QStringList{QStringLiteral("refused")} + kDaily.mid(1));
    EXPECT_TRUE(dlg->shown.empty());
}

// The step from Thursday to Friday posts a warning when the player has boxers on Saturday's card.
// A warning, or a notice already on the board, stops automatic advance.
TEST_F(CalendarDay, FridayWarnsOfThePlayersFightsOfTomorrow)
{
    struct Case {
        // Class numbers 1 to 15; a listed class has its rank-40 boxer made the player's and booked
        // in week 1, slot 2.
        std::vector<int> classes;  // the player's boxers booked on this week's night
        bool missionNotice;        // a notice is already on the board that day
        const char* board;
    };
    const Case cases[] = {
        {{3}, false, "Your LightHeavyweights fight is tomorrow!"},
        {{3}, true, "Your have boxers fighting tomorrow!"},
        {{2, 5}, false, "Your have boxers fighting tomorrow!"},
        {{}, false, ""},
    };
    // Makes the mission rule post a board notice, so a case can have the notice and the fight
    // warning on the same day.
    ModCalendar::dayrules().missionupdate = [](bool, bool) {
        postnotice(QStringLiteral("I have filed LAST9 info! A"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        // Every class is rewritten in every case, so bookings from the previous case do not carry
        // over.
        for (int k = 1; k <= 15; ++k) {
            const bool booked = std::find(c.classes.begin(), c.classes.end(), k) != c.classes.end();
            crafted::edit(k, 40,
                          {{QStringLiteral("player"), booked},
                           {QStringLiteral("booked"), booked ? 1 : 0},
                           {QStringLiteral("fightno"), booked ? 2 : 0}});
        }
        on(QDate(2007, 1, 4));
        // A completion date on the Friday makes the mission notice appear. The year-2000 date
        // keeps it off.
        setCareer({{QStringLiteral("aSCOUTmissioncomplete"), c.missionNotice ? QDate(2007, 1, 5) : QDate(2000, 1, 1)}});
        startAuto();
        advanceDay();
        EXPECT_EQ(office()->lblAhem->text(), QString::fromLatin1(c.board));
        // With no booked boxer and no notice, the board stays empty and automatic advance keeps
        // running.
        EXPECT_EQ(autoOff(), !c.classes.empty() || c.missionNotice);
    }
}

// The week's rest over each of its branches, on a whole class of computer
// boxers a case, so that a branch taken wrongly shows whatever the seed: -30
// plus the draw lands on 1..69, or at 0 or below and is drawn afresh; -200
// always is; 950 is capped at 1000.
TEST_F(CalendarDay, MondayRestGivesEachBranchItsRange)
{
    // One class per case: its starting endurance, the range every resulting value must fall in,
    // and two optional extra checks.
    struct Case {
        int weight, before, low, high;
        int someBelow;  // a value under this must occur (0: no such check)
        bool reachesCap;
    };
    const Case cases[] = {
        {1, -30, 1, 99, 25, false},
        {2, -200, 25, 99, 0, false},
        {3, 950, 975, 1000, 0, true},
    };
    // Sets every boxer of each case's class to the starting endurance and makes them computer
    // boxers. Each record is edited and updated one by one inside a named event.
    for (const Case& c : cases)
        EventScope(QStringLiteral("test.endurance")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(c.weight), dao::dbOpenDynaset);
            for (; !rs->eof(); rs->MoveNext()) {
                rs->Edit();
                rs->set(QStringLiteral("endurance"), c.before);
                rs->set(QStringLiteral("player"), false);
                rs->Update();
            }
        });

    // The Sunday-to-Monday step is the one that applies the week's rest.
    on(QDate(2007, 1, 7));  // a Sunday
    advanceDay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The sentinels lie outside any allowed value, so the first row replaces both.
        int lowest = 1001, highest = -1001;
        for (const auto& row : crafted::rows(c.weight)) {
            const int e = row.at(QStringLiteral("endurance")).toInt();
            lowest = std::min(lowest, e);
            highest = std::max(highest, e);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LE(highest, c.high);
        // Demanding a value below 25 checks that the -30 branch really adds a draw, rather than
        // only clamping.
        if (c.someBelow != 0) {
            EXPECT_LT(lowest, c.someBelow);
        }
        if (c.reachesCap) {
            EXPECT_EQ(highest, c.high);
        }
    }
}

// On Monday each booking counts down by one week: week 1 is cleared together with its slot, later
// weeks keep their slot. The bookings made by the telephone become the class's fifth week.
TEST_F(CalendarDay, MondayRestsCountsDownAndDrawsTheFifthWeek)
{
    // The player's rank-12 boxer keeps endurance 500 after the Monday, so his endurance is left
    // alone.
    crafted::edit(1, 12,
                  {{QStringLiteral("endurance"), 500},
                   {QStringLiteral("player"), true},
                   {QStringLiteral("booked"), 1},
                   {QStringLiteral("fightno"), 2}});
    crafted::edit(1, 13, {{QStringLiteral("booked"), 3}, {QStringLiteral("fightno"), 1}});
    // The player's boxer of class 4 was booked on the telephone six weeks ahead.
    crafted::edit(4, 30, {{QStringLiteral("player"), true}});
    // Books a card for class 4 six weeks ahead inside a named event, then takes a copy of the
    // class before the Monday.
    EventScope(QStringLiteral("test.phone")).run([] { ModFightbill::fightsetup(6, false, 4, 4, 72); });
    const auto card6 = crafted::rows(4);

    on(QDate(2007, 1, 7));  // a Sunday
    advanceDay();
    const auto rows = crafted::rows(1);
    auto row = [&](int rank) { return rows[rank - 1]; };
    EXPECT_EQ(row(12).at(QStringLiteral("endurance")).toInt(), 500);
    EXPECT_EQ(row(12).at(QStringLiteral("booked")).toInt(), 0);
    EXPECT_EQ(row(12).at(QStringLiteral("fightno")).toInt(), 0);
    EXPECT_EQ(row(13).at(QStringLiteral("booked")).toInt(), 2);
    EXPECT_EQ(row(13).at(QStringLiteral("fightno")).toInt(), 1);
    EXPECT_EQ(row(14).at(QStringLiteral("booked")).toInt(), 0);

    // The telephone's card is the class's fifth week, untouched; no second one.
    const auto class4 = crafted::rows(4);
    int onCard = 0;
    for (std::size_t i = 0; i < class4.size(); ++i) {
        const int was = card6[i].at(QStringLiteral("booked")).toInt();
        // Boxers booked for week 6 move to week 5 with their slot kept; everyone else in class 4
        // stays unbooked, so no second card is drawn.
        EXPECT_EQ(class4[i].at(QStringLiteral("booked")).toInt(), was == 6 ? 5 : 0);
        EXPECT_EQ(class4[i].at(QStringLiteral("fightno")).toInt(), card6[i].at(QStringLiteral("fightno")).toInt());
        onCard += was == 6;
    }
    // The telephone's card holds eight boxers.
    EXPECT_EQ(onCard, 8);
    // The step's progress display finishes full.
    EXPECT_EQ(Progress::shownFraction(), 1.0);
}

// After a Monday, every class must have a week-5 card: two boxers in each of slots 1 to 4. The
// best-ranked boxer of each slot falls in that slot's band of the ranking the week's federation
// uses.
TEST_F(CalendarDay, EveryClassGetsOneFifthWeekCardByTheWeeksFederation)
{
    // The weekcount before the Monday; after it the cycle stands one week on.
    for (int before : {4, 1, 2, 3}) {
        // Examples: before 4 gives after 1, and before 3 gives after 4.
        const int after = before % 4 + 1;
        // Weeks 1 and 3 use the rank field; weeks 2 and 4 use gbfrank.
        const bool ubc = after == 1 || after == 3;
        SCOPED_TRACE(after);
        // Clears every booking first, so that the only week-5 bookings afterwards are the ones
        // this Monday drew.
        for (int c = 1; c <= 15; ++c)
            for (const auto& row : crafted::rows(c))
                if (row.at(QStringLiteral("booked")).toInt() != 0)
                    crafted::edit(c, row.at(QStringLiteral("rank")).toInt(),
                                  {{QStringLiteral("booked"), 0}, {QStringLiteral("fightno"), 0}});
        on(QDate(2007, 1, 7), before);
        advanceDay();
        ASSERT_EQ(career("weekcount").toInt(), after);
        for (int c = 1; c <= 15; ++c) {
            // Indexed by slot 1 to 4; element 0 is unused.
            int perSlot[5] = {};
            int best[5] = {0, 999, 999, 999, 999};
            for (const auto& row : crafted::rows(c)) {
                if (row.at(QStringLiteral("booked")).toInt() != 5) continue;
                const int slot = row.at(QStringLiteral("fightno")).toInt();
                ASSERT_TRUE(slot >= 1 && slot <= 4);
                ++perSlot[slot];
                best[slot] =
                    std::min(best[slot], row.at(ubc ? QStringLiteral("rank") : QStringLiteral("gbfrank")).toInt());
            }
            // Slot bands by rank: slot 1 from 1 to 24, slot 2 from 26 to 49, slot 3 from 50 to 74,
            // slot 4 from 76 to 99.
            const int band[5][2] = {{0, 0}, {1, 24}, {26, 49}, {50, 74}, {76, 99}};
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(perSlot[k], 2) << c << " slot " << k;
                EXPECT_GE(best[k], band[k][0]) << c << " slot " << k;
                EXPECT_LE(best[k], band[k][1]) << c << " slot " << k;
            }
        }
    }
}

// The office's kudos caption shows the balance with no fraction. 2.5 gives 2, -3.5 gives -4 and
// 1e12 + 0.5 gives 1000000000000: halves go to the even neighbour, and values past the 32-bit
// range are kept.
TEST_F(CalendarDay, TheBalanceShowsAsAWholeNumberEvenBeyondThirtyTwoBits)
{
    const std::pair<double, const char*> cases[] = {
        {50000, "Kudos: 50000"}, {2.5, "Kudos: 2"}, {-3.5, "Kudos: -4"}, {1e12 + 0.5, "Kudos: 1000000000000"}};
    for (const auto& [balance, caption] : cases) {
        setCareer({{QStringLiteral("playerscore"), balance}});
        advanceDay();
        EXPECT_EQ(office()->lblPoints->text(), QString::fromLatin1(caption));
    }
}

// The calendar screen and automatic advance.
TEST_F(CalendarDay, TheCalendarShowsTheDateAndSwitchesAutomaticAdvance)
{
    // Clicking the office's calendar image brings the calendar screen to the front at its fixed
    // size.
    office()->imgCalendar_Click();
    EXPECT_TRUE(inFront<frmCalendar>());
    EXPECT_EQ(calendar()->Label1->text(), QStringLiteral("Monday \n01/01/2007"));
    EXPECT_EQ(calendar()->size(), QSize(275, 200));

    // The same button toggles automatic advance and shows Stop Auto while it runs.
    calendar()->cmdAdvanceAuto_Click();
    EXPECT_TRUE(autoOn());
    EXPECT_EQ(calendar()->cmdAdvanceAuto->text(), QStringLiteral("Stop Auto"));
    calendar()->cmdAdvanceAuto_Click();
    EXPECT_TRUE(autoOff());

    // Closed while automatic advance runs, the calendar comes back on the next
    // tick, over the office (never behind it, where the date would run unseen).
    startAuto();
    // Closing the calendar does not stop automatic advance, as autoOn() at the end shows.
    calendar()->cmdCalendarClose_Click();
    EXPECT_FALSE(shown<frmCalendar>());
    Screens::showScreen(office());
    office()->Timer1_Timer();
    EXPECT_TRUE(shown<frmCalendar>());
    EXPECT_TRUE(inFront<frmCalendar>());
    EXPECT_EQ(calendar()->Label1->text(), QStringLiteral("Tuesday \n02/01/2007"));
    EXPECT_TRUE(autoOn());
}

// The backup copy.
TEST_F(CalendarDay, TheBackupIsAWholeCopyThatAFailedCopyLeavesAlone)
{
    // Reads GameData and class 1's table from the backup file, one row per line as the table name
    // followed by each field's value after a |. It closes both the database and its connection so
    // the file is not held open.
    auto backupRows = [this] {
        QStringList out;
        auto db = dao::EngineDb::open(path(kBackupFile));
        for (const QString& t : {QStringLiteral("GameData"), crafted::table(1)}) {
            auto rs = db->OpenRecordset(t);
            const QStringList names = rs->fieldNames();
            for (; !rs->eof(); rs->MoveNext()) {
                QString row = t;
                for (const QString& f : names) row += QLatin1Char('|') + rs->get(f).toString();
                out << row;
            }
        }
        db->Close();
        dao::closeConnection(path(kBackupFile));
        return out;
    };
    // Limits the live snapshot to the same two tables so it can be compared with the backup's
    // rows.
    auto gameRows = [] { return snapshot().filter(QRegularExpression(QStringLiteral("^(GameData|Heavyweights)\\|"))); };

    EventScope(QStringLiteral("frmTest.Command11_Click")).run([] { ModCalendar::databasebackup(); });
    const QStringList first = gameRows();
    EXPECT_EQ(backupRows(), first);

    // The copy takes what the running event has written.
    EventScope(QStringLiteral("frmTest.Command11_Click")).run([] {
        crafted::edit(1, 5, {{QStringLiteral("wins"), 77}});
        ModCalendar::databasebackup();
    });
    const QStringList second = gameRows();
    ASSERT_NE(second, first);
    EXPECT_EQ(backupRows(), second);

    // A copy that cannot be written leaves the last backup whole.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString(kBackupFile) + QStringLiteral(".tmp")));
    // A change the failed copy would have carried, so comparing with second shows that nothing
    // from this copy reached the backup.
    crafted::edit(1, 6, {{QStringLiteral("wins"), 88}});
    EventScope(QStringLiteral("frmTest.Command11_Click")).run([] { ModCalendar::databasebackup(); });
    ASSERT_EQ(dlg->shown.size(), 2u);  // the rollback offer, then the report
    EXPECT_TRUE(dlg->shown[1].text.contains(QStringLiteral("ModCalendar.databasebackup(")));
    EXPECT_EQ(backupRows(), second);
}

}  // namespace
