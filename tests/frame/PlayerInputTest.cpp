// Every list of every screen, driven as the player drives it: mouse clicks on
// an entry's rectangle, keys, Tab, windows hidden and shown, close boxes.
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "app/MDIForm1.h"
#include "calendar/screens/frmCalendar.h"
#include "calendar/screens/frmGym.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "files/screens/frmFile.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/ModEmails.h"
#include "frame/ModSetup.h"
#include "frame/modErrorLog.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmEmail.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "frame/screens/frmWriteEmail.h"
#include "magazine/screens/frmAwards.h"
#include "magazine/screens/frmBoxmag.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "scheduling/ModFightbill.h"
#include "scheduling/screens/frmFightbill.h"
#include "scheduling/screens/frmTelephone.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

// Turns a UTF-8 literal into a QString. The case tables use it so that their many strings stay
// short.
QString s(const char* text) { return QString::fromUtf8(text); }

// Every suite in this file derives from this fixture, so each case starts from the same point: a
// crafted world with its magazine, its first-fight setup and one mail, the main window shown and
// active, and the office in front.
class FramePlayerInput : public GameFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the crafted world and the steps below are built on what
        // it prepares.
        GameFixture::SetUp();
        // The world is built before the setup calls below, which run against it.
        crafted::build();
        // The magazine setup, the first-fight setup and the mail run inside one EventScope named
        // "test.world". Other steps here that stand for game handlers run the same way, in scopes
        // named after the handler.
        EventScope(s("test.world")).run([] {
            ModSetup::BoxMag();
            ModSetup::firstfightsetup();
            // This one mail is the row 0 that the inbox cases click and read.
            ModEmails::email(1, 0, 0);
        });
        // The bill is reset here, so openBill and the season test start from the state resetbill
        // leaves.
        ModFightbill::resetbill();
        MDIForm1* main = MDIForm1::instance();
        // A fixed size, so the geometry checks and the clicks on row rectangles meet the same
        // layout in every case.
        main->resize(1280, 1000);
        main->show();
        // The player comes to the main window from another one. A test before
        // may have hidden the main window while it was active; the window
        // system then still holds it as the window with the focus, and asking
        // again for it changes nothing.
        {
            // The throwaway widget takes activation and is destroyed at the end of the block. The
            // activateWindow call below is then a real change of active window, not a request the
            // window system ignores.
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QApplication::processEvents();
        }
        main->activateWindow();
        // Activation arrives through the event loop, so the code polls up to 100 rounds. The
        // ASSERT stops the test if activation never comes, because the key clicks and focus checks
        // need an active main window.
        for (int i = 0; i < 100 && !main->isActiveWindow(); ++i) QApplication::processEvents();
        ASSERT_TRUE(main->isActiveWindow());
        // The office is shown and kept, so each case's arrange gets it as its argument.
        office = Screens::show<frmOffice>();
    }
    // Null until SetUp runs. Set once per test and passed to every arrange function.
    frmOffice* office = nullptr;
};

// The player's hand.
void click(QListWidget* list, int row)
{
    // The click goes ahead only after three checks: the list is visible, the row's centre lies
    // inside the viewport, and the pointer there reaches the viewport and not a widget lying over
    // it. A row scrolled out of sight fails here instead of clicking something else.
    ASSERT_TRUE(list->isVisible());
    // visualItemRect is in the viewport's coordinates, which is why the containment check and the
    // click below both use list->viewport().
    const QRect at = list->visualItemRect(list->item(row));
    ASSERT_TRUE(list->viewport()->rect().contains(at.center()));
    // The row is what the pointer reaches there, not something lying over it.
    ASSERT_TRUE(geometry::takesPointer(list->viewport(), at.center()))
        << geometry::named(geometry::underPointer(list, list->viewport()->mapToGlobal(at.center())));
    // Press and release go to the viewport at the row's centre, the path a real click takes.
    // Selection and the list's handlers then run through Qt's own mouse handling, not through
    // setCurrentRow.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
}
// Picks the row by its exact text, taking the first match if there are several. It is scrolled
// into view before the row-based click, so the viewport check passes for a row below the fold,
// such as a late entry of a long menu.
void click(QListWidget* list, const QString& entry)
{
    const auto found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    list->scrollToItem(found.first());
    click(list, list->row(found.first()));
}
// The key goes straight to the list, whatever has the focus. press() below is the variant that
// goes through the focus.
void key(QListWidget* list, Qt::Key k) { QTest::keyClick(list, k); }
// Tab from the control before the list on its screen (or Shift+Tab from the
// one after it, for a list that comes first).
void tabInto(QListWidget* list)
{
    // Walks up the parents to the enclosing GameScreen. The Tab or Shift+Tab is then sent only
    // from a control of the same screen.
    QWidget* screen = list->parentWidget();
    while (screen && !qobject_cast<GameScreen*>(screen)) screen = screen->parentWidget();
    // A widget counts as a Tab stop only if it is not the list, is visible, is enabled and has the
    // TabFocus bit in its focus policy.
    const auto takesTab = [&](QWidget* w) {
        return w != list && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    // The focus chain is circular, so this walk backwards ends either at the nearest Tab stop or
    // back at the list itself.
    QWidget* before = list->previousInFocusChain();
    while (before != list && !takesTab(before)) before = before->previousInFocusChain();
    // The same walk forwards, for a list that no control precedes on its screen.
    QWidget* after = list->nextInFocusChain();
    while (after != list && !takesTab(after)) after = after->nextInFocusChain();
    // Prefers a Tab from the preceding control when that control belongs to this screen. Otherwise
    // it sends Key_Backtab from the following one. If neither lies on the screen, the ASSERT
    // fails.
    if (before != list && screen->isAncestorOf(before)) {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
    } else {
        ASSERT_TRUE(after != list && screen->isAncestorOf(after));
        after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(after, Qt::Key_Backtab);
    }
    // The list must end up with the focus by the keyboard alone. On failure the name of whatever
    // took the focus is printed.
    ASSERT_TRUE(list->hasFocus()) << (QApplication::focusWidget()
                                          ? QApplication::focusWidget()->objectName().toStdString()
                                          : "none");
}
// Closes the MDI subwindow, as the title bar's close box does, rather than pressing the screen's
// own close button.
void closeBox(GameScreen* screen) { Screens::subWindow(screen)->close(); }
void hideAndShow(GameScreen* screen)
{
    // Hides and shows through Screens, then processes events, so the show's events are delivered
    // before the case checks anything.
    Screens::hideScreen(screen);
    Screens::showScreen(screen);
    QApplication::processEvents();
}

// True while Screens reports the screen as shown.
bool shown(GameScreen* screen) { return Screens::isShown(screen); }
QString boxer(int weight, int rank, const char* field)
{
    // Rank is 1-based, so rank 14 reads element 13 of crafted::rows(weight). at() throws on a rank
    // or field that is not there. The value comes back as text, so a flag reads "True" or "False",
    // as the expected strings assume.
    return crafted::rows(weight).at(static_cast<std::size_t>(rank - 1)).at(s(field)).toString();
}

// Each accessor calls Screens::get when it is called. A lambda built once when the case tables are
// made therefore finds the screen of the test that runs it.
frmTelephone* phone() { return Screens::get<frmTelephone>(); }
frmFiles* files() { return Screens::get<frmFiles>(); }
frmFile* card() { return Screens::get<frmFile>(); }
frmBoxmag* mag() { return Screens::get<frmBoxmag>(); }
frmUBC* ubc() { return Screens::get<frmUBC>(); }
frmGym* gym() { return Screens::get<frmGym>(); }
frmEmail* inbox() { return Screens::get<frmEmail>(); }
frmFightbill* bill() { return Screens::get<frmFightbill>(); }

void rivalAndPlayer()
{
    // In class 1, rank 10 becomes the player's boxer under Test Manager and rank 14 is managed by
    // "Rival". The phone book then offers Rival, and a booking pairs rank 10 with rank 14.
    crafted::edit(1, 10, {{s("player"), true}, {s("manager"), s("Test Manager")}});
    crafted::edit(1, 14, {{s("manager"), s("Rival")}});
}
// An offer waits behind a message: the player reads the message and hangs up.
void offerOnScreen(frmOffice* office)
{
    rivalAndPlayer();
    // Rank 10 gets an injury message and rank 14 a pending UBC offer. The telephone shows the
    // message first; after Hang Up the offer's answers must show in lstFiles4.
    crafted::edit(1, 10, {{s("injurymessage"), s("LAST10's injury has cleared!")}});
    crafted::edit(1, 14, {{s("ubcfightoffer"), true}});
    // The hot spot's handler is called directly here, while offerStraightOn clicks the real
    // picture with the mouse.
    office->imgTelephone_Click();
    QTest::mouseClick(phone()->cmdHangup, Qt::LeftButton);
    ASSERT_FALSE(phone()->lstFiles4->isHidden());
}
// The assistant on the line, his missions on the screen.
void assistantOnTheLine(frmOffice* office)
{
    office->imgTelephone_Click();
    // Row 0 of the phone book is the assistant, as the "Down after Tab" case shows.
    click(phone()->lstFiles, 0);
    // Call starts tmrCall. The loop below ticks it by hand until it stops, so the answer comes
    // without waiting for real time.
    QTest::mouseClick(phone()->cmdCall, Qt::LeftButton);
    while (phone()->tmrCall->isActive()) phone()->tmrCall_Timer();
}
// The assistant on the line: the player orders a scouting of a middleweight,
// and the boxers of the class show.
void scoutAMiddleweight()
{
    // Both choices are clicked by text, so they do not depend on the order of the menus.
    click(phone()->lstFiles2, s("Scout individual boxer"));
    click(phone()->lstFiles3, s("Middleweights"));
}
void boxersToScout(frmOffice* office)
{
    // The assistant's call comes first, so the missions menu is on the screen when the scouting is
    // ordered.
    assistantOnTheLine(office);
    scoutAMiddleweight();
}
// What the player did to the telephone, and the list of it that shows then.
std::function<QListWidget*(frmOffice*)> then(void (*arrange)(frmOffice*), QListWidget* frmTelephone::*list)
{
    // Runs the arrangement, then reads the pointer-to-member from the telephone at that moment.
    // For example, then(boxersToScout, &frmTelephone::lstFiles4) gives the list of boxers once it
    // shows.
    return [=](frmOffice* o) {
        arrange(o);
        return phone()->*list;
    };
}
void openBoxerInformation(frmOffice* office)
{
    // Opens the files, then picks the entry that fills lstFiles2 with the weight classes.
    office->imgFiles_Click();
    click(files()->lstFiles, s("Boxer Information"));
}
void openGym(frmOffice* office)
{
    // Rank 7 of class 1 becomes the player's, with "Old Manager" as its sparemanager, before the
    // gym opens. The gym's stable then has a boxer for the gym cases to click.
    crafted::edit(1, 7,
                  {{s("player"), true}, {s("manager"), s("Test Manager")}, {s("sparemanager"), s("Old Manager")}});
    // An ASSERT inside a void helper returns only from the helper, not from the test.
    office->imgRight_Click();
    ASSERT_TRUE(shown(gym()));
}
void openBill()
{
    // Sets awatchweight to 5 and watchweight to 0. The bill is then built inside a scope named
    // after the calendar's advance click and shown.
    crafted::setCareer({{s("awatchweight"), 5}, {s("watchweight"), 0}});
    EventScope(s("frmCalendar.cmdAdvance_Click")).run([] { ModFightbill::fightbill(1); });
    Screens::show<frmFightbill>();
}
// Gives the date line only while it is visible inside the bill, and an empty string otherwise. A
// bill with no class chosen therefore matches no expected heading.
QString billShows() { return bill()->lblDate2->isVisibleTo(bill()) ? bill()->lblDate2->text() : QString(); }

struct Case {
    // list and does are only names, printed by PrintTo to tell the cases apart.
    const char* list;
    const char* does;
    std::function<void(frmOffice*)> arrange;  // the screen, and what the player did before
    std::function<void()> act;
    // The expected value of answered() after act. answered() must be false before act, which the
    // test asserts.
    bool runs;                       // the list's handler answers
    std::function<bool()> answered;  // what its answer shows
    std::function<QString()> after;  // what is on file (or on screen) afterwards
    // Compared with after() once act has run.
    const char* expected;
};
// GoogleTest calls PrintTo to show a parameter, so a failing case reads as, for example, "inbox:
// click the mail".
void PrintTo(const Case& c, std::ostream* os) { *os << c.list << ": " << c.does; }

std::vector<Case> cases()
{
    // Tab-only and hide-and-show cases expect runs false and a current row of -1. Focus alone must
    // neither choose a row nor run the handler. Clicks, and keys on lists that choose by
    // highlight, expect runs true.
    return {
        // The telephone's phone book and its three menus.
        {"phone book", "Tab into it", [](frmOffice* o) { o->imgTelephone_Click(); }, [] { tabInto(phone()->lstFiles); },
         false, [] { return phone()->cmdCall->isVisible(); },
         [] { return QString::number(phone()->lstFiles->currentRow()); }, "-1"},
        {"phone book", "click an entry",
         [](frmOffice* o) {
             // Rival is set up before the telephone opens, so the phone book lists him.
             rivalAndPlayer();
             o->imgTelephone_Click();
         },
         [] { click(phone()->lstFiles, s("Rival")); }, true, [] { return phone()->cmdCall->isVisible(); },
         [] { return phone()->lstFiles->currentItem()->text(); }, "Rival"},
        {"phone book", "Down after Tab", [](frmOffice* o) { o->imgTelephone_Click(); },
         [] {
             // Down after Tab moves the highlight to "- Assistant", row 0, yet the Call button
             // stays hidden: in the phone book a key only looks.
             tabInto(phone()->lstFiles);
             key(phone()->lstFiles, Qt::Key_Down);
         },
         false, [] { return phone()->cmdCall->isVisible(); }, [] { return phone()->lstFiles->currentItem()->text(); },
         "- Assistant"},
        {"incoming call's answers", "Tab into them", offerOnScreen, [] { tabInto(phone()->lstFiles4); }, false,
         [] { return !phone()->lblChat4->text().isEmpty(); }, [] { return boxer(1, 14, "ubcfightoffer"); }, "True"},
        {"incoming call's answers", "close the telephone by its close box", offerOnScreen, [] { closeBox(phone()); },
         false, [] { return !phone()->lblChat4->text().isEmpty(); },
         [] { return boxer(1, 14, "ubcfightoffer") + (shown(phone()) ? s(" shown") : s(" closed")); }, "True closed"},
        {"incoming call's answers", "click No", offerOnScreen, [] { click(phone()->lstFiles4, s("No")); }, true,
         [] { return !phone()->lblChat4->text().isEmpty(); }, [] { return boxer(1, 14, "ubcfightoffer"); }, "False"},
        {"incoming call's answers", "the Call button meanwhile", offerOnScreen, [] { tabInto(phone()->lstFiles4); },
         false, [] { return phone()->cmdCall->isVisible(); }, [] { return boxer(1, 14, "ubcfightoffer"); }, "True"},
        {"assistant's missions", "click the third", assistantOnTheLine,
         [] { click(phone()->lstFiles2, s("Watch a weight of fights every week")); }, true,
         [] { return phone()->lblChat2->text() == s("What weight?"); },
         [] { return QString::number(phone()->conversation.menuchoice); }, "3"},
        {"assistant's weights", "click Middleweights",
         [](frmOffice* o) {
             // Row 3 is clicked by index so the weights list shows. The act then picks
             // Middleweights, which is stored as awatchweight 5.
             assistantOnTheLine(o);
             click(phone()->lstFiles2, 3);
         },
         [] { click(phone()->lstFiles3, s("Middleweights")); }, true,
         [] { return !phone()->lblChat3->text().isEmpty(); }, [] { return crafted::careerText("awatchweight"); }, "5"},

        // The files.
        {"file menu", "type B", [](frmOffice* o) { o->imgFiles_Click(); }, [] { key(files()->lstFiles, Qt::Key_B); },
         true, [] { return files()->lstFiles2->isVisible(); }, [] { return files()->lstFiles->currentItem()->text(); },
         "Boxer Information"},
        {"weight classes", "Tab into them", openBoxerInformation, [] { tabInto(files()->lstFiles2); }, false,
         [] { return files()->lstFiles3->isVisible(); },
         [] { return QString::number(files()->lstFiles2->currentRow()); }, "-1"},
        {"history entry", "click it again after closing its card by the close box",
         [](frmOffice* o) {
             // The card is closed by its close box, and the same entry is clicked again. A click
             // on the row already current must still open the card.
             o->imgFiles_Click();
             click(files()->lstFiles, s("Management History"));
             closeBox(card());
         },
         [] { click(files()->lstFiles, s("Management History")); }, true, [] { return shown(card()); },
         [] { return card()->lblFile->text(); }, "Management History"},
        {"boxers of a class", "click the same boxer after closing his card by the close box",
         [](frmOffice* o) {
             // Rank 3 of class 2 is marked viewed. Class row 2, then boxer row 0, gives the
             // expected current text "LAST3 First3".
             crafted::edit(2, 3, {{s("viewed"), true}});
             openBoxerInformation(o);
             click(files()->lstFiles2, 2);
             click(files()->lstFiles3, 0);
             closeBox(card());
         },
         [] { click(files()->lstFiles3, 0); }, true, [] { return shown(card()); },
         [] { return files()->lstFiles3->currentItem()->text(); }, "LAST3 First3"},
        {"Management Files", "close it by its close box",
         [](frmOffice* o) {
             // Management Files are closed while the history card shows. Both must go, and the
             // menu keeps its 5 entries.
             o->imgFiles_Click();
             click(files()->lstFiles, s("Management History"));
         },
         [] { closeBox(files()); }, true, [] { return !shown(card()) && !shown(files()); },
         [] { return QString::number(files()->lstFiles->count()); }, "5"},

        {"developer panel", "close it by its close box",
         [](frmOffice* o) {
             // The office's cheat is set before the panel shows. Closing the panel by its close
             // box must empty it, and lstNo must be left with no current row.
             o->cheat = s("box");
             Screens::show<frmTest>();
         },
         [] { closeBox(Screens::get<frmTest>()); }, true,
         [] { return !shown(Screens::get<frmTest>()) && Screens::get<frmOffice>()->cheat.isEmpty(); },
         [] { return QString::number(Screens::get<frmTest>()->lstNo->currentRow()); }, "-1"},

        // The magazine.
        {"magazine's index", "click the open entry again after a profile",
         [](frmOffice* o) {
             // Index row 0 opens, and a profile at details row 3 is picked. Clicking index row 0
             // again must clear the details' selection and keep indexmode 1.
             o->imgBoxmag_Click();
             click(mag()->lstIndex, 0);
             click(mag()->lstDetails, 3);
         },
         [] { click(mag()->lstIndex, 0); }, true, [] { return mag()->lstDetails->selectedItems().isEmpty(); },
         [] { return QString::number(mag()->mag.indexmode); }, "1"},
        {"magazine's index", "open an index again after scrolling it down and closing the magazine",
         [](frmOffice* o) {
             // Index row 8 is opened, its details scrolled to the bottom, and the magazine closed
             // by its close box and reopened. Clicking row 8 again must show the details from the
             // top, where the first row starts "- Score".
             o->imgBoxmag_Click();
             click(mag()->lstIndex, 8);
             mag()->lstDetails->scrollToBottom();
             closeBox(mag());
             o->imgBoxmag_Click();
         },
         [] { click(mag()->lstIndex, 8); }, true, [] { return mag()->lstDetails->isVisible(); },
         [] { return mag()->lstDetails->indexAt(QPoint(2, 2)).data().toString().left(7); }, "- Score"},
        {"magazine's weight links", "the window hidden and shown", [](frmOffice* o) { o->imgBoxmag_Click(); },
         [] {
             // The focus is given directly, not by Tab. Hiding and showing the window then hands
             // the focus back, and that alone must not select a weight.
             mag()->lstWeights->setFocus(Qt::OtherFocusReason);
             hideAndShow(mag());
         },
         false, [] { return !mag()->lstDetails->isHidden(); },
         [] { return QString::number(mag()->lstWeights->currentRow()); }, "-1"},
        {"magazine's weight links", "Down after Tab", [](frmOffice* o) { o->imgBoxmag_Click(); },
         [] {
             // Unlike the phone book, this list answers to the highlight. Tab, then Down, selects
             // row 0, which sets magweight to 1.
             tabInto(mag()->lstWeights);
             key(mag()->lstWeights, Qt::Key_Down);
         },
         true, [] { return !mag()->lstDetails->isHidden(); }, [] { return QString::number(mag()->mag.magweight); },
         "1"},

        // A federation page.
        {"federation's weight links", "click the selected link again on the Saturday",
         [](frmOffice* o) {
             // Heavyweights is shown first; then the date is moved to 6 January 2007, a Saturday.
             // Clicking the same link again must redraw the results as the single Saturday line.
             o->imgUBCPC_Click();
             click(ubc()->lstWeights, s("Heavyweights"));
             crafted::setCareer({{s("datecount"), QDate(2007, 1, 6)}});
         },
         [] { click(ubc()->lstWeights, s("Heavyweights")); }, true,
         [] {
             // Exactly one row is required, so results from before the date change do not count.
             return ubc()->lstResults->count() == 1 &&
                    ubc()->lstResults->item(0)->text() == s("Results to be updated Monday");
         },
         [] { return QString::number(ubc()->webweight); }, "1"},
        {"federation's weight links", "Tab into them", [](frmOffice* o) { o->imgUBCPC_Click(); },
         [] { tabInto(ubc()->lstWeights); }, false, [] { return ubc()->webweight != 0; },
         [] { return QString::number(ubc()->lstWeights->currentRow()); }, "-1"},
        {"federation's rankings", "click a boxer",
         [](frmOffice* o) {
             // Heavyweights must show first, so that lstWebrankings has rows.
             o->imgUBCPC_Click();
             // The selection is in lstWeights, so the click on a rank goes to lstWebrankings.
             click(ubc()->lstWeights, s("Heavyweights"));
         },
         [] { click(ubc()->lstWebrankings, 3); }, true, [] { return !ubc()->lblboxerdetails->text().isEmpty(); },
         [] { return QString::number(ubc()->lstWebrankings->currentRow()); }, "3"},

        // The fight bill.
        {"bill's own watch", "click Light Heavyweights", [](frmOffice*) { openBill(); },
         [] { click(bill()->lstPlayerwatch, 3); }, true,
         [] { return billShows() == s("LightHeavyweight Boxing - 01/01/2007"); },
         [] { return QString::number(ModFightbill::bill().playerlist); }, "3"},
        {"bill's own watch", "Tab into it", [](frmOffice*) { openBill(); }, [] { tabInto(bill()->lstPlayerwatch); },
         false, [] { return billShows() != s("Middleweight Boxing - 01/01/2007"); },
         [] { return QString::number(ModFightbill::bill().playerlist); }, "0"},

        // The gym.
        {"gym's stable", "click a boxer", openGym, [] { click(gym()->lstFiles, 1); }, true,
         [] { return gym()->lblDetails->isVisible(); }, [] { return QString::number(gym()->selectedindex); }, "1"},
        {"gym's stable", "the window hidden and shown", openGym,
         [] {
             // The stable gets the focus directly, then the window is hidden and shown.
             // selectedindex must stay 0 and the details hidden.
             gym()->lstFiles->setFocus(Qt::OtherFocusReason);
             hideAndShow(gym());
         },
         false, [] { return gym()->lblDetails->isVisible(); }, [] { return QString::number(gym()->selectedindex); },
         "0"},

        // The inbox.
        {"inbox", "Tab into it", [](frmOffice* o) { o->imgNewEmail_Click(); }, [] { tabInto(inbox()->lstEmails); },
         false, [] { return !inbox()->txtEmailMsg->toPlainText().isEmpty(); },
         [] { return QString::number(inbox()->lstEmails->currentRow()); }, "-1"},
        {"inbox", "click the mail", [](frmOffice* o) { o->imgNewEmail_Click(); }, [] { click(inbox()->lstEmails, 0); },
         true, [] { return !inbox()->txtEmailMsg->toPlainText().isEmpty(); },
         [] { return QString::number(inbox()->lstEmails->currentRow()); }, "0"},
    };
}

// Joins the fixture with a Case parameter, so every table entry runs with the same set-up.
class FramePlayerInputCases : public FramePlayerInput, public ::testing::WithParamInterface<Case> {};

// What the player does to a list, whether its handler answers, and what is
// on file afterwards.
TEST_P(FramePlayerInputCases, TheListDoesWhatThePlayerDidAndNothingElse)
{
    // GetParam gives one entry of cases(). Its lambdas were built before this test's fixture
    // existed, and they look up screens only now.
    const Case& c = GetParam();
    c.arrange(office);
    // The check before act makes sure the answer seen afterwards comes from act and not from
    // arrange.
    ASSERT_FALSE(c.answered()) << "before";
    c.act();
    EXPECT_EQ(c.answered(), c.runs);
    EXPECT_EQ(c.after(), s(c.expected));
    // The game's error record must still hold number 0. Otherwise its description is printed.
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
}

// cases() runs once, when the suite is registered, before any fixture exists.
INSTANTIATE_TEST_SUITE_P(EveryList, FramePlayerInputCases, ::testing::ValuesIn(cases()));

// The lists whose entries open a box (a question, a prompt): the keyboard
// only moves the highlight; Return, or a click, opens the box once, for the
// entry highlighted.
struct BoxCase {
    // list and does only name the case.
    const char* list;
    const char* does;
    // open brings the list to the screen and returns it. move is the player's keys or click. click
    // says whether move is itself a click, in which case no Return is sent.
    std::function<QListWidget*(frmOffice*)> open;
    std::function<void(QListWidget*)> move;  // the player's keys, or his click
    bool click;
    // The row text the keys must leave highlighted before Return.
    const char* highlighted;
    // The answer is queued before move, so the box that opens gets it at once.
    std::function<void(ScriptedDialogs&)> answers;
    const char* asks;                 // the box's title
    std::function<QString()> onFile;  // what the box's answer may change
    // The onFile value before the box and after it. With sayNo both are the manager's name; with
    // newName the boxer's name changes to "NEWMAN Paul".
    const char* before;
    const char* after;
};
// Prints a BoxCase as "list: does" in failure messages.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.list << ": " << c.does; }

QListWidget* gameOptions(frmOffice* o)
{
    // After "Game Options" is clicked, lstFiles2 holds its entries, and that list is returned.
    o->imgFiles_Click();
    click(files()->lstFiles, s("Game Options"));
    return files()->lstFiles2;
}
QListWidget* renameList(frmOffice* o)
{
    // From Game Options, "Rename Boxer" fills lstFiles3 with the boxers, and that list is
    // returned.
    gameOptions(o);
    click(files()->lstFiles2, s("Rename Boxer"));
    return files()->lstFiles3;
}
void typed(QListWidget* list, const char* text)
{
    // QAbstractItemView's keyboard search moves the highlight to a row whose text starts with the
    // typed letters. "LAST12 F" reaches "LAST12 First12", and "s" reaches "Start New Game".
    tabInto(list);
    QTest::keyClicks(list, s(text));
}
std::function<void(QListWidget*)> keys(std::vector<Qt::Key> ks)
{
    // The keys are captured by value, so the lambda keeps them after keys() returns.
    return [ks](QListWidget* list) {
        tabInto(list);
        for (Qt::Key k : ks) key(list, k);
    };
}
// The player's name, read from the career as text.
QString managerName() { return crafted::careerText("playername"); }
std::function<QString()> boxerName(int weight, int rank)
{
    // Returned as a function, so the name is read when the test asks for it, before and after the
    // box, not when the table is built.
    return [=] { return crafted::rows(weight).at(static_cast<std::size_t>(rank - 1)).at(s("name")).toString(); };
}
// The Start New Game question is answered No, so the manager's name is the same before and after.
void sayNo(ScriptedDialogs& d) { d.answerMsg(vb::vbNo); }
// The rename prompt is answered with "NEWMAN Paul".
void newName(ScriptedDialogs& d) { d.answerInput(s("NEWMAN Paul")); }

std::vector<BoxCase> boxCases()
{
    const char* manager = "Test Manager";
    // In the Game Options arrows case, End reaches the last row and Up one back. "Start New Game"
    // must therefore be the row before the last. In the rename arrows case, Home and then Down end
    // on row 1, "LAST1 First1", whatever the earlier keys did.
    return {
        {"Game Options", "type s", gameOptions, [](QListWidget* l) { typed(l, "s"); }, false, "Start New Game", sayNo,
         "Start New Game", managerName, manager, manager},
        {"Game Options", "arrows", gameOptions, keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up}), false,
         "Start New Game", sayNo, "Start New Game", managerName, manager, manager},
        {"Game Options", "click", gameOptions, [](QListWidget* l) { click(l, s("Start New Game")); }, true,
         "Start New Game", sayNo, "Start New Game", managerName, manager, manager},
        {"rename list", "type a name to find him", renameList, [](QListWidget* l) { typed(l, "LAST12 F"); }, false,
         "LAST12 First12", newName, "Boxer Name Entry", boxerName(1, 12), "LAST12 First12", "NEWMAN Paul"},
        {"rename list", "arrows and page keys", renameList,
         keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Down}),
         false, "LAST1 First1", newName, "Boxer Name Entry", boxerName(1, 1), "LAST1 First1", "NEWMAN Paul"},
        {"rename list", "click", renameList, [](QListWidget* l) { click(l, s("LAST12 First12")); }, true,
         "LAST12 First12", newName, "Boxer Name Entry", boxerName(1, 12), "LAST12 First12", "NEWMAN Paul"},
    };
}

// Joins the fixture with a BoxCase parameter.
class FramePlayerInputBoxes : public FramePlayerInput, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(FramePlayerInputBoxes, OnlyAClickOrReturnOpensTheBox)
{
    const BoxCase& c = GetParam();
    // Opening the list must raise no box of its own, which the next line checks.
    QListWidget* list = c.open(office);
    ASSERT_TRUE(dlg->shown.empty()) << dlg->texts().join(s(" | ")).toStdString();
    // The answer is queued before any key or click, so a box raised too early would consume it and
    // show in dlg->shown.
    c.answers(*dlg);
    c.move(list);
    // For keys, the highlight is checked, with no box and the value on file unchanged. Only then
    // is Return sent. A click case goes straight to the checks after the box.
    if (!c.click) {
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), s(c.highlighted));
        EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(s(" | ")).toStdString();
        EXPECT_EQ(c.onFile(), s(c.before));
        key(list, Qt::Key_Return);
    }
    // Exactly one box, so Return or the click opened it once, not once per key.
    ASSERT_EQ(dlg->shown.size(), 1u) << dlg->texts().join(s(" | ")).toStdString();
    // The box's title tells which question came, for example "Boxer Name Entry" for a rename.
    EXPECT_EQ(dlg->shown[0].title, s(c.asks));
    EXPECT_EQ(c.onFile(), s(c.after));
    // Like every suite here, it ends by checking that the game's error record holds no error.
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
}

// Registers one test per entry of boxCases().
INSTANTIATE_TEST_SUITE_P(ListsThatAsk, FramePlayerInputBoxes, ::testing::ValuesIn(boxCases()));

// Every screen in the states a player meets it, and the screens of each state
// whose controls he can reach (the one in front, and any beside it).
struct ScreenState {
    // state names the case. arrange brings the screens into that state and returns those whose
    // controls the player can reach.
    const char* state;
    std::function<std::vector<QWidget*>(frmOffice*)> arrange;
};
// Prints a ScreenState by its name.
void PrintTo(const ScreenState& c, std::ostream* os) { *os << c.state; }

frmFiles* filesOn(frmOffice* o, const char* entry)
{
    // Opens the files and clicks the named entry of the first menu, then returns the files screen.
    o->imgFiles_Click();
    click(files()->lstFiles, s(entry));
    return files();
}
// A call to the Rival, answered, his weight menu on the screen.
void rivalOnTheLine(frmOffice* o)
{
    // The call to Rival is placed and tmrCall is ticked out. The weight menu lstFiles2 then shows.
    rivalAndPlayer();
    o->imgTelephone_Click();
    click(phone()->lstFiles, s("Rival"));
    QTest::mouseClick(phone()->cmdCall, Qt::LeftButton);
    while (phone()->tmrCall->isActive()) phone()->tmrCall_Timer();
}
void federationMenu(frmOffice* o)
{
    rivalOnTheLine(o);
    // Choosing Heavyweights in the weight menu brings the federations into lstFiles3.
    click(phone()->lstFiles2, s("Heavyweights"));
}
// The ring shows each boxer's flag: the Heavyweights come from a land that has one.
void heavyweightsWithFlags()
{
    // The nation of every boxer in the class 1 table is set inside one event scope.
    EventScope(s("test.nations")).run([] {
        // Opens the game file and a dynaset recordset on class 1's table, so records can be edited
        // in place.
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(crafted::table(1), dao::dbOpenDynaset);
        // Each record is edited, given "England" and updated before MoveNext, until eof.
        for (; !rs->eof(); rs->MoveNext()) {
            rs->Edit();
            rs->set(s("nation"), s("England"));
            rs->Update();
        }
    });
}
// Fight night, watching the Heavyweights, the first bout the player's.
frmFights* ring()
{
    // The player watches class 1, and his boxers get a nation that has a flag.
    crafted::setCareer({{s("watchweight"), 1}});
    heavyweightsWithFlags();
    // Fight night starts inside a scope named after the bill's confirm button.
    EventScope(s("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(false); });
    BoutState& b = ModFightNight::state();
    // Both flags are set true on the bout state the screen reads, after init has run.
    b.player1 = b.playercontrol1 = true;
    return Screens::get<frmFights>();
}
// Runs the ring's clocks, answering the strategy panel, until `until` holds.
void runRing(frmFights* f, const std::function<bool()>& until)
{
    // Steps the ring's timers by hand, for at most 500000 rounds, while frmFights is loaded and
    // the condition is false. When the strategy panel is open, its OK is clicked and that round
    // steps no timer.
    for (long n = 0; n < 500000 && Screens::isLoaded<frmFights>() && !until(); ++n) {
        if (f->fmeStrategy->isVisibleTo(f)) {
            f->cmdStrategy1ok->click();
            continue;
        }
        // Each timer is stepped only while active, always in this order, standing in for its
        // firing without real time.
        if (f->tmrMsg->isActive()) f->tmrMsg_Timer();
        if (f->tmrCountAnim->isActive()) f->tmrCountAnim_Timer();
        if (f->tmrCount->isActive()) f->tmrCount_Timer();
        if (f->TimerAnim->isActive()) f->TimerAnim_Timer();
        if (f->Timer1->isActive()) f->Timer1_Timer();
    }
    // Fails when the loop ended on the round limit or on the screen unloading, not on the
    // condition.
    ASSERT_TRUE(until());
}

std::vector<ScreenState> screenStates()
{
    using W = std::vector<QWidget*>;
    // Each entry returns every screen a state leaves in reach. Where a card opens beside the
    // files, both are checked.
    return {
        {"office", [](frmOffice* o) { return W{o}; }},
        {"calendar",
         [](frmOffice* o) {
             o->imgCalendar_Click();
             return W{Screens::get<frmCalendar>()};
         }},
        {"inbox",
         [](frmOffice* o) {
             o->imgNewEmail_Click();
             return W{inbox()};
         }},
        {"inbox, a mail read",
         [](frmOffice* o) {
             o->imgNewEmail_Click();
             click(inbox()->lstEmails, 0);
             return W{inbox()};
         }},
        {"files, the menu",
         [](frmOffice* o) {
             o->imgFiles_Click();
             return W{files()};
         }},
        {"files, a class of boxers on file",
         [](frmOffice* o) {
             // Ranks 1 to 30 of class 2 are marked viewed, so the class list has many entries.
             for (int r = 1; r <= 30; ++r) crafted::edit(2, r, {{s("viewed"), true}});
             filesOn(o, "Boxer Information");
             click(files()->lstFiles2, 2);
             return W{files()};
         }},
        {"files, a boxer's card",
         [](frmOffice* o) {
             crafted::edit(2, 3, {{s("viewed"), true}});
             filesOn(o, "Boxer Information");
             click(files()->lstFiles2, 2);
             click(files()->lstFiles3, 0);
             return W{files(), card()};
         }},
        {"files, the out-of-contract list",
         [](frmOffice* o) {
             // Rank 3 of class 2, with no contract fights left, is the boxer that cmdOOC's list is
             // meant to show.
             crafted::edit(2, 3, {{s("viewed"), true}, {s("contractfights"), 0}});
             filesOn(o, "Boxer Information");
             click(files()->lstFiles2, 2);
             QTest::mouseClick(files()->cmdOOC, Qt::LeftButton);
             return W{files()};
         }},
        {"files, a free agent of the stable",
         [](frmOffice* o) {
             // Rank 12 of class 7 becomes the player's with no contract fights left, so he is a
             // free agent of the stable.
             crafted::edit(7, 12, {{s("player"), true}, {s("contractfights"), 0}});
             filesOn(o, "Boxer Information");
             click(files()->lstFiles2, 0);
             click(files()->lstFiles3, 0);
             return W{files(), card()};
         }},
        {"files, management history",
         [](frmOffice* o) {
             filesOn(o, "Management History");
             return W{files(), card()};
         }},
        {"files, a chart",
         [](frmOffice* o) {
             filesOn(o, "Financial Statistics");
             click(files()->lstFiles2, 2);
             return W{files(), card()};
         }},
        {"files, game options",
         [](frmOffice* o) {
             gameOptions(o);
             return W{files()};
         }},
        {"files, the rename list",
         [](frmOffice* o) {
             renameList(o);
             return W{files()};
         }},
        {"composer",
         [](frmOffice* o) {
             crafted::edit(7, 12, {{s("player"), true}, {s("contractfights"), 0}});
             filesOn(o, "Boxer Information");
             click(files()->lstFiles2, 0);
             click(files()->lstFiles3, 0);
             // Offering a contract opens the composer, and only the composer is returned.
             QTest::mouseClick(files()->cmdOfferContract, Qt::LeftButton);
             return W{Screens::get<frmWriteEmail>()};
         }},
        {"gym",
         [](frmOffice* o) {
             openGym(o);
             return W{gym()};
         }},
        {"gym, a boxer in training",
         [](frmOffice* o) {
             openGym(o);
             click(gym()->lstFiles, 1);
             QTest::mouseClick(gym()->optBasic, Qt::LeftButton);
             return W{gym()};
         }},
        {"telephone, the phone book",
         [](frmOffice* o) {
             o->imgTelephone_Click();
             // Phone book row 5, chosen by index.
             click(phone()->lstFiles, 5);
             return W{phone()};
         }},
        {"telephone, the weight menu",
         [](frmOffice* o) {
             rivalOnTheLine(o);
             return W{phone()};
         }},
        {"telephone, the federation menu",
         [](frmOffice* o) {
             federationMenu(o);
             return W{phone()};
         }},
        {"telephone, the date menu",
         [](frmOffice* o) {
             federationMenu(o);
             click(phone()->lstFiles3, s("Unified Boxing Council"));
             return W{phone()};
         }},
        {"telephone, a booking made",
         [](frmOffice* o) {
             federationMenu(o);
             click(phone()->lstFiles3, s("Unified Boxing Council"));
             // A booking is made by date row 4.
             click(phone()->lstFiles4, 4);
             return W{phone()};
         }},
        {"telephone, the assistant's missions",
         [](frmOffice* o) {
             assistantOnTheLine(o);
             return W{phone()};
         }},
        {"telephone, the assistant's weights",
         [](frmOffice* o) {
             assistantOnTheLine(o);
             click(phone()->lstFiles2, s("Scout individual boxer"));
             return W{phone()};
         }},
        {"telephone, the boxers to scout",
         [](frmOffice* o) {
             boxersToScout(o);
             return W{phone()};
         }},
        {"telephone, an incoming offer",
         [](frmOffice* o) {
             offerOnScreen(o);
             return W{phone()};
         }},
        {"fight bill",
         [](frmOffice*) {
             openBill();
             return W{bill()};
         }},
        {"fight bill, a class chosen",
         [](frmOffice*) {
             openBill();
             click(bill()->lstPlayerwatch, 3);
             return W{bill()};
         }},
        {"fight night, a bout introduced", [](frmOffice*) { return W{ring()}; }},
        {"fight night, the strategy panel",
         [](frmOffice*) {
             frmFights* f = ring();
             QTest::mouseClick(f->cmdWatch, Qt::LeftButton);
             runRing(f, [f] { return f->fmeStrategy->isVisibleTo(f); });
             return W{f};
         }},
        {"fight night, a bout's result",
         [](frmOffice*) {
             frmFights* f = ring();
             QTest::mouseClick(f->cmdWatch, Qt::LeftButton);
             runRing(f, [f] { return f->cmdNext->isVisibleTo(f); });
             return W{f};
         }},
        {"magazine",
         [](frmOffice* o) {
             o->imgBoxmag_Click();
             return W{mag()};
         }},
        {"magazine, an index",
         [](frmOffice* o) {
             o->imgBoxmag_Click();
             click(mag()->lstIndex, 0);
             return W{mag()};
         }},
        {"magazine, a weight's reports",
         [](frmOffice* o) {
             o->imgBoxmag_Click();
             click(mag()->lstWeights, 0);
             return W{mag()};
         }},
        {"UBC page, a weight's rankings",
         [](frmOffice* o) {
             o->imgUBCPC_Click();
             click(ubc()->lstWeights, s("Heavyweights"));
             return W{ubc()};
         }},
        {"DOD page, a weight's rankings",
         [](frmOffice* o) {
             o->imgGBFPC_Click();
             frmDOD* dod = Screens::get<frmDOD>();
             click(dod->lstWeights, s("Heavyweights"));
             return W{dod};
         }},
        {"awards, the welcome",
         [](frmOffice*) {
             // The awards are started directly for the year 2007.
             Screens::get<frmAwards>()->runawards(2007);
             return W{Screens::get<frmAwards>()};
         }},
        {"awards, the watched presentation",
         [](frmOffice*) {
             frmAwards* a = Screens::get<frmAwards>();
             a->runawards(2007);
             QTest::mouseClick(a->cmdWatch, Qt::LeftButton);
             // The message timer is stepped by hand, for at most 100 ticks.
             for (int n = 0; n < 100 && a->tmrMsg->isActive(); ++n) a->tmrMsg_Timer();
             return W{a};
         }},
        {"guide", [](frmOffice*) { return W{Screens::show<frmGuide>()}; }},
    };
}

// Joins the fixture with a ScreenState parameter.
class FramePointer : public FramePlayerInput, public ::testing::WithParamInterface<ScreenState> {};

// Whatever a player sees and can use on a screen is what his pointer reaches
// there: nothing else lies over a button, a row of a list, a slider or a hot spot.
TEST_P(FramePointer, EveryControlIsWhatStandsUnderThePointer)
{
    // The ASSERTs inside the helpers return only from the helper. HasFatalFailure stops the test
    // here before geometry runs on a half-built state.
    const std::vector<QWidget*> screens = GetParam().arrange(office);
    ASSERT_FALSE(HasFatalFailure());
    for (QWidget* screen : screens) {
        SCOPED_TRACE(screen->objectName().toStdString());
        ASSERT_TRUE(screen->isVisible());
        // The shot is named after the state with spaces turned into hyphens. For example, "fight
        // bill" becomes "fight-bill".
        geometry::keepShot(screen, QString::fromUtf8(GetParam().state).replace(QLatin1Char(' '), QLatin1Char('-')));
        // Runs the pointer check on each screen in turn.
        geometry::expectEveryControlUnderItsPointer(screen);
    }
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
}

// Registers one test per state.
INSTANTIATE_TEST_SUITE_P(EveryScreen, FramePointer, ::testing::ValuesIn(screenStates()));

// What the telephone says and offers: its lines in sight, its menus in sight
// and its buttons.
QString said()
{
    // A snapshot of the telephone: the chat lines that are visible and not empty, the names of the
    // visible menus and the texts of the visible buttons, joined by " | ". The phone book alone
    // gives "lstFiles | Call". Comparing two snapshots shows whether anything answered.
    frmTelephone* t = phone();
    QStringList out;
    for (QLabel* l : {t->lblChat1, t->lblChat2, t->lblChat3, t->lblChat4})
        if (l->isVisible() && !l->text().isEmpty()) out << l->text();
    for (QListWidget* l : {t->lstFiles, t->lstFiles2, t->lstFiles3, t->lstFiles4})
        if (l->isVisible()) out << l->objectName();
    for (QPushButton* b : {t->cmdCall, t->cmdHangup})
        if (b->isVisible()) out << b->text();
    return out.join(s(" | "));
}
// Hangs up and calls the Rival again: his weight menu on the screen.
void callRivalAgain()
{
    // Hang Up returns to the phone book. Rival is called again, and tmrCall is ticked until his
    // weight menu shows.
    QTest::mouseClick(phone()->cmdHangup, Qt::LeftButton);
    click(phone()->lstFiles, s("Rival"));
    QTest::mouseClick(phone()->cmdCall, Qt::LeftButton);
    while (phone()->tmrCall->isActive()) phone()->tmrCall_Timer();
}
// The Rival's dates under the UBC.
void dateMenu(frmOffice* o)
{
    // The Rival's federation menu, then the UBC, brings up the date menu lstFiles4.
    federationMenu(o);
    click(phone()->lstFiles3, s("Unified Boxing Council"));
}
QListWidget* datesOnTheLine(frmOffice* o)
{
    // Returns the date list after dateMenu.
    dateMenu(o);
    return phone()->lstFiles4;
}
// Cleared at the start of each phone case. Acts append to it, and after joins it.
QStringList noted;  // what a case's clicks drew from the telephone, one by one

struct PhoneCase {
    // list and does only name the case.
    const char* list;
    const char* does;
    std::function<QListWidget*(frmOffice*)> arrange;
    std::function<void(QListWidget*)> act;
    // Its text is compared with expected.
    std::function<QString()> after;  // the answer, or what is on file
    const char* expected;
};
// Prints a PhoneCase as "list: does".
void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.list << ": " << c.does; }

// Keys that only move the highlight to `highlighted` and answer nothing; then
// Return, which answers for it.
std::function<void(QListWidget*)> keysThenReturn(std::vector<Qt::Key> ks, const char* typed, const char* highlighted)
{
    // Takes a snapshot and the two mission fields, tabs in, presses the keys and types the
    // letters. It checks the highlight, that nothing was said and that nothing changed on file,
    // and only then sends Return.
    return [=](QListWidget* list) {
        const QString before = said();
        const QString onFile = crafted::careerText("awatchweight") + crafted::careerText("aSCOUTmissionname");
        tabInto(list);
        for (Qt::Key k : ks) key(list, k);
        QTest::keyClicks(list, s(typed));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), s(highlighted));
        EXPECT_EQ(said(), before) << "a key answered";
        EXPECT_EQ(crafted::careerText("awatchweight") + crafted::careerText("aSCOUTmissionname"), onFile);
        // rank 10's booked must stay 0 in every case. When the snapshot holds "UBC rules", the
        // offer of rank 14 must still read True. Otherwise the offer is only compared with itself.
        EXPECT_EQ(boxer(1, 14, "ubcfightoffer") + boxer(1, 10, "booked"),
                  before.contains(s("UBC rules")) ? s("True0") : boxer(1, 14, "ubcfightoffer") + s("0"));
        // Return goes to the list directly.
        key(list, Qt::Key_Return);
    };
}
// Keys that move the highlight about. The letters typed after them decide where it ends, so the
// exact landing of the page keys does not matter.
const std::vector<Qt::Key> kLooking = {Qt::Key_Down, Qt::Key_Down,   Qt::Key_PageDown,
                                       Qt::Key_Up,   Qt::Key_PageUp, Qt::Key_Down};

std::vector<PhoneCase> phoneCases()
{
    return {
        // A click on any row chooses it, wherever the list is scrolled.
        {"weight menu", "a click on every class, scrolled to it",
         [](frmOffice* o) {
             rivalOnTheLine(o);
             return phone()->lstFiles2;
         },
         [](QListWidget*) {
             // Rows 1 to 15 are the classes; row 0 is not clicked. Each click after the first
             // comes on a fresh call. The recorded menuchoice must equal the row, giving "1 2 ...
             // 15".
             for (int c = 1; c <= 15; ++c) {
                 if (c > 1) callRivalAgain();
                 click(phone()->lstFiles2, phone()->lstFiles2->item(c)->text());
                 noted << QString::number(phone()->conversation.menuchoice);
             }
         },
         [] { return noted.join(s(" ")); }, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
        {"federation menu", "a click on each federation, and on the first again",
         [](frmOffice* o) {
             federationMenu(o);
             return phone()->lstFiles3;
         },
         [](QListWidget* l) {
             // Rows 1, 0, 1. Each time, the first letter of the federation is noted, with the
             // number of rows in the date menu. This gives "U5 G5 U5": row 1 is the UBC, and each
             // menu has 5 rows.
             for (int row : {1, 0, 1}) {
                 click(l, row);
                 noted << l->currentItem()->text().left(1) + QString::number(phone()->lstFiles4->count());
             }
         },
         [] { return noted.join(s(" ")); }, "U5 G5 U5"},
        {"date menu", "a click on each date books it",
         [](frmOffice* o) {
             dateMenu(o);
             return phone()->lstFiles4;
         },
         [](QListWidget*) {
             // Date rows 1 to 4 give 9, 11, 13 and 15 weeks, that is 7 plus twice the row. Between
             // bookings, booked and fightno of ranks 10 and 14 are reset to 0, and the menus are
             // walked again.
             for (int row = 1; row <= 4; ++row) {
                 if (row > 1) {
                     for (int rank : {10, 14}) crafted::edit(1, rank, {{s("booked"), 0}, {s("fightno"), 0}});
                     callRivalAgain();
                     click(phone()->lstFiles2, s("Heavyweights"));
                     click(phone()->lstFiles3, s("Unified Boxing Council"));
                 }
                 click(phone()->lstFiles4, row);
                 noted << phone()->lblChat4->text();
             }
         },
         [] { return noted.join(s(" | ")); },
         "Ok, i'll set it up for 9 weeks time. | Ok, i'll set it up for 11 weeks time. | Ok, i'll set it up for 13 "
         "weeks time. | Ok, i'll set it up for 15 weeks time."},
        {"date menu", "a click on No", datesOnTheLine, [](QListWidget* l) { click(l, s("No")); },
         [] { return phone()->lblChat4->text() + s(" ") + boxer(1, 10, "booked"); }, "Fine, suit yourself. 0"},
        {"assistant's missions", "a click on the watch, then on the last class",
         [](frmOffice* o) {
             assistantOnTheLine(o);
             return phone()->lstFiles2;
         },
         [](QListWidget* l) {
             // After the watch mission, Flyweights is stored as awatchweight 15.
             click(l, s("Watch a weight of fights every week"));
             click(phone()->lstFiles3, s("Flyweights"));
         },
         [] { return crafted::careerText("awatchweight"); }, "15"},
        {"boxers to scout", "a click on the last boxer", then(boxersToScout, &frmTelephone::lstFiles4),
         [](QListWidget* l) { click(l, l->item(l->count() - 1)->text()); },
         [] { return crafted::careerText("aSCOUTmissionname"); }, "LAST99 First99"},

        // Keys only move the highlight; Return answers for it.
        {"phone book", "keys, then Return",
         [](frmOffice* o) {
             // Rival is set up before the telephone opens, so typing "r" finds him.
             rivalAndPlayer();
             o->imgTelephone_Click();
             return phone()->lstFiles;
         },
         keysThenReturn(kLooking, "r", "Rival"), [] { return said(); }, "lstFiles | Call"},
        {"weight menu", "keys, then Return",
         [](frmOffice* o) {
             // Typing "h" picks Heavyweights, and Return then gives Rival's answer about rank 14.
             rivalOnTheLine(o);
             return phone()->lstFiles2;
         },
         keysThenReturn(kLooking, "h", "Heavyweights"), [] { return phone()->lblChat2->text(); },
         "First14 is available. Under which Organisation?"},
        {"federation menu", "keys, then Return",
         [](frmOffice* o) {
             // Typing "u" picks the UBC, and Return brings its 5-row date menu.
             federationMenu(o);
             return phone()->lstFiles3;
         },
         keysThenReturn(kLooking, "u", "Unified Boxing Council"),
         [] { return QString::number(phone()->lstFiles4->count()); }, "5"},
        {"date menu", "keys, then Return", datesOnTheLine, keysThenReturn(kLooking, "y", "Yes - 11 weeks time."),
         [] { return phone()->lblChat4->text() + s(" ") + boxer(1, 10, "booked"); },
         "Ok, i'll set it up for 11 weeks time. 11"},
        {"incoming call's answers", "keys, then Return",
         [](frmOffice* o) {
             // Typing "n" picks No, so the offer is refused and ubcfightoffer reads False.
             offerOnScreen(o);
             return phone()->lstFiles4;
         },
         keysThenReturn(kLooking, "n", "No"),
         [] { return phone()->lblChat4->text() + s(" ") + boxer(1, 14, "ubcfightoffer"); },
         "Fine, suit yourself. False"},
        {"assistant's missions", "keys, then Return",
         [](frmOffice* o) {
             // Typing "w" picks the watch mission, and Return asks "What weight?".
             assistantOnTheLine(o);
             return phone()->lstFiles2;
         },
         keysThenReturn(kLooking, "w", "Watch a weight of fights every week"), [] { return phone()->lblChat2->text(); },
         "What weight?"},
        {"assistant's weights", "keys, then Return",
         [](frmOffice* o) {
             // The watch mission is chosen first, so lstFiles3 holds the weights when the keys
             // arrive.
             assistantOnTheLine(o);
             click(phone()->lstFiles2, s("Watch a weight of fights every week"));
             return phone()->lstFiles3;
         },
         keysThenReturn(kLooking, "m", "Middleweights"), [] { return crafted::careerText("awatchweight"); }, "5"},
        {"boxers to scout", "keys, then Return", then(boxersToScout, &frmTelephone::lstFiles4),
         keysThenReturn(kLooking, "last5 ", "LAST5 First5"), [] { return crafted::careerText("aSCOUTmissionname"); },
         "LAST5 First5"},
    };
}

// Joins the fixture with a PhoneCase parameter.
class FramePlayerInputPhone : public FramePlayerInput, public ::testing::WithParamInterface<PhoneCase> {};

// The telephone's lists: a click on a row chooses that row, wherever the list
// is scrolled; keys only move the highlight, and Return answers once for it.
TEST_P(FramePlayerInputPhone, AClickOrReturnAnswersAndKeysOnlyLook)
{
    const PhoneCase& c = GetParam();
    // noted is shared by all cases, so it is emptied before each one.
    noted.clear();
    QListWidget* list = c.arrange(office);
    // Stops when the arrangement's ASSERT failed inside a helper.
    ASSERT_FALSE(HasFatalFailure());
    c.act(list);
    // Compared as std::string, so a failure prints both texts.
    EXPECT_EQ(c.after().toStdString(), c.expected);
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
    // No box may open during a phone case.
    EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(s(" | ")).toStdString();
}

// Registers one test per entry of phoneCases().
INSTANTIATE_TEST_SUITE_P(Telephone, FramePlayerInputPhone, ::testing::ValuesIn(phoneCases()));

// A key the player presses reaches whatever has the focus.
void press(Qt::Key k)
{
    // Unlike key(), this reaches the list only if the list really holds the focus.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, k);
}
// Names the widget with the focus, for failure messages.
std::string focusName() { return geometry::named(QApplication::focusWidget()); }
// The player comes back to a screen by a click on a part of it where no
// control stands.
void clickFreePart(GameScreen* screen)
{
    // Scans an 8-pixel grid from (4,4) for a point where the pointer reaches the screen itself and
    // not a child. The first such point gets the click; with none, the test fails.
    for (int y = 4; y < screen->height(); y += 8)
        for (int x = 4; x < screen->width(); x += 8)
            if (geometry::underPointer(screen, screen->mapToGlobal(QPoint(x, y))) == screen) {
                QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(x, y));
                return;
            }
    FAIL() << "no free part of " << screen->objectName().toStdString() << " in sight";
}
// The office's telephone clicked, an offer waiting and nothing before it.
void offerStraightOn(frmOffice* o)
{
    // No injury message is set, so the offer is the first thing the telephone shows. The office
    // picture is clicked with the real mouse.
    rivalAndPlayer();
    crafted::edit(1, 14, {{s("ubcfightoffer"), true}});
    QTest::mouseClick(o->imgTelephone, Qt::LeftButton);
}
// The player calls `entry` and goes to the calendar while the telephone rings.
// The call is answered there, and the calendar keeps his keys; then he comes
// back to the telephone.
void answeredInTheCalendar(frmOffice* o, const QString& entry)
{
    // The call is placed, then the calendar is opened while tmrCall still runs.
    o->imgTelephone_Click();
    click(phone()->lstFiles, entry);
    QTest::mouseClick(phone()->cmdCall, Qt::LeftButton);
    o->imgCalendar_Click();
    frmCalendar* calendar = Screens::get<frmCalendar>();
    // The widget with the focus inside the calendar is kept. When the call is answered, it must
    // still hold the focus.
    QWidget* inUse = QApplication::focusWidget();
    ASSERT_TRUE(inUse && calendar->isAncestorOf(inUse)) << focusName();
    while (phone()->tmrCall->isActive()) phone()->tmrCall_Timer();
    // Once the timer stops, the answer's menu must show.
    ASSERT_FALSE(phone()->lstFiles2->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), inUse) << focusName();
    // The calendar stays the current subwindow: an answered call does not bring the telephone
    // forward.
    EXPECT_EQ(Screens::area()->currentSubWindow(), Screens::subWindow(calendar));
    // The player comes back to the telephone by a click on an empty part of it.
    clickFreePart(phone());
}
// The player's heavyweight stands in the phone book under the manager he came from.
void bookUnderOldManager() { crafted::edit(1, 10, {{s("sparemanager"), s("Old Manager")}}); }
// The name of the boxer the assistant was sent to scout.
QString scoutOrder() { return crafted::careerText("aSCOUTmissionname"); }
// The chat line of the offer, with the offer's stored value.
QString offerAnswer() { return phone()->lblChat4->text() + s(" ") + boxer(1, 14, "ubcfightoffer"); }

struct MenuCase {
    const char* menu;
    // how names the way the menu came to the screen.
    const char* how;  // how the menu came to the screen
    // arrange must leave the focus on the returned list.
    std::function<QListWidget*(frmOffice*)> arrange;
    // answer is read before the keys, after the two Downs and after Return.
    std::function<QString()> answer;  // what the answer shows, or stores
    const char* expected;             // for the row two on from where the menu opened
};
// Prints a MenuCase as "menu: how".
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.menu << ": " << c.how; }

std::vector<MenuCase> menuCases()
{
    // The chosen row number, then the second chat line.
    const auto firstAnswer = [] {
        return QString::number(phone()->conversation.menuchoice) + s(" ") + phone()->lblChat2->text();
    };
    // The third line of lblChat3 onwards, that is the booking's terms.
    const auto terms = [] { return phone()->lblChat3->text().section(QLatin1Char('\n'), 2); };
    // "Call " and the highlighted entry while the Call button shows, else an empty string.
    const auto callFor = [] {
        return phone()->cmdCall->isVisible() ? s("Call ") + phone()->lstFiles->currentItem()->text() : QString();
    };
    // The date line with rank 10's booked, for example "... 9 weeks time. 9".
    const auto booked = [] { return phone()->lblChat4->text() + s(" ") + boxer(1, 10, "booked"); };
    return {
        {"phone book", "a click on Hang Up",
         [](frmOffice* o) {
             // Rank 10 is filed under Old Manager, so Down twice from the phone book's opening row
             // reaches "Manager 1".
             bookUnderOldManager();
             rivalOnTheLine(o);
             QTest::mouseClick(phone()->cmdHangup, Qt::LeftButton);
             return phone()->lstFiles;
         },
         callFor, "Call Manager 1"},
        {"weight menu", "the manager answers", then(rivalOnTheLine, &frmTelephone::lstFiles2), firstAnswer,
         "2 You do not have a boxer at this weight!"},
        {"federation menu", "a click on Heavyweights", then(federationMenu, &frmTelephone::lstFiles3), terms,
         "Your rank 10 Vs my 14. Confirm booking? "},
        {"date menu", "a click on the UBC", datesOnTheLine, booked, "Ok, i'll set it up for 9 weeks time. 9"},
        {"assistant's missions", "the assistant answers", then(assistantOnTheLine, &frmTelephone::lstFiles2),
         firstAnswer, "1 What weight?"},
        {"assistant's weights", "a click on the search",
         [](frmOffice* o) {
             // The out-of-contract mission is chosen, so Down twice and Return set
             // aOOCmissionweight to 1.
             assistantOnTheLine(o);
             click(phone()->lstFiles2, s("Find out of contract boxers"));
             return phone()->lstFiles3;
         },
         [] { return crafted::careerText("aOOCmissionweight"); }, "1"},
        {"boxers to scout", "a click on Middleweights", then(boxersToScout, &frmTelephone::lstFiles4), scoutOrder,
         "LAST10 First10"},
        {"incoming call's answers", "a click on Hang Up after a message", then(offerOnScreen, &frmTelephone::lstFiles4),
         offerAnswer, "Ok, i'll set it up for 9 weeks time. False"},
        {"incoming call's answers", "a click on the office's telephone",
         then(offerStraightOn, &frmTelephone::lstFiles4), offerAnswer, "Ok, i'll set it up for 9 weeks time. False"},
        {"incoming call's answers", "the telephone closed by its X and opened again",
         [](frmOffice* o) {
             // The telephone is closed by its own X and opened again by the office picture. The
             // offer's answers must still take the keys.
             offerStraightOn(o);
             QTest::mouseClick(phone()->cmdTelephoneClose, Qt::LeftButton);
             QTest::mouseClick(o->imgTelephone, Qt::LeftButton);
             return phone()->lstFiles4;
         },
         offerAnswer, "Ok, i'll set it up for 9 weeks time. False"},
        {"federation menu", "the telephone hidden and shown",
         [](frmOffice* o) {
             // The federation menu must keep the focus after the telephone is hidden and shown.
             federationMenu(o);
             hideAndShow(phone());
             return phone()->lstFiles3;
         },
         terms, "Your rank 10 Vs my 14. Confirm booking? "},
        {"weight menu", "the manager answers while the calendar is in use; the player comes back",
         [](frmOffice* o) {
             // Rival is set up before the call, so the phone book lists him.
             rivalAndPlayer();
             answeredInTheCalendar(o, s("Rival"));
             return phone()->lstFiles2;
         },
         firstAnswer, "2 You do not have a boxer at this weight!"},
        {"boxers to scout", "the assistant answers while the calendar is in use; the player comes back",
         [](frmOffice* o) {
             // The assistant is called by the name ModTelephone gives him, not by a row.
             answeredInTheCalendar(o, ModTelephone::kAssistant);
             scoutAMiddleweight();
             return phone()->lstFiles4;
         },
         scoutOrder, "LAST10 First10"},
    };
}

// Joins the fixture with a MenuCase parameter.
class FramePlayerInputMenus : public FramePlayerInput, public ::testing::WithParamInterface<MenuCase> {};

// Whenever a telephone menu shows (or the phone book, with no call waiting), it
// takes the keys, within the telephone: each Down moves the highlight one row
// on from where the menu opened, and Return answers for the row highlighted.
TEST_P(FramePlayerInputMenus, TheMenuThatShowsTakesTheKeys)
{
    const MenuCase& c = GetParam();
    QListWidget* menu = c.arrange(office);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(menu->isVisible());
    // The focus must already be on the menu, with no Tab.
    ASSERT_EQ(QApplication::focusWidget(), menu) << focusName();
    // Down twice moves from here. For example, a menu that opened on row 0 must end on row 2.
    const int opened = menu->currentRow();
    const QString before = c.answer();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(menu->currentRow(), opened + 2);
    // The Down keys must not answer.
    EXPECT_EQ(c.answer(), before) << "a key answered";
    // Return answers for the row two on from where the menu opened.
    press(Qt::Key_Return);
    EXPECT_EQ(c.answer().toStdString(), c.expected);
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
    EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(s(" | ")).toStdString();
}

// Registers one test per entry of menuCases().
INSTANTIATE_TEST_SUITE_P(Telephone, FramePlayerInputMenus, ::testing::ValuesIn(menuCases()));

// A player books his boxer's fight by the mouse alone, from the office's
// telephone to the date, and the calendar takes him to the night it is fought.
TEST_F(FramePlayerInput, ASeasonBookedOnlyByClicksGoesThrough)
{
    rivalAndPlayer();
    // Every heavyweight gets a nation, so the night's ring has flags to show.
    heavyweightsWithFlags();
    // In the gym all season, so that he does not leave for want of action.
    crafted::edit(1, 10, {{s("traindays"), 120}});
    // Both boxers' fight counts are kept, so each must grow by exactly one.
    const int fights = boxer(1, 10, "fights").toInt();
    const int rivalFights = boxer(1, 14, "fights").toInt();

    // Every step from here is a mouse click on a real widget.
    QTest::mouseClick(office->imgTelephone, Qt::LeftButton);
    ASSERT_TRUE(shown(phone()));
    click(phone()->lstFiles, s("Rival"));
    QTest::mouseClick(phone()->cmdCall, Qt::LeftButton);
    while (phone()->tmrCall->isActive()) phone()->tmrCall_Timer();
    click(phone()->lstFiles2, s("Heavyweights"));
    click(phone()->lstFiles3, s("Unified Boxing Council"));
    // "Yes - 13 weeks time." is clicked, and the next line checks the answer.
    click(phone()->lstFiles4, s("Yes - 13 weeks time."));
    ASSERT_EQ(phone()->lblChat4->text(), s("Ok, i'll set it up for 13 weeks time."));
    // The telephone is closed by its own X button.
    QTest::mouseClick(phone()->cmdTelephoneClose, Qt::LeftButton);

    // Day after day, and each fight night's bill confirmed, until his bout is fought.
    QTest::mouseClick(office->imgCalendar, Qt::LeftButton);
    frmCalendar* calendar = Screens::get<frmCalendar>();
    // A continue still runs ++day, so each round, bill or calendar, uses one of the 120. The loop
    // ends once rank 10's booked is 0.
    for (int day = 0; day < 120 && boxer(1, 10, "booked") != s("0"); ++day) {
        if (Screens::isLoaded<frmFightbill>() && shown(bill())) {
            QTest::mouseClick(bill()->cmdAdvance, Qt::LeftButton);
            continue;
        }
        // Each day needs the calendar's advance button in sight.
        ASSERT_TRUE(calendar->cmdAdvance->isVisible()) << day;
        QTest::mouseClick(calendar->cmdAdvance, Qt::LeftButton);
    }
    // After the bout, rank 10 is free, both boxers have one more fight, and rank 10 is still the
    // player's.
    EXPECT_EQ(boxer(1, 10, "booked"), s("0"));
    EXPECT_EQ(boxer(1, 10, "fights").toInt(), fights + 1);
    EXPECT_EQ(boxer(1, 14, "fights").toInt(), rivalFights + 1);
    EXPECT_EQ(boxer(1, 10, "player"), s("True"));
    EXPECT_EQ(modErrorLog::Err().Number, 0) << modErrorLog::Err().Description.toStdString();
    EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(s(" | ")).toStdString();
}

// A screen without a close button of its own shows no close box, and a close
// does nothing to it.
TEST_F(FramePlayerInput, OnlyScreensWithACloseButtonHaveACloseBox)
{
    // The bill must be open so that its window can be checked.
    openBill();
    // The office and the bill show no close box. Closing their subwindows leaves them shown.
    for (GameScreen* screen : std::initializer_list<GameScreen*>{office, bill()}) {
        SCOPED_TRACE(screen->screenName().toStdString());
        EXPECT_FALSE(Screens::subWindow(screen)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        closeBox(screen);
        EXPECT_TRUE(shown(screen));
    }
    // These screens carry the title bar's close hint.
    for (GameScreen* screen : std::initializer_list<GameScreen*>{phone(), files(), mag(), ubc(), gym(), inbox()})
        EXPECT_TRUE(Screens::subWindow(screen)->windowFlags().testFlag(Qt::WindowCloseButtonHint))
            << screen->screenName().toStdString();
}

}  // namespace
