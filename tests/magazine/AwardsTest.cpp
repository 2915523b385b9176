/*
 * Tests the yearly awards: ModAwards' score and sort-key helpers, then the frmAwards ceremony on a
 * crafted world. The fixture edits the crafted world so the placings are known, swaps the window's
 * day step for a recorder, and marks automatic advance as running. runawards(year) opens a welcome
 * screen. From there, Next runs all seventeen awards on the timer, View Awards presents each one
 * and waits, and Skip Awards finishes the rest on the timer. Ticks are driven by calling
 * tmrMsg_Timer() directly. When the last award finishes, the results are mailed once, the day is
 * stepped with automatic advance off, and the window hides.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "calendar/screens/frmCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "magazine/ModAwards.h"
#include "magazine/screens/frmAwards.h"

#include <QScrollBar>
#include <QTest>

namespace {

using State = ModAwards::Ceremony::State;

// Returns the name of computer manager m, read back from the shared state that getmanager writes.
QString manager(int m)
{
    ModSetup::getmanager(m);
    return gs().managername;
}

TEST(MagazineAwardKeys, ScoresRoundToTheNearestAndNeverFallBelowZero)
{
    struct Case {
        int wins, kos, draws, losses, rank, gbfrank, attributes;
        long long score;
    };
    const Case cases[] = {
        {10, 5, 1, 2, 1, 1, 253, 263},  // 14 + 198 + 50.6
        {10, 5, 1, 2, 1, 1, 252, 262},  // 50.4 rounds down
        {0, 0, 0, 30, 100, 100, 0, 0},  // below zero
        {0, 0, 0, 1, 100, 100, 3, 0},   // -0.4
        {0, 0, 0, 0, 100, 100, 3, 1},   // 0.6
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModAwards::boxerscore(c.wins, c.kos, c.draws, c.losses, c.rank, c.gbfrank, c.attributes), c.score);
    // awardkey pads to eight digits, so string order matches numeric order up to eight digits. A
    // longer number such as 123456789 is kept whole.
    EXPECT_EQ(ModAwards::awardkey(0), QStringLiteral("00000000"));
    EXPECT_EQ(ModAwards::awardkey(213), QStringLiteral("00000213"));
    EXPECT_EQ(ModAwards::awardkey(123456789), QStringLiteral("123456789"));
}

class MagazineAwards : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        // Boxer n of a class scores 113 + n, so 100, 99 and 98 take the places.
        // Heavyweights: a tie at the top, settled by first name without regard to case.
        crafted::edit(1, 99, {{QStringLiteral("Fname"), QStringLiteral("Bert")}, {QStringLiteral("wins"), 110}});
        // Lower-case amos sorts before Bert only when case is ignored. The expected mail puts Bert
        // as winner and amos second, so of the tied pair the later name takes the higher place.
        crafted::edit(1, 100, {{QStringLiteral("Fname"), QStringLiteral("amos")}});
        // Lightweights: the best boxer of all.
        crafted::edit(9, 100, {{QStringLiteral("Fname"), QStringLiteral("Champ")}, {QStringLiteral("wins"), 500}});
        // Managers: manager 1 has two Heavyweights (only the first in name order,
        // boxer 99, counts) and a Middleweight; the player two boxers; manager 3
        // is named in other capitals and gets nothing.
        crafted::edit(1, 99, {{QStringLiteral("manager"), manager(1)}});
        // Boxer 100 is manager 1's second Heavyweight, and only boxer 99 counts for him.
        crafted::edit(1, 100, {{QStringLiteral("manager"), manager(1)}});
        crafted::edit(5, 50, {{QStringLiteral("manager"), manager(1)}});
        // "Test Manager" is the player's name here; the player owns this Flyweight and the boxer
        // on the next line.
        crafted::edit(15, 98, {{QStringLiteral("manager"), QStringLiteral("Test Manager")}});
        crafted::edit(13, 97, {{QStringLiteral("manager"), QStringLiteral("Test Manager")}});
        crafted::edit(2, 97, {{QStringLiteral("manager"), manager(2)}});
        crafted::edit(1, 96, {{QStringLiteral("manager"), manager(3).toUpper()}});

        awards = Screens::get<frmAwards>();
        // The recorder notes the autoadvance flag it is handed, whether the ceremony timer was
        // still running, and how many mails had been sent. It then runs the test's optional hook.
        awards->setDaystep([this](bool& autoadvance) {
            daysteps.push_back(autoadvance);
            timerAtDaystep = awards->tmrMsg->isActive();
            mailsAtDaystep = crafted::mails().size();
            if (onDaystep) onDaystep();
        });
        // Automatic advance is running.
        Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Stop Auto"));
        // Timer1 is started so a test can see the ceremony stop it.
        Screens::get<frmOffice>()->Timer1->start();
    }

    // Runs ticks until the ceremony stops its timer (at most `limit`).
    int runTicks(int limit = 200)
    {
        int n = 0;
        // The limit keeps a ceremony that never stops its timer from looping forever. The return
        // value is the number of ticks actually run.
        while (n < limit && awards->tmrMsg->isActive()) {
            awards->tmrMsg_Timer();
            ++n;
        }
        return n;
    }
    // The player clicks a button of the awards window.
    void click(QPushButton* button)
    {
        // Showing the top window makes isVisible() reflect the widgets themselves. A failed ASSERT
        // here returns only from click(), not from the test.
        Screens::area()->window()->show();
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Judges visibility relative to the awards window, whether or not the top window is on screen.
    bool shown(QWidget* w) const { return w->isVisibleTo(awards); }

    frmAwards* awards = nullptr;
    std::vector<bool> daysteps;
    // Starts true, so a later EXPECT_FALSE passes only if the hook ran while the timer was
    // stopped.
    bool timerAtDaystep = true;
    std::size_t mailsAtDaystep = 0;
    std::function<void()> onDaystep;
};

TEST_F(MagazineAwards, AWholeCeremonyRevealsSeventeenAwardsMailsThemAndStepsTheDay)
{
    // Opening shows the welcome and waits for a button; the timer stays off.
    awards->runawards(2007);
    EXPECT_TRUE(Screens::isShown(awards));
    EXPECT_EQ(awards->lblMsgDisplay->text(),
              QStringLiteral("\r\n\r\nWelcome to the 2007 Revoviri Vivuza Awards\r\n\r\n\r\nIn Association with:"));
    EXPECT_TRUE(awards->cmdNext->isVisibleTo(awards));
    EXPECT_FALSE(awards->tmrMsg->isActive());

    EXPECT_TRUE(awards->cmdWatch->isVisibleTo(awards));
    EXPECT_FALSE(awards->cmdSkip->isVisibleTo(awards));

    // Next: the awards follow one another on the timer, with nothing to click.
    click(awards->cmdNext);
    EXPECT_EQ(awards->ceremony().awardno(), 15);
    EXPECT_TRUE(awards->tmrMsg->isActive());
    EXPECT_EQ(awards->tmrMsg->interval(), 1);
    EXPECT_FALSE(awards->ceremony().watching());
    EXPECT_TRUE(awards->picAwards->isVisibleTo(awards));

    // The first award, tick by tick: the labels as the steps leave them.
    awards->tmrMsg_Timer();
    EXPECT_EQ(awards->lblMsgDisplay->text(), QStringLiteral("The Flyweights Award for Boxer of the Year..."));
    awards->tmrMsg_Timer();
    awards->tmrMsg_Timer();
    EXPECT_EQ(awards->lblMsgDisplay->text(), QStringLiteral("In third place..."));
    EXPECT_EQ(awards->lblName->text(), QStringLiteral(" First98 LAST98"));
    awards->tmrMsg_Timer();
    EXPECT_FALSE(awards->lblName->isVisibleTo(awards));
    EXPECT_FALSE(awards->lblMsgDisplay->isVisibleTo(awards));
    awards->tmrMsg_Timer();
    awards->tmrMsg_Timer();
    EXPECT_EQ(awards->ceremony().awardno(), 14);
    EXPECT_TRUE(awards->tmrMsg->isActive());

    // The manager award's full ranking, once its standings are in.
    int ticks = 6;
    // Ticks one at a time until the manager award reaches step 3, where its ranking is filled in.
    // No button may appear at any tick.
    while (!(awards->ceremony().awardno() == -1 && awards->ceremony().awardstep() == 3) && ticks < 200) {
        ticks += runTicks(1);
        for (QPushButton* b : {awards->cmdNext, awards->cmdWatch, awards->cmdSkip}) ASSERT_FALSE(shown(b));
    }
    const QStringList results = awards->ceremony().results();
    ASSERT_EQ(results.size(), 101);
    EXPECT_EQ(results[0], QStringLiteral("1) 00195000 Test Manager"));
    EXPECT_EQ(results[1], QStringLiteral("2) 00149000 ") + manager(1));
    EXPECT_EQ(results[2], QStringLiteral("3) 00097000 ") + manager(2));
    // Equal totals: the later name first.
    for (int i = 4; i < 101; ++i) {
        // Section 1 is the eight-digit key and the rest is the name, which may contain spaces.
        // From the fourth line on, all keys are zero, and the names run in descending order,
        // ignoring case.
        EXPECT_EQ(results[i].section(QLatin1Char(' '), 1, 1), QStringLiteral("00000000"));
        EXPECT_GE(results[i - 1].section(QLatin1Char(' '), 2).toLower(),
                  results[i].section(QLatin1Char(' '), 2).toLower());
    }
    ticks += runTicks();
    // Seventeen awards of six ticks, plus one closing tick, make 103.
    EXPECT_EQ(ticks, 17 * 6 + 1);

    // The end: the mail, then the day step with automatic advance off, the
    // timer already stopped; then the window hides.
    const auto mails = crafted::mails();
    ASSERT_EQ(mails.size(), 1u);
    // The mail is already sent when the day step runs, and the step runs once, with automatic
    // advance off and the timer stopped.
    EXPECT_EQ(mailsAtDaystep, 1u);
    EXPECT_EQ(daysteps, std::vector<bool>({false}));
    EXPECT_FALSE(timerAtDaystep);
    EXPECT_FALSE(Screens::isShown(awards));
    EXPECT_EQ(awards->ceremony().state(), State::Hidden);
    EXPECT_FALSE(Screens::get<frmOffice>()->Timer1->isActive());
    EXPECT_EQ(Screens::get<frmCalendar>()->cmdAdvanceAuto->text(), QStringLiteral("Advance Auto"));
    EXPECT_EQ(awards->resulttext(), QString());
    EXPECT_TRUE(awards->lblMsgDisplay->isVisibleTo(awards));
    EXPECT_FALSE(awards->lblName->isVisibleTo(awards));

    // Builds one award's block of the mailed text, with parts joined by '$' in title, third,
    // second, winner order.
    auto award = [](const QString& title, const QString& third, const QString& second, const QString& winner) {
        return title + QStringLiteral("$In third place...") + third + QStringLiteral("$In second place...") + second +
               QStringLiteral("$The winner is...") + winner + QStringLiteral("$$");
    };
    QString text = QStringLiteral("2007 Revoviri Vivuza Award Results:\r\n");
    for (int w = 15; w >= 1; --w) {
        const QString title = QStringLiteral("The %1 Award for Boxer of the Year...")
                                  .arg(QString::fromLatin1(ModWeightCount::names(w).table));
        if (w == 1)
            text += award(title, QStringLiteral(" First98 LAST98"), QStringLiteral(" amos LAST100"),
                          QStringLiteral(" Bert LAST99"));
        else if (w == 9)
            text += award(title, QStringLiteral(" First98 LAST98"), QStringLiteral(" First99 LAST99"),
                          QStringLiteral(" Champ LAST100"));
        else
            text += award(title, QStringLiteral(" First98 LAST98"), QStringLiteral(" First99 LAST99"),
                          QStringLiteral(" First100 LAST100"));
    }
    // Crafted boxers share names across classes, so the pound-for-pound third and second places
    // both read First100 LAST100.
    text +=
        award(QStringLiteral("The Pound For Pound Award for Boxer of the Year..."), QStringLiteral(" First100 LAST100"),
              QStringLiteral(" First100 LAST100"), QStringLiteral(" Champ LAST100"));
    // The manager award lists manager 2 third, manager 1 second and the player as winner.
    text += award(QStringLiteral("The Ultimate Ringwright of the Year..."), manager(2), manager(1),
                  QStringLiteral("Test Manager"));
    EXPECT_EQ(mails[0].from, QStringLiteral("Assistant"));
    EXPECT_EQ(mails[0].subject, QStringLiteral("Gloveline Award Results."));
    EXPECT_EQ(
        mails[0].message.toStdString(),
        (QStringLiteral("Hey Boss,$") + text + QStringLiteral("$$$All the best.$---$A. (Assistant)$")).toStdString());

    // No error dialog may appear during the whole ceremony.
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MagazineAwards, OpeningAgainRestartsTheWelcomeButLeavesARunningCeremonyAlone)
{
    awards->runawards(2007);
    // A second opening while still at the welcome restarts it with the new year and resets the
    // ceremony's counters.
    awards->runawards(2008);
    EXPECT_TRUE(awards->lblMsgDisplay->text().contains(QStringLiteral("Welcome to the 2008 Revoviri")));
    EXPECT_EQ(awards->ceremony().awardtext(), QStringLiteral("2008 Revoviri Vivuza Award Results:\r\n"));
    EXPECT_EQ(awards->ceremony().awardno(), 16);
    EXPECT_EQ(awards->ceremony().awardstep(), 6);

    awards->cmdNext_Click();
    runTicks(8);
    const QString text = awards->ceremony().awardtext();
    // Opening again while awards are running changes nothing: the position, the gathered text and
    // the timer all stay as they were.
    awards->runawards(2009);
    EXPECT_EQ(awards->ceremony().awardno(), 14);
    EXPECT_EQ(awards->ceremony().awardstep(), 4);
    EXPECT_EQ(awards->ceremony().awardtext(), text);
    EXPECT_TRUE(awards->tmrMsg->isActive());
    // The 8 earlier ticks plus the rest still total 103, so the 2009 call added no work.
    EXPECT_EQ(8 + runTicks(), 17 * 6 + 1);
    // The single mail carries the year of the ceremony that was running, 2008.
    EXPECT_TRUE(crafted::mails()[0].message.startsWith(QStringLiteral("Hey Boss,$2008 Revoviri")));
}

TEST_F(MagazineAwards, AFailingStepEndsTheCeremonyWithoutMailOrDayStep)
{
    // Featherweights (the fifth award) is a boxer short.
    EventScope(QStringLiteral("test.remove")).run([] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("Featherweights"), dao::dbOpenDynaset);
        rs->Delete();
    });
    awards->runawards(2007);
    awards->cmdNext_Click();
    const int ticks = runTicks();
    // Four complete awards (classes 15 to 12) take 24 ticks. The fifth fails on its second tick,
    // giving 26.
    EXPECT_EQ(ticks, 4 * 6 + 2);
    ASSERT_EQ(dlg->shown.size(), 1u);
    // The failure is reported once, naming the timer handler. The ceremony then stops, hides and
    // skips both the mail and the day step.
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("Function: frmAwards.tmrMsg_Timer")));
    EXPECT_FALSE(awards->tmrMsg->isActive());
    EXPECT_FALSE(Screens::isShown(awards));
    EXPECT_EQ(awards->ceremony().state(), State::Hidden);
    EXPECT_TRUE(crafted::mails().empty());
    EXPECT_TRUE(daysteps.empty());
}

TEST_F(MagazineAwards, ARefusedDayStepStillEndsTheCeremony)
{
    // The day step refuses (a fight bill pending): the date stays, the rest goes on.
    awards->runawards(2007);
    awards->cmdNext_Click();
    runTicks();
    EXPECT_EQ(daysteps.size(), 1u);
    EXPECT_EQ(crafted::mails().size(), 1u);
    EXPECT_FALSE(Screens::isShown(awards));
    EXPECT_FALSE(Screens::get<frmOffice>()->Timer1->isActive());
    // The recorded day step moves no date, so the career date stays where the crafted world set
    // it, while the ceremony still closes and mails.
    EXPECT_EQ(crafted::careerText("datecount"), QStringLiteral("01/01/2007"));
}

TEST_F(MagazineAwards, ACeremonyEndingOnTheThirtiethLeavesTheNextWelcomeInFront)
{
    // Opened from the panel on 30 December: its day step reaches 31 December,
    // where the calendar opens the year's ceremony.
    onDaystep = [this] { awards->runawards(2007); };
    awards->runawards(2007);
    awards->cmdNext_Click();
    runTicks();
    EXPECT_EQ(daysteps.size(), 1u);
    // The reopening wins over the finished ceremony's own close: the window stays shown, at the
    // welcome, as the active subwindow.
    EXPECT_TRUE(Screens::isShown(awards));
    EXPECT_EQ(awards->ceremony().state(), State::Welcome);
    EXPECT_TRUE(awards->lblMsgDisplay->text().contains(QStringLiteral("Welcome to the 2007")));
    EXPECT_TRUE(awards->cmdNext->isVisibleTo(awards));
    EXPECT_TRUE(awards->cmdWatch->isVisibleTo(awards));
    EXPECT_FALSE(awards->cmdSkip->isVisibleTo(awards));
    EXPECT_FALSE(awards->tmrMsg->isActive());
    EXPECT_EQ(Screens::area()->activeSubWindow(), Screens::subWindow(awards));
    // Its Next runs a whole new ceremony.
    onDaystep = nullptr;
    awards->cmdNext_Click();
    EXPECT_EQ(runTicks(), 17 * 6 + 1);
    EXPECT_EQ(crafted::mails().size(), 2u);
}

// View Awards presents the awards one by one, each waiting with its ranking
// for Next; Skip Awards runs the rest to the end on the timer.
TEST_F(MagazineAwards, TheWatchedPresentationWaitsForNextAndSkipsToTheEnd)
{
    QList<int> sounds;
    // Collects every sound id the office is asked to play while the awards window lives.
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::soundRequested, awards,
                     [&sounds](int id) { sounds << id; });
    awards->runawards(2007);
    // Keeps a capture of the window under this name.
    geometry::keepShot(awards, QStringLiteral("awards-welcome"));
    click(awards->cmdWatch);
    QStringList watched;
    for (int award = 1; award <= 3; ++award) {
        SCOPED_TRACE(award);
        sounds.clear();
        EXPECT_TRUE(awards->ceremony().watching());
        EXPECT_TRUE(shown(awards->cmdSkip));
        EXPECT_FALSE(shown(awards->cmdNext));
        // The first tick of each award runs at 1 ms; after it, the watched pace is 2700 ms.
        EXPECT_EQ(awards->tmrMsg->interval(), 1);
        awards->tmrMsg_Timer();
        watched << awards->lblMsgDisplay->text();
        EXPECT_EQ(awards->tmrMsg->interval(), 2700);
        // Five more ticks complete the six steps. The timer then stops, and the award waits for
        // Next or Skip.
        for (int i = 0; i < 5; ++i) awards->tmrMsg_Timer();
        // Drum roll, bronze, silver and gold with applause; then the wait.
        EXPECT_EQ(sounds, QList<int>({29, 2, 29, 2, 29, 2}));
        EXPECT_EQ(awards->lblName->font().pointSize(), 14);
        EXPECT_FALSE(awards->tmrMsg->isActive());
        EXPECT_TRUE(shown(awards->cmdNext));
        EXPECT_TRUE(shown(awards->cmdSkip));
        // The ranking comes up at its top, whatever the player did with the one before.
        ASSERT_TRUE(awards->lstResults->isVisible());
        ASSERT_EQ(awards->lstResults->count(), 100);
        EXPECT_EQ(awards->lstResults->verticalScrollBar()->value(), 0);
        EXPECT_EQ(awards->lstResults->indexAt(QPoint(2, 2)).row(), 0);
        EXPECT_EQ(awards->lstResults->item(0)->text(), QStringLiteral("1) 00000213 First100 LAST100"));
        geometry::keepShot(awards, QStringLiteral("awards-watched-%1").arg(award));
        // Selecting the second item and pressing End scroll the list down. The next award must
        // still open its ranking at the top.
        QTest::mouseClick(awards->lstResults->viewport(), Qt::LeftButton, {},
                          awards->lstResults->visualItemRect(awards->lstResults->item(1)).center());
        QTest::keyClick(awards->lstResults, Qt::Key_End);
        EXPECT_GT(awards->lstResults->verticalScrollBar()->value(), 0);
        // The third award is left waiting, so Skip Awards is pressed from that state.
        if (award < 3) click(awards->cmdNext);
    }
    EXPECT_EQ(watched, QStringList({QStringLiteral("The Flyweights Award for Boxer of the Year..."),
                                    QStringLiteral("The SuperFlyweights Award for Boxer of the Year..."),
                                    QStringLiteral("The Bantamweights Award for Boxer of the Year...")}));

    // Skip Awards: the fourteen left run on the timer, nothing more to click.
    click(awards->cmdSkip);
    EXPECT_FALSE(awards->ceremony().watching());
    EXPECT_FALSE(shown(awards->lstResults));
    int ticks = 0;
    while (awards->tmrMsg->isActive() && ticks < 200) {
        for (QPushButton* b : {awards->cmdNext, awards->cmdWatch, awards->cmdSkip}) ASSERT_FALSE(shown(b));
        awards->tmrMsg_Timer();
        ++ticks;
    }
    // Fourteen awards of six ticks plus the closing tick make 85.
    EXPECT_EQ(ticks, 14 * 6 + 1);
    EXPECT_EQ(daysteps, std::vector<bool>({false}));
    EXPECT_FALSE(Screens::isShown(awards));
    ASSERT_EQ(crafted::mails().size(), 1u);
    // awardsheld is set to the current career date when the ceremony ends.
    EXPECT_EQ(crafted::careerText("awardsheld"), crafted::careerText("datecount"));

    // The same results as a ceremony run on Next alone.
    awards->runawards(2007);
    click(awards->cmdNext);
    EXPECT_EQ(runTicks(), 17 * 6 + 1);
    const auto mails = crafted::mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].message.toStdString(), mails[1].message.toStdString());
}

// Skip Awards in the middle of a watched award finishes it unwatched.
TEST_F(MagazineAwards, SkippingDuringAWatchedRevealFinishesThatAwardAndTheRest)
{
    awards->runawards(2007);
    click(awards->cmdWatch);
    // Three ticks into the first watched award, the third place is on show.
    for (int i = 0; i < 3; ++i) awards->tmrMsg_Timer();
    EXPECT_EQ(awards->lblMsgDisplay->text(), QStringLiteral("In third place..."));
    click(awards->cmdSkip);
    EXPECT_EQ(awards->tmrMsg->interval(), 1);
    // Skip resets the interval to 1 ms. The remaining three ticks of the first award, sixteen
    // further awards and the closing tick make 100.
    EXPECT_EQ(runTicks(), 3 + 16 * 6 + 1);
    EXPECT_EQ(daysteps.size(), 1u);
    ASSERT_EQ(crafted::mails().size(), 1u);
    // The award interrupted by Skip is still reported in full, with all three places, in the mail.
    EXPECT_TRUE(crafted::mails()[0].message.contains(
        QStringLiteral("The Flyweights Award for Boxer of the Year...$In third place... First98 LAST98$In second "
                       "place... First99 LAST99$The winner is... First100 LAST100$$The SuperFlyweights")));
}

}  // namespace
