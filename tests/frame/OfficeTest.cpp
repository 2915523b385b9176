#include "support/MailFixture.h"
#include "support/ScreenGeometry.h"

#include "BuildSettings.h"
#include "app/MDIForm1.h"
#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/ModEmails.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "frame/screens/frmGuide.h"
#include "magazine/screens/frmBoxmag.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/frmLogo.h"
#include "platform/EventScope.h"
#include "scheduling/screens/frmTelephone.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>

namespace {

class FrameOffice : public MailFixture {
protected:
    frmOffice* office() { return Screens::get<frmOffice>(); }
    // The telephone looks through every weight class for waiting calls: the
    // classes this fixture leaves out are made, empty.
    void everyClass()
    {
        auto db = open();
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
            const QString table = QString::fromLatin1(ModWeightCount::names(c).table);
            if (!db->tableExists(table)) ModSetup::createBoxerTable(*db, table);
        }
    }
};

TEST_F(FrameOffice, ANewMailBlinksTheIconForTenTicks)
{
    frmOffice* o = office();
    ModGraphics::Emailgraphics(1);
    const QImage newMail = o->imgNewEmail->pixmap().toImage();
    ModEmails::emaildisplay();
    ASSERT_NE(o->imgNewEmail->pixmap().toImage(), newMail);
    ModEmails::email(1, 0, 0);
    ASSERT_TRUE(o->timerNewEmail->isActive());
    for (int tick = 1; tick <= 10; ++tick) {
        o->timerNewEmail_Timer();
        EXPECT_EQ(o->imgNewEmail->pixmap().toImage(), newMail) << tick;
        EXPECT_EQ(o->imgNewEmail->isHidden(), tick % 2 == 1 && tick < 10) << tick;
        EXPECT_EQ(o->timerNewEmail->isActive(), tick < 10) << tick;
        // Another mail while the signal runs changes nothing.
        if (tick == 3) ModEmails::email(1, 0, 0);
    }
    EXPECT_FALSE(o->emailblinking());
    EXPECT_EQ(o->emailcount(), 0);
    // The next mail starts a whole signal again.
    ModEmails::email(1, 0, 0);
    for (int tick = 1; tick <= 9; ++tick) o->timerNewEmail_Timer();
    EXPECT_TRUE(o->timerNewEmail->isActive());
    o->timerNewEmail_Timer();
    EXPECT_FALSE(o->timerNewEmail->isActive());
}

TEST_F(FrameOffice, TheTelephoneRingsTenTicksAndAStoppedRingGoesOnFromItsCount)
{
    everyClass();
    frmOffice* o = office();
    ModGraphics::Officegraphics(1);
    const QImage ringing = o->imgTelephone->pixmap().toImage();
    ModGraphics::Officegraphics(2);
    const QImage idle = o->imgTelephone->pixmap().toImage();
    ASSERT_NE(ringing, idle);
    o->tmrPhone->start();
    for (int tick = 1; tick <= 10; ++tick) {
        o->tmrPhone_Timer();
        EXPECT_EQ(o->imgTelephone->pixmap().toImage(), tick % 2 == 0 ? ringing : idle) << tick;
        EXPECT_EQ(o->ringcount(), tick % 10) << tick;
        EXPECT_EQ(o->tmrPhone->isActive(), tick < 10) << tick;
    }
    // Answered on the third tick: the count stays at 3 ...
    o->tmrPhone->start();
    for (int tick = 1; tick <= 3; ++tick) o->tmrPhone_Timer();
    o->imgTelephone_Click();
    EXPECT_FALSE(o->tmrPhone->isActive());
    EXPECT_EQ(o->ringcount(), 3);
    EXPECT_TRUE(Screens::isShown(Screens::get<frmTelephone>()));
    // ... so the next ringing lasts seven ticks.
    o->tmrPhone->start();
    for (int tick = 1; tick <= 7; ++tick) {
        o->tmrPhone_Timer();
        EXPECT_EQ(o->imgTelephone->pixmap().toImage(), tick % 2 == 1 ? ringing : idle) << tick;
    }
    EXPECT_FALSE(o->tmrPhone->isActive());
    EXPECT_EQ(o->ringcount(), 0);
}

TEST_F(FrameOffice, TheHiddenClickSequenceOpensTheDeveloperPanel)
{
    const QString code = QString::fromUtf8(BuildSettings::DeveloperCode);
    frmOffice* o = office();
    EXPECT_TRUE(o->cmdTest->isHidden());
    EXPECT_TRUE(o->imgCheat->pixmap().isNull());
    EXPECT_EQ(o->imgCheat->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(o->imgNewEmail->cursor().shape(), ModGraphics::mouseOverCursor().shape());

    o->imgCheat_Click();
    EXPECT_FALSE(o->cmdTest->isHidden());
    o->cmdTest_Click();
    o->imgCheat_Click();
    EXPECT_EQ(o->cheat, code);
    EXPECT_TRUE(o->cmdTest->isHidden());
    ASSERT_TRUE(Screens::isLoaded<frmTest>());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmTest>()));
    o->imgCheat_Click();  // four characters: emptied
    EXPECT_EQ(o->cheat, QString());

    // Digits alone: two, three stay; the fourth empties them.
    Screens::unload<frmTest>();
    const QString digit = code.left(1);
    for (int i = 1; i <= 3; ++i) {
        o->imgCheat_Click();
        EXPECT_EQ(o->cheat, digit.repeated(i));
    }
    o->imgCheat_Click();
    EXPECT_EQ(o->cheat, QString());
    EXPECT_FALSE(Screens::isLoaded<frmTest>());

    // Letters alone grow until the next click on the hidden spot.
    for (int i = 0; i < 5; ++i) o->cmdTest_Click();
    EXPECT_EQ(o->cheat.size(), 5);
    o->imgCheat_Click();
    EXPECT_EQ(o->cheat, QString());
}

TEST_F(FrameOffice, EachHotSpotBringsItsScreen)
{
    everyClass();
    frmOffice* o = office();
    // The gym lists the stable of every weight class.
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        const QString table = QString::fromLatin1(ModWeightCount::names(c).table);
        if (!open()->tableExists(table)) ModSetup::createBoxerTable(*open(), table);
    }
    const struct {
        std::function<void()> click;
        std::function<GameScreen*()> screen;
    } spots[] = {
        {[o] { o->imgCalendar_Click(); }, [] { return Screens::get<frmCalendar>(); }},
        {[o] { o->imgFiles_Click(); }, [] { return Screens::get<frmFiles>(); }},
        {[o] { o->imgBoxmag_Click(); }, [] { return Screens::get<frmBoxmag>(); }},
        {[o] { o->imgUBCPC_Click(); }, [] { return Screens::get<frmUBC>(); }},
        {[o] { o->imgGBFPC_Click(); }, [] { return Screens::get<frmDOD>(); }},
        {[o] { o->imgNewEmail_Click(); }, [] { return Screens::get<frmEmail>(); }},
        {[o] { o->imgRight_Click(); }, [] { return Screens::get<frmGym>(); }},
        {[o] { o->imgTelephone_Click(); }, [] { return Screens::get<frmTelephone>(); }},
    };
    MDIForm1::instance()->resize(1280, 1024);
    for (const auto& s : spots) {
        s.click();
        GameScreen* screen = s.screen();
        SCOPED_TRACE(screen->screenName().toStdString());
        EXPECT_TRUE(Screens::isShown(screen));
        EXPECT_EQ(Screens::area()->activeSubWindow(), Screens::subWindow(screen));
        // As a player sees it, with every list fuller than it can show: no
        // texts overlap and every list shows whole rows.
        for (QListWidget* list : screen->findChildren<QListWidget*>())
            while (list->count() < 40) list->addItem(QStringLiteral("Entry %1").arg(list->count()));
        const geometry::OnScreen shown(screen);
        geometry::keepShot(screen, screen->screenName());
        // The magazine's date and issue stand on its title banner.
        geometry::expectNothingOverlaps(screen, QRect(), {QStringLiteral("imgIndex")});
        geometry::expectListsShowWholeRows(screen);
    }
    for (const auto& d : dlg->shown) ADD_FAILURE() << d.text.toStdString();
    EXPECT_TRUE(dlg->shown.empty());
}

// The door marked GYM on the office picture leads to the gym, as the arrow does.
TEST_F(FrameOffice, TheDoorMarkedGymOpensTheGym)
{
    everyClass();
    frmOffice* o = office();
    MDIForm1::instance()->resize(1280, 1024);
    Screens::showScreen(o);
    QApplication::processEvents();
    geometry::keepShot(o, QStringLiteral("frmOffice"));
    // The pane of frosted glass with the gym's name, and the door's lower panel.
    for (const QPoint onPicture : {QPoint(758, 200), QPoint(758, 430)}) {
        SCOPED_TRACE(onPicture.y());
        Screens::hideScreen(Screens::get<frmGym>());
        QWidget* hit = o->childAt(onPicture);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->cursor().shape(), ModGraphics::mouseOverCursor().shape());
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(o, onPicture));
        EXPECT_TRUE(Screens::isShown(Screens::get<frmGym>()));
    }
    EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(FrameOffice, AutomaticAdvanceWaitsForOpenEventsAndStopsOnAFailure)
{
    frmOffice* o = office();
    EventScope(QStringLiteral("test.messageBoxOpen")).run([o] { o->Timer1_Timer(); });
    EXPECT_FALSE(Screens::isLoaded<frmCalendar>());
    o->Timer1_Timer();
    EXPECT_TRUE(Screens::isShown(Screens::get<frmCalendar>()));
    // This world holds no boxers: the tick's day step fails and is reported.
    dlg->shown.clear();

    // A failing event stops the automatic advance before its report.
    o->Timer1->start();
    Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Stop Auto"));
    dao::closeConnection(path(kGameFile));
    QFile::remove(path(kGameFile));
    o->imgNewEmail_Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("frmOffice.imgNewEmail_Click")));
    EXPECT_FALSE(o->Timer1->isActive());
    EXPECT_EQ(Screens::get<frmCalendar>()->cmdAdvanceAuto->text(), QStringLiteral("Advance Auto"));
}

// The whole start: the main window in an empty folder, the name prompt
// answered, the office with its Kudos and the welcome mail in the inbox.
class FrameOfficeStart : public GameFixture {};

TEST_F(FrameOfficeStart, ANewPlayerFindsTheKudosAndTheWelcomeMail)
{
    MDIForm1::setDataFolder(path(QStringLiteral("data")));
    dlg->defaultYes = false;
    dlg->answerInput(QStringLiteral("Frank"));
    MDIForm1::instance()->MDIForm_Load();
    frmOffice* o = Screens::show<frmOffice>();
    EXPECT_EQ(o->lblPoints->text(), QStringLiteral("Kudos: 50000"));
    o->imgNewEmail_Click();
    frmEmail* inbox = Screens::get<frmEmail>();
    ASSERT_EQ(inbox->lstEmails->count(), 1);
    EXPECT_TRUE(inbox->lstEmails->item(0)->text().endsWith(QStringLiteral(" - Assistant - Welcome to your office.")));
    inbox->lstEmails->setCurrentRow(0);
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().startsWith(QStringLiteral("Hey Boss,\nI have setup your office")));
    EXPECT_TRUE(inbox->txtEmailMsg->toPlainText().endsWith(QStringLiteral("All the best.\n---\nA. (Assistant)\n")));
    inbox->cmdDeleteemail_Click();
    EXPECT_EQ(inbox->lstEmails->count(), 0);
    for (const QString& t : dlg->texts()) EXPECT_FALSE(t.contains(QStringLiteral("Error"))) << t.toStdString();
}

}  // namespace

namespace {

class FrameOfficeInView : public MailFixture {};

// After the start the office is in front; the logo, a panel the size of its
// picture on the main window's colour, stays behind every screen whatever is
// opened and closed, also by a window's close box.
TEST_F(FrameOfficeInView, TheLogoNeverComesInFrontOfTheOffice)
{
    MDIForm1* main = MDIForm1::instance();
    main->resize(1024, 768);
    main->show();
    struct HideMain {
        ~HideMain() { MDIForm1::instance()->hide(); }
    } hideMain;
    ASSERT_TRUE(main->MDIForm_Load());
    QMdiArea* area = Screens::area();
    frmLogo* logo = Screens::get<frmLogo>();
    QMdiSubWindow* logoWindow = Screens::subWindow(logo);
    QMdiSubWindow* officeWindow = Screens::subWindow(Screens::get<frmOffice>());
    EXPECT_EQ(logo->size(), logo->picLogo->pixmap().size());
    EXPECT_EQ(logo->palette().color(QPalette::Window), area->background().color());

    const auto officeUncovered = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto order = area->subWindowList(QMdiArea::StackingOrder);
        const auto logoAt = order.indexOf(logoWindow);
        for (int i = 0; i < logoAt; ++i) EXPECT_TRUE(order[i]->isHidden()) << i;  // nothing shown lies under it
        EXPECT_NE(area->activeSubWindow(), logoWindow);
    };
    officeUncovered("after the start");
    EXPECT_EQ(area->activeSubWindow(), officeWindow);

    frmOffice* o = Screens::get<frmOffice>();
    o->imgNewEmail_Click();
    officeUncovered("inbox open");
    Screens::subWindow(Screens::get<frmEmail>())->close();
    officeUncovered("inbox closed by its close box");
    EXPECT_EQ(area->activeSubWindow(), officeWindow)
        << (area->activeSubWindow() ? area->activeSubWindow()->widget()->objectName().toStdString() : "none");
    o->imgCalendar_Click();
    Screens::subWindow(Screens::get<frmCalendar>())->close();
    officeUncovered("calendar closed");
    main->quickguide_Click();
    Screens::subWindow(Screens::get<frmGuide>())->close();
    officeUncovered("guide closed");
}

// A screen's close box runs the screen's own close handler: the inbox closed
// by its title bar puts the plain e-mail icon back, as its own button does.
TEST_F(FrameOfficeInView, TheCloseBoxRunsTheScreensCloseHandler)
{
    frmOffice* o = Screens::get<frmOffice>();
    ModGraphics::Emailgraphics(1);
    const QImage newMail = o->imgNewEmail->pixmap().toImage();
    o->imgNewEmail_Click();
    ModGraphics::Emailgraphics(1);
    Screens::subWindow(Screens::get<frmEmail>())->close();
    EXPECT_FALSE(Screens::isShown(Screens::get<frmEmail>()));
    EXPECT_NE(o->imgNewEmail->pixmap().toImage(), newMail);
    EXPECT_EQ(o->imgNewEmail->pixmap().toImage(), ModGraphics::icon(QStringLiteral("EMAILPC")).toImage());
}

// The game's own icon is in the title bar of the main window and of every screen.
TEST_F(FrameOfficeInView, EveryWindowCarriesTheGamesIcon)
{
    const QImage game = ModGraphics::icon(QStringLiteral("GAME")).toImage();
    const auto carries = [&](const QIcon& icon) {
        return !icon.isNull() && icon.pixmap(game.size()).toImage().convertToFormat(game.format()) == game;
    };
    EXPECT_TRUE(carries(MDIForm1::instance()->windowIcon()));
    EXPECT_EQ(MDIForm1::instance()->windowIcon().availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    const std::vector<GameScreen*> screens = {
        Screens::get<frmOffice>(), Screens::get<frmEmail>(), Screens::get<frmCalendar>(), Screens::get<frmGym>(),
        Screens::get<frmFiles>(),  Screens::get<frmUBC>(),   Screens::get<frmTelephone>()};
    for (GameScreen* s : screens)
        EXPECT_TRUE(carries(Screens::subWindow(s)->windowIcon())) << s->screenName().toStdString();
}

// In a window smaller than the office the main window's area scrolls, and
// scrolled to its end it shows the office's foot and right edge.
TEST_F(FrameOfficeInView, ASmallWindowScrollsToTheWholeOffice)
{
    MDIForm1* main = MDIForm1::instance();
    main->resize(760, 560);
    const geometry::OnScreen shown(main);
    ASSERT_TRUE(main->MDIForm_Load());
    QCoreApplication::processEvents();
    QMdiArea* area = Screens::area();
    QMdiSubWindow* office = Screens::subWindow(Screens::get<frmOffice>());
    ASSERT_GT(office->height(), area->viewport()->height());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect seen = area->viewport()->rect();
    const QRect at(office->mapTo(area->viewport(), QPoint(0, 0)), office->size());
    EXPECT_LE(at.bottom(), seen.bottom());
    EXPECT_LE(at.right(), seen.right());
    geometry::keepShot(main, QStringLiteral("office-small"));
    geometry::expectNothingOverlaps(Screens::get<frmOffice>());
}

}  // namespace
