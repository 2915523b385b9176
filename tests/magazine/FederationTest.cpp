#include "support/CraftedWorld.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "frame/GameState.h"
#include "frame/screens/Screens.h"
#include "magazine/ModFederation.h"
#include "magazine/screens/frmDOD.h"
#include "magazine/screens/frmUBC.h"
#include "platform/qt/ListClick.h"

#include <QApplication>
#include <QFocusEvent>

#include <sqlite3.h>

namespace {

using ModFederation::Fed;
const QString TAB = QStringLiteral("\t");
const QString CRLF = QStringLiteral("\r\n");

QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

class MagazineFederation : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build(QStringLiteral("Test Manager"), 2);
        // A Wednesday in the first week of the cycle (a UBC week).
        setDay(QDate(2007, 1, 10), 1);
    }

    void setDay(const QDate& date, int weekcount)
    {
        EventScope(QStringLiteral("test.day")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            rs->Edit();
            rs->set(QStringLiteral("datecount"), date);
            rs->set(QStringLiteral("weekcount"), weekcount);
            rs->Update();
        });
    }

    // Clicks weight link `weight` on the page.
    template <class Page>
    Page* pick(int weight)
    {
        Page* page = Screens::show<Page>();
        clickRow(page->lstWeights, weight - 1);
        return page;
    }

    // A bout of the night whose history lines begin with `night`: both boxers,
    // picked by their UBC rank, get a result line.
    void bout(int weight, int a, int b, const QString& night)
    {
        crafted::edit(weight, a, {{QStringLiteral("rhistory"), night + QStringLiteral(" - Beat LAST%1").arg(b)}});
        crafted::edit(weight, b, {{QStringLiteral("rhistory"), night + QStringLiteral(" - Lost to LAST%1").arg(a)}});
    }
};

TEST_F(MagazineFederation, RankingsListEveryPlaceWithFixedColumnsAndPickOutThePlayer)
{
    crafted::edit(1, 1,
                  {{QStringLiteral("Fname"), QStringLiteral("Maximilian")},
                   {QStringLiteral("Sname"), QStringLiteral("HOHENSTAUFEN")},
                   {QStringLiteral("nation"), QStringLiteral(" us ")}});
    crafted::edit(1, 2, {{QStringLiteral("nation"), QStringLiteral("Ghana")}});
    crafted::edit(1, 40, {{QStringLiteral("player"), true}});

    const ModFederation::RankingList ubc = ModFederation::rankings(Fed::UBC, 1);
    ASSERT_EQ(ubc.rows.size(), 101);
    EXPECT_EQ(ubc.rows[0], QStringLiteral("Rank") + TAB + QStringLiteral("Name") + TAB + TAB +
                               QStringLiteral("Nationality") + TAB + TAB + QStringLiteral("Fights - W - L - D (Kos) "));
    EXPECT_EQ(ubc.rows[1], QStringLiteral("1\tMaximilian HOHENSTAU\t\tUS \t\t14 - 11 - 2 - 1 ( 5 ) "));
    EXPECT_EQ(ubc.rows[2], QStringLiteral("2\tFirst2 LAST2        \t\tGHA\t\t15 - 12 - 2 - 1 ( 5 ) "));
    EXPECT_EQ(ubc.playerrow, 40);

    // The DOD lists by its own ranking: its champion is the UBC's 100th.
    const ModFederation::RankingList dod = ModFederation::rankings(Fed::DOD, 1);
    EXPECT_TRUE(dod.rows[1].startsWith(QStringLiteral("1\tFirst100 LAST100")));
    EXPECT_EQ(dod.playerrow, 61);

    // On the page the player's row is selected, and the details stay empty.
    frmUBC* page = pick<frmUBC>(1);
    EXPECT_EQ(texts(page->lstWebrankings), ubc.rows);
    EXPECT_EQ(page->lstWebrankings->currentRow(), 40);
    EXPECT_EQ(page->lblboxerdetails->text(), QString());
    // Without a boxer of his in the class the header stays selected.
    clickRow(page->lstWeights, 1);
    EXPECT_EQ(page->webweight, 2);
    EXPECT_EQ(page->lstWebrankings->count(), 101);
    EXPECT_EQ(page->lstWebrankings->currentRow(), 0);
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MagazineFederation, EachPageListsItsOwnComingNightAndItsOwnLastNight)
{
    // Mondays to Fridays of one week; the last Saturday is 6 January.
    const QDate saturday(2007, 1, 6);
    struct Case {
        int weekcount;
        Fed fed;
        int night;
        QDate result;
    };
    const Case cases[] = {
        {1, Fed::UBC, 1, saturday.addDays(-7)},
        {1, Fed::DOD, 2, saturday},
        {2, Fed::UBC, 2, saturday},
        {2, Fed::DOD, 1, saturday.addDays(-7)},
        {3, Fed::UBC, 1, saturday.addDays(-7)},
        {3, Fed::DOD, 2, saturday},
        {4, Fed::UBC, 2, saturday},
        {4, Fed::DOD, 1, saturday.addDays(-7)},
    };
    for (const Case& c : cases) {
        for (int day = 8; day <= 12; ++day) {
            const QDate date(2007, 1, day);
            SCOPED_TRACE(QStringLiteral("week %1, %2, %3")
                             .arg(c.weekcount)
                             .arg(c.fed == Fed::UBC ? "UBC" : "DOD")
                             .arg(day)
                             .toStdString());
            EXPECT_EQ(ModFederation::fixturenight(c.fed, c.weekcount), c.night);
            EXPECT_EQ(ModFederation::resultnight(c.fed, date, c.weekcount), c.result);
        }
    }
}

TEST_F(MagazineFederation, FixturesNameTheFourBoutsOfTheNightInItsDrawOrder)
{
    auto book = [](int rank, int night, int slot) {
        crafted::edit(1, rank, {{QStringLiteral("booked"), night}, {QStringLiteral("fightno"), slot}});
    };
    // This week's night (the UBC's): slot 2 named in UBC order, slot 3 empty,
    // slot 4 with one boxer only.
    book(7, 1, 1);
    book(3, 1, 1);
    book(20, 1, 2);
    book(12, 1, 2);
    book(90, 1, 4);
    // Next week's (the DOD's), named in DOD order.
    book(5, 2, 1);
    book(9, 2, 1);

    EXPECT_EQ(ModFederation::fixtures(Fed::UBC, 1),
              QStringList({QStringLiteral("First3 LAST3  VS  First7 LAST7"),
                           QStringLiteral("First12 LAST12  VS  First20 LAST20"), QStringLiteral("  VS  "),
                           QStringLiteral("First90 LAST90  VS  ")}));
    frmDOD* page = pick<frmDOD>(1);
    EXPECT_EQ(texts(page->lstFixtures),
              QStringList({QStringLiteral("First9 LAST9  VS  First5 LAST5"), QStringLiteral("  VS  "),
                           QStringLiteral("  VS  "), QStringLiteral("  VS  ")}));
}

TEST_F(MagazineFederation, ResultsListOneLinePerBoutInTheFederationsOwnOrder)
{
    // The UBC's last night was 30 December: two bouts whose boxers interleave
    // by UBC rank list one bout from both sides (as the UBC's cards are drawn,
    // its bouts' boxers follow each other and this does not arise).
    const QString ubcNight = QStringLiteral("30/12/2006");
    bout(1, 2, 4, ubcNight);
    bout(1, 3, 6, ubcNight);
    bout(1, 50, 51, ubcNight);
    crafted::edit(1, 60, {{QStringLiteral("rhistory"), QStringLiteral("23/12/2006 - Beat LAST61")}});
    EXPECT_EQ(ModFederation::results(Fed::UBC, 1),
              QStringList({QStringLiteral("First2 LAST2Beat LAST4"), QStringLiteral("First4 LAST4Lost to LAST2"),
                           QStringLiteral("First50 LAST50Beat LAST51")}));

    // The DOD's last night was 6 January; its bouts pair boxers next to each
    // other in the DOD's ranking, which interleave in the UBC's.
    const QString dodNight = QStringLiteral("06/01/2007");
    bout(1, 10, 30, dodNight);
    bout(1, 20, 40, dodNight);
    crafted::edit(1, 10, {{QStringLiteral("gbfrank"), 61}});
    crafted::edit(1, 30, {{QStringLiteral("gbfrank"), 71}});
    crafted::edit(1, 20, {{QStringLiteral("gbfrank"), 81}});
    crafted::edit(1, 40, {{QStringLiteral("gbfrank"), 91}});
    frmDOD* page = pick<frmDOD>(1);
    EXPECT_EQ(texts(page->lstResults),
              QStringList({QStringLiteral("First10 LAST10Beat LAST30"), QStringLiteral("First20 LAST20Beat LAST40")}));

    // Nobody fought on the other class's last night.
    EXPECT_TRUE(ModFederation::results(Fed::UBC, 2).isEmpty());
}

TEST_F(MagazineFederation, OnTheWeekendOnlyTheRankingsAreListed)
{
    for (const QDate& day : {QDate(2007, 1, 13), QDate(2007, 1, 14)}) {
        setDay(day, 2);
        frmUBC* page = pick<frmUBC>(1);
        EXPECT_EQ(texts(page->lstResults), QStringList({QStringLiteral("Results to be updated Monday")}));
        EXPECT_EQ(texts(page->lstFixtures), QStringList({QStringLiteral("Fixtures to be updated Monday")}));
        EXPECT_EQ(page->lstWebrankings->count(), 101);
    }
}

TEST_F(MagazineFederation, ARankingRowShowsTheBoxersDetailsAndHisNextFight)
{
    crafted::edit(1, 5,
                  {{QStringLiteral("manager"), QStringLiteral("Manager 5   ")},
                   {QStringLiteral("rfights"), 4},
                   {QStringLiteral("rwins"), 3},
                   {QStringLiteral("rlosses"), 1},
                   {QStringLiteral("rkos"), 2},
                   {QStringLiteral("rhistory"), QStringLiteral("30/12/2006 - Beat LAST9")}});
    const QString head = QStringLiteral("Name: First5 LAST5") + CRLF + QStringLiteral("Age: 25") + CRLF +
                         QStringLiteral("Manager: Manager 5") + CRLF +
                         QStringLiteral("Recent fight history: Fights: 4 - Wins: 3 - Losses: 1 - Draws: 0 - KOs: 2") +
                         CRLF + QStringLiteral("Last Action: 30/12/2006 - Beat LAST9") + CRLF +
                         QStringLiteral("Next Fight: ");
    EXPECT_EQ(ModFederation::details(Fed::UBC, 1, 5), head);

    // Booked on this week's night against the boxer in the same slot.
    crafted::edit(1, 5, {{QStringLiteral("booked"), 1}, {QStringLiteral("fightno"), 2}});
    crafted::edit(1, 8, {{QStringLiteral("booked"), 1}, {QStringLiteral("fightno"), 3}});
    crafted::edit(1, 11, {{QStringLiteral("booked"), 1}, {QStringLiteral("fightno"), 2}});
    frmUBC* page = pick<frmUBC>(1);
    clickRow(page->lstWebrankings, 5);
    EXPECT_EQ(page->lblboxerdetails->text(), head + QStringLiteral("First11 LAST11. 1 weeks time."));
    // The DOD page finds him by its own ranking (place 96).
    frmDOD* dod = pick<frmDOD>(1);
    clickRow(dod->lstWebrankings, 96);
    EXPECT_EQ(dod->lblboxerdetails->text(), head + QStringLiteral("First11 LAST11. 1 weeks time."));
    // The header changes nothing.
    clickRow(dod->lstWebrankings, 0);
    EXPECT_EQ(dod->lblboxerdetails->text(), head + QStringLiteral("First11 LAST11. 1 weeks time."));
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MagazineFederation, BeforeAnyWeightLinkTheDesignRowsShowNothing)
{
    frmDOD* page = Screens::show<frmDOD>();
    ASSERT_EQ(texts(page->lstWebrankings),
              QStringList({QStringLiteral("Latest Rankings:"), QStringLiteral("Click on Weight links to view.")}));
    // The window coming to the front gives a list the focus: no link is picked.
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(page->lstWeights, &focus);
    EXPECT_EQ(page->lstWeights->currentRow(), -1);
    EXPECT_EQ(page->webweight, 0);
    gs().weighttable = QStringLiteral("Middleweights");
    clickRow(page->lstWebrankings, 1);
    EXPECT_EQ(page->lblboxerdetails->text(), QString());
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MagazineFederation, AFailingFixturesListIsReportedUnderTheWeightLink)
{
    dao::closeConnection(path(kGameFile));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path(kGameFile).toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "ALTER TABLE GameData DROP COLUMN weekcount", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    frmUBC* page = pick<frmUBC>(1);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("Function: frmUBC.lstWeights_Click")));
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("frmUBC.webdetails(1)")));
    // The rankings were listed; the results were not reached.
    EXPECT_EQ(page->lstWebrankings->count(), 101);
    EXPECT_EQ(page->lstResults->count(), 0);
    EXPECT_EQ(page->lstFixtures->count(), 0);
}

TEST_F(MagazineFederation, TheDodPageGoesBackToItsFirstWeightLink)
{
    frmDOD* page = pick<frmDOD>(3);
    page->Form_LostFocus();
    EXPECT_EQ(page->webweight, 1);
    EXPECT_EQ(page->lstWebrankings->item(1)->text().section(TAB, 1, 1), QStringLiteral("First100 LAST100    "));
}

// Both pages as a player sees them after a weight link and a boxer were
// picked: the title stands clear of the headings, no text covers another and
// every list shows whole rows.
TEST_F(MagazineFederation, EachPageShowsItsTitleHeadingsAndListsApart)
{
    bout(1, 1, 2, QStringLiteral("06/01/2007"));
    const auto check = [](FederationPage* page, const QString& name) {
        clickRow(page->lstWebrankings, 3);
        ASSERT_FALSE(page->lblboxerdetails->text().isEmpty());
        const geometry::OnScreen shown(page);
        geometry::keepShot(page, name);
        geometry::expectNothingOverlaps(page);
        geometry::expectListsShowWholeRows(page);
    };
    check(pick<frmDOD>(1), QStringLiteral("dod"));
    check(pick<frmUBC>(1), QStringLiteral("ubc"));
}

}  // namespace
