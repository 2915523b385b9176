/*
 * Runs whole fight nights through ModFightNight::init against a crafted game file and checks what
 * a night leaves behind: booked boxers' records, both rankings, the magazine's per-class reports,
 * the player's income in the career record, the office progress signals and which screens end up
 * shown. Each fixture test starts a fresh game with an empty BoutState and collects every progress
 * caption and fraction the office emits. Helpers read and edit rows by stored place within a
 * class's table, so places noted before a night find the same rows after it. Automatic nights pass
 * true to init; manual ones pass false and step the watched class bout by bout through the same
 * calls the fights screen makes.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "calendar/screens/frmCalendar.h"
#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/Progress.h"
#include "frame/screens/Screens.h"
#include "platform/EventScope.h"

#include <array>
#include <ostream>
#include <set>

// Lets googletest show a QString in a failed expectation as quoted text through its UTF-8 bytes
// instead of an opaque value dump.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using crafted::Fields;
using ModFightNight::state;

// Used both as the prefix of a class's magazine field (the tests read Heavyweight1 for class 1)
// and as the last word of each report's rounds line.
QString singular(int c) { return QString::fromLatin1(ModWeightCount::names(c).singular); }

class FightnightNight : public GameFixture {
protected:
    // Order matters: the base fixture comes up before a game is started, and the bout state is
    // emptied after startGame so nothing the start leaves in it reaches the test.
    void SetUp() override
    {
        GameFixture::SetUp();
        startGame();
        ModFightNight::state() = BoutState{};
        // The receiver is the context object of both connections, so they end when the fixture is
        // destroyed and one test's captions never land in another's lists.
        QObject::connect(&OfficeEvents::instance(), &OfficeEvents::progressStarted, &receiver,
                         [this](const QString& caption) { captions << caption; });
        QObject::connect(&OfficeEvents::instance(), &OfficeEvents::progressStepped, &receiver,
                         [this](double f) { fractions.push_back(f); });
    }

    // The career record's fields, as a test sets them.
    static void setCareer(const crafted::Fields& fields) { crafted::setCareer(fields); }

    // Sets fields of the row in stored place `index` (0-based) of a class.
    static void editRow(int weight, int index, const crafted::Fields& fields)
    {
        // Each call opens a fresh dynaset on the class's table inside its own EventScope, and
        // Update writes the edit before the night under test reads the table.
        EventScope(QStringLiteral("test.edit")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(crafted::table(weight), dao::dbOpenDynaset);
            // Index 0 edits the row the recordset opens on; index 3 moves past three rows first.
            for (int i = 0; i < index; ++i) rs->MoveNext();
            rs->Edit();
            for (const auto& [f, v] : fields) rs->set(f, v);
            rs->Update();
        });
    }

    // Stored places of the rows booked for tonight, by class.
    static std::vector<std::vector<int>> booked()
    {
        // Sixteen entries so a class number indexes its list directly, with entry 0 left empty;
        // places are in stored order, so two results compare equal exactly when the same rows are
        // booked.
        std::vector<std::vector<int>> out(16);
        for (int c = 1; c <= 15; ++c) {
            const auto rows = crafted::rows(c);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].at(QStringLiteral("booked")).toInt() == 1) out[c].push_back(static_cast<int>(i));
        }
        return out;
    }

    static QString mag(const QString& field)
    {
        // The field comes from the row a fresh BoxMag recordset opens on; the tests treat a field
        // holding one space as unwritten.
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset)->get(field).toString();
    }

    // A set of 100 distinct values whose least is 1 and greatest is 100 is exactly 1 to 100, so in
    // each class both rank and gbfrank still have every place filled after a night's moves.
    static void expectRankingsWhole()
    {
        for (int c = 1; c <= 15; ++c) {
            std::set<int> ubc, dod;
            for (const Fields& r : crafted::rows(c)) {
                ubc.insert(r.at(QStringLiteral("rank")).toInt());
                dod.insert(r.at(QStringLiteral("gbfrank")).toInt());
            }
            EXPECT_TRUE(ubc.size() == 100 && *ubc.begin() == 1 && *ubc.rbegin() == 100) << c;
            EXPECT_TRUE(dod.size() == 100 && *dod.begin() == 1 && *dod.rbegin() == 100) << c;
        }
    }

    // A class's field holds four reports, main event first, each with its
    // header and its closing.
    static void expectClassReports(int c)
    {
        // SkipEmptyParts drops the empty piece after the final closing, so a field of four bouts
        // splits into four reports; endsWith then checks the last report was closed too.
        const QString field = mag(singular(c) + QStringLiteral("1"));
        const QString closing = QStringLiteral("\r\n--------------------\r\n\r\n");
        const QStringList reports = field.split(closing, Qt::SkipEmptyParts);
        ASSERT_EQ(reports.size(), 4) << field.toStdString();
        EXPECT_TRUE(field.endsWith(closing));
        // Round counts by position: the main event is 12 rounds, then 10, 8 and 6, so reports[0]
        // must carry " (12 Rounds) " followed by the class name.
        const char* rounds[] = {" (12 Rounds) ", " (10 Rounds) ", " (8 Rounds) ", " (6 Rounds) "};
        for (int i = 0; i < 4; ++i) {
            const QStringList lines = reports[i].split(QStringLiteral("\r\n"));
            // Three header lines (date and federation, the two corners, the rounds line) plus at
            // least one line of the bout itself.
            ASSERT_GE(lines.size(), 4);
            EXPECT_EQ(lines[0], QStringLiteral("01/01/2007 UBC"));
            EXPECT_TRUE(lines[1].contains(QStringLiteral(" Vs ")));
            EXPECT_EQ(lines[2], QString::fromLatin1(rounds[i]) + singular(c));
        }
    }

    QObject receiver;
    QStringList captions;
    std::vector<double> fractions;
};

TEST_F(FightnightNight, AnAutomaticNightSettlesAllSixtyBoutsInOneCall)
{
    // Booked places are taken before the night so the same rows can be found afterwards; eight per
    // class means two corners for each of four slots, sixty bouts in all.
    const auto before = booked();
    std::vector<std::vector<Fields>> rowsBefore(16);
    for (int c = 1; c <= 15; ++c) {
        ASSERT_EQ(before[c].size(), 8u) << c;
        rowsBefore[c] = crafted::rows(c);
    }
    // The player's boxer in the Heavyweights' main event; he watched class 3
    // and his assistant class 2, which an automatic night does not show.
    const int playerRow = [&] {
        for (int i : before[1])
            if (rowsBefore[1][i].at(QStringLiteral("fightno")).toInt() == 1) return i;
        return -1;
    }();
    // One corner of the Heavyweights' main event becomes the player's on a 20 percent contract;
    // his value rise over the night is what the share is derived from.
    editRow(1, playerRow, {{"player", true}, {"contractfights", 5}, {"contractpercent", 20}});
    // An automatic night must clear watchweight 3 to 0 but keep awatchweight 2; playerscore 1000
    // is the base the share is added to.
    setCareer({{"watchweight", 3}, {"awatchweight", 2}, {"playerscore", 1000.0}, {"currentincome", 0.0}});
    const long long valueBefore = crafted::rows(1)[playerRow].at(QStringLiteral("value")).toLong();

    // Hiding the calendar first lets the later isShown check prove the night put it back.
    Screens::hideScreen(Screens::get<frmCalendar>());
    ASSERT_TRUE(EventScope(QStringLiteral("test.day")).run([] { ModFightNight::init(true); }));

    for (int c = 1; c <= 15; ++c) {
        SCOPED_TRACE(c);
        const auto after = crafted::rows(c);
        for (int i : before[c]) {
            const Fields& r = after[i];
            const Fields& was = rowsBefore[c][i];
            EXPECT_EQ(r.at(QStringLiteral("booked")).toInt(), 0);
            EXPECT_EQ(r.at(QStringLiteral("fightno")).toInt(), 0);
            EXPECT_EQ(r.at(QStringLiteral("lastaction")).toInt(), 0);
            // Both counters rise by exactly one, so each booked boxer is counted for one bout and
            // not again.
            EXPECT_EQ(r.at(QStringLiteral("fights")).toInt(), was.at(QStringLiteral("fights")).toInt() + 1);
            EXPECT_EQ(r.at(QStringLiteral("rfights")).toInt(), was.at(QStringLiteral("rfights")).toInt() + 1);
            EXPECT_TRUE(r.at(QStringLiteral("rhistory")).toString().startsWith(QStringLiteral("01/01/2007 - ")));
            // The assistant's class goes on file.
            if (c == 2) {
                EXPECT_TRUE(r.at(QStringLiteral("viewed")).toBool());
            }
        }
        expectClassReports(c);
    }
    expectRankingsWhole();

    // The player's share, credited once.
    const long long valueAfter = crafted::rows(1)[playerRow].at(QStringLiteral("value")).toLong();
    // The test takes the value rise as the 80 percent left after the player's 20 percent: a rise
    // of 400 gives 400 * 20 / 80 = 100, which must be the whole of currentincome and the only
    // addition to playerscore.
    const double share = static_cast<double>(valueAfter - valueBefore) * 20 / 80;
    EXPECT_GT(share, 0);
    EXPECT_DOUBLE_EQ(crafted::careerText("playerscore").toDouble(), 1000 + share);
    EXPECT_DOUBLE_EQ(crafted::careerText("currentincome").toDouble(), share);
    EXPECT_EQ(crafted::careerText("watchweight"), QStringLiteral("0"));
    EXPECT_EQ(crafted::careerText("awatchweight"), QStringLiteral("2"));
    // 16 is one past class 15, showing the night ran through every class.
    EXPECT_EQ(gs().currentweight, 16);

    // The office: the waiting caption, then each class's table by name, with the bar growing to full.
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.front(), QStringLiteral("Autofights...Please Wait"));
    QStringList classes;
    // A class's caption can be sent more than once, so runs of equal captions are folded before
    // counting fifteen.
    for (const QString& cap : captions.mid(1))
        if (classes.isEmpty() || classes.back() != cap) classes << cap;
    ASSERT_EQ(classes.size(), 15);
    EXPECT_EQ(classes.front(), QStringLiteral("Autofights: Heavyweights"));
    EXPECT_EQ(classes.back(), QStringLiteral("Autofights: Flyweights"));
    // Fractions never go back, and the last one fills the bar.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);

    EXPECT_TRUE(Screens::isShown(Screens::get<frmCalendar>()));
    EXPECT_FALSE(Screens::isLoaded<frmFights>());
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(FightnightNight, AFailureInTheMiddleOfANightLeavesNothingAndTheNextNightRunsClean)
{
    const auto before = booked();
    const auto class8 = crafted::rows(8);
    // A boxer of the Lightweights' card who cannot take one more fight.
    const int bad = before[9][3];
    editRow(9, bad, {{"fights", 32767}});

    // The night must report failure with one dialog naming frmFights.init, and undo everything:
    // bookings in every class, class 8's fight count, both rankings, and the still unwritten
    // Heavyweight1 field.
    EXPECT_FALSE(EventScope(QStringLiteral("test.day")).run([] { ModFightNight::init(true); }));
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("frmFights.init(")));
    EXPECT_EQ(booked(), before);
    // Class 8 is checked apart from the failing class 9 to show that work done elsewhere in the
    // same night is undone too.
    EXPECT_EQ(crafted::rows(8)[before[8][0]].at(QStringLiteral("fights")).toInt(),
              class8[before[8][0]].at(QStringLiteral("fights")).toInt());
    expectRankingsWhole();
    EXPECT_EQ(mag(QStringLiteral("Heavyweight1")), QStringLiteral(" "));
    EXPECT_TRUE(Screens::isShown(Screens::get<frmCalendar>()));
    EXPECT_FALSE(Screens::isLoaded<frmFights>());

    // With a normal count the same bookings run again; success, and class 8's boxer counted
    // exactly once, show the failed night left no half-settled state behind.
    editRow(9, bad, {{"fights", 10}});
    dlg->shown.clear();
    ASSERT_TRUE(EventScope(QStringLiteral("test.day")).run([] { ModFightNight::init(true); }));
    for (int c = 1; c <= 15; ++c) {
        const auto after = crafted::rows(c);
        for (int i : before[c]) EXPECT_EQ(after[i].at(QStringLiteral("booked")).toInt(), 0);
    }
    EXPECT_EQ(crafted::rows(8)[before[8][0]].at(QStringLiteral("fights")).toInt(),
              class8[before[8][0]].at(QStringLiteral("fights")).toInt() + 1);
    expectRankingsWhole();
}

TEST_F(FightnightNight, ASlotWithOneBookedBoxerIsSkippedAndHisBookingCleared)
{
    const auto before = booked();
    const auto rows1 = crafted::rows(1);
    // Take one boxer out of the Heavyweights' main event.
    std::vector<int> main;
    for (int i : before[1])
        if (rows1[i].at(QStringLiteral("fightno")).toInt() == 1) main.push_back(i);
    ASSERT_EQ(main.size(), 2u);
    editRow(1, main[0], {{"booked", 0}, {"fightno", 0}});

    ASSERT_TRUE(EventScope(QStringLiteral("test.day")).run([] { ModFightNight::init(true); }));
    const auto after = crafted::rows(1);
    // The remaining corner loses his booking and fightno, but his fights count is unchanged since
    // no bout was fought.
    EXPECT_EQ(after[main[1]].at(QStringLiteral("booked")).toInt(), 0);
    EXPECT_EQ(after[main[1]].at(QStringLiteral("fightno")).toInt(), 0);
    EXPECT_EQ(after[main[1]].at(QStringLiteral("fights")).toInt(), rows1[main[1]].at(QStringLiteral("fights")).toInt());
    // The class's field is still written, with the three bouts fought.
    const QString field = mag(QStringLiteral("Heavyweight1"));
    // Three closings for the three bouts fought and no 12-round report, yet the field still opens
    // with a report header.
    EXPECT_EQ(field.count(QStringLiteral("--------------------")), 3);
    EXPECT_FALSE(field.contains(QStringLiteral("(12 Rounds)")));
    EXPECT_TRUE(field.startsWith(QStringLiteral("01/01/2007 UBC\r\n")));
}

TEST_F(FightnightNight, AManualNightStopsAtTheWatchedClassAndGoesOnBoutByBout)
{
    const auto before = booked();
    setCareer({{"watchweight", 2}});
    // init(false) settles class 1 automatically and stops at watched class 2, whose boxers stay
    // booked while its warm-up is set up on the fights screen.
    ASSERT_TRUE(EventScope(QStringLiteral("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(false); }));

    BoutState& b = state();
    EXPECT_EQ(gs().currentweight, 2);
    // Slots count down from 4, the warm-up, to 1, the main event, which is why the header reads 6
    // rounds.
    EXPECT_EQ(b.fightslot, 4);
    EXPECT_FALSE(b.unwatched);
    // At set-up each boxer's strategy values start equal to his ratings, and the red flag is his
    // nation in upper case with "-L" added.
    EXPECT_TRUE(b.viewed1 && b.viewed2);
    EXPECT_EQ(b.stratpower1, b.power1);
    EXPECT_EQ(b.strataccuracy2, b.accuracy2);
    EXPECT_EQ(b.RedFlag, b.nation1.toUpper() + QStringLiteral("-L"));
    // The introduction waits on the message timer: state INTRO at step -1 with tmrMsg running and
    // Timer1 not yet started.
    EXPECT_EQ(b.msgstate, QStringLiteral("INTRO"));
    EXPECT_EQ(b.msgstep, -1);
    EXPECT_TRUE(b.tmrMsg);
    EXPECT_TRUE(b.introtext1.startsWith(QStringLiteral("In the Red Corner...\r\n") + b.firstname1));
    frmFights* screen = Screens::get<frmFights>();
    EXPECT_TRUE(Screens::isShown(screen));
    EXPECT_TRUE(screen->tmrMsg->isActive());
    EXPECT_FALSE(screen->Timer1->isActive());
    EXPECT_EQ(screen->lblHeader->text(), QStringLiteral("UBC Cruiserweight - 6 Rounds"));
    // The crowd from the first bout on; the sixth bar is the resistance.
    EXPECT_TRUE(screen->TimerAmbience->isActive());
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("Resistance"))->text(), QStringLiteral("Resistance"));
    EXPECT_EQ(screen->lblRules->text(), QStringLiteral("UBC Rules: Fight can be stopped: YES - 3 Knockdowns: NO - "
                                                       "Bell saves boxer: YES - Standing 8 count: NO"));
    for (int i : before[1]) EXPECT_EQ(crafted::rows(1)[i].at(QStringLiteral("booked")).toInt(), 0);
    for (int i : before[2]) EXPECT_EQ(crafted::rows(2)[i].at(QStringLiteral("booked")).toInt(), 1);

    // Skip settles each watched bout at once; Next stores it and goes on.
    for (int slot = 4; slot >= 1; --slot) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(gs().currentweight, 2);
        ASSERT_EQ(state().fightslot, slot);
        // The main event goes through the screen's own Skip and Next handlers; the other slots
        // make the handlers' ModFightNight calls directly in a scope named after the handler, so
        // both paths are exercised.
        if (slot == 1) {
            // The main event through the screen's own buttons.
            screen->cmdSkip_Click();
            // Skip drops the message timer to a 1 ms interval.
            EXPECT_EQ(screen->tmrMsg->interval(), 1);
        } else {
            ASSERT_TRUE(EventScope(QStringLiteral("frmFights.cmdSkip_Click")).run([] {
                ModFightNight::settmrmsg(true);
                ModFightNight::autofight();
            }));
        }
        EXPECT_EQ(state().msgstate, QStringLiteral("RESULT"));
        EXPECT_TRUE(state().resultmessage.startsWith(QStringLiteral("\r\n\r\n")));
        // The bout's report is in the magazine as soon as its result is.
        EXPECT_EQ(mag(QStringLiteral("Cruiserweight1")).count(QStringLiteral("--------------------")), 5 - slot);
        if (slot == 1) {
            screen->cmdNext_Click();
        } else {
            ASSERT_TRUE(EventScope(QStringLiteral("frmFights.cmdNext_Click")).run([] {
                ModFightNight::highlights(QStringLiteral("writedata"), QString(), QString());
                ModFightNight::settmrmsg(false);
                ModFightNight::fightsetup();
            }));
        }
    }
    // After the watched class's main event the night ran to its end.
    EXPECT_EQ(gs().currentweight, 16);
    // After class 2's main event, classes 3 to 15 ran automatically, so every booking is cleared.
    for (int c = 1; c <= 15; ++c)
        for (int i : before[c]) EXPECT_EQ(crafted::rows(c)[i].at(QStringLiteral("booked")).toInt(), 0) << c;
    // Still four closings, so the Next after each Skip stored no second copy of a report.
    EXPECT_EQ(mag(QStringLiteral("Cruiserweight1")).count(QStringLiteral("--------------------")), 4);
    EXPECT_EQ(crafted::careerText("watchweight"), QStringLiteral("0"));
    EXPECT_FALSE(Screens::isLoaded<frmFights>());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmCalendar>()));
    EXPECT_TRUE(dlg->shown.empty());
}

// A class whose warm-up is skipped opens with its welcome and rules all the
// same, and waits on Next; its later bouts go straight to their introduction.
TEST_F(FightnightNight, TheWelcomeComesBeforeTheFirstBoutFoughtWhenTheWarmUpIsSkipped)
{
    const auto before = booked();
    const auto rows2 = crafted::rows(2);
    // Taking one corner out of slot 4 leaves the warm-up without a bout, so the watched class
    // starts at slot 3.
    for (int i : before[2])
        if (rows2[i].at(QStringLiteral("fightno")).toInt() == 4) {
            editRow(2, i, {{"booked", 0}, {"fightno", 0}});
            break;
        }
    setCareer({{"watchweight", 2}});
    ASSERT_TRUE(EventScope(QStringLiteral("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(false); }));
    frmFights* screen = Screens::get<frmFights>();
    ASSERT_EQ(state().fightslot, 3);
    ASSERT_EQ(gs().currentweight, 2);
    // One tick of the message timer shows the welcome and rules, makes Next visible and stops the
    // timer to wait for it.
    screen->tmrMsg_Timer();
    EXPECT_TRUE(state().msgtext.contains(QStringLiteral("Welcome")));
    EXPECT_TRUE(state().msgtext.contains(QStringLiteral("Rules:")));
    EXPECT_TRUE(screen->cmdNext->isVisibleTo(screen));
    EXPECT_FALSE(screen->tmrMsg->isActive());

    screen->cmdSkip_Click();
    screen->cmdNext_Click();
    ASSERT_EQ(state().fightslot, 2);
    // Slot 2 is the class's second bout, so its first tick names the slot's title and carries no
    // welcome.
    screen->tmrMsg_Timer();
    EXPECT_FALSE(state().msgtext.contains(QStringLiteral("Welcome")));
    EXPECT_TRUE(state().msgtext.contains(state().slottitle));
}

// The player's share of the bouts a night had settled when the game closed
// is kept in the career record and paid with the rest of the night.
TEST_F(FightnightNight, TheShareOfANightCutShortIsPaidWithTheRestOfTheNight)
{
    // The player's boxers in a Heavyweight bout, settled before the watched class.
    const auto before = booked();
    // Every booked Heavyweight becomes the player's, so class 1, settled before watched class 2,
    // earns a share.
    for (int i : before[1]) editRow(1, i, {{"player", true}, {"contractpercent", 20}, {"contractfights", 5}});
    setCareer({{"watchweight", 2}});
    const double score = crafted::careerText("playerscore").toDouble();
    ASSERT_TRUE(EventScope(QStringLiteral("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(false); }));
    // The share so far is held in BoutState and also written to the career record's nightincome,
    // so it survives the screens and state being dropped.
    const long long settled = state().nightincome;
    ASSERT_GT(settled, 0);
    EXPECT_EQ(crafted::careerText("nightincome").toDouble(), static_cast<double>(settled));

    // The game closes here; the next start runs the rest of the night afresh.
    Screens::unloadAll();
    // With every screen unloaded and the bout state emptied, only the career record carries the
    // earlier share into the next init.
    ModFightNight::state() = BoutState{};
    setCareer({{"watchweight", 0}});
    ASSERT_TRUE(EventScope(QStringLiteral("frmFightbill.cmdConfirm_Click")).run([] { ModFightNight::init(true); }));
    EXPECT_EQ(gs().currentweight, 16);
    // The kept share is paid once: nightincome is cleared and playerscore rises by exactly the
    // amount settled before.
    EXPECT_EQ(crafted::careerText("nightincome").toDouble(), 0);
    EXPECT_EQ(crafted::careerText("playerscore").toDouble(), score + static_cast<double>(settled));
}

// What a class's field of the magazine tells of one night: each slot's report
// of that night, and each bout's corners and their results as their records
// give them. Another night's report and a report without a result tell nothing
// of a result.
TEST(FightnightReports, AFieldTellsEachBoutOfTheNightAndHowItEnded)
{
    // Builds one report as the magazine stores it: date and federation, the corners, the rounds
    // line, any bout lines, then the closing.
    auto report = [](const char* night, const char* rounds, const QStringList& lines) {
        return QString::fromLatin1(night) + QStringLiteral("\r\nAl BROWN Vs Jo SMITH\r\n (") +
               QString::fromLatin1(rounds) + QStringLiteral(" Rounds) Heavyweight\r\n") +
               (lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) +
               QStringLiteral("\r\n--------------------\r\n\r\n");
    };
    const QString main = report("06/01/2007 UBC", "12",
                                {"Round 3:", "Jo SMITH rocks Al BROWN", "Round 12:", "Jo SMITH W PTS 12 Al BROWN",
                                 "(115/113)(114/114)(116/112)"});
    const QString second = report("06/01/2007 UBC", "10", {"Round 10:", "Al BROWN DRAW 10 Jo SMITH"});
    const QString third = report("06/01/2007 UBC", "8", {"Round 2:", "Al BROWN W KO 2 Jo SMITH"});
    const QString unfinished = report("06/01/2007 UBC", "6", {"Round 1:", "Al BROWN cuts Jo SMITH badly"});
    const QString earlier = report("30/12/2006 UBC", "8", {"Round 4:", "Jo SMITH W RSF 4 Al BROWN"});
    const std::array<QString, 4> found =
        ModFightNight::nightreports(earlier + main + second + third + unfinished, QDate(2007, 1, 6), "UBC");
    EXPECT_EQ(found, (std::array<QString, 4>{main, second, third, unfinished}));
    EXPECT_EQ(ModFightNight::nightreports(main, QDate(2007, 1, 6), "DOD"), (std::array<QString, 4>{}));

    // A win for one corner reads as a loss by the same method and round for the other, a draw as a
    // draw for both, and a report without a result as empty strings; the earlier night's report
    // still yields a result, so reportedbout ignores the date.
    const struct {
        QString report;
        const char* red;
        const char* blue;
    } cases[] = {{main, "L PTS 12", "W PTS 12"},
                 {second, "DRAW 10", "DRAW 10"},
                 {third, "W KO 2", "L KO 2"},
                 {unfinished, "", ""},
                 {earlier, "L RSF 4", "W RSF 4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        const ModFightNight::ReportedBout bout = ModFightNight::reportedbout(c.report);
        EXPECT_EQ(bout.name1, QStringLiteral("Al BROWN"));
        EXPECT_EQ(bout.name2, QStringLiteral("Jo SMITH"));
        EXPECT_EQ(bout.result1, QString::fromLatin1(c.red));
        EXPECT_EQ(bout.result2, QString::fromLatin1(c.blue));
    }
}

}  // namespace
