/*
 * Checks the quick guide screen in three ways: the exact layout of its help text, that the menu's
 * quick guide command throws a loaded guide away and builds a new one with the same text, and that
 * a yes on a new career leaves the guide as the topmost visible and active window of the MDI area.
 * Each test starts from the GameFixture state. The last test drives the whole start-up through
 * MDIForm_Load, with a scripted name answer and a default Yes.
 */
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmGuide.h"

namespace {

class FrameGuide : public GameFixture {};

TEST_F(FrameGuide, TheHelpTextKeepsItsBlanksAndEmptyLines)
{
    const QString text = frmGuide::guidetext();
    EXPECT_TRUE(text.endsWith(QStringLiteral("weeks time.\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on CR LF gives one more piece than there are line ends, so the empty piece at
    // index 18 shows the text ends with CR LF. Trailing blanks inside lines are compared exactly.
    ASSERT_EQ(lines.size(), 19);  // 18 lines, each ended by CR LF
    EXPECT_EQ(lines[0], QStringLiteral("MAIN CONTROLS:"));
    EXPECT_EQ(
        lines[7],
        QStringLiteral("When watching your own Boxers fight, you can work the corner of your boxer between rounds. "));
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9], QStringLiteral("QUICK GUIDE:"));
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("A) KUDOS. Boxers gain Kudos by fighting.")));
    EXPECT_TRUE(lines[10].endsWith(QStringLiteral("going to the winner. ")));
    EXPECT_EQ(lines[12], QString());
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("B) GETTING BOXERS. Goto the files")));
    EXPECT_EQ(lines[15], QString());
    EXPECT_TRUE(lines[16].startsWith(QStringLiteral("C) BOOKING FIGHTS.  To book a fight,")));
    EXPECT_EQ(lines[17],
              QStringLiteral("Make the arrangements for the fight and 'Confirm'. The fight will take place in the "
                             "arranged number of weeks time."));
    EXPECT_EQ(lines[18], QString());
}

TEST_F(FrameGuide, TheMenuReloadsTheGuideWithItsTextOnce)
{
    MDIForm1::instance()->quickguide_Click();
    frmGuide* guide = Screens::get<frmGuide>();
    EXPECT_TRUE(Screens::isShown(guide));
    EXPECT_EQ(guide->lblGuide->text(), frmGuide::guidetext());
    guide->cmdClose_Click();
    EXPECT_FALSE(Screens::isShown(guide));
    EXPECT_TRUE(Screens::isLoaded<frmGuide>());

    // A QPointer turns null once its object is deleted. A null pointer after the second click
    // shows the screen was destroyed and rebuilt, not shown again.
    QPointer<frmGuide> first(guide);
    MDIForm1::instance()->quickguide_Click();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmGuide>()));
    EXPECT_EQ(Screens::get<frmGuide>()->lblGuide->text(), frmGuide::guidetext());
    EXPECT_TRUE(dlg->shown.empty());
}

// "Yes" to the guide on a new career: the guide is in front of the office
// that the start shows.
TEST_F(FrameGuide, YesOnANewCareerPutsTheGuideInFront)
{
    MDIForm1::setDataFolder(path(QStringLiteral("data")));
    dlg->answerInput(QStringLiteral("Frank"));
    dlg->defaultYes = true;  // Yes to the guide
    ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
    ASSERT_TRUE(Screens::isLoaded<frmGuide>());
    QMdiSubWindow* guide = Screens::subWindow(Screens::get<frmGuide>());
    EXPECT_FALSE(guide->isHidden());
    // StackingOrder lists windows from bottom to top, so the last visible window the loop meets is
    // the topmost one.
    const auto order = Screens::area()->subWindowList(QMdiArea::StackingOrder);
    QMdiSubWindow* top = nullptr;
    for (QMdiSubWindow* w : order)
        if (!w->isHidden()) top = w;
    EXPECT_EQ(top, guide);
    EXPECT_EQ(Screens::area()->activeSubWindow(), guide);
}

}  // namespace
