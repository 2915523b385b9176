// Where the calendar stands when a fight night ends: where it stood before
// the night, over the office, under any screen the player had opened over it.
#include "NewCareerFixture.h"
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "calendar/screens/frmCalendar.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/qt/ListClick.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/screens/frmFightbill.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class CalendarAfterNight : public NewCareerFixture {
protected:
    // Each case starts on Friday 5 January of the same new career, the main
    // window showing the office alone.
    void fridayCareer()
    {
        takeCareerBack();
        crafted::setCareer({{QStringLiteral("datecount"), QDate(2007, 1, 5)}});
        Screens::area()->window()->show();
        Screens::show<frmOffice>();
    }

    static frmOffice* office() { return Screens::get<frmOffice>(); }
    static frmCalendar* calendar() { return Screens::get<frmCalendar>(); }
    static void click(QWidget* w)
    {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static QDate today()
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("datecount")).toDate();
    }
    static QString front()
    {
        QMdiSubWindow* active = Screens::area()->activeSubWindow();
        auto* screen = active ? qobject_cast<GameScreen*>(active->widget()) : nullptr;
        return screen ? screen->screenName() : QStringLiteral("none");
    }
    // The shown screens from the bottom up.
    static QStringList stack()
    {
        QStringList out;
        for (QMdiSubWindow* w : Screens::area()->subWindowList(QMdiArea::StackingOrder))
            if (!w->isHidden())
                if (auto* screen = qobject_cast<GameScreen*>(w->widget())) out << screen->screenName();
        return out;
    }

    // Advance Day onto Saturday, the player's class chosen on the bill.
    void toTheBill()
    {
        click(calendar()->cmdAdvance);
        ASSERT_TRUE(Screens::isLoaded<frmFightbill>());
        clickRow(Screens::get<frmFightbill>()->lstPlayerwatch, 1);
    }
    static void confirmBill() { click(Screens::get<frmFightbill>()->cmdAdvance); }
    // From Friday by the calendar's Advance Day and the bill to the night's
    // first watched bout, skipped: the ring shows its result.
    void firstBoutSkipped()
    {
        fridayCareer();
        click(office()->imgCalendar);
        toTheBill();
        confirmBill();
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        Screens::get<frmFights>()->cmdSkip->click();
    }
    // The watched bouts are skipped one after the other to the night's end.
    static void watchToTheEnd()
    {
        for (int bouts = 0; bouts < 8 && Screens::isLoaded<frmFights>(); ++bouts) {
            frmFights* ring = Screens::get<frmFights>();
            ring->cmdSkip->click();
            ring->cmdNext->click();
        }
        ASSERT_FALSE(Screens::isLoaded<frmFights>());
    }
};

TEST_F(CalendarAfterNight, TheCalendarStandsWhereItStoodBeforeTheNight)
{
    struct Row {
        const char* what;
        bool automatic;
        bool inboxOver;
        const char* front;
    };
    const Row rows[] = {
        {"watched night, calendar in front", false, false, "frmCalendar"},
        {"watched night, inbox over it", false, true, "frmEmail"},
        {"automatic night, calendar in front", true, false, "frmCalendar"},
        {"automatic night, inbox over it", true, true, "frmEmail"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fridayCareer();
        click(office()->imgCalendar);
        if (r.automatic) {
            click(calendar()->cmdAdvanceAuto);
            if (r.inboxOver) click(office()->imgNewEmail);
            // The office's clock steps onto Saturday, whose night runs at once.
            office()->Timer1_Timer();
        } else {
            toTheBill();
            if (r.inboxOver) click(office()->imgNewEmail);
            confirmBill();
            watchToTheEnd();
        }
        ASSERT_EQ(today(), QDate(2007, 1, 6));
        ASSERT_FALSE(Screens::isLoaded<frmFights>());
        geometry::keepShot(
            Screens::area()->window(),
            QStringLiteral("after-night-%1%2").arg(r.automatic ? "auto" : "watched").arg(r.inboxOver ? "-inbox" : ""));
        EXPECT_EQ(front().toStdString(), r.front);
        // The calendar shows, over the office, with the day and the state of
        // automatic advance on it.
        const QStringList shown = stack();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().toStdString(), r.front) << shown.join(QLatin1Char(' ')).toStdString();
        EXPECT_GT(shown.indexOf(QStringLiteral("frmCalendar")), shown.indexOf(QStringLiteral("frmOffice")))
            << shown.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(calendar()->Label1->text(), QStringLiteral("Saturday \n06/01/2007"));
        EXPECT_EQ(calendar()->cmdAdvanceAuto->text(),
                  r.automatic ? QStringLiteral("Stop Auto") : QStringLiteral("Advance Auto"));
        EXPECT_EQ(office()->Timer1->isActive(), r.automatic);
        EXPECT_TRUE(dlg->shown.empty());
    }
}

// A watched night cut short comes back as its bill; fought to the end then,
// it leaves the calendar in front.
TEST_F(CalendarAfterNight, ANightCutShortAndTakenUpAgainEndsOnTheCalendar)
{
    struct Row {
        const char* what;
        bool restarted;
    };
    const Row rows[] = {{"a failed bout", false}, {"a restart", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(firstBoutSkipped());
        frmFights* ring = Screens::get<frmFights>();
        if (r.restarted) {
            restart();
        } else {
            failAtNextBout(ring);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            dlg->shown.clear();
        }
        ASSERT_EQ(front(), QStringLiteral("frmFightbill"));
        clickRow(Screens::get<frmFightbill>()->lstPlayerwatch, 1);
        confirmBill();
        watchToTheEnd();
        EXPECT_EQ(front().toStdString(), "frmCalendar");
        EXPECT_EQ(stack().last().toStdString(), "frmCalendar");
        EXPECT_EQ(calendar()->Label1->text(), QStringLiteral("Saturday \n06/01/2007"));
        bool pending = true;
        EventScope(QStringLiteral("test.pending")).run([&] { pending = ModCalendar::nightpending(); });
        EXPECT_FALSE(pending);
    }
}

// A night that failed once and is tried again holds the calendar while it is
// on screen: the calendar's Advance Day, or automatic advance, brings the ring
// back in front with its bout and leaves the date alone; the night is then
// fought to its end.
TEST_F(CalendarAfterNight, ANightTriedAgainHoldsTheCalendarWhileItIsOnScreen)
{
    struct Row {
        const char* what;
        bool automatic;
    };
    const Row rows[] = {{"Advance Day", false}, {"Advance Auto", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NO_FATAL_FAILURE(firstBoutSkipped());
        failAtNextBout(Screens::get<frmFights>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(gs().nightfailed, QDate(2007, 1, 6));
        dlg->shown.clear();
        ASSERT_EQ(front(), QStringLiteral("frmFightbill"));
        clickRow(Screens::get<frmFightbill>()->lstPlayerwatch, 1);
        confirmBill();
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        const BoutState onscreen = ModFightNight::state();

        click(office()->imgCalendar);
        if (r.automatic) {
            click(calendar()->cmdAdvanceAuto);
            office()->Timer1_Timer();
        } else {
            click(calendar()->cmdAdvance);
        }
        EXPECT_EQ(today(), QDate(2007, 1, 6));
        ASSERT_TRUE(Screens::isLoaded<frmFights>());
        EXPECT_EQ(front(), QStringLiteral("frmFights"));
        EXPECT_EQ(ModFightNight::state().fightslot, onscreen.fightslot);
        EXPECT_EQ(ModFightNight::state().fullname1, onscreen.fullname1);
        EXPECT_FALSE(office()->Timer1->isActive());
        EXPECT_NE(office()->lblAhem->text(), QStringLiteral("This week's fight night was called off! A"));

        // The player goes on: the night ends, and the day after comes.
        watchToTheEnd();
        bool pending = true;
        EventScope(QStringLiteral("test.pending")).run([&] { pending = ModCalendar::nightpending(); });
        EXPECT_FALSE(pending);
        click(calendar()->cmdAdvance);
        EXPECT_EQ(today(), QDate(2007, 1, 7));
        EXPECT_TRUE(dlg->shown.empty());
    }
}

}  // namespace
