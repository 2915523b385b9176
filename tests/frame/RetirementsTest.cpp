/*
 * Drives ModSetup::retirements over a crafted world of boxers and checks what one yearly pass
 * leaves behind: who retires, how both rankings close their gaps, what the rookies written into
 * the freed rows look like, the mail and career history it writes, and the automatic-advance
 * controls. Each test builds the world in SetUp, changes a few rows with crafted::edit, runs the
 * pass, then reads the rows back in stored order with crafted::rows. The last test runs the pass
 * inside an EventScope and shows that it is undone as a whole when it fails.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/screens/frmCalendar.h"
#include "frame/GameState.h"
#include "frame/Progress.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "platform/ErrorTrail.h"

#include <set>

namespace {

using crafted::Fields;

// Every test starts with automatic advance running, so it can tell whether the pass stopped it:
// the first test expects it stopped and the second expects it still running.
class FrameRetirements : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        // Automatic advance is running.
        Screens::get<frmCalendar>()->cmdAdvanceAuto->setText(QStringLiteral("Stop Auto"));
        Screens::get<frmOffice>()->Timer1->start();
    }
};

TEST_F(FrameRetirements, TheOldAndUnbookedMakeWayForRookiesAtTheFootOfBothRankings)
{
    // Heavyweights in stored order; boxer n is ranked n by the UBC and 101 - n by the DOD.
    crafted::edit(1, 10, {{QStringLiteral("age"), 38}, {QStringLiteral("booked"), 2}, {QStringLiteral("fightno"), 3}});
    crafted::edit(1, 20, {{QStringLiteral("age"), 35}});
    crafted::edit(1, 50,
                  {{QStringLiteral("age"), 36},
                   {QStringLiteral("injurytext"), QStringLiteral("Cut eye.")},
                   {QStringLiteral("traincost"), 300}});
    // The player's boxer, who came from Manager 77.
    crafted::edit(1, 60,
                  {{QStringLiteral("age"), 37},
                   {QStringLiteral("player"), true},
                   {QStringLiteral("manager"), QStringLiteral("Test Manager")},
                   {QStringLiteral("sparemanager"), QStringLiteral("Manager 77")},
                   {QStringLiteral("injurymessage"), QStringLiteral("LAST60 is hurt.")},
                   {QStringLiteral("traindays"), 4},
                   {QStringLiteral("lastaction"), 12}});
    // Boxer 100 holds both the last UBC place and the first DOD place, and its pending contract
    // offers must not pass to its rookie; they come back as -1.
    crafted::edit(1, 100,
                  {{QStringLiteral("age"), 40},
                   {QStringLiteral("contractfightsoffer"), 2},
                   {QStringLiteral("contractrankoffer"), 50},
                   {QStringLiteral("contractvalueoffer"), 10.0},
                   {QStringLiteral("contractpercentoffer"), 20}});
    // These snapshots are taken before the pass so that survivors can be compared field by field
    // and the history can be checked for exactly one appended entry.
    const std::vector<Fields> before = crafted::rows(1);
    const QString historyBefore = crafted::careerText("history");

    ModSetup::retirements();

    const std::vector<Fields> after = crafted::rows(1);
    ASSERT_EQ(after.size(), 100u);
    // A retiree keeps its row, idno and weight, and a rookie is written into that row.
    const std::vector<int> retired = {50, 60, 100};  // stored order
    auto was = [&](std::size_t i, const char* f) { return before[i].at(QString::fromLatin1(f)); };
    auto is = [&](std::size_t i, const char* f) { return after[i].at(QString::fromLatin1(f)); };

    // A rank moves up once for every retiree ranked above it; the rookies follow in stored order.
    std::set<int> ubc, dod;
    int rookiesSeen = 0;
    int base = 100;
    // Worked example for boxer 70: retirees 50 and 60 stand above it in the UBC list, so its rank
    // falls from 70 to 68. Only retiree 100 stands above it in the DOD list (place 1 against 31),
    // so its DOD place goes from 31 to 30.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        ubc.insert(is(i, "rank").toInt());
        dod.insert(is(i, "gbfrank").toInt());
        const bool retiree = std::find(retired.begin(), retired.end(), n) != retired.end();
        if (!retiree) {
            int upUBC = 0, upDOD = 0;
            for (int r : retired) {
                upUBC += r < n;
                upDOD += 101 - r < 101 - n;
            }
            EXPECT_EQ(is(i, "rank").toInt(), n - upUBC) << n;
            EXPECT_EQ(is(i, "gbfrank").toInt(), 101 - n - upDOD) << n;
            // Every survivor ages exactly one year and keeps its name; only the retirees' rows get
            // new people.
            EXPECT_EQ(is(i, "age").toInt(), was(i, "age").toInt() + 1) << n;
            EXPECT_EQ(is(i, "name").toString(), was(i, "name").toString());
            continue;
        }
        // Rookies take places 98, 99 and 100 on both lists, going to the rows of 50, 60 and 100 in
        // that order.
        SCOPED_TRACE(n);
        ++rookiesSeen;
        EXPECT_EQ(is(i, "rank").toInt(), 97 + rookiesSeen);
        EXPECT_EQ(is(i, "gbfrank").toInt(), 97 + rookiesSeen);
        // The name is built as surname, a space, then first name; the random parts of a rookie are
        // checked only against ranges.
        EXPECT_EQ(is(i, "name").toString(), is(i, "sname").toString() + QLatin1Char(' ') + is(i, "fname").toString());
        EXPECT_FALSE(is(i, "nation").toString().trimmed().isEmpty());
        EXPECT_GE(is(i, "age").toInt(), 16);
        EXPECT_LE(is(i, "age").toInt(), 19);
        EXPECT_GE(is(i, "endurance").toInt(), 0);
        EXPECT_LE(is(i, "endurance").toInt(), 999);
        EXPECT_GE(is(i, "power").toInt(), 75);
        EXPECT_LE(is(i, "power").toInt(), 99);
        // base ends as the smallest of these four attributes over all three rookies, and the bound
        // check after the loop uses it.
        for (const char* f : {"defence", "speed", "accuracy", "resistance"}) base = std::min(base, is(i, f).toInt());
        EXPECT_GE(is(i, "wantfights").toInt(), 1);
        EXPECT_LE(is(i, "wantfights").toInt(), 7);
        EXPECT_GE(is(i, "wantrank").toInt(), 102);
        EXPECT_LE(is(i, "wantrank").toInt(), 202);
        EXPECT_GE(is(i, "wantvalue").toDouble(), 10);
        EXPECT_LE(is(i, "wantvalue").toDouble(), 99);
        EXPECT_GE(is(i, "wantpercent").toInt(), 10);
        EXPECT_LE(is(i, "wantpercent").toInt(), 49);
        // Each record, training, value and contract counter of a rookie starts at zero, each offer
        // starts at -1 and each listed text field starts as a single space.
        for (const char* f : {"wins",           "losses",         "draws",           "kos",
                              "fights",         "rwins",          "rlosses",         "rdraws",
                              "rkos",           "rfights",        "booked",          "fightno",
                              "lastaction",     "trainendurance", "trainpower",      "traindefence",
                              "trainspeed",     "trainaccuracy",  "trainresistance", "traindays",
                              "traininjury",    "traincost",      "value",           "previousvalue",
                              "contractfights", "contractrank",   "contractvalue",   "contractpercent"})
            EXPECT_EQ(is(i, f).toDouble(), 0) << f;
        for (const char* f : {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
            EXPECT_EQ(is(i, f).toInt(), -1) << f;
        for (const char* f : {"sparemanager", "injurymessage", "injurytext", "rhistory", "history"})
            EXPECT_EQ(is(i, f).toString(), QStringLiteral(" ")) << f;
        EXPECT_TRUE(is(i, "viewed").toBool());
        for (const char* f : {"player", "ubcfightoffer", "gbffightoffer"}) EXPECT_FALSE(is(i, f).toBool()) << f;
        EXPECT_EQ(is(i, "contractexpiry").toDate(), QDate(1899, 12, 30));
        EXPECT_EQ(is(i, "idno").toString(), was(i, "idno").toString());
        EXPECT_EQ(is(i, "weight").toString(), QStringLiteral("Heavyweight"));
        // The rookie in the player's old row goes to the manager named in sparemanager; the other
        // rookies keep the row's previous manager.
        EXPECT_EQ(is(i, "manager").toString(), n == 60 ? QStringLiteral("Manager 77") : was(i, "manager").toString());
    }
    EXPECT_EQ(rookiesSeen, 3);
    // Both rankings must still run 1 to 100 with no duplicates once the gaps are closed and the
    // rookies fill the foot.
    EXPECT_EQ(ubc.size(), 100u);
    EXPECT_EQ(*ubc.rbegin(), 100);
    EXPECT_EQ(dod.size(), 100u);
    EXPECT_EQ(*dod.rbegin(), 100);
    // The rookies of a class share one base x: every attribute lies in x to 2x - 1.
    for (int n : retired)
        for (const char* f : {"defence", "speed", "accuracy", "resistance"})
            EXPECT_LE(is(n - 1, f).toInt(), 2 * base - 1) << f;
    // The booked boxer of 38 stays another year.
    EXPECT_EQ(is(9, "age").toInt(), 39);

    // The player hears of his own boxer, named with the places he held when he retired, and then of the rookies.
    const auto mails = crafted::mails();
    // Only two mails arrive: the notice for the player's boxer and the rookie mail. The computer
    // retirees 50 and 100 get no notice.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].subject, QStringLiteral("Boxer Retirement Notice."));
    EXPECT_EQ(
        mails[0].message,
        QStringLiteral(
            "Hey Boss,$First60 LAST60 has decided to retire at the age of 37.$$$All the best.$---$A. (Assistant)$"));
    // The entry shows UBC 59 rather than 60 because boxer 50, earlier in stored order, had already
    // retired and closed the gap above. DOD 41 is unchanged because boxer 50 stood below it at 51.
    EXPECT_EQ(
        crafted::careerText("history"),
        historyBefore +
            QStringLiteral("01/01/2007 - First60 LAST60 retires.\r\nUBC: 59 / DOD: 41 - Record: 70 / 2 / 1 (5)\r\n"));
    EXPECT_EQ(mails[1].subject, QStringLiteral("New rookie Boxers."));
    // The player's boxer retiring stops automatic advance: the button text is reset and the timer
    // is stopped.
    EXPECT_EQ(Screens::get<frmCalendar>()->cmdAdvanceAuto->text(), QStringLiteral("Advance Auto"));
    EXPECT_FALSE(Screens::get<frmOffice>()->Timer1->isActive());
    EXPECT_EQ(gs().currentweight, 16);
    EXPECT_TRUE(Screens::get<frmOffice>()->lblLoad->isHidden());
}

TEST_F(FrameRetirements, AYearWithoutRetireesAgesEverybodyAndStillSendsTheRookieMail)
{
    ModSetup::retirements();
    // Only the first and fifteenth classes are sampled.
    for (int weight : {1, 15}) {
        const auto rows = crafted::rows(weight);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            // Crafted ages are 20 + n % 10, so the oldest is 29 and nobody retires. Every boxer
            // just ages one year and keeps its ranks; for example, boxer 9 goes from 29 to 30.
            EXPECT_EQ(rows[i].at(QStringLiteral("age")).toInt(), 21 + n % 10);
            EXPECT_EQ(rows[i].at(QStringLiteral("rank")).toInt(), n);
            EXPECT_EQ(rows[i].at(QStringLiteral("gbfrank")).toInt(), 101 - n);
        }
    }
    const auto mails = crafted::mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, QStringLiteral("New rookie Boxers."));
    // A computer boxer's retirement leaves automatic advance alone.
    EXPECT_TRUE(Screens::get<frmOffice>()->Timer1->isActive());
}

TEST_F(FrameRetirements, ARankTheGapClosingCannotFindIsAnErrorAndTheYearIsUndone)
{
    crafted::edit(5, 7, {{QStringLiteral("rank"), 6}});  // two boxers at 6, nobody at 7
    // Boxer 3 retiring makes the pass walk the ranks below 3 to close the gap. It finds 4, 5 and
    // 6, then stops at the missing 7.
    crafted::edit(5, 3, {{QStringLiteral("age"), 40}});
    // run returns false when the wrapped call ends in an error, and the last dialog shown holds
    // the report with its call trail.
    EXPECT_FALSE(EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModSetup::retirements(); }));
    ASSERT_FALSE(dlg->shown.empty());
    const QString report = dlg->shown.back().text;
    EXPECT_TRUE(report.contains(QStringLiteral("ModSetup.retirements(7)"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("No boxer holds rank 7 in Middleweights."))) << report.toStdString();
    // Nothing of the pass stays: no class aged, no rookie, no mail.
    for (int weight : {1, 5}) {
        const auto rows = crafted::rows(weight);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].at(QStringLiteral("age")).toInt(), weight == 5 && i == 2 ? 40 : 20 + (i + 1) % 10);
    }
    EXPECT_TRUE(crafted::mails().empty());
}

}  // namespace
