/*
 * Tests the ModFiles rules behind the boxer lists, boxer cards, ability and finance charts,
 * renaming, Start New Game and the developer panel, all on a crafted world. Each test edits rows
 * with crafted::edit or the career record with setCareer, then calls the ModFiles function inside
 * an EventScope, as a screen handler would. It then checks the returned value, GameState through
 * gs(), the dialogs recorded in dlg, and the files on disk. FilesNewCareer keeps byte copies of
 * the game file and the backup, so every case starts from the same old career. FilesPanel derives
 * from FilesRules to reuse its helpers and its crafted world.
 */
#include "support/CraftedWorld.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "files/ModFiles.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/OfficeEvents.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"

#include <QDir>
#include <QFile>

using namespace ModFiles;

namespace {

class FilesRules : public GameFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so the crafted world is built on top of whatever it
        // prepared.
        GameFixture::SetUp();
        crafted::build();
    }
    // Runs the body as one event, as a screen's handler would.
    template <class F>
    void event(F&& body)
    {
        // The bool that run returns is dropped here; tests that expect a refusal or a report make
        // their own EventScope and check that result.
        EventScope(QStringLiteral("test.event")).run(body);
    }
    QStringList texts(const std::vector<BoxerEntry>& list)
    {
        QStringList out;
        // Keeps list order, so a comparison with an expected QStringList checks the sort as well
        // as the contents.
        for (const auto& e : list) out << e.text;
        return out;
    }
    // Builds the entry a list shows for a crafted boxer. The row is zero-based, so entryFor(6, 4)
    // gives {"LAST4 First4", 6, 3}.
    BoxerEntry entryFor(int weight, int rank) { return {QStringLiteral("LAST%1 First%1").arg(rank), weight, rank - 1}; }
    void setCareer(const crafted::Fields& fields)
    {
        // One event opens the single GameData record, edits it and updates it; fields not named
        // keep their values.
        event([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            rs->Edit();
            for (const auto& [f, v] : fields) rs->set(f, v);
            rs->Update();
        });
    }
    void noData()
    {
        crafted::Fields f;
        // Marks all 60 monthly figures (five series of twelve months) as -1, which the chart tests
        // below treat as a month without data.
        for (const char* s : {"income", "expense", "balance", "historyincome", "historyexpense"})
            for (int m = 1; m <= 12; ++m) f[QString::fromLatin1(s) + QString::number(m)] = -1.0;
        // The balance chart prints this figure as its "Current Balance" line.
        f[QStringLiteral("playerscore")] = 50000.0;
        setCareer(f);
    }
};

TEST_F(FilesRules, ListsShowBoxersOnFileInCaseInsensitiveOrder)
{
    crafted::edit(3, 7, {{"viewed", true}, {"Sname", "beta"}, {"Fname", "x"}});
    crafted::edit(3, 2, {{"viewed", true}, {"Sname", "ALPHA"}, {"Fname", "y"}});
    crafted::edit(3, 9, {{"viewed", true}, {"Sname", "Gamma"}, {"Fname", "z"}, {"contractfights", 0}});
    // Never viewed, so classlist leaves him out even though his surname sorts first.
    crafted::edit(3, 4, {{"Sname", "AARDVARK"}});  // not on file
    crafted::edit(5, 1, {{"player", true}, {"Sname", "ZED"}, {"Fname", "a"}});
    crafted::edit(12, 3, {{"player", true}, {"Sname", "abel"}, {"Fname", "b"}});

    std::vector<BoxerEntry> list;
    event([&] { list = classlist(3); });
    // Case-insensitive order puts "ALPHA" before "beta" before "Gamma"; a plain code-point sort
    // would put both capitalised names first.
    EXPECT_EQ(texts(list), QStringList({"ALPHA y", "beta x", "Gamma z"}));
    // The entry keeps its boxer's row through the sort: "beta" sits at rank 7, so row 6.
    EXPECT_EQ(list[1].row, 6);
    event([&] { list = outofcontract(3); });
    // Only the boxer with no contract fights left counts as out of contract.
    EXPECT_EQ(texts(list), QStringList({"Gamma z"}));
    event([&] { list = stablelist(); });
    // The stable list spans weights; the only rows it takes are those marked player, whether
    // viewed or not.
    EXPECT_EQ(texts(list), QStringList({"abel b", "ZED a"}));
    // After the stable list the current weight is 16, one past the fifteen classes the crafted
    // world fills.
    EXPECT_EQ(gs().currentweight, 16);
    event([&] { list = classlist(4); });
    EXPECT_TRUE(list.empty());
}

TEST_F(FilesRules, FinancialEntriesCarryThisYearAndTheLast)
{
    QStringList entries;
    event([&] { entries = datalist(3); });
    // Index 2 is this year's income and index 5 the same entry for the year before.
    EXPECT_EQ(entries.value(2), QStringLiteral("Income 2007"));
    EXPECT_EQ(entries.value(5), QStringLiteral("Income 2006"));
    EXPECT_EQ(entries.value(7), QStringLiteral("Combined Income & Expenses 2006"));
    EXPECT_EQ(datalist(1).size(), 16);
    // List 1 is a different list: 16 entries, with "Flyweights" last.
    EXPECT_EQ(datalist(1).value(15), QStringLiteral("Flyweights"));
}

TEST_F(FilesRules, CardLinesFollowBookingContractAndHistory)
{
    struct Case {
        int booked;
        bool opponent;
        int contractfights;
        const char* history;
        const char* nextline;
        bool offer;
    };
    const Case cases[] = {
        {0, true, 3, "01/01/2007 - Signed\r\n", "", false},
        {1, true, 0, "", "Next Fight: LAST10. This Friday.", true},
        {3, true, -1, "x", "Next Fight: LAST10. 3 weeks time.", false},
        {2, false, 0, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.booked);
        // Every case writes all the card fields again, so nothing carries over from the previous
        // case.
        crafted::edit(6, 4,
                      {{"booked", c.booked},
                       {"fightno", 2},
                       {"contractfights", c.contractfights},
                       {"history", c.history},
                       {"nation", "Testland   "},
                       {"contractvalue", 1234.5}});
        // The opponent at rank 10 shares fight number 2. The "Next Fight" line appears only when
        // he shares the booking as well; the last case shows that a one-sided booking prints an
        // empty line.
        crafted::edit(6, 10, {{"booked", c.opponent ? c.booked : 0}, {"fightno", 2}});
        // Cleared so that the check below can tell whether this card set it: a card that offers a
        // contract stores the boxer's rank, here 4.
        gs().offerrank = 0;
        std::optional<Card> shown;
        event([&] { shown = card(entryFor(6, 4)); });
        ASSERT_TRUE(shown);
        const QStringList lines = shown->view.text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines[0], QStringLiteral("Name: First4 LAST4"));
        // The trailing spaces stored in the nation field are trimmed on the card.
        EXPECT_EQ(lines[1], QStringLiteral("Nationality: Testland"));
        EXPECT_EQ(lines[7], QStringLiteral("Combined Rank: 101"));
        EXPECT_EQ(lines[9], QStringLiteral("Kudos Value: 4000"));
        // The contract value is printed as stored, fraction included.
        EXPECT_EQ(lines[15], QStringLiteral("Contracted Kudos Value: 1234.5"));
        EXPECT_EQ(lines[16], QStringLiteral("Management Percent Taken: 20%"));
        EXPECT_EQ(lines[18], QString::fromLatin1(c.nextline));
        EXPECT_EQ(lines[24], QStringLiteral("Kos: (5)"));
        EXPECT_EQ(lines[32], QStringLiteral("Recent History: "));
        // The history comes last, after its header and line break, exactly as stored, even a bare
        // "x" or nothing at all.
        EXPECT_TRUE(shown->view.text.endsWith(QStringLiteral("Recent History: \r\n") + QString::fromLatin1(c.history)));
        // Across the four cases, the offer shows only when contract fights is 0.
        EXPECT_EQ(shown->offer, c.offer);
        EXPECT_EQ(gs().offerrank, c.offer ? 4 : 0);
        // Opening a card makes its boxer's weight the current weight.
        EXPECT_EQ(gs().currentweight, 6);
    }
}

TEST_F(FilesRules, AbilityChartRunsFromTheLowerLeftCorner)
{
    CardView view;
    const double abilities[6] = {500, 100, 0, 50, 100, 25};
    // Six lines, one per ability, each ending 760 further to the right, so the last ends at 4560.
    abilitychart(view, abilities);
    ASSERT_EQ(view.lines.size(), 6u);
    EXPECT_EQ(view.lines[0].x1, 0);
    // The first line starts in the lower-left corner, at x 0 and y 2000.
    EXPECT_EQ(view.lines[0].y1, 2000);
    EXPECT_EQ(view.lines[0].x2, 760);
    EXPECT_EQ(view.lines[0].y2, 1000);
    // For the five abilities after the first, a lower y is a higher value: 100 reaches 0, 0 stays
    // at 2000 and 25 gives 1500. The first ability, at 500, lands at 1000.
    EXPECT_EQ(view.lines[1].y2, 0);
    EXPECT_EQ(view.lines[2].y2, 2000);
    EXPECT_EQ(view.lines[5].x2, 4560);
    EXPECT_EQ(view.lines[5].y2, 1500);
    EXPECT_EQ(view.lines[1].colour, 0xFF0000);
    EXPECT_EQ(view.lines[2].colour, 0xFF);
    EXPECT_EQ(view.labels, QStringList({"End: 500", "Pow: 100", "Def: 0", "Spd: 50", "Acc: 100", "Res: 25"}));
}

TEST_F(FilesRules, NamesakesOpenTheirOwnCardsAndStaleEntriesOpenNone)
{
    crafted::edit(2, 5, {{"Sname", "SAME"}, {"Fname", "Name"}, {"age", 31}});
    crafted::edit(7, 8, {{"Sname", "SAME"}, {"Fname", "Name"}, {"age", 22}});
    std::optional<Card> first, second;
    // Both entries carry the same text; weight and row pick the boxer, so each opens its own card.
    event([&] { first = card({"SAME Name", 2, 4}); });
    event([&] { second = card({"SAME Name", 7, 7}); });
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->view.text.contains(QStringLiteral("Age: 31")));
    EXPECT_TRUE(second->view.text.contains(QStringLiteral("Age: 22")));

    // The boxer at weight 7, row 7 has changed his surname, so an entry built before the change is
    // stale.
    crafted::edit(7, 8, {{"Sname", "OTHER"}});
    std::optional<Card> stale;
    // A stale entry is not a failure: the event still succeeds, card returns nothing, and the
    // player sees the stale message once.
    EXPECT_TRUE(EventScope(QStringLiteral("test.stale")).run([&] { stale = card({"SAME Name", 7, 7}); }));
    EXPECT_FALSE(stale);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, staletext());
}

TEST_F(FilesRules, OfferContractTakesTheRankTheBoxerHoldsNow)
{
    crafted::edit(9, 30, {{"contractfights", 0}, {"viewed", true}});
    std::optional<Card> shown;
    event([&] { shown = card(entryFor(9, 30)); });
    ASSERT_TRUE(shown && shown->offer);
    // A day step moves him up to 29 and the old 29 down.
    crafted::edit(9, 29, {{"rank", 101}});
    crafted::edit(9, 30, {{"rank", 29}});
    crafted::edit(9, 101, {{"rank", 30}});
    int opened = 0;
    // The context object ends the connection when it goes out of scope, so the lambda never
    // outlives the counter it captures.
    QObject ctx;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::composerOpened, &ctx, [&] { ++opened; });
    bool started = false;
    event([&] { started = offercontract(shown->weight, shown->row, shown->entrytext); });
    EXPECT_TRUE(started);
    EXPECT_EQ(gs().offerweight, 9);
    // The offer takes the rank the boxer holds when Offer is pressed, 29, not the 30 shown on the
    // card.
    EXPECT_EQ(gs().offerrank, 29);
    EXPECT_EQ(opened, 1);

    crafted::edit(9, 29, {{"Fname", "Renamed"}});
    // After the rename the entry no longer matches its boxer: the offer is refused with the stale
    // message and no composer opens.
    event([&] { started = offercontract(shown->weight, shown->row, shown->entrytext); });
    EXPECT_FALSE(started);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dlg->texts().last(), staletext());
}

TEST_F(FilesRules, ScaleIsTheNextThousandAboveTheLargestFigure)
{
    struct Case {
        const char* field;
        double value;
        double top;
        const char* balancemin;
    };
    const Case cases[] = {
        {"income1", -1, 1000, "-1000"},
        {"income1", 999, 1000, "-1000"},
        {"expense4", 1000, 2000, "-2000"},
        {"income2", 1234.5, 2000, "-2000"},
        {"historyexpense11", 2999, 3000, "-3000"},
        {"historyincome12", 3000, 4000, "-4000"},
        {"balance3", -5000, 6000, "-6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case starts from all months empty, so the one figure set is the largest.
        noData();
        setCareer({{QString::fromLatin1(c.field), c.value}});
        Scale balance, income;
        event([&] {
            balance = maxmin(1);
            income = maxmin(2);
        });
        // The top is the next whole thousand strictly above the largest absolute figure: 999 gives
        // 1000, 1000 gives 2000, 3000 gives 4000, and -5000 gives 6000. With no data at all, the
        // top is 1000.
        EXPECT_EQ(balance.scalemax, c.top);
        // A figure in income1 also sets the balance scale, so one scale covers every series.
        EXPECT_EQ(balance.maxtext, CStr(c.top));
        // The balance scale is symmetric about 0; the income scale always starts at 0.
        EXPECT_EQ(balance.mintext, QString::fromLatin1(c.balancemin));
        EXPECT_EQ(income.mintext, QStringLiteral("0"));
    }
}

TEST_F(FilesRules, EachChartHasItsTitleTextAndColours)
{
    noData();
    // The largest figure is 2000, so every chart here gets a top of 3000.
    setCareer({{"balance1", 2000.0},
               {"balance2", -500.0},
               {"income1", 300.0},
               {"expense1", 100.0},
               {"historyincome1", 50.0},
               {"historyexpense1", 70.0}});
    struct Case {
        int entry;
        const char* title;
        const char* text;
        std::vector<int> colours;
    };
    const Case cases[] = {
        {1,
         "Financial Statistics - Balance",
         "Current Balance: 50000\r\n\r\nJanuary: 2000\r\n\r\nFebruary: -500\r\n\r\n",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF0000, 0xFF}},
        {2, "Financial Statistics - Income", "January: 300\r\n\r\n", {0xFF0000}},
        {3, "Financial Statistics - Expenses", "January: 100\r\n\r\n", {0xFF}},
        {4,
         "Financial Statistics - Combined",
         "Income January: 300\r\n\r\nExpense January: 100\r\n\r\n",
         {0xFF0000, 0xFF}},
        {5, "Financial Statistics - Previous Income", "January: 50\r\n\r\n", {0x800000}},
        {6, "Financial Statistics - Previous Expenses", "January: 70\r\n\r\n", {0x80}},
        {7,
         "Financial Statistics - Previous Combined",
         "Income January: 50\r\n\r\nExpense January: 70\r\n\r\n",
         {0x800000, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        CardView chart;
        event([&] { chart = financechart(c.entry); });
        EXPECT_EQ(chart.title, QString::fromLatin1(c.title));
        EXPECT_EQ(chart.text, QString::fromLatin1(c.text));
        std::vector<int> colours;
        for (const auto& l : chart.lines) colours.push_back(l.colour);
        EXPECT_EQ(colours, c.colours);
        // Each month label is padded to five characters, so May and June together read "May  Jne
        // ".
        EXPECT_EQ(chart.labels.value(2), QStringLiteral("May  Jne  "));
        EXPECT_EQ(chart.top, 3000);
        // Only the balance chart goes below 0, down to minus its top.
        EXPECT_EQ(chart.bottom, c.entry == 1 ? -3000 : 0);
    }
}

TEST_F(FilesRules, AMonthWithoutDataEndsSingleChartsAndIsSkippedByTheOthers)
{
    noData();
    // February has no income and March has. There is an expense only in February, and there are
    // balances in January and March.
    setCareer({{"income1", 10.0}, {"income3", 30.0}, {"expense2", 20.0}, {"balance1", 5.0}, {"balance3", 7.0}});
    CardView income, combined, balance;
    event([&] {
        income = financechart(2);
        combined = financechart(4);
        balance = financechart(1);
    });
    // A single-series chart stops at its first empty month, so March never appears.
    EXPECT_EQ(income.text, QStringLiteral("January: 10\r\n\r\n"));
    ASSERT_EQ(income.lines.size(), 1u);
    // The line starts at 0 on January's place: a stroke up the left edge.
    EXPECT_EQ(income.lines[0].x1, 0);
    EXPECT_EQ(income.lines[0].y1, 0);
    EXPECT_EQ(income.lines[0].y2, 10);
    // The combined chart skips the empty month instead of stopping, then lists the expenses after
    // all the income months.
    EXPECT_EQ(combined.text,
              QStringLiteral("Income January: 10\r\n\r\nIncome March: 30\r\n\r\nExpense February: 20\r\n\r\n"));
    ASSERT_EQ(combined.lines.size(), 3u);
    EXPECT_EQ(combined.lines[1].x1, 0);  // January joins March
    // One month is 380 wide, so March sits at 760.
    EXPECT_EQ(combined.lines[1].x2, 760);
    EXPECT_EQ(combined.lines[2].x1, 0);  // the expenses start again at 0
    EXPECT_EQ(combined.lines[2].x2, 380);
    // The balance chart keeps its twelve lines of colour 0 and adds two coloured ones, even with
    // February empty.
    EXPECT_EQ(balance.lines.size(), 2u + 12u);
}

TEST_F(FilesRules, RenameStoresWhatTheAnswerSaysAndRefusesWhatBreaksNames)
{
    struct Case {
        std::vector<const char*> answers;
        const char* sname;
        const char* fname;
        std::vector<const char*> refusals;
    };
    const char* again = "Please Enter New Name or Press OK.";
    const char* format = "Please Enter New Name in SURNAME Firstname format.";
    const char* bad = "A name cannot contain $, tabs, control or invisible characters.";
    // The split is at the first space: the first word is the surname and the rest is the forename.
    // Extra spaces are dropped, and a leading space leaves an empty surname. A single word is
    // refused with the format message; a blank or an empty answer is asked again. A dollar sign, a
    // tab or an invisible direction mark is refused, while apostrophes and accented letters are
    // kept.
    const Case cases[] = {
        {{"SMITH John   "}, "SMITH", "John", {}},
        {{"SMITH  John"}, "SMITH", "John", {}},
        {{"DE LA HOYA"}, "DE", "LA HOYA", {}},
        {{" John"}, "", "John", {}},
        {{"SMITH", "SMITH John"}, "SMITH", "John", {format}},
        {{"   ", "SMITH John"}, "SMITH", "John", {again}},
        {{"SMI$TH John", "SMITH John"}, "SMITH", "John", {bad}},
        {{"SMITH\tJohn", "SMITH John"}, "SMITH", "John", {bad}},
        {{"ABREGO \u202Enhoj", "SMITH John"}, "SMITH", "John", {bad}},
        {{"O'NEIL Sean"}, "O'NEIL", "Sean", {}},
        {{"MÜLLER Jörg"}, "MÜLLER", "Jörg", {}},
        {{"", "SMITH John"}, "SMITH", "John", {again}},
        {{"LAST8 First8"}, "LAST8", "First8", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front());
        // The row is reset before each case, because the previous case renamed him.
        crafted::edit(4, 8, {{"Sname", "LAST8"}, {"Fname", "First8"}, {"name", "LAST8 First8"}});
        dlg->shown.clear();
        // Answers are queued and used in order; each refusal uses up one answer and asks again.
        for (const char* a : c.answers) dlg->answerInput(QString::fromUtf8(a));
        bool done = false;
        event([&] { done = renameboxer({"LAST8 First8", 4, 7}); });
        EXPECT_TRUE(done);
        // Row 7 holds the boxer edited at rank 8.
        const auto row = crafted::rows(4)[7];
        EXPECT_EQ(row.at("sname").toString(), QString::fromUtf8(c.sname));
        EXPECT_EQ(row.at("fname").toString(), QString::fromUtf8(c.fname));
        // The full name is always rebuilt from the stored surname and forename with a single
        // space.
        EXPECT_EQ(row.at("name").toString(), QString::fromUtf8(c.sname) + " " + QString::fromUtf8(c.fname));
        QStringList refusals;
        for (const auto& s : dlg->shown)
            if (!s.input) {
                refusals << s.text;
                EXPECT_EQ(s.title, QStringLiteral("Please Try Again"));
            }
        QStringList expected;
        for (const char* r : c.refusals) expected << QString::fromLatin1(r);
        EXPECT_EQ(refusals, expected);
        // Whatever follows, the first dialog is always the name prompt.
        EXPECT_EQ(dlg->shown.front().title, QStringLiteral("Boxer Name Entry"));
    }
}

TEST_F(FilesRules, OkOnTheUnchangedNameKeepsATwoWordSurname)
{
    crafted::edit(4, 8, {{"Sname", "VAN DYKE"}, {"Fname", "Dick"}, {"name", "VAN DYKE Dick"}});
    // An empty answer is taken as Cancel and brings the "or Press OK" prompt.
    dlg->answerInput(QString());  // Cancel asks again
    dlg->answerInput(QStringLiteral("VAN DYKE Dick"));
    bool done = false;
    event([&] { done = renameboxer({"VAN DYKE Dick", 4, 7}); });
    EXPECT_TRUE(done);
    // Confirming the unchanged name keeps the stored split, where a new name would split at its
    // first space, as "DE LA HOYA" does above.
    EXPECT_EQ(crafted::rows(4)[7].at("sname").toString(), QStringLiteral("VAN DYKE"));
    EXPECT_EQ(crafted::rows(4)[7].at("fname").toString(), QStringLiteral("Dick"));
    EXPECT_EQ(dlg->texts().at(1), QStringLiteral("Please Enter New Name or Press OK."));
}

TEST_F(FilesRules, RenameOfAStaleEntryAsksNothing)
{
    // The stored name no longer matches the entry text.
    crafted::edit(4, 8, {{"name", "NEW Name"}});
    bool done = true;
    event([&] { done = renameboxer({"LAST8 First8", 4, 7}); });
    EXPECT_FALSE(done);
    // The only dialog is a message, never a prompt, and the stored name stays as it was.
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_FALSE(dlg->shown[0].input);
    EXPECT_EQ(crafted::rows(4)[7].at("name").toString(), QStringLiteral("NEW Name"));
}

class FilesNewGame : public GameFixture {};

TEST_F(FilesNewGame, NoKeepsTheCareerYesStartsAFreshOne)
{
    crafted::build(QStringLiteral("Old Manager"), 1);
    dlg->answerMsg(vb::vbNo);
    bool started = true;
    EventScope(QStringLiteral("test.no")).run([&] { started = startnewgame(true); });
    EXPECT_FALSE(started);
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("Start New Game"));
    // The question defaults to No, so an accidental Enter keeps the career.
    EXPECT_EQ(dlg->shown[0].defaultAnswer, vb::vbNo);
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("Old Manager"));

    for (bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup);
        // The first round starts with a backup and the second without; both rounds end with no
        // backup file.
        if (withBackup) EventScope(QStringLiteral("test.backup")).run([] { backup(); });
        EXPECT_EQ(QFile::exists(path(kBackupFile)), withBackup);
        int stopped = 0;
        QObject ctx;
        QObject::connect(&OfficeEvents::instance(), &OfficeEvents::autoAdvanceStopped, &ctx, [&] { ++stopped; });
        dlg->answerMsg(vb::vbYes);
        dlg->answerInput(QStringLiteral("New Manager"));
        EXPECT_TRUE(EventScope(QStringLiteral("test.yes")).run([&] { started = startnewgame(true); }));
        EXPECT_TRUE(started);
        // Starting a new game stops any automatic day advance.
        EXPECT_GE(stopped, 1);
        EXPECT_FALSE(QFile::exists(path(kBackupFile)));
        EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("New Manager"));
        // The new career is rebuilt whole: 100 boxers in class 15.
        EXPECT_EQ(crafted::rows(15).size(), 100u);
        crafted::edit(1, 1, {{"name", "marker"}});
    }
}

// Start New Game beside a played career: the new career is made whole before
// it takes the place of the old one and its backup.
class FilesNewCareer : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The old career gets a backup and then a score of 1234, so the game file and the backup
        // differ, and the office shows "Kudos: 1234" while that career plays.
        startGame(QStringLiteral("Old Manager"));
        EventScope(QStringLiteral("test.backup")).run([] { backup(); });
        crafted::setCareer({{QStringLiteral("playerscore"), 1234.0}});
        keep();
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened reads as empty bytes, and putBack then writes an empty file
        // in its place.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The old career's two files as they are now, and put back as they were.
    void keep()
    {
        // Both connections are closed before reading, so the bytes are those on disk with nothing
        // held open.
        closeAll();
        game = read(path(kGameFile));
        backupBytes = read(path(kBackupFile));
    }
    void putBack()
    {
        closeAll();
        // Both files are truncated and rewritten, so each case starts from byte-identical copies
        // of the old career.
        for (const QString& f : {kGameFile, kBackupFile}) {
            QFile out(path(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(f == kGameFile ? game : backupBytes);
        }
    }
    void closeAll()
    {
        dao::closeConnection(path(kGameFile));
        dao::closeConnection(path(kBackupFile));
    }
    // Start New Game from Game Options, answered Yes and with the name.
    bool newGame(const QString& manager)
    {
        bool started = false;
        dlg->answerMsg(vb::vbYes);
        dlg->answerInput(manager);
        EXPECT_TRUE(EventScope(QStringLiteral("frmFiles.lstFiles2_Click")).run([&] { started = startnewgame(true); }));
        return started;
    }
    // The game closed and started again on its folder.
    bool restart()
    {
        // This mirrors a fresh launch: screens and game state cleared, connections closed and the
        // folder released, then the main form loaded on the fixture's folder. The result is what
        // MDIForm_Load returns.
        Screens::unloadAll();
        resetGameState();
        closeAll();
        ModSetup::releasefolder();
        MDIForm1::setDataFolder(dir.path());
        return MDIForm1::instance()->MDIForm_Load();
    }
    // What the player was told, but for the questions and the name asked.
    QStringList told() const
    {
        QStringList texts;
        for (const auto& m : dlg->shown)
            if (!m.input && (m.style & 0x7) != vb::vbYesNo &&
                !m.text.startsWith(QStringLiteral("Could Not initialize")))
                texts << m.text;
        return texts;
    }
    // The new career is built in this folder before it replaces the old one, and the folder must
    // be gone after both failure and success.
    QString newFolder() const { return path(QStringLiteral("zarvo.mdb.new")); }
    QByteArray game, backupBytes;
};

// The disk fills at each step of making the new career: one message (the
// disk full, nothing lost), the old career and its backup as they were and
// played on in the office; with room again Start New Game makes the new one.
TEST_F(FilesNewCareer, ACareerThatCannotBeMadeLeavesTheOldOneAsItWas)
{
    std::vector<CareerStep> steps(std::begin(kCareerSteps), std::end(kCareerSteps));
    // Whole, but its log cannot be folded into the file.
    steps.push_back({"the guide question", "Welcome New Manager", 0});
    for (const CareerStep& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step starts again from the saved bytes of the old career.
        putBack();
        // The career in play holds its file open, as the game does.
        crafted::careerText("playername");
        dlg->shown.clear();
        {
            // The full disk and the fill point last only until the closing brace, so the disk has
            // room again for the checks and for the next step.
            FullDisk disk;
            FillsAt fill(step, *dlg);
            EXPECT_FALSE(newGame(QStringLiteral("New Manager")));
        }
        const QStringList texts = told();
        // Exactly one message per failure, whatever the step.
        EXPECT_EQ(texts.size(), 1) << texts.join('|').toStdString();
        EXPECT_TRUE(
            texts.value(0).startsWith(QStringLiteral("A new career could not be made because the disk is full:")));
        EXPECT_TRUE(texts.value(0).contains(QStringLiteral("Nothing was lost")));
        EXPECT_EQ(Screens::get<frmOffice>()->lblPoints->text(), QStringLiteral("Kudos: 1234"));
        EXPECT_FALSE(QFileInfo::exists(newFolder()));
        closeAll();
        // Byte equality proves that neither the game file nor its backup was touched.
        EXPECT_EQ(read(path(kGameFile)), game);
        EXPECT_EQ(read(path(kBackupFile)), backupBytes);
        // The old career goes on.
        EXPECT_TRUE(
            EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); }));
        QString day;
        EXPECT_NO_THROW(day = crafted::careerText("datecount"));
        // The old career advances to the next day, so it still plays on its own file.
        EXPECT_EQ(day, QStringLiteral("02/01/2007"));
    }
    dlg->shown.clear();
    // With room again, the same request succeeds, says nothing, and removes both the backup and
    // the build folder.
    EXPECT_TRUE(newGame(QStringLiteral("New Manager")));
    EXPECT_TRUE(told().isEmpty()) << told().join('|').toStdString();
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("New Manager"));
    EXPECT_FALSE(QFile::exists(path(kBackupFile)));
    EXPECT_FALSE(QFileInfo::exists(newFolder()));
}

// A new game stopped at each of its steps, then the game started again: one
// whole career plays, with nothing asked; the player then starts his new game.
TEST_F(FilesNewCareer, AStoppedNewGameLeavesOneWholeCareer)
{
    struct Stopped {};
    static QByteArray stopAt;
    // The hook lambda captures nothing, so the step it compares against is held in a static. The
    // hook throws at the named step, as if the game stopped there.
    dao::setStepHook([](const char* step) {
        if (stopAt == step) throw Stopped{};
    });
    const struct {
        const char* name;
        const char* step;  // none: stopped while the new career was made
        const char* plays;
        bool backupKept;
    } cases[] = {
        {"while it is made", "", "Old Manager", true},
        {"once it is whole", "newgame-made", "Old Manager", true},
        {"once the old backup is gone", "newgame-backup-removed", "Old Manager", false},
        {"once in place", "newgame-in-place", "Stopped Manager", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putBack();
        // A named step runs newgame until the hook throws; an empty step instead leaves a
        // half-built folder by hand.
        if (*c.step) {
            stopAt = c.step;
            dlg->answerInput(QStringLiteral("Stopped Manager"));
            EXPECT_THROW(ModSetup::newgame(), Stopped);
            stopAt.clear();
        } else {
            // What a stop in the middle leaves: a file not yet whole, its log.
            QDir().mkpath(newFolder());
            for (const char* f : {"/zarvo.mdb", "/zarvo.mdb-wal"}) {
                QFile part(newFolder() + QLatin1String(f));
                ASSERT_TRUE(part.open(QIODevice::WriteOnly));
                // A 4096-byte file and its log, neither one a whole career.
                part.write(QByteArray(4096, 'p'));
            }
        }
        dlg->shown.clear();
        // On start-up, the half-done new game is settled without asking: the old career plays
        // until the new one is in place, and after that the new one plays.
        ASSERT_TRUE(restart());
        EXPECT_TRUE(told().isEmpty()) << told().join('|').toStdString();
        EXPECT_EQ(crafted::careerText("playername"), QString::fromLatin1(c.plays));
        EXPECT_FALSE(QFileInfo::exists(newFolder()));
        // The backup survives only while the new game has not yet reached the step that removes
        // it.
        EXPECT_EQ(QFile::exists(path(kBackupFile)), c.backupKept);
        if (c.backupKept) {
            EXPECT_EQ(read(path(kBackupFile)), backupBytes);
        }
        EXPECT_TRUE(newGame(QStringLiteral("Next Manager")));
        EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("Next Manager"));
        // Releases the folder so that the next case's putBack can rewrite the files.
        ModSetup::releasefolder();
    }
    // The hook is cleared so that later tests run their steps normally.
    dao::setStepHook(nullptr);
}

class FilesPanel : public FilesRules {
protected:
    std::vector<crafted::Fields> stable()
    {
        std::vector<crafted::Fields> out;
        // The rows carry no class of their own, so each stable boxer is tagged with the class it
        // was found in.
        for (int c = 1; c <= 15; ++c)
            for (auto& r : crafted::rows(c))
                if (r.at("player").toBool()) {
                    r["class"] = c;
                    out.push_back(r);
                }
        return out;
    }
};

TEST_F(FilesPanel, AddBoxersFillsTheStableFromTheBand)
{
    QString status;
    event([&] { status = addboxers(14, 3); });
    // Arguments (14, 3) give fifteen boxers, one per class, each ranked between 26 and 50.
    EXPECT_EQ(status, QStringLiteral("Done: 15"));
    auto boxers = stable();
    ASSERT_EQ(boxers.size(), 15u);
    for (int c = 1; c <= 15; ++c) {
        const auto& b = boxers[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(b.at("class").toInt(), c);
        EXPECT_GE(b.at("rank").toInt(), 26);
        EXPECT_LE(b.at("rank").toInt(), 50);
        EXPECT_EQ(b.at("manager").toString(), QStringLiteral("Test Manager"));
        // The boxer's former manager is kept as "Manager" plus his rank, for removestable to
        // return him to.
        EXPECT_EQ(b.at("sparemanager").toString(), QStringLiteral("Manager ") + b.at("rank").toString());
        EXPECT_EQ(b.at("contractfights").toInt(), 1);
        EXPECT_EQ(b.at("value").toInt(), 0);
        // The previous value is 1000 times the rank, e.g. 30000 at rank 30. The contract value
        // copies it and the current value starts at 0.
        EXPECT_EQ(b.at("previousvalue").toInt(), 1000 * b.at("rank").toInt());
        EXPECT_EQ(b.at("contractvalue").toInt(), b.at("previousvalue").toInt());
        EXPECT_EQ(b.at("contractrankoffer").toInt(), -1);
        EXPECT_TRUE(b.at("history").toString().endsWith(QStringLiteral("01/01/2007 - Joined Test Manager\r\n")));
    }

    event([&] { status = addboxers(2, 0); });
    boxers = stable();
    // Each call replaces the stable: the fifteen are gone, and (2, 0) leaves three boxers of rank
    // 1 in three different classes up to 14.
    ASSERT_EQ(boxers.size(), 3u);
    std::set<int> classes;
    for (const auto& b : boxers) {
        EXPECT_EQ(b.at("rank").toInt(), 1);
        EXPECT_LE(b.at("class").toInt(), 14);
        classes.insert(b.at("class").toInt());
    }
    EXPECT_EQ(classes.size(), 3u);

    event([&] { status = addboxers(-1, 2); });
    EXPECT_EQ(status, QStringLiteral("Select # boxers & Rank!"));
    // A negative count is refused with a status message, yet the stable is still emptied; a
    // negative rank does the same.
    EXPECT_TRUE(stable().empty());
    event([&] { addboxers(1, 1); });
    event([&] { status = addboxers(4, -1); });
    EXPECT_EQ(status, QStringLiteral("Select Rank & # boxers!"));
    EXPECT_TRUE(stable().empty());
}

TEST_F(FilesPanel, RemoveStableReturnsEveryBoxerToHisFormerManager)
{
    crafted::edit(8, 12,
                  {{"player", true},
                   {"manager", "Test Manager"},
                   {"sparemanager", "Old Hand"},
                   {"booked", 2},
                   {"fightno", 3},
                   {"value", 777}});
    // The first boxer is booked and valued, so the test can check what survives his return.
    crafted::edit(8, 40, {{"player", true}, {"sparemanager", "Second Hand"}});
    QString status;
    event([&] { status = removestable(); });
    EXPECT_EQ(status, QStringLiteral("Boxers Removed!"));
    EXPECT_TRUE(stable().empty());
    const auto b = crafted::rows(8)[11];
    // He goes back to the manager kept in sparemanager, stays viewed, and keeps his booking.
    EXPECT_EQ(b.at("manager").toString(), QStringLiteral("Old Hand"));
    EXPECT_TRUE(b.at("viewed").toBool());
    EXPECT_EQ(b.at("booked").toInt(), 2);
    EXPECT_EQ(b.at("fightno").toInt(), 3);
    // His current value becomes his previous value; his contract fights (1 to 9) and percent (10
    // to 49) are drawn new.
    EXPECT_EQ(b.at("previousvalue").toInt(), 777);
    EXPECT_GE(b.at("contractfights").toInt(), 1);
    EXPECT_LE(b.at("contractfights").toInt(), 9);
    EXPECT_GE(b.at("contractpercent").toInt(), 10);
    EXPECT_LE(b.at("contractpercent").toInt(), 49);
    EXPECT_TRUE(b.at("history").toString().endsWith(QStringLiteral(" - Joined Old Hand\r\n")));
}

TEST_F(FilesPanel, FinanceButtonsWriteTheirRanges)
{
    setCareer({{"currentincome", 123.0}});
    struct Case {
        QString (*button)();
        const char* status;
        std::vector<const char*> fields;
        double low, high;
    };
    const Case cases[] = {
        {createfinance, "Financial Data Created!", {"income", "expense"}, 0, 9998},
        {createhistory, "History Financial Data Created!", {"historyincome", "historyexpense"}, 0, 9998},
        {createbalance, "Balance Data Created!", {"balance"}, -9999, 9998},
        {resetfinance,
         "Financial Data Reset!",
         {"income", "expense", "balance", "historyincome", "historyexpense"},
         -1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        QString status;
        event([&] { status = c.button(); });
        EXPECT_EQ(status, QString::fromLatin1(c.status));
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        for (const char* f : c.fields)
            for (int m = 1; m <= 12; ++m) {
                const double v = rs->get(QString::fromLatin1(f) + QString::number(m)).toDouble();
                EXPECT_GE(v, c.low);
                EXPECT_LE(v, c.high);
                EXPECT_EQ(v, std::floor(v));
            }
        // No button touches the current income.
        EXPECT_EQ(rs->get(QStringLiteral("currentincome")).toDouble(), 123);
    }
}

TEST_F(FilesPanel, ChangeKudosTakesPlainNumbersOnly)
{
    setCareer({{"playerscore", 50000.0}});
    QString caption;
    QObject ctx;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::kudosChanged, &ctx,
                     [&](const QString& c) { caption = c; });
    struct Case {
        const char* text;
        bool ok;
        double stored;
    };
    // A 20-digit entry is stored as its first 15 digits. Surrounding spaces are accepted, while
    // letters, an empty box and exponent notation are refused.
    const Case cases[] = {{"12345678901234567890", true, 123456789012345.0},
                          {" -250.5 ", true, -250.5},
                          {"abc", false, -250.5},
                          {"", false, -250.5},
                          {"1e5", false, -250.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dlg->shown.clear();
        const bool ok =
            EventScope(QStringLiteral("frmTest.Command6_Click")).run([&] { changekudos(QString::fromLatin1(c.text)); });
        EXPECT_EQ(ok, c.ok);
        // A refusal leaves the previous score, so each refused case still reads -250.5.
        EXPECT_EQ(crafted::careerText("playerscore"), CStr(c.stored));
        if (ok) {
            EXPECT_EQ(caption, QStringLiteral("Kudos: ") + CStr(c.stored));
        }
        // Success shows no dialog; each refusal shows exactly one.
        EXPECT_EQ(dlg->shown.size(), c.ok ? 0u : 1u);
    }
}

TEST_F(FilesPanel, AllOnFileBackupAndTheForcedReport)
{
    QString status;
    event([&] { status = allonfile(); });
    // Every class-15 boxer goes on file, so the class list shows all 100.
    EXPECT_EQ(status, QStringLiteral("Boxer Files Added!"));
    std::vector<BoxerEntry> list;
    event([&] { list = classlist(15); });
    EXPECT_EQ(list.size(), 100u);
    EXPECT_EQ(gs().currentweight, 15);

    event([&] { status = backup(); });
    EXPECT_EQ(status, QStringLiteral("Database BackUp Created!"));
    EXPECT_TRUE(QFile::exists(path(kBackupFile)));

    // With a backup there the report offers the rollback first; No shows the report.
    dlg->answerMsg(vb::vbNo);
    // With a backup on disk, the report first offers a rollback; answered No, it then shows the
    // report as a second dialog.
    event([] { forceerror(); });
    ASSERT_EQ(dlg->shown.size(), 2u);
    // The report names the panel's button even though the event scope is "test.event".
    EXPECT_TRUE(dlg->shown[1].text.contains(QStringLiteral("Function: frmTest.Command10_Click")));
    EXPECT_TRUE(dlg->shown[1].text.contains(QStringLiteral("Additional Information: Something Happened!")));
    EXPECT_TRUE(dlg->shown[1].text.contains(QStringLiteral("Error Number: 0")));
}

TEST_F(FilesPanel, AFailedBackupIsReportedAndNotAnnounced)
{
    // A folder where the backup should be: the copy cannot replace it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kBackupFile));
    QDir(path(kBackupFile)).mkdir(QStringLiteral("inside"));
    QString status = QStringLiteral("before");
    const bool ok = EventScope(QStringLiteral("frmTest.Command11_Click")).run([&] { status = backup(); });
    EXPECT_FALSE(ok);
    // The failure happens before the status is set, so the caller's text stays "before".
    EXPECT_EQ(status, QStringLiteral("before"));
    ASSERT_FALSE(dlg->shown.empty());
    // Here the report names the event scope the backup ran in.
    EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("frmTest.Command11_Click")));
}

}  // namespace
