#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/screens/frmCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "magazine/ModAwards.h"
#include "magazine/screens/frmAwards.h"

namespace {

using State = ModAwards::Ceremony::State;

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
        crafted::edit(1, 100, {{QStringLiteral("Fname"), QStringLiteral("amos")}});
        // Lightweights: the best boxer of all.
        crafted::edit(9, 100, {{QStringLiteral("Fname"), QStringLiteral("Champ")}, {QStringLiteral("wins"), 500}});
        // Managers: manager 1 has two Heavyweights (only the first in name order,
        // boxer 99, counts) and a Middleweight; the player two boxers; manager 3
        // is named in other capitals and gets nothing.
        crafted::edit(1, 99, {{QStringLiteral("manager"), manager(1)}});
        crafted::edit(1, 100, {{QStringLiteral("manager"), manager(1)}});
        crafted::edit(5, 50, {{QStringLiteral("manager"), manager(1)}});
        crafted::edit(15, 98, {{QStringLiteral("manager"), QStringLiteral("Test Manager")}});
        crafted::edit(13, 97, {{QStringLiteral("manager"), QStringLiteral("Test Manager")}});
        crafted::edit(2, 97, {{QStringLiteral("manager"), manager(2)}});
        crafted::edit(1, 96, {{QStringLiteral("manager"), manager(3).toUpper()}});

        awards = Screens::get<frmAwards>();
        awards->setDaystep([this](bool& autoadvance) {
            daysteps.push_back(autoadvance);
            timerAtDaystep = awards->tmrMsg->isActive();
            mailsAtDaystep = crafted::mails().size();
            if (onDaystep) onDaystep();
        });
        // Automatic advance is running.
        Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Stop Auto"));
        Screens::get<frmOffice>()->Timer1->start();
    }

    // An award waits for the player to watch or skip it.
    bool choosing() const
    {
        return awards->ceremony().state() == State::Running && !awards->tmrMsg->isActive() &&
               awards->cmdWatch->isVisibleTo(awards) && awards->cmdSkip->isVisibleTo(awards);
    }
    // Runs ticks until the ceremony stops its timer (at most `limit`); every
    // award that waits for the choice is skipped.
    int runTicks(int limit = 200)
    {
        int n = 0;
        while (n < limit) {
            if (choosing())
                awards->cmdSkip->click();
            else if (!awards->tmrMsg->isActive())
                break;
            else {
                awards->tmrMsg_Timer();
                ++n;
            }
        }
        return n;
    }

    frmAwards* awards = nullptr;
    std::vector<bool> daysteps;
    bool timerAtDaystep = true;
    std::size_t mailsAtDaystep = 0;
    std::function<void()> onDaystep;
};

TEST_F(MagazineAwards, AWholeCeremonyRevealsSeventeenAwardsMailsThemAndStepsTheDay)
{
    awards->runawards(2007);
    EXPECT_TRUE(Screens::isShown(awards));
    EXPECT_EQ(awards->lblMsgDisplay->text(),
              QStringLiteral("\r\n\r\nWelcome to the 2007 Revoviri Vivuza Awards\r\n\r\n\r\nIn Association with:"));
    EXPECT_TRUE(awards->cmdNext->isVisibleTo(awards));
    EXPECT_FALSE(awards->tmrMsg->isActive());

    // Next: the first award's title, and the choice to watch or skip it.
    awards->cmdNext_Click();
    EXPECT_EQ(awards->ceremony().awardno(), 15);
    EXPECT_FALSE(awards->tmrMsg->isActive());
    EXPECT_FALSE(awards->cmdNext->isVisibleTo(awards));
    EXPECT_TRUE(choosing());
    EXPECT_EQ(awards->lblMsgDisplay->text(), QStringLiteral("The Flyweights Award for Boxer of the Year..."));
    EXPECT_TRUE(awards->picAwards->isVisibleTo(awards));
    awards->cmdSkip->click();
    EXPECT_FALSE(awards->ceremony().watching());
    EXPECT_EQ(awards->tmrMsg->interval(), 1);
    EXPECT_TRUE(awards->tmrMsg->isActive());
    EXPECT_FALSE(awards->cmdWatch->isVisibleTo(awards));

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
    EXPECT_TRUE(choosing());

    // The manager award's full ranking, once its standings are in.
    int ticks = 6;
    while (!(awards->ceremony().awardno() == -1 && awards->ceremony().awardstep() == 3) && ticks < 200)
        ticks += runTicks(1);
    const QStringList results = awards->ceremony().results();
    ASSERT_EQ(results.size(), 101);
    EXPECT_EQ(results[0], QStringLiteral("1) 00195000 Test Manager"));
    EXPECT_EQ(results[1], QStringLiteral("2) 00149000 ") + manager(1));
    EXPECT_EQ(results[2], QStringLiteral("3) 00097000 ") + manager(2));
    // Equal totals: the later name first.
    for (int i = 4; i < 101; ++i) {
        EXPECT_EQ(results[i].section(QLatin1Char(' '), 1, 1), QStringLiteral("00000000"));
        EXPECT_GE(results[i - 1].section(QLatin1Char(' '), 2).toLower(),
                  results[i].section(QLatin1Char(' '), 2).toLower());
    }
    ticks += runTicks();
    EXPECT_EQ(ticks, 17 * 6 + 1);

    // The end: the mail, then the day step with automatic advance off, the
    // timer already stopped; then the window hides.
    const auto mails = crafted::mails();
    ASSERT_EQ(mails.size(), 1u);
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
    text +=
        award(QStringLiteral("The Pound For Pound Award for Boxer of the Year..."), QStringLiteral(" First100 LAST100"),
              QStringLiteral(" First100 LAST100"), QStringLiteral(" Champ LAST100"));
    text += award(QStringLiteral("The Ultimate Ringwright of the Year..."), manager(2), manager(1),
                  QStringLiteral("Test Manager"));
    EXPECT_EQ(mails[0].from, QStringLiteral("Assistant"));
    EXPECT_EQ(mails[0].subject, QStringLiteral("Gloveline Award Results."));
    EXPECT_EQ(
        mails[0].message.toStdString(),
        (QStringLiteral("Hey Boss,$") + text + QStringLiteral("$$$All the best.$---$A. (Assistant)$")).toStdString());

    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MagazineAwards, OpeningAgainRestartsTheWelcomeButLeavesARunningCeremonyAlone)
{
    awards->runawards(2007);
    awards->runawards(2008);
    EXPECT_TRUE(awards->lblMsgDisplay->text().contains(QStringLiteral("Welcome to the 2008 Revoviri")));
    EXPECT_EQ(awards->ceremony().awardtext(), QStringLiteral("2008 Revoviri Vivuza Award Results:\r\n"));
    EXPECT_EQ(awards->ceremony().awardno(), 16);
    EXPECT_EQ(awards->ceremony().awardstep(), 6);

    awards->cmdNext_Click();
    runTicks(8);
    const QString text = awards->ceremony().awardtext();
    awards->runawards(2009);
    EXPECT_EQ(awards->ceremony().awardno(), 14);
    EXPECT_EQ(awards->ceremony().awardstep(), 4);
    EXPECT_EQ(awards->ceremony().awardtext(), text);
    EXPECT_TRUE(awards->tmrMsg->isActive());
    EXPECT_EQ(8 + runTicks(), 17 * 6 + 1);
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
    EXPECT_EQ(ticks, 4 * 6 + 2);
    ASSERT_EQ(dlg->shown.size(), 1u);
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
    EXPECT_TRUE(Screens::isShown(awards));
    EXPECT_EQ(awards->ceremony().state(), State::Welcome);
    EXPECT_TRUE(awards->lblMsgDisplay->text().contains(QStringLiteral("Welcome to the 2007")));
    EXPECT_TRUE(awards->cmdNext->isVisibleTo(awards));
    EXPECT_FALSE(awards->cmdWatch->isVisibleTo(awards));
    EXPECT_FALSE(awards->tmrMsg->isActive());
    EXPECT_EQ(Screens::area()->activeSubWindow(), Screens::subWindow(awards));
    // Its Next runs a whole new ceremony.
    onDaystep = nullptr;
    awards->cmdNext_Click();
    EXPECT_EQ(runTicks(), 17 * 6 + 1);
    EXPECT_EQ(crafted::mails().size(), 2u);
}

TEST_F(MagazineAwards, AWatchedAwardRevealsSlowlyAndWaitsWithItsRankingForNext)
{
    QList<int> sounds;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::soundRequested, awards,
                     [&sounds](int id) { sounds << id; });
    awards->runawards(2007);
    awards->cmdNext_Click();
    awards->cmdWatch_Click();
    EXPECT_TRUE(awards->ceremony().watching());
    EXPECT_EQ(awards->tmrMsg->interval(), 1);
    awards->tmrMsg_Timer();
    EXPECT_EQ(awards->tmrMsg->interval(), 2700);
    for (int i = 0; i < 5; ++i) awards->tmrMsg_Timer();
    // Drum roll, bronze, silver and gold with applause; then the wait.
    EXPECT_EQ(sounds, QList<int>({29, 2, 29, 2, 29, 2}));
    EXPECT_FALSE(awards->tmrMsg->isActive());
    EXPECT_TRUE(awards->cmdNext->isVisibleTo(awards));
    ASSERT_TRUE(awards->lstResults->isVisibleTo(awards));
    ASSERT_EQ(awards->lstResults->count(), 100);
    EXPECT_EQ(awards->lstResults->item(0)->text(), QStringLiteral("1) 00000213 First100 LAST100"));
    EXPECT_EQ(awards->lblName->font().pointSize(), 14);
    // Next goes on with the following award, unwatched.
    awards->cmdNext_Click();
    EXPECT_EQ(awards->ceremony().awardno(), 14);
    EXPECT_FALSE(awards->ceremony().watching());
    EXPECT_FALSE(awards->lstResults->isVisibleTo(awards));
    EXPECT_EQ(runTicks(), 16 * 6 + 1);
    EXPECT_EQ(crafted::mails().size(), 1u);
}

}  // namespace
