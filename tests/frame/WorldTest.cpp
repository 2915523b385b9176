/*
 * Builds the fifteen weight-class tables through ModSetup::loadboxers in a game file in the
 * fixture's folder, then checks the result. It checks the per-row rules every generated boxer
 * keeps, the nations each class can draw and the column layout read straight from SQLite. It also
 * checks that later starts build only absent classes, that a start failing midway leaves each
 * class whole or absent, and the progress texts painted on the office notice board. generate()
 * mirrors start-up: it creates the file only if absent, then runs loadboxers in an EventScope, so
 * a failure shows up as an entry in the fixture's dlg recorder. The credits texts and getmanager's
 * manager names are checked on their own.
 */
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "frame/GameState.h"
#include "frame/ModNames.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "frame/Progress.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <algorithm>
#include <set>

namespace {

// The table name of class number weight. The tests use it both to open the table and as the trace
// label in failure output.
QString table(int weight) { return QString::fromLatin1(ModWeightCount::names(weight).table); }

class FrameWorld : public GameFixture {
protected:
    // World generation in a new file, as the start-up runs it.
    void generate()
    {
        // Creating the file only when it is absent lets a test prepare or damage it before calling
        // generate(). It also lets a second generate() run against the same file, which is how the
        // rerun tests show that nothing is rebuilt.
        if (!QFile::exists(path(kGameFile))) dao::EngineDb::create(path(kGameFile));
        EventScope(QStringLiteral("test.loadboxers")).run([] { ModSetup::loadboxers(); });
    }
    std::shared_ptr<dao::EngineDb> open() { return dao::EngineDb::open(path(kGameFile)); }
    int rows(const QString& name)
    {
        auto db = open();
        // Returns -1 when no table of that name exists and 0 for an empty table. The tests rely on
        // this to tell a class that was never built from one that was created but left unfilled.
        return db->tableExists(name) ? db->OpenRecordset(name, dao::dbOpenDynaset)->RecordCount() : -1;
    }
    // Every boxer's full name, class by class (what a second pass must leave alone).
    QStringList allNames()
    {
        QStringList out;
        auto db = open();
        // Classes are walked 1 to 15 in a fixed order and rows in recordset order. The list
        // comparison in the rerun test is order-sensitive, so a reshuffled class fails it as
        // surely as renamed boxers would.
        for (int w = 1; w <= 15; ++w)
            for (auto rs = db->OpenRecordset(table(w), dao::dbOpenDynaset); !rs->eof(); rs->MoveNext())
                out << rs->get(QStringLiteral("name")).toString();
        return out;
    }
};

// The properties of a generated world, over all fifteen classes.
TEST_F(FrameWorld, NewWorldHoldsOneHundredGeneratedBoxersPerClass)
{
    generate();
    // After loadboxers has walked every class, the class counter is left at 16, one past the
    // fifteenth.
    EXPECT_EQ(gs().currentweight, 16);
    // No error dialog may be recorded; if one was, its texts are printed with the failure.
    EXPECT_TRUE(dlg->shown.empty()) << dlg->texts().join(QStringLiteral("\n")).toStdString();

    auto db = open();
    for (int w = 1; w <= 15; ++w) {
        SCOPED_TRACE(table(w).toStdString());
        auto rs = db->OpenRecordset(table(w), dao::dbOpenDynaset);
        ASSERT_EQ(rs->RecordCount(), 100);
        int inBand = 0;
        auto v = [&](const char* f) { return rs->get(QString::fromLatin1(f)).toInt(); };
        auto t = [&](const char* f) { return rs->get(QString::fromLatin1(f)).toString(); };
        // n counts rows from 1 in recordset order. The rank checks below require that order to be
        // rank order.
        for (int n = 1; !rs->eof(); rs->MoveNext(), ++n) {
            SCOPED_TRACE(n);
            // Rows 95 to 100 are the prospects, six per class.
            const bool prospect = n >= 95;
            EXPECT_EQ(v("rank"), n);
            EXPECT_EQ(v("gbfrank"), n);
            // The boxer in row n belongs to computer manager number n. getmanager(n) writes that
            // manager's name into the shared state for the comparison on the next line.
            ModSetup::getmanager(n);
            EXPECT_EQ(t("manager"), gs().managername);
            EXPECT_EQ(t("weight"), QString::fromLatin1(ModWeightCount::names(w).singular));

            // The record so far, and nothing since the career began.
            EXPECT_EQ(v("fights"), v("wins") + v("losses") + v("draws"));
            EXPECT_LE(v("kos"), v("wins"));
            // A boxer has at least one KO exactly when he has at least one win, so a winless boxer
            // has none.
            EXPECT_EQ(v("kos") >= 1, v("wins") >= 1);
            for (const char* f : {"rwins", "rlosses", "rdraws", "rkos", "rfights", "booked", "fightno", "traindays"})
                EXPECT_EQ(v(f), 0) << f;

            // Attributes: defence to resistance share one level A (A to 2A - 1), the band's
            // unless the row is an outlier (A 1 to 49).
            const int a[4] = {v("defence"), v("speed"), v("accuracy"), v("resistance")};
            // With A taken as the lowest of the four, the checks say that all four lie in A to 2A
            // - 1. For example, a lowest value of 30 allows a highest of at most 59.
            const int lo = *std::min_element(a, a + 4), hi = *std::max_element(a, a + 4);
            EXPECT_GE(lo, 1);
            EXPECT_LE(hi, 2 * lo - 1);
            EXPECT_LE(hi, 99);
            // The band level drops by 10 every 20 rows: rows 1-20 give 50, 21-40 give 40, 41-60
            // give 30, 61-80 give 20 and 81-100 give 10. For row 45, (45 - 1) / 20 is 2, so A is
            // 30 and the band runs 30 to 59.
            const int bandA = 50 - 10 * ((n - 1) / 20);
            // Only non-prospect rows count toward inBand; prospects are checked against the power
            // floor instead.
            if (!prospect && lo >= bandA && hi <= 2 * bandA - 1) ++inBand;
            EXPECT_GE(v("power"), 0);
            EXPECT_LE(v("power"), 99);
            EXPECT_GE(v("endurance"), 0);
            EXPECT_LE(v("endurance"), 999);

            // Contract, or for the prospects the demands of a free agent.
            EXPECT_EQ(rs->get(QStringLiteral("viewed")).toBool(), prospect);
            EXPECT_FALSE(rs->get(QStringLiteral("player")).toBool());
            if (prospect) {
                EXPECT_GE(v("age"), 16);
                EXPECT_LE(v("age"), 19);
                EXPECT_EQ(v("fights"), 0);
                EXPECT_GE(v("power"), 50);
                for (const char* f :
                     {"value", "previousvalue", "contractfights", "contractrank", "contractvalue", "contractpercent"})
                    EXPECT_EQ(v(f), 0) << f;
                EXPECT_GE(v("wantfights"), 1);
                EXPECT_LE(v("wantfights"), 7);
                // A prospect's wanted rank lies between one below his own and double it: row 95
                // wants 96 to 190.
                EXPECT_GE(v("wantrank"), n + 1);
                EXPECT_LE(v("wantrank"), 2 * n);
                EXPECT_GE(v("wantvalue"), 10);
                EXPECT_LE(v("wantvalue"), 99);
                EXPECT_GE(v("wantpercent"), 10);
                EXPECT_LE(v("wantpercent"), 49);
            } else {
                EXPECT_GE(v("age"), 20);
                EXPECT_LE(v("age"), 39);
                EXPECT_GE(v("contractfights"), 1);
                EXPECT_LE(v("contractfights"), 7);
                // A contracted boxer's contract rank follows the same n + 1 to 2n rule. Row 1, for
                // example, must hold exactly 2.
                EXPECT_GE(v("contractrank"), std::max(2, n + 1));
                EXPECT_LE(v("contractrank"), 2 * n);
                // Value shrinks with rank. Row 1 must be under 990 and row 94 under 60.
                EXPECT_LT(v("value"), 10 * (100 - n));
                EXPECT_LT(v("previousvalue"), 10 * (100 - n));
                EXPECT_GE(v("contractvalue"), v("value"));
                // Contract value lies between value and 2 * value - 1. The max(0, ...) keeps the
                // upper bound from going negative when value is 0, which then forces contractvalue
                // to 0 as well.
                EXPECT_LE(v("contractvalue"), std::max(0, 2 * v("value") - 1));
                EXPECT_GE(v("contractpercent"), 10);
                EXPECT_LE(v("contractpercent"), 49);
                for (const char* f : {"wantfights", "wantrank", "wantvalue", "wantpercent"}) EXPECT_EQ(v(f), 0) << f;
            }
            // The four offer fields hold -1 on every row, prospect or contracted.
            for (const char* f :
                 {"contractfightsoffer", "contractrankoffer", "contractvalueoffer", "contractpercentoffer"})
                EXPECT_EQ(v(f), -1) << f;
            // contractexpiry holds the same fixed date on every row.
            EXPECT_EQ(rs->get(QStringLiteral("contractexpiry")).toDate(), QDate(1899, 12, 29));
            for (const char* f : {"sparemanager", "injurymessage", "injurytext", "rhistory", "history"})
                EXPECT_EQ(t(f), " ") << f;
            bool digits = false;
            const int idno = t("IDno").toInt(&digits);
            // IDno is stored as text, but it must parse fully as an integer from 0 to 9999.
            EXPECT_TRUE(digits && idno >= 0 && idno <= 9999) << t("IDno").toStdString();

            // Nation and names, drawn from lines 1 to count - 1 of the nation's lists.
            const auto& nations = ModNames::nations();
            // Finds the nation whose display name matches the row's nation text. ASSERT_NE ends
            // the test on a miss, since nat is dereferenced right after.
            const auto nat = std::find_if(nations.begin(), nations.end(), [&](const ModNames::Nation& x) {
                return t("nation") == QLatin1String(x.display);
            });
            ASSERT_NE(nat, nations.end()) << t("nation").toStdString();
            const int count = ModNames::nameCount(*nat);
            // mid(0, count - 1) keeps the first count - 1 entries, so a name taken from the last
            // entry of a list fails.
            EXPECT_TRUE(ModNames::names(ModNames::firstNameList(*nat)).mid(0, count - 1).contains(t("Fname")))
                << t("Fname").toStdString();
            EXPECT_TRUE(ModNames::names(ModNames::surnameList(*nat)).mid(0, count - 1).contains(t("Sname")))
                << t("Sname").toStdString();
            // The full name is surname, a space, then first name.
            EXPECT_EQ(t("name"), t("Sname") + QLatin1Char(' ') + t("Fname"));
        }
        // One row in nine is an outlier; the rest lie in their band.
        EXPECT_GE(inBand, 70);
    }
}

// The nations of a class are those its band table can yield.
TEST_F(FrameWorld, NationsFollowTheBandTableOfTheClass)
{
    generate();
    // Each case lists nations that must never appear in its class, and optionally a leading nation
    // that must appear at least atLeast times.
    const struct {
        int weight;
        std::set<QString> never;
        const char* leading;  // the band of 40% or more
        int atLeast;
    } cases[] = {
        {1, {"Germany", "South Korea", "Japan", "Indonesia", "Philippines"}, "USA", 35},
        {3, {"Australia", "Germany", "South Korea", "Japan", "Indonesia", "Philippines"}, "USA", 18},
        {11, {"Australia", "Zimbabwe", "South Africa", "Nigeria", "Ghana", "Ivory Coast"}, "Mexico", 15},
        {15, {"Australia"}, nullptr, 0},
    };
    auto db = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(table(c.weight).toStdString());
        int leading = 0;
        for (auto rs = db->OpenRecordset(table(c.weight), dao::dbOpenDynaset); !rs->eof(); rs->MoveNext()) {
            const QString nation = rs->get(QStringLiteral("nation")).toString();
            EXPECT_FALSE(c.never.count(nation)) << nation.toStdString();
            // Flyweights has no leading nation; with nullptr and 0, only its never-list is
            // checked.
            if (c.leading && nation == QLatin1String(c.leading)) ++leading;
        }
        EXPECT_GE(leading, c.atLeast);
    }
}

// The published layout: 62 fields in order, with types that keep text as text.
TEST_F(FrameWorld, ClassTablesHaveTheBoxerRecordLayout)
{
    generate();
    // The layout is written as name:kind in column order. The kinds are the short codes from the
    // map below.
    const char* const expected =
        "IDno:T Fname:T Sname:T name:T nation:T age:I weight:T rank:I gbfrank:I manager:T sparemanager:T "
        "wins:I losses:I draws:I kos:I fights:I rwins:I rlosses:I rdraws:I rkos:I rfights:I endurance:I "
        "power:I defence:I speed:I accuracy:I resistance:I trainendurance:I trainpower:I traindefence:I "
        "trainspeed:I trainaccuracy:I trainresistance:I traindays:I traincost:I traininjury:I "
        "injurymessage:T injurytext:T booked:I fightno:I viewed:B player:B ubcfightoffer:B gbffightoffer:B "
        "value:L previousvalue:L rhistory:M history:M lastaction:I contractfights:I contractrank:I "
        "contractvalue:D contractpercent:I contractexpiry:Dt wantfights:I wantrank:I wantvalue:D wantpercent:I "
        "contractfightsoffer:I contractrankoffer:I contractvalueoffer:D contractpercentoffer:I";
    // Maps the first word of a declared SQL type to its short code.
    const std::map<std::string, std::string> kind = {{"TEXT", "T"},    {"SMALLINT", "I"}, {"INTEGER", "L"},
                                                     {"DOUBLE", "D"},  {"BOOLEAN", "B"},  {"DATE", "Dt"},
                                                     {"LONGTEXT", "M"}};
    // The engine's connection to the file is closed first, so the schema is read only through the
    // raw read-only handle opened next.
    dao::closeConnection(path(kGameFile));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path(kGameFile).toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Samples the first class, a middle one and the last.
    for (int w : {1, 8, 15}) {
        std::string layout;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, ("PRAGMA table_info(\"" + table(w).toStdString() + "\")").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string declared = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            // Only the text before the first space is looked up. A type the map does not know is
            // kept verbatim, so it shows in the failure message.
            const auto k = kind.find(declared.substr(0, declared.find(' ')));
            layout += (layout.empty() ? "" : " ") +
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + ":" +
                      (k == kind.end() ? declared : k->second);
        }
        sqlite3_finalize(st);
        EXPECT_EQ(layout, expected) << table(w).toStdString();
    }
    sqlite3_close(raw);
}

// Only missing classes are built; a start with every class present writes nothing.
TEST_F(FrameWorld, OnlyMissingClassesAreBuilt)
{
    {
        // Creates all fifteen tables except class 5, empty. db is released at the end of the
        // block, before generate() runs.
        auto db = dao::EngineDb::create(path(kGameFile));
        for (int w = 1; w <= 15; ++w)
            if (w != 5) ModSetup::createBoxerTable(*db, table(w));
    }
    generate();
    // Only class 5 gets its 100 rows; the pre-made tables stay empty. A table's presence alone,
    // and not its row count, decides whether a class is skipped.
    for (int w = 1; w <= 15; ++w) EXPECT_EQ(rows(table(w)), w == 5 ? 100 : 0) << table(w).toStdString();

    dao::closeConnection(path(kGameFile));
    // Removing the file makes the next generate() a full fresh build.
    QFile::remove(path(kGameFile));
    generate();
    // Fifteen classes of 100 boxers make 1500 names.
    const QStringList before = allNames();
    ASSERT_EQ(before.size(), 1500);
    // A second start on a complete file must leave every name in place and in the same order.
    generate();
    EXPECT_EQ(allNames(), before);
}

// A start cut off in the middle leaves every class whole or absent; the next start builds the rest.
TEST_F(FrameWorld, CutOffStartLeavesClassesWholeOrAbsent)
{
    dao::EngineDb::create(path(kGameFile));
    dao::closeConnection(path(kGameFile));
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path(kGameFile).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // A view in the way of the Middleweights makes that class fail.
    sqlite3_exec(raw, "CREATE VIEW \"Middleweights\" AS SELECT 1 AS x", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    // The view blocks the Middleweights. Generation stops there, and exactly one error dialog
    // names loadboxers.
    generate();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("ModSetup.loadboxers(")))
        << dlg->shown[0].text.toStdString();
    // Classes 1 to 4 are complete. From class 5 on, every class is absent (-1) rather than half
    // filled, including the ones after the blocked class.
    for (int w = 1; w <= 15; ++w) EXPECT_EQ(rows(table(w)), w < 5 ? 100 : -1) << table(w).toStdString();

    dao::closeConnection(path(kGameFile));
    sqlite3_open_v2(path(kGameFile).toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // With the view dropped, the next start builds the eleven missing classes and leaves the four
    // existing ones.
    sqlite3_exec(raw, "DROP VIEW \"Middleweights\"", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    generate();
    for (int w = 1; w <= 15; ++w) EXPECT_EQ(rows(table(w)), 100) << table(w).toStdString();
}

// Records what the office shows each time the notice board is painted.
class BoardWatch : public QObject {
public:
    // Filters paint events of the notice-board label, reading the progress fraction and board text
    // at each paint.
    explicit BoardWatch(frmOffice* office) : office_(office) { office->lblAhem->installEventFilter(this); }
    struct Seen {
        double bar;
        QString text;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            Seen s{Progress::shownFraction(), office_->lblAhem->text()};
            // A state equal to the last one recorded is skipped, so repeated paints of the same
            // bar and text count once.
            if (seen.empty() || !(seen.back() == s)) seen.push_back(s);
        }
        // Returning false lets the label paint as usual.
        return false;
    }

private:
    frmOffice* office_;
};

// The progress display steps through the fifteen classes with their loading
// texts, on a new file and again on a start that builds nothing.
TEST_F(FrameWorld, ProgressStepsThroughTheClassesWithTheLoadingTexts)
{
    MDIForm1::instance()->show();
    frmOffice* office = Screens::show<frmOffice>();
    // A few event-loop passes let the shown window and office settle before anything is recorded.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    std::vector<BoardWatch::Seen> expected;
    // Each expected entry pairs fraction w/15 with the text credits(w) puts on the board. Class 3,
    // for example, gives 0.2.
    for (int w = 1; w <= 15; ++w) {
        ModSetup::credits(w);
        expected.push_back({w / 15.0, office->lblAhem->text()});
    }
    // Pass 2 runs on the file pass 1 completed. No class is built, yet the display must still step
    // through all fifteen.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        // A new watch each pass starts with an empty record. It is destroyed at the end of the
        // iteration, which removes its filter.
        BoardWatch watch(office);
        generate();
        ASSERT_EQ(watch.seen.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(watch.seen[i].bar, expected[i].bar) << i;
            EXPECT_EQ(watch.seen[i].text, expected[i].text) << i;
        }
        // Afterwards the board is visible but empty, the loading label and bar are hidden, and the
        // loading label's text is back to its default.
        EXPECT_TRUE(office->lblAhem->isVisible());
        EXPECT_EQ(office->lblAhem->text(), QString());
        EXPECT_FALSE(office->lblLoad->isVisible());
        EXPECT_FALSE(office->picProgressBar->isVisible());
        EXPECT_EQ(office->lblLoad->text(), QStringLiteral("Loading...Please Wait"));
    }
}

TEST_F(FrameWorld, LoadingTextsByClass)
{
    QLabel* board = Screens::get<frmOffice>()->lblAhem;
    // Runs credits(code) and returns what it left on the board.
    auto textOf = [&](int code) {
        ModSetup::credits(code);
        return board->text();
    };
    const struct {
        int code;
        const char* heading;
    } headings[] = {{1, "Welcome to"},     {3, "Written / Created:"}, {5, "Graphics:"},
                    {7, "Music / Audio:"}, {9, "Testing / Support:"}, {11, "Special Thanks:"}};
    // Each odd code starts its heading on the first line, and the following even code leaves the
    // same text. Codes 13 and 14 are checked separately, since their texts differ.
    for (const auto& h : headings) {
        const QString text = textOf(h.code);
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(h.heading) + QStringLiteral("\r\n"))) << text.toStdString();
        EXPECT_EQ(textOf(h.code + 1), text) << h.code;
    }
    EXPECT_TRUE(textOf(1).startsWith(QStringLiteral("Welcome to\r\nRingwright\r\n")));
    EXPECT_EQ(textOf(13), QStringLiteral("Special Thanks:\r\nTo all who support Ringwright..."));
    EXPECT_EQ(textOf(14), QStringLiteral("Special Thanks:\r\n...Could not have done it without you."));
    // The board is shown first, so the hidden check after code 15 proves that credits(15) hid it.
    board->show();
    const QString last = textOf(14);
    // Codes 0 and 16 change nothing; the board keeps what code 14 left.
    for (int code : {0, 16}) EXPECT_EQ(textOf(code), last) << code;
    EXPECT_EQ(textOf(15), QString());
    EXPECT_TRUE(board->isHidden());
}

TEST(FrameManagers, NumbersNameTheComputerManagers)
{
    const struct {
        int number;
        const char* name;
    } cases[] = {{1, "ACE Ltd"}, {42, "Leisure  Ltd"}, {79, "U-Box Gym"}, {100, "Hilton Boxing"}};
    for (const auto& c : cases) {
        ModSetup::getmanager(c.number);
        EXPECT_EQ(gs().managername.toStdString(), c.name);
    }
    // Numbers outside 1 to 100 leave the shared manager name as it was.
    for (int outside : {0, 101, -1}) {
        gs().managername = QStringLiteral("unchanged");
        ModSetup::getmanager(outside);
        EXPECT_EQ(gs().managername, QStringLiteral("unchanged")) << outside;
    }
    // Clears the shared name this test wrote, so later tests start without it.
    gs().managername.clear();
}

}  // namespace
