/*
 * Drives the frmTelephone screen through list clicks and direct calls to its button and timer
 * handlers, checking what its widgets show at each step of a call. SetUp makes row 10 of class 1
 * the player's boxer under "Test Manager" and gives row 14 the manager "Rival". It then resets the
 * screen and runs its answerphone inside an event that must succeed. The tests cover ringing and
 * the assistant's menu, a booking made by clicks while the rival's rank changes mid-call, and an
 * incoming message followed by closing the screen while a call and the office's phone timer are
 * running.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "frame/screens/frmOffice.h"
#include "platform/qt/ListClick.h"
#include "scheduling/screens/frmTelephone.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class SchedulingTelephoneScreen : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        crafted::edit(1, 10,
                      {{QStringLiteral("player"), true}, {QStringLiteral("manager"), QStringLiteral("Test Manager")}});
        crafted::edit(1, 14, {{QStringLiteral("manager"), QStringLiteral("Rival")}});
        phone = Screens::get<frmTelephone>();
        ASSERT_TRUE(EventScope(QStringLiteral("test.open")).run([this] {
            phone->reset();
            phone->answerphone();
        }));
    }

    // Calls the phone-book entry and lets it ring until it is answered.
    void call(const QString& entry)
    {
        // The entry must be in the phone book, since at(0) needs a match. The call then ticks the
        // timer exactly ringtarget times, and the timer must have stopped because the call was
        // answered.
        clickRow(phone->lstFiles, phone->lstFiles->row(phone->lstFiles->findItems(entry, Qt::MatchExactly).at(0)));
        ASSERT_FALSE(phone->cmdCall->isHidden());
        phone->cmdCall_Click();
        for (int tick = 1; tick <= phone->conversation.ringtarget; ++tick) phone->tmrCall_Timer();
        ASSERT_FALSE(phone->tmrCall->isActive());
    }

    // A mouse click on a list's row, as the player makes it.
    static void mouseClick(QListWidget* list, int row)
    {
        // The list is shown so that visualItemRect gives the row a real rectangle to aim at.
        list->show();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Sends a press with the left button held, then a release with no button held, to the
            // viewport, so the list handles them as a real click.
            QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &e);
        }
    }

    frmTelephone* phone = nullptr;
};

TEST_F(SchedulingTelephoneScreen, CallPressedTwiceCountsTheRingsAfresh)
{
    Screens::showScreen(phone);
    EXPECT_FALSE(phone->lstFiles->isHidden());
    EXPECT_TRUE(phone->lstFiles->isEnabled());
    // The assistant's entry is at row 0, followed by one entry per listed manager.
    EXPECT_EQ(phone->lstFiles->count(), 101);
    clickRow(phone->lstFiles, 0);
    phone->cmdCall_Click();
    EXPECT_EQ(phone->lblFiles->text(), QStringLiteral("Call in progress (ringing) "));
    phone->tmrCall_Timer();
    // A second press while ringing restarts ringcount at 0 instead of keeping the tick already
    // counted.
    phone->cmdCall_Click();
    EXPECT_EQ(phone->conversation.ringcount, 0);
    const int target = phone->conversation.ringtarget;
    ASSERT_TRUE(target == 1 || target == 2);
    // The answer list stays hidden on every tick before the last one.
    for (int tick = 1; tick < target; ++tick) {
        phone->tmrCall_Timer();
        EXPECT_TRUE(phone->lstFiles2->isHidden());
    }
    phone->tmrCall_Timer();
    EXPECT_FALSE(phone->tmrCall->isActive());
    // The assistant answers with his missions.
    EXPECT_EQ(phone->lblChat1->text(), QStringLiteral("Hi Boss,\n\nHow can I help?"));
    // The assistant's four missions are listed with no row chosen yet.
    EXPECT_EQ(phone->lstFiles2->count(), 4);
    EXPECT_EQ(phone->lstFiles2->height(), 64);
    EXPECT_EQ(phone->lstFiles2->currentRow(), -1);
    EXPECT_TRUE(phone->lstFiles->isHidden());
    EXPECT_FALSE(phone->lstFiles->isEnabled());
    EXPECT_FALSE(phone->cmdHangup->isHidden());

    // Row 3 is the weight-watch order, and row 5 of the 16 weights stores class 5 in the career
    // record.
    clickRow(phone->lstFiles2, 3);
    EXPECT_EQ(phone->lblChat2->text(), QStringLiteral("What weight?"));
    EXPECT_EQ(phone->lstFiles3->count(), 16);
    clickRow(phone->lstFiles3, 5);
    EXPECT_EQ(phone->lblChat3->text(),
              QStringLiteral("I will watch the Middleweights and File the details until further notice."));
    EXPECT_EQ(crafted::careerText("awatchweight"), QStringLiteral("5"));
}

TEST_F(SchedulingTelephoneScreen, ABookingByClicksAndAStepRunAgain)
{
    Screens::showScreen(phone);
    call(QStringLiteral("Rival"));
    EXPECT_EQ(phone->lblChat1->text(), QStringLiteral("Hello,\n\nWhat weight of boxer do you want?"));
    EXPECT_EQ(phone->lstFiles2->currentRow(), 0);
    EXPECT_EQ(phone->lstFiles2->height(), 100);
    // Row 1 of the weight list is class 1, where the rival's boxer 14 is.
    clickRow(phone->lstFiles2, 1);
    EXPECT_EQ(phone->lblChat2->text(), QStringLiteral("First14 is available. Under which Organisation?"));
    EXPECT_EQ(phone->lstFiles3->height(), 32);
    // Row 1 of the federations is the UBC, 10 against 14, and five rows are offered: "No" plus
    // four dates.
    clickRow(phone->lstFiles3, 1);
    ASSERT_EQ(phone->lstFiles4->count(), 5);
    EXPECT_EQ(phone->lstFiles4->height(), 80);
    // A click on the federation already chosen quotes again, from the rows as they are now.
    crafted::edit(1, 14, {{QStringLiteral("rank"), 102}});
    crafted::edit(1, 40, {{QStringLiteral("rank"), 14}});
    crafted::edit(1, 102, {{QStringLiteral("rank"), 40}});
    mouseClick(phone->lstFiles3, 1);
    EXPECT_EQ(phone->lblChat3->text(), QStringLiteral("No Thanks."));
    mouseClick(phone->lstFiles3, 0);  // the DOD: 91 against 87, quoted once
    EXPECT_EQ(phone->lstFiles3->currentRow(), 0);
    ASSERT_EQ(phone->lstFiles4->count(), 5);
    // Row 0 is "No", and row 2 is the second DOD date from week 1, 10 weeks, which the rival's row
    // then carries.
    clickRow(phone->lstFiles4, 2);
    EXPECT_EQ(phone->lblChat4->text(), QStringLiteral("Ok, i'll set it up for 10 weeks time."));
    EXPECT_TRUE(phone->lstFiles4->isHidden());
    EXPECT_FALSE(phone->cmdHangup->isHidden());
    // Index 13 is row 14, the rival.
    EXPECT_EQ(crafted::rows(1).at(13).at(QStringLiteral("booked")).toInt(), 10);

    // Hanging up returns to the phone book and clears the last answer.
    phone->cmdHangup_Click();
    EXPECT_FALSE(phone->lstFiles->isHidden());
    EXPECT_TRUE(phone->lstFiles->isEnabled());
    EXPECT_TRUE(phone->lblChat4->text().isEmpty());
}

TEST_F(SchedulingTelephoneScreen, AMessageDoublesTheFirstLineOnceAndCloseSilencesTheOffice)
{
    // The player's boxer has a waiting injury message, which the answerphone run by hang-up picks
    // up.
    crafted::edit(1, 10, {{QStringLiteral("injurymessage"), QStringLiteral("LAST10's injury has cleared!")}});
    phone->cmdHangup_Click();
    EXPECT_TRUE(Screens::isShown(phone));
    // The message is prefixed with the class name. The first chat label doubles its height, and
    // the phone book is disabled while it shows.
    EXPECT_EQ(phone->lblChat1->text(), QStringLiteral("Heavyweight LAST10's injury has cleared!"));
    EXPECT_EQ(phone->lblChat1->height(), 2 * frmTelephone::kChat1Height);
    EXPECT_FALSE(phone->lstFiles->isEnabled());
    // A second hang-up restores the normal height and clears the line.
    phone->cmdHangup_Click();
    EXPECT_EQ(phone->lblChat1->height(), frmTelephone::kChat1Height);
    EXPECT_TRUE(phone->lblChat1->text().isEmpty());

    frmOffice* office = Screens::get<frmOffice>();
    // With the office's phone timer and a call both running, closing the screen must stop both
    // timers and hide the screen.
    office->tmrPhone->start();
    clickRow(phone->lstFiles, 3);
    phone->cmdCall_Click();
    phone->cmdTelephoneClose_Click();
    EXPECT_FALSE(phone->tmrCall->isActive());
    EXPECT_FALSE(office->tmrPhone->isActive());
    EXPECT_FALSE(Screens::isShown(phone));
}

}  // namespace
