/*
 * Checks how a new career is started: the name prompts, the progress bar's steps, the career
 * record, the two shuffled rankings, the first five weeks of fights and the welcome mail.
 * FrameNewCareer runs ModSetup::setup2 once for all its tests, records what was asked and painted
 * in a static StartedCareer, and copies the resulting game file to a temporary folder. Each test's
 * SetUp then puts a fresh copy of that file back, so no test sees changes another one made.
 * ProgressWatch hooks the office's progress bar and records the caption and fraction at every
 * paint. FrameCareer tests build their own small worlds for the name and failure cases.
 */
#include "support/CraftedWorld.h"
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "frame/GameState.h"
#include "frame/Progress.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "platform/ErrorTrail.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

using crafted::Fields;

// Notes every step the progress bar shows, with the caption above it.
class ProgressWatch : public QObject {
public:
    // With a null office nothing is hooked; the watch only reads steps set by hand, as in the
    // progress test.
    explicit ProgressWatch(frmOffice* office) : office_(office)
    {
        if (office) office->picProgressBar->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Each paint adds the caption shown at that moment with Progress::shownFraction().
        if (e->type() == QEvent::Paint) steps.emplace_back(office_->lblLoad->text(), Progress::shownFraction());
        // Returns false, so the bar still paints normally.
        return false;
    }
    // The steps drawn under one caption; the start's own paints, which show the
    // bar as the pass before left it, are not counted.
    std::vector<double> under(const QString& caption) const
    {
        // Repeats in a row are dropped and the first value is removed. Paints under one caption of
        // 0.6, 1/15, 1/15 and 2/15 give 0.6, 1/15, 2/15, then 1/15, 2/15.
        std::vector<double> out;
        for (const auto& [c, f] : steps)
            if (c == caption && (out.empty() || out.back() != f)) out.push_back(f);
        if (!out.empty()) out.erase(out.begin());
        return out;
    }
    std::vector<std::pair<QString, double>> steps;

private:
    frmOffice* office_;
};

// The expected welcome text: every line, the last one included, ends in '$', which the name test's
// comment calls the e-mails' line break.
QString welcome()
{
    const char* const lines[] = {
        "Hey Boss,",
        "I have setup your office just how you like it:",
        "",
        "- Calendar:",
        "This is used to progress day to day. Using 'Auto' will make the days fly by.",
        "",
        "- Files:",
        "These are used to look at Boxer information, Management history, financial data and available options.",
        "",
        "- Computer:",
        "I have added shortcuts on the desktop to the UBC & DOD Websites as well as a link to the Gloveline Website "
        "which "
        "you may find useful. Also on the computer is your Email system. Use to read emails regarding contracts, "
        "results "
        "and more.",
        "",
        "- Telephone:",
        "I have added my number and the number of all other managers to your phonebook. To book a fight, find the "
        "Boxers "
        "manager name via your files or the websites, select the name in the phonebook and 'Call' them. You can then "
        "make the arrangements for the fight.",
        " Phone me and you can send me out to find out of contract boxers, scout a boxer or watch a weight of fights "
        "every week.",
        "",
        "- Gym:",
        "Go right to visit the Gym. Here you can train your boxers, view injuries etc.",
        "",
        "Friday night is fightnight. Select the weight for you & I to watch. Once watching you can work the Boxers "
        "corner of the fight you are watching.",
        "",
        " We do not have any fighters at the moment but I have added the files of all new 'Rookie' boxers to your "
        "files.",
        " To view, goto the files and select 'Boxer Information' then select a weight and click 'Out Of Contract Only. "
        "Once you select a boxer click 'Offer Contract'. The rest is upto you.",
        "",
        "Remember:",
        " 1) The boxers gain Kudos by fighting. The fight Kudos purse depends on the Boxers rank with the greater "
        "amount "
        "going to the winner. Higher the rank, better the purse.",
        " 2) You gain Kudos by taking a percentage from the Boxers purse.",
        "",
        " I will be around to help by leaving messages on the notice board about injuries, boxers fighting and provide "
        "general help.",
        "",
        "",
        "All the best.",
        "---",
        "A. (Assistant)",
    };
    QString text;
    for (const char* line : lines) text += QString::fromUtf8(line) + QLatin1Char('$');
    return text;
}

class FrameCareer : public GameFixture {};

// One new career from an empty folder, started once: what the player was asked,
// what the office showed, and the file it left. Each test gets its own copy of
// the file.
struct StartedCareer {
    QTemporaryDir dir;
    // Leading and trailing blanks, quotes, an apostrophe and a non-ASCII letter; the record test
    // expects all of it stored exactly as typed.
    QString name = QStringLiteral("  Zoë \"Iron\" O'Brien ");
    std::vector<ScriptedDialogs::Shown> asked;
    std::vector<std::pair<QString, double>> progress;
    QString kudos;
    bool guideShown = false;
    bool barHidden = false;
    bool captionHidden = false;
    // Set only when start finishes, so an ASSERT failure inside start lets the next test's SetUp
    // try again.
    bool started = false;
};

class FrameNewCareer : public GameFixture {
protected:
    // The connection is closed before the file is removed and replaced with the saved copy.
    void SetUp() override
    {
        GameFixture::SetUp();
        StartedCareer& c = career();
        if (!c.started) start(c);
        dao::closeConnection(path(kGameFile));
        QFile::remove(path(kGameFile));
        ASSERT_TRUE(QFile::copy(c.dir.filePath(kGameFile), path(kGameFile)));
    }

    // One StartedCareer shared by every test of the fixture for the whole run.
    static StartedCareer& career()
    {
        static StartedCareer c;
        return c;
    }

private:
    // The answers are queued before setup2 runs. The two blank names each bring a Please Try
    // Again, answered by the two OKs; the third input gives the name, and the Yes accepts the
    // guide.
    void start(StartedCareer& c)
    {
        // The office on screen, so that every step of the bar is painted as it is drawn.
        MDIForm1::instance()->show();
        struct HideMain {
            // Hides the main window on every way out of start, an ASSERT's early return included.
            ~HideMain() { MDIForm1::instance()->hide(); }
        } hideMain;
        frmOffice* office = Screens::show<frmOffice>();
        // Lets the office finish painting before the watch is installed, so the start's first
        // recorded paints come from the setup passes.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        ProgressWatch watch(office);
        dlg->answerInput(QString());
        dlg->answerInput(QString());
        dlg->answerInput(c.name);
        dlg->answerMsg(vb::vbOK);
        dlg->answerMsg(vb::vbOK);
        dlg->answerMsg(vb::vbYes);
        ASSERT_TRUE(EventScope(QStringLiteral("test.start")).run([] { ModSetup::setup2(); }));
        c.asked = dlg->shown;
        c.progress = watch.steps;
        c.kudos = office->lblPoints->text();
        c.guideShown = Screens::isShown(Screens::get<frmGuide>());
        c.barHidden = office->picProgressBar->isHidden();
        c.captionHidden = office->lblLoad->isHidden();
        // Closes the connection so the file is complete on disk before it is copied.
        dao::closeConnection(path(kGameFile));
        ASSERT_TRUE(c.dir.isValid());
        ASSERT_TRUE(QFile::copy(path(kGameFile), c.dir.filePath(kGameFile)));
        c.started = true;
    }
};

TEST_F(FrameNewCareer, AsksForTheNameUntilOneIsGivenThenOffersTheGuide)
{
    const StartedCareer& c = career();
    std::vector<ScriptedDialogs::Shown> asked;
    // Only the name prompts, the retries and the guide question are kept; any other message is
    // left out.
    for (const auto& s : c.asked)
        if (s.title == QStringLiteral("Management Name Entry") || s.title == QStringLiteral("Please Try Again") ||
            s.title == QStringLiteral("Welcome New Manager"))
            asked.push_back(s);
    // Six in order: prompt, retry, prompt, retry, prompt, guide question.
    ASSERT_EQ(asked.size(), 6u);
    for (int i : {0, 2, 4}) {
        EXPECT_TRUE(asked[i].input);
        EXPECT_EQ(asked[i].text, QStringLiteral("Please Enter your Management Name.\r\n"));
    }
    for (int i : {1, 3}) {
        EXPECT_EQ(asked[i].text, QStringLiteral("Please Enter your Management name."));
        EXPECT_EQ(asked[i].style, vb::vbOKOnly);
    }
    EXPECT_EQ(asked[5].text, QStringLiteral("Would you like to view the Quick Start Guide?"));
    EXPECT_EQ(asked[5].style, vb::vbYesNo + vb::vbInformation);
    EXPECT_TRUE(c.guideShown);
    EXPECT_EQ(c.kudos, QStringLiteral("Kudos: 50000"));
}

TEST_F(FrameNewCareer, WritesTheCareerRecord)
{
    const QString& name = career().name;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->get(QStringLiteral("playername")).toString(), name);
    EXPECT_EQ(rs->get(QStringLiteral("history")).toString(),
              QStringLiteral("01/01/2007 - ") + name + QStringLiteral(" became a professional Ringwright.\r\n"));
    EXPECT_EQ(rs->get(QStringLiteral("datecount")).toDate(), QDate(2007, 1, 1));
    EXPECT_EQ(rs->get(QStringLiteral("mandatoryorg")).toString(), QStringLiteral(" "));
    const std::map<QString, double> numbers = {
        {QStringLiteral("playerscore"), 50000}, {QStringLiteral("currentincome"), 50000},
        {QStringLiteral("currentexpense"), 0},  {QStringLiteral("playerboxers"), 0},
        {QStringLiteral("weekcount"), 1},       {QStringLiteral("watchweight"), 0},
        {QStringLiteral("awatchweight"), 0},    {QStringLiteral("mandatoryweight"), 0},
        {QStringLiteral("mandatorychamp"), 0}};
    for (const auto& [f, v] : numbers) EXPECT_EQ(rs->get(f).toDouble(), v) << f.toStdString();
    int monthly = 0;
    for (const QString& f : rs->fieldNames()) {
        if (QRegularExpression(QStringLiteral("^(history)?(income|expense)\\d+$|^balance\\d+$")).match(f).hasMatch()) {
            EXPECT_EQ(rs->get(f).toDouble(), -1) << f.toStdString();
            ++monthly;
        }
        // OOC and SCOUT fields start empty, as null, not as 0.
        if (f.startsWith(QStringLiteral("aOOC")) || f.startsWith(QStringLiteral("aSCOUT"))) {
            EXPECT_TRUE(rs->get(f).isNull()) << f.toStdString();
        }
    }
    // Five series of 12 months: income, expense, their history forms and balance.
    EXPECT_EQ(monthly, 60);
}

TEST_F(FrameNewCareer, ShufflesBothRankingsAndDrawsFiveWeeksOfCards)
{
    int booked = 0;
    for (int weight = 1; weight <= ModWeightCount::ClassCount; ++weight) {
        SCOPED_TRACE(weight);
        const auto rows = crafted::rows(weight);
        ASSERT_EQ(rows.size(), 100u);
        std::set<int> ubc, dod;
        bool differ = false;
        std::map<std::pair<int, int>, std::vector<Fields>> cards;  // (week, slot)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row's rank may be up to 4 places above its stored position: the 10th stored row
            // must have a rank of at least 6.
            const int created = static_cast<int>(i) + 1;  // world generation ranks in stored order
            const int rank = rows[i].at(QStringLiteral("rank")).toInt();
            const int gbfrank = rows[i].at(QStringLiteral("gbfrank")).toInt();
            ubc.insert(rank);
            dod.insert(gbfrank);
            differ = differ || rank != gbfrank;
            EXPECT_GE(rank, created - 4);
            EXPECT_GE(gbfrank, created - 4);
            const int week = rows[i].at(QStringLiteral("booked")).toInt();
            // An unbooked boxer is skipped; a booked one is under contract and is not the
            // player's.
            if (week == 0) continue;
            ++booked;
            cards[{week, rows[i].at(QStringLiteral("fightno")).toInt()}].push_back(rows[i]);
            EXPECT_NE(rows[i].at(QStringLiteral("contractfights")).toInt(), 0);
            EXPECT_FALSE(rows[i].at(QStringLiteral("player")).toBool());
        }
        EXPECT_EQ(ubc.size(), 100u);
        EXPECT_EQ(*ubc.begin(), 1);
        EXPECT_EQ(*ubc.rbegin(), 100);
        EXPECT_EQ(dod.size(), 100u);
        EXPECT_EQ(*dod.begin(), 1);
        EXPECT_EQ(*dod.rbegin(), 100);
        EXPECT_TRUE(differ);
        // 20 cards: 5 weeks times slots 1 to 4. Index 0 of both tables is unused.
        ASSERT_EQ(cards.size(), 20u);
        // The better-ranked boxer of each pair falls in a band per slot: 1-24, 26-49, 50-74 and
        // 76-99.
        static const int firstLow[5] = {0, 1, 26, 50, 76}, firstHigh[5] = {0, 24, 49, 74, 99};
        for (const auto& [at, pair] : cards) {
            const auto [week, slot] = at;
            ASSERT_EQ(pair.size(), 2u);
            // Weeks 1, 3 and 5 are drawn by the UBC ranking, 2 and 4 by the DOD's.
            const QString field = week % 2 ? QStringLiteral("rank") : QStringLiteral("gbfrank");
            const int first = std::min(pair[0].at(field).toInt(), pair[1].at(field).toInt());
            EXPECT_GE(first, firstLow[slot]) << week;
            EXPECT_LE(first, firstHigh[slot]) << week;
        }
    }
    // Every card holds two boxers, so each class books 40, and 600 in all.
    EXPECT_EQ(booked, 600);
}

TEST_F(FrameNewCareer, ShowsTheProgressOfItsThreePasses)
{
    ProgressWatch watch(nullptr);
    watch.steps = career().progress;
    std::vector<double> fifteenths;
    // One step per fifteenth, from 1/15 to 15/15, for each shuffle.
    for (int c = 1; c <= 15; ++c) fifteenths.push_back(c / 15.0);
    EXPECT_EQ(watch.under(QStringLiteral("Randomise UBC")), fifteenths);
    EXPECT_EQ(watch.under(QStringLiteral("Randomise DOD")), fifteenths);
    const auto cardSteps = watch.under(QStringLiteral("Setup Fights"));
    ASSERT_EQ(cardSteps.size(), 5u);
    // Five card steps close to 1/6, 2/6 and so on up to 5/6.
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(cardSteps[k - 1], k / 6.0, 0.01);
    EXPECT_TRUE(career().barHidden);
    EXPECT_TRUE(career().captionHidden);
}

TEST_F(FrameNewCareer, SendsTheWelcomeMail)
{
    const auto mails = crafted::mails();
    ASSERT_EQ(mails.size(), 1u);
    // The header must be a 0 followed by eight digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0\\d{8}$")).match(mails[0].header).hasMatch())
        << mails[0].header.toStdString();
    EXPECT_EQ(mails[0].date, QStringLiteral("01/01/2007"));
    EXPECT_EQ(mails[0].from, QStringLiteral("Assistant"));
    EXPECT_EQ(mails[0].subject, QStringLiteral("Welcome to your office."));
    EXPECT_EQ(mails[0].message, welcome());
}

TEST_F(FrameCareer, ANameOfBlanksIsTakenAsTypedAndNoLeavesTheGuideClosed)
{
    // No answer is queued for the guide question, and the guide stays closed.
    crafted::build(QString());  // a world without a career
    dlg->answerInput(QStringLiteral("   "));
    ASSERT_TRUE(EventScope(QStringLiteral("test.start")).run([] { ModSetup::setup2(); }));
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("   "));
    // A name of blanks draws no retry message.
    EXPECT_EQ(dlg->texts().count(QStringLiteral("Please Enter your Management name.")), 0);
    EXPECT_FALSE(Screens::isLoaded<frmGuide>() && Screens::isShown(Screens::get<frmGuide>()));
}

// A name holding "$" (the e-mails' line break), a tab, another control
// character or an invisible one that turns the text round is refused and
// asked for again; the next good one is stored.
TEST_F(FrameCareer, ANameWithALineBreakOrControlCharacterIsAskedAgain)
{
    crafted::build(QString());
    // Seven bad names, so seven refusals, each followed by the next queued input.
    for (const QString& bad : {QStringLiteral("Cash $ Money"), QStringLiteral("Tab\tby"), QStringLiteral("Bell\a"),
                               QStringLiteral("Line\r\nBreak"), QString(QChar(0x85)),
                               QString::fromUtf8("Mark \u202Ekram"), QString::fromUtf8("Zero\u200Bwidth")})
        dlg->answerInput(bad);
    dlg->answerInput(QStringLiteral("Zoë O'Brien"));
    ASSERT_TRUE(EventScope(QStringLiteral("test.start")).run([] { ModSetup::setup2(); }));
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("Zoë O'Brien"));
    int refusals = 0;
    for (const auto& shown : dlg->shown)
        if (shown.text == QStringLiteral("A name cannot contain $, tabs, control or invisible characters.")) {
            ++refusals;
            EXPECT_EQ(shown.title, QStringLiteral("Please Try Again"));
            EXPECT_EQ(shown.style, vb::vbOKOnly);
        }
    // Each refusal counts once, with its own title and style checked.
    EXPECT_EQ(refusals, 7);
}

TEST_F(FrameCareer, AShuffleThatFailsStopsWhereItStands)
{
    // The world holds 7 classes, so the shuffle fails when it reaches a class that is missing.
    crafted::build(QStringLiteral("Test Manager"), 7);  // no Super Lightweights
    try {
        ModSetup::ubcrandomround();
        FAIL() << "no failure";
    } catch (const GameError& e) {
        EXPECT_TRUE(e.source.startsWith(QStringLiteral("ModSetup.ubcrandomround(3):"))) << e.source.toStdString();
    }
    // The bar and caption stay as the failing step left them, at 8/15 and visible.
    EXPECT_DOUBLE_EQ(Progress::shownFraction(), 8 / 15.0);
    EXPECT_FALSE(Screens::get<frmOffice>()->picProgressBar->isHidden());
    EXPECT_EQ(Screens::get<frmOffice>()->lblLoad->text(), QStringLiteral("Randomise UBC"));
    // The classes before it are shuffled, and completely.
    std::set<int> ubc;
    bool moved = false;
    const auto rows = crafted::rows(7);
    // Class 7 has all 100 ranks, and at least one boxer has left its stored position.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ubc.insert(rows[i].at(QStringLiteral("rank")).toInt());
        moved = moved || rows[i].at(QStringLiteral("rank")).toInt() != static_cast<int>(i) + 1;
    }
    EXPECT_EQ(ubc.size(), 100u);
    EXPECT_TRUE(moved);
}

}  // namespace
