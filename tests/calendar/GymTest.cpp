/*
 * Drives the gym screen for the player's contracted boxers. It covers the stable list and its
 * weekly fee total, pricing from the level lists and presets, Confirm's refusals and stored
 * programme, the details line, the chart function and rebuilding the list. open() reloads the
 * stable inside the office's right-arrow event, and lines() reads back the list's text. The tests
 * sign boxers with the fixture's sign() and edit rows directly, sometimes between selection and
 * Confirm, to check which row Confirm writes.
 */
#include "CareerFixture.h"

#include "calendar/ModGym.h"
#include "calendar/screens/frmGym.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "platform/qt/HotSpot.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using crafted::Fields;

// Converts a Latin-1 literal into a QString.
QString s(const char* text) { return QString::fromLatin1(text); }

class CalendarGym : public CareerFixture {
protected:
    // Fills the stable as the office's right arrow does. It expects the event to report success
    // and returns the same screen instance each time.
    frmGym* open()
    {
        frmGym* gym = Screens::get<frmGym>();
        EXPECT_TRUE(EventScope(s("frmOffice.imgRight_Click")).run([gym] { gym->showstable(true); }));
        return gym;
    }

    static QStringList lines(const frmGym* gym)
    {
        QStringList out;
        for (int i = 0; i < gym->lstFiles->count(); ++i) out << gym->lstFiles->item(i)->text();
        return out;
    }
};

// With no contracted boxer, the list holds only the header, the fees are 0 and no chart is shown.
TEST_F(CalendarGym, TheStableListShowsTheContractedBoxersAndTheirFees)
{
    frmGym* gym = open();
    EXPECT_EQ(lines(gym), QStringList{s("Select Weight:")});
    EXPECT_EQ(gym->lblPoints->text(), s("Current Training Costs:  0 per week."));
    EXPECT_TRUE(gym->picGraph->isHidden());

    sign(15, 3, {{s("traincost"), 120}});
    sign(1, 7, {{s("traincost"), 50}});
    sign(5, 9);
    // A boxer with contractfights 0 is left out of both the list and the fee total, so the total
    // is 120 + 50 = 170.
    sign(8, 9, {{s("contractfights"), 0}, {s("traincost"), 999}});  // out of contract: not listed
    gym = open();
    // Lines follow class order (1, 5, 15), not signing order; each reads FirstN LASTN followed by
    // the class name.
    EXPECT_EQ(lines(gym), (QStringList{s("Select Weight:"), s("First7 LAST7 - [Heavyweights]"),
                                       s("First9 LAST9 - [Middleweights]"), s("First3 LAST3 - [Flyweights]")}));
    EXPECT_EQ(gym->lblPoints->text(), s("Current Training Costs:  170 per week."));
    EXPECT_EQ(gym->lstFiles->currentRow(), 0);
    EXPECT_TRUE(gym->lstPower->isHidden());
}

TEST_F(CalendarGym, TheLeftArrowLeadsBackToTheOffice)
{
    frmGym* gym = open();
    Screens::showScreen(gym);
    ASSERT_TRUE(Screens::isShown(gym));
    // Sends a real press and release at the centre of the left image, because the test goes
    // through the mouse events rather than a click handler.
    const QPointF at = QRectF(gym->imgLeft->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, gym->imgLeft->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(gym->imgLeft, &e);
    }
    frmOffice* office = Screens::get<frmOffice>();
    EXPECT_TRUE(Screens::isShown(office));
    // The office must also be the active subwindow, not merely shown.
    EXPECT_EQ(Screens::area()->activeSubWindow(), Screens::subWindow(office));
}

// The expected figures fit value × level for each list, with endurance divided by ten. Endurance
// 857 at level 3 gives 257; power 60 at level 1 gives 60, making 317. Intense on 1000 and five
// values of 100 gives 1800.
TEST_F(CalendarGym, TheProgrammeCostFollowsTheLevelLists)
{
    sign(2, 20, {{s("endurance"), 857}, {s("power"), 60}, {s("defence"), 40}});
    frmGym* gym = open();
    // Row 1 selects the only signed boxer; row 0 is the header.
    gym->lstFiles->setCurrentRow(1);
    EXPECT_EQ(gym->lblCost->text(), s("Total Training Cost:  0 (Per Week)"));
    gym->lstendurance->setCurrentRow(3);
    EXPECT_EQ(gym->trainingcost, 257);
    gym->lstPower->setCurrentRow(1);
    EXPECT_EQ(gym->lblCost->text(), s("Total Training Cost:  317 (Per Week)"));

    // A preset selects the line in every list; a list back at None takes off its share.
    gym->optBasic->click();
    const int expected = 85 + 60 + 40;  // speed, accuracy and resistance are 0
    EXPECT_EQ(gym->trainingcost, expected);
    for (QListWidget* l : gym->levelLists()) EXPECT_EQ(l->currentRow(), 1);
    gym->lstDefence->setCurrentRow(0);
    EXPECT_EQ(gym->trainingcost, expected - 40);
    // Confirm stays hidden until a length of days is chosen.
    EXPECT_TRUE(gym->cmdConfirm->isHidden());
    gym->opt14Days->click();
    EXPECT_FALSE(gym->cmdConfirm->isHidden());
    // A preset after the length clears its mark and keeps the length and Confirm.
    gym->optNone->click();
    EXPECT_FALSE(gym->opt14Days->isChecked());
    EXPECT_EQ(gym->trainingdays, 14);
    EXPECT_FALSE(gym->cmdConfirm->isHidden());
    EXPECT_EQ(gym->trainingcost, 0);

    sign(3, 20,
         {{s("endurance"), 1000},
          {s("power"), 100},
          {s("defence"), 100},
          {s("speed"), 100},
          {s("accuracy"), 100},
          {s("resistance"), 100}});
    gym = open();
    gym->lstFiles->setCurrentRow(2);
    gym->optIntense->click();
    EXPECT_EQ(gym->lblCost->text(), s("Total Training Cost:  1800 (Per Week)"));
}

// Confirm needs at least one level and a balance strictly greater than the weekly cost. On success
// it stores level, days and cost on the boxer and locks the screen.
TEST_F(CalendarGym, ConfirmRefusesOrStoresTheProgramme)
{
    sign(4, 20, {{s("power"), 60}});
    setCareer({{s("playerscore"), 180.0}});
    frmGym* gym = open();
    gym->lstFiles->setCurrentRow(1);
    gym->opt7Days->click();
    gym->cmdConfirm_Click();
    EXPECT_EQ(gym->lblStatus->text(), s("Select minimum of 1 training option to proceed."));
    EXPECT_FALSE(gym->lblStatus->isHidden());
    // Power 60 at level 3 costs 180, equal to the balance, and that is refused.
    gym->lstPower->setCurrentRow(3);  // 180 a week: the whole balance
    gym->cmdConfirm_Click();
    EXPECT_EQ(gym->lblStatus->text(), s("Not enough Kudos to pay for training!"));
    // A refused Confirm writes nothing to the boxer.
    EXPECT_EQ(field(4, 20, "traindays"), 0);

    // One kudos more than the cost is accepted.
    setCareer({{s("playerscore"), 181.0}});
    // Reopened so the stable and its fees reflect the new balance.
    gym = open();
    gym->lstFiles->setCurrentRow(1);
    gym->lstPower->setCurrentRow(3);
    gym->opt7Days->click();
    gym->cmdConfirm_Click();
    const Fields b = boxer(4, 20);
    EXPECT_EQ(b.at(s("trainpower")).toInt(), 3);
    EXPECT_EQ(b.at(s("traindays")).toInt(), 7);
    EXPECT_EQ(b.at(s("traincost")).toInt(), 180);
    // After storing, the same boxer stays selected, and the fee total now includes his 180.
    EXPECT_EQ(gym->lstFiles->currentRow(), 1);
    EXPECT_EQ(gym->lblPoints->text(), s("Current Training Costs:  180 per week."));
    EXPECT_EQ(gym->lblStatus->text(), s("Boxer is training. 7 days remaining. Cost: 180 per week."));
    EXPECT_FALSE(gym->lstPower->isEnabled());
    EXPECT_EQ(gym->lstPower->currentRow(), 3);
    EXPECT_TRUE(gym->cmdConfirm->isHidden());
    EXPECT_TRUE(gym->optNone->isHidden());
}

// The details line shows the next fight only when another boxer shares his week and slot;
// otherwise it shows his record. An injury takes over the status and disables the training
// controls.
TEST_F(CalendarGym, TheDetailsTellRecordNextFightOrInjury)
{
    struct Case {
        const char* name;
        Fields fields;
        // Class 6 boxers at ranks 10 and 25 are booked for this week and slot 2. Rank 25 is the
        // expected opponent.
        int opponents;  // the week the two other boxers of his slot are booked for; 0 = none
        const char* details;
        const char* status;  // nullptr: a free boxer
    };
    const Case cases[] = {
        {"record", {}, 0, "UBC:20 / DOD:81 - Record:30W / 2L / 1D / (5KOs)", nullptr},
        {"this Friday",
         {{s("booked"), 1}, {s("fightno"), 2}},
         1,
         "UBC:20 / DOD:81 - Next Fight: LAST25. This Friday.",
         nullptr},
        {"three weeks",
         {{s("booked"), 3}, {s("fightno"), 2}},
         3,
         "UBC:20 / DOD:81 - Next Fight: LAST25. 3 weeks time.",
         nullptr},
        {"no opponent",
         {{s("booked"), 2}, {s("fightno"), 4}},
         2,
         "UBC:20 / DOD:81 - Record:30W / 2L / 1D / (5KOs)",
         nullptr},
        {"injured",
         {{s("traininjury"), 5}, {s("injurytext"), s("Twisted ankle.")}},
         0,
         "UBC:20 / DOD:81 - Record:30W / 2L / 1D / (5KOs)",
         "Boxer is injured: Twisted ankle. 5 days remaining."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly built database so bookings from earlier cases are gone.
        rebuild();
        // The no-opponent case books the others in his week but slot 2, while he is in slot 4.
        if (c.opponents) {
            // Earlier in stored order, a boxer of his own surname in another case: never his opponent.
            crafted::edit(6, 10, {{s("booked"), c.opponents}, {s("fightno"), 2}, {s("Sname"), s("Last20")}});
            crafted::edit(6, 25, {{s("booked"), c.opponents}, {s("fightno"), 2}});
        }
        sign(6, 20, c.fields);
        frmGym* gym = open();
        gym->lstFiles->setCurrentRow(1);
        EXPECT_EQ(gym->lblDetails->text(), s(c.details));
        EXPECT_FALSE(gym->picGraph->isHidden());
        EXPECT_EQ(gym->lblStm->text(), s("End:  0"));
        if (c.status) {
            EXPECT_EQ(gym->lblStatus->text(), s(c.status));
            EXPECT_FALSE(gym->lstPower->isEnabled());
            EXPECT_TRUE(gym->lblCost->isHidden());
            EXPECT_TRUE(gym->optIntense->isHidden());
        } else {
            EXPECT_TRUE(gym->lblStatus->isHidden());
            EXPECT_TRUE(gym->lstPower->isEnabled());
            EXPECT_FALSE(gym->optIntense->isHidden());
        }
    }
}

// The expected figures fit y = 2000 − 20 × value, with endurance taken in tenths: 500 and 50 both
// give 1000, 100 gives 0 and 0 gives 2000.
TEST_F(CalendarGym, TheChartRisesThroughTheSixValues)
{
    EXPECT_EQ(ModGym::charty({500, 50, 50, 50, 50, 50}), (ModGym::Six{1000, 1000, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(ModGym::charty({1000, 100, 0, 100, 0, 100}), (ModGym::Six{0, 0, 2000, 0, 2000, 0}));
}

// Confirm must find the selected boxer by his player flag, not by name or remembered rank. It must
// also re-check him, refusing if he became unavailable after being selected.
TEST_F(CalendarGym, ConfirmWritesOnlyTheSelectedBoxersRow)
{
    // A computer boxer of the same name stands earlier in the stored order.
    crafted::edit(7, 5, {{s("Fname"), s("First20")}, {s("Sname"), s("LAST20")}, {s("power"), 77}});
    sign(7, 20, {{s("power"), 30}});
    frmGym* gym = open();
    gym->lstFiles->setCurrentRow(1);
    EXPECT_EQ(gym->lblPow->text(), s("Pow:  30"));
    gym->lstPower->setCurrentRow(2);
    gym->opt21Days->click();
    // Another writer swaps the ranks of the selected boxer and his neighbour.
    crafted::edit(7, 20, {{s("rank"), 0}});
    crafted::edit(7, 21, {{s("rank"), 20}});
    crafted::edit(7, 0, {{s("rank"), 21}});
    gym->cmdConfirm_Click();
    // Only the row flagged as the player's carries the 21 days and level 2; every other row stays
    // untrained.
    for (const Fields& r : crafted::rows(7)) {
        const bool mine = r.at(s("player")).toBool();
        EXPECT_EQ(r.at(s("traindays")).toInt(), mine ? 21 : 0) << r.at(s("rank")).toInt();
        EXPECT_EQ(r.at(s("trainpower")).toInt(), mine ? 2 : 0);
    }

    // Injured by a day step between his selection and Confirm: nothing is written.
    sign(7, 21, {{s("traindays"), 0}, {s("trainpower"), 0}, {s("traincost"), 0}});
    gym = open();
    gym->lstFiles->setCurrentRow(1);
    gym->lstPower->setCurrentRow(1);
    gym->opt7Days->click();
    // The injury arrives after selection and before Confirm.
    crafted::edit(7, 21, {{s("traininjury"), 3}});
    gym->cmdConfirm_Click();
    EXPECT_EQ(gym->lblStatus->text(), s("Boxer is no longer available for training!"));
    EXPECT_EQ(field(7, 21, "traindays"), 0);
}

// If the remembered selection lies past the end of the rebuilt list, the header is selected and
// the chart hidden.
TEST_F(CalendarGym, ARememberedLineBeyondTheRebuiltListSelectsTheHeader)
{
    sign(1, 20);
    sign(2, 20);
    frmGym* gym = open();
    gym->lstFiles->setCurrentRow(2);
    // Un-signing the second boxer leaves the rebuilt list with the header and one boxer, so the
    // remembered row 2 no longer exists.
    crafted::edit(2, 20, {{s("player"), false}});
    EXPECT_TRUE(EventScope(s("test.rebuild")).run([gym] { gym->showstable(false); }));
    EXPECT_EQ(gym->lstFiles->count(), 2);
    EXPECT_EQ(gym->lstFiles->currentRow(), 0);
    EXPECT_TRUE(gym->picGraph->isHidden());
}

}  // namespace
