/*
 * Drives the files screen, its file card and the developer panel through clicks on their lists and
 * buttons, then checks what each screen shows and what lands in the game store. Each fixture's
 * SetUp builds a world from crafted rows before any test runs. FilesScreen opens the files screen
 * from the office so that every test starts on its three lists. Scripted dialogs take queued
 * answers before the click that raises them and keep every message shown for the checks. The chart
 * tests write a year of month figures straight into the career record, then read pixels from the
 * drawn picture and from a grab of the card.
 */
#include "support/CraftedWorld.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "support/ScreenGeometry.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"

#include "files/ModFiles.h"
#include "files/screens/frmFile.h"
#include "files/screens/frmFiles.h"
#include "files/screens/frmTest.h"
#include "frame/GameState.h"
#include "frame/screens/frmOffice.h"
#include "magazine/screens/frmAwards.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/Twips.h"

#include <QTest>

#include <algorithm>

namespace {

// Every test here starts on the files screen, reached by the office's files image, in a world that
// crafted::build has just made.
class FilesScreen : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        crafted::build();
        frmOffice* office = Screens::get<frmOffice>();
        office->imgFiles_Click();
        files = Screens::get<frmFiles>();
    }
    // The card is fetched fresh on each call, so a test sees the card as it is after its last
    // click.
    frmFile* card() { return Screens::get<frmFile>(); }
    // The career's month figures: none on file but the first months of one
    // kind, each at the given value.
    static void monthFigures(const char* kind, int months, double value)
    {
        // Every month of all five series is set to -1 first, so no figure from the built world
        // reaches the chart. With ("income", 12, 1500), income1 to income12 hold 1500 and the
        // other 48 fields hold -1.
        EventScope(QStringLiteral("test.data")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            rs->Edit();
            for (const char* s : {"income", "expense", "balance", "historyincome", "historyexpense"})
                for (int m = 1; m <= 12; ++m) rs->set(QString::fromLatin1(s) + QString::number(m), -1.0);
            for (int m = 1; m <= months; ++m) rs->set(QString::fromLatin1(kind) + QString::number(m), value);
            rs->Update();
        });
    }
    // isLoaded is asked first, and the && stops there, so a card that was never opened counts as
    // not shown and is not fetched just to be asked.
    bool cardShown() { return Screens::isLoaded<frmFile>() && Screens::isShown(card()); }
    // The texts of a list's rows, top to bottom, so a whole list can be compared in one check.
    QStringList items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    frmFiles* files = nullptr;
};

// The screen opens with only the first list, and each click on the first list takes the screen
// back to that state. Clicks on the second list change only what lies under them.
TEST_F(FilesScreen, EachFileMenuEntryResetsTheScreen)
{
    EXPECT_TRUE(files->lstFiles2->isHidden());
    EXPECT_TRUE(files->lstFiles3->isHidden());
    EXPECT_TRUE(files->cmdOOC->isHidden());
    EXPECT_TRUE(files->cmdOfferContract->isHidden());
    EXPECT_FALSE(cardShown());
    // value(4) gives an empty string when there are fewer than five rows, so a short list fails
    // here instead of crashing.
    EXPECT_EQ(items(files->lstFiles).value(4), QStringLiteral("Game Options"));

    clickRow(files->lstFiles, 2);
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(card()->lblFile->text(), QStringLiteral("Management History"));
    EXPECT_EQ(card()->txtFileMsg->toPlainText(), QStringLiteral("01/01/2007 - started\n"));
    // The Management History card leaves every value label blank and shows only the history text.
    for (QLabel* l : card()->valueLabels()) EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(files->lstFiles2->isHidden());

    // Only viewed boxers appear in the third list, so this one edit is what makes row 2 of the
    // second list hold exactly "LAST3 First3".
    crafted::edit(2, 3, {{"viewed", true}});
    clickRow(files->lstFiles, 1);
    EXPECT_FALSE(cardShown());
    clickRow(files->lstFiles2, 2);
    EXPECT_EQ(items(files->lstFiles3), QStringList({"LAST3 First3"}));
    EXPECT_FALSE(files->cmdOOC->isHidden());
    clickRow(files->lstFiles3, 0);
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(files->cmdOfferContract->isHidden());
    // A data entry keeps the card; a file entry hides it.
    clickRow(files->lstFiles2, 0);
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(files->cmdOOC->isHidden());
    clickRow(files->lstFiles, 0);
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(files->lstFiles2->isHidden());
    // No message box came up anywhere on this path.
    EXPECT_TRUE(dlg->shown.empty());
}

// If cmdOOC_Click listed by gs().currentweight, which is set to 2 below, it would show LAST1
// First1 from class 2. Listing only LAST5 First5 shows it used class 11, the class on screen.
TEST_F(FilesScreen, OutOfContractListsTheClassOnScreenAfterADayStep)
{
    // Three viewed boxers in class 11, and only the rank-5 one has contractfights 0.
    for (int r : {4, 5, 6}) crafted::edit(11, r, {{"viewed", true}});
    crafted::edit(11, 5, {{"contractfights", 0}});
    crafted::edit(2, 1, {{"viewed", true}, {"contractfights", 0}});
    clickRow(files->lstFiles, 1);
    clickRow(files->lstFiles2, 11);
    // Before the filter, all three viewed boxers are listed.
    EXPECT_EQ(files->lstFiles3->count(), 3);
    // A day step's passes leave the class variables elsewhere.
    gs().currentweight = 2;
    ModWeightCount::weightcounter(2);
    files->cmdOOC_Click();
    EXPECT_EQ(items(files->lstFiles3), QStringList({"LAST5 First5"}));
    // After the filter nothing is selected, so no card can be left showing a boxer who is no
    // longer listed.
    EXPECT_EQ(files->lstFiles3->currentRow(), -1);
    EXPECT_FALSE(cardShown());
}

// The list row is built first and the record is renamed after it, so the click reaches a row that
// no longer matches the store.
TEST_F(FilesScreen, AStaleEntryShowsTheNoticeAndNoCard)
{
    crafted::edit(1, 9, {{"viewed", true}});
    clickRow(files->lstFiles, 1);
    clickRow(files->lstFiles2, 1);
    crafted::edit(1, 9, {{"Sname", "CHANGED"}});
    clickRow(files->lstFiles3, 0);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, ModFiles::staletext());
    EXPECT_FALSE(cardShown());
}

// The second half renames a boxer through Game Options. The input answer is queued before the
// click that asks for the name.
TEST_F(FilesScreen, ACardOffersAContractToAFreeAgentAndRenameResetsTheScreen)
{
    crafted::edit(7, 12, {{"player", true}, {"contractfights", 0}});
    clickRow(files->lstFiles, 1);
    clickRow(files->lstFiles2, 0);
    clickRow(files->lstFiles3, 0);
    EXPECT_FALSE(files->cmdOfferContract->isHidden());
    EXPECT_EQ(card()->lblStm->text(), QStringLiteral("End: 0"));
    files->cmdOfferContract_Click();
    // The offer carries the card's class and rank, the same 7 and 12 as the edit above.
    EXPECT_EQ(gs().offerweight, 7);
    EXPECT_EQ(gs().offerrank, 12);

    // Row 4 of the first list is Game Options, as the first test checks.
    clickRow(files->lstFiles, 4);
    clickRow(files->lstFiles2, 1);
    // 1501 rows: the header row plus 1500 boxer entries.
    ASSERT_EQ(files->lstFiles3->count(), 1501);
    EXPECT_EQ(files->lstFiles3->item(0)->text(), QStringLiteral("- Select Boxer:"));
    // The header row does nothing: it asks for no name and shows no message.
    clickRow(files->lstFiles3, 0);
    EXPECT_TRUE(dlg->shown.empty());
    const QList<QListWidgetItem*> found =
        files->lstFiles3->findItems(QStringLiteral("LAST12 First12"), Qt::MatchExactly);
    // The same name appears 15 times, so the row clicked is the first match. The check below finds
    // it in the store at rows(1)[11].
    ASSERT_EQ(found.size(), 15);
    dlg->answerInput(QStringLiteral("NEWMAN Paul"));
    clickRow(files->lstFiles3, files->lstFiles3->row(found[0]));
    EXPECT_EQ(crafted::rows(1)[11].at("name").toString(), QStringLiteral("NEWMAN Paul"));
    // After a rename the screen resets to the first list, with its first row selected.
    EXPECT_TRUE(files->lstFiles2->isHidden());
    EXPECT_EQ(files->lstFiles->currentRow(), 0);
}

TEST_F(FilesScreen, AChartIsDrawnInCrispLinesWithItsBounds)
{
    // Income at half the scale all year: a flat blue line across the middle.
    monthFigures("income", 12, 1500.0);
    // Row 3 of the first list and row 2 of the second list open the income chart.
    clickRow(files->lstFiles, 3);
    clickRow(files->lstFiles2, 2);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(card()->lblFile->text(), QStringLiteral("Financial Statistics - Income"));
    // With 1500 on file the scale runs from 0 to 2000, and 1500 sits a quarter of the way down
    // from the top.
    EXPECT_EQ(card()->lblmax->text(), QStringLiteral("2000"));
    EXPECT_EQ(card()->lblMin->text(), QStringLiteral("0"));
    EXPECT_FALSE(card()->frmMax->isHidden());
    EXPECT_EQ(card()->frmMax->width(), card()->lblmax->width());
    EXPECT_EQ(card()->lblPow->text(), QStringLiteral("Mar  Apr  "));

    const QImage image = card()->picGraph->image();
    // 1500 of 2000: a quarter of the way down the range between the bounds'
    // labels.
    const int top = card()->lblmax->mapTo(card(), QPoint(0, card()->lblmax->height())).y() - card()->picGraph->y();
    const int bottom = card()->lblMin->mapTo(card(), QPoint(0, 0)).y() - card()->picGraph->y();
    int midY = 0;
    // The scan keeps the row in the middle column with the least red. On white paper that row is
    // the blue line.
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(image.width() / 2, y).red() < image.pixelColor(image.width() / 2, midY).red()) midY = y;
    // With top 10 and bottom 130, the line is expected near row 10 + 120 / 4 = 40, within 3 pixels
    // either way.
    EXPECT_NEAR(midY, top + (bottom - top) / 4, 3);
    const QColor onLine = image.pixelColor(image.width() / 2, midY);
    EXPECT_GT(onLine.blue(), 200);
    EXPECT_LT(onLine.red(), 120);
    // White 10 rows above the bottom and 6 rows either side of the line: the stroke is thin and
    // nothing else is painted in that column.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() / 2, midY + 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() / 2, midY - 6), QColor(Qt::white));

    // Covered and shown again, the drawing is still there.
    card()->picGraph->hide();
    card()->picGraph->show();
    EXPECT_EQ(card()->picGraph->image(), image);
}

// A year's line at either bound of the scale, or at 0, passes clear of the
// bounds' labels, and the labels hide none of it: on the chart and on the card
// as shown, no label's text box holds a pixel of the line's colour, and the
// line runs on without a break from January to December.
TEST_F(FilesScreen, TheScaleLabelsAndTheLineAtEitherBoundShowEachOtherWhole)
{
    // colour uses the byte order the comment gives, with red in the low byte. maxtext and mintext
    // are the bound labels expected for the case.
    struct Case {
        const char* shot;
        int entry;
        const char* series;
        double value;
        int colour;  // &HBBGGRR
        const char* maxtext;
        const char* mintext;
    };
    // The values sit just inside the bounds, or at 0, so the line runs right along a label's edge.
    // ±50999 gives ±51000 bounds, and a balance of 0 gives ±1000.
    const Case cases[] = {
        {"balance-at-the-top-bound", 1, "balance", 50999, 0xFF0000, "51000", "-51000"},
        {"balance-at-the-bottom-bound", 1, "balance", -50999, 0xFF, "51000", "-51000"},
        {"balance-at-0", 1, "balance", 0, 0xFF0000, "1000", "-1000"},
        {"income-at-the-top-bound", 2, "income", 999, 0xFF0000, "1000", "0"},
        {"previous-expenses-at-0", 6, "historyexpense", 0, 0x80, "1000", "0"},
    };
    // A pixel of the line: the line's own channel stands clear of the other
    // two, which no grey of a label's text or the axis does.
    auto ofLine = [](QColor c, int colour) {
        // The line's channel comes from the first non-zero byte. 0xFF0000 picks blue (2), while
        // 0xFF and 0x80 pick red (0).
        const int channel = colour & 0xFF ? 0 : colour & 0xFF00 ? 1 : 2;
        const int rgb[3] = {c.red(), c.green(), c.blue()};
        // For example, (30, 30, 220) against blue gives 220 - 30 = 190 > 40, so it counts as line.
        // A grey such as (120, 120, 120) gives 0 and does not.
        return rgb[channel] - std::max(rgb[(channel + 1) % 3], rgb[(channel + 2) % 3]) > 40;
    };
    // A real mouse click at the row's centre, so the screen's own click handling runs, not a
    // direct call to its handler.
    auto click = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // Each case writes all five series again, so no figures from the case before it remain.
        monthFigures(c.series, 12, c.value);
        click(files->lstFiles, 3);
        click(files->lstFiles2, c.entry);
        ASSERT_TRUE(cardShown());
        frmFile* f = card();
        EXPECT_EQ(f->lblmax->text(), QString::fromLatin1(c.maxtext));
        EXPECT_EQ(f->lblMin->text(), QString::fromLatin1(c.mintext));
        // The labels keep their places at the picture's upper and lower left.
        EXPECT_EQ(f->frmMax->pos(), TwipsRect(300, 6470, 135, 255).topLeft());
        EXPECT_EQ(f->frmMin->pos(), TwipsRect(300, 8280, 135, 255).topLeft());
        ASSERT_FALSE(f->frmMax->isHidden());
        ASSERT_FALSE(f->frmMin->isHidden());

        // chart is the picture as drawn; shown is the whole card as grabbed, with the labels
        // painted on top. A label can hide the line in the second even when the first is clean.
        const QImage chart = f->picGraph->image();
        const QImage shown = f->grab().toImage();
        // Keeps a screenshot of the card under the case's name.
        geometry::keepShot(f, QStringLiteral("chart-") + QString::fromLatin1(c.shot));
        const QPoint picture = f->picGraph->pos();
        for (const QLabel* label : {f->lblmax, f->lblMin}) {
            // The label's box is taken in card coordinates, which match the grab. Subtracting
            // picture's position then maps each point into the chart image.
            const QRect box(label->mapTo(f, QPoint(0, 0)), label->size());
            int drawn = 0, showing = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QPoint inChart = QPoint(x, y) - picture;
                    // Points of the box that fall outside the chart image are skipped for the
                    // drawn count.
                    drawn += chart.rect().contains(inChart) && ofLine(chart.pixelColor(inChart), c.colour);
                    showing += ofLine(shown.pixelColor(x, y), c.colour);
                }
            EXPECT_EQ(drawn, 0) << label->text().toStdString();
            EXPECT_EQ(showing, 0) << label->text().toStdString();
        }
        // Every column from January's stroke on the left edge to December's
        // point.
        int drawnBreak = -1, shownBreak = -1;
        // Column 2 up to eleven spans of 380 twips, January to December. Each column must hold at
        // least one pixel of the line.
        for (int x = 2; x < Twips(380 * 11); ++x) {
            bool inDrawn = false, inShown = false;
            for (int y = 0; y < chart.height(); ++y) {
                inDrawn = inDrawn || ofLine(chart.pixelColor(x, y), c.colour);
                inShown = inShown || ofLine(shown.pixelColor(picture + QPoint(x, y)), c.colour);
            }
            // Only the first empty column is kept, to name in the failure message; -1 means there
            // was none.
            if (!inDrawn && drawnBreak < 0) drawnBreak = x;
            if (!inShown && shownBreak < 0) shownBreak = x;
        }
        EXPECT_EQ(drawnBreak, -1) << "the drawn line breaks at column " << drawnBreak;
        EXPECT_EQ(shownBreak, -1) << "the shown line breaks at column " << shownBreak;
    }
}

// No setup of its own: the test builds its world with 15 classes itself.
class FilesPanelScreen : public GameFixture {};

TEST_F(FilesPanelScreen, LoadsItsListsAndClosingClearsTheCode)
{
    crafted::build(QStringLiteral("Test Manager"), 15);
    frmOffice* office = Screens::get<frmOffice>();
    // The panel is opened with this cheat value set on the office, and cmdClose_Click clears it
    // again.
    office->cheat = QStringLiteral("7Q7");
    frmTest* panel = Screens::show<frmTest>();
    EXPECT_EQ(panel->lstNo->count(), 15);
    EXPECT_EQ(panel->lstRanges->item(0)->text(), QStringLiteral("Rank: UBC Champion"));
    // Go with nothing selected leaves only the prompt and does nothing else.
    panel->cmdGo_Click();
    EXPECT_EQ(panel->Label1->text(), QStringLiteral("Select # boxers & Rank!"));
    panel->lstNo->setCurrentRow(2);
    panel->lstRanges->setCurrentRow(0);
    // Row 2 of lstNo stands for 3 boxers, as the "Done: 3" shows.
    panel->cmdGo_Click();
    EXPECT_EQ(panel->Label1->text(), QStringLiteral("Done: 3"));
    // Twenty digits are cut to the first 15, and the office's Kudos label shows the same 15.
    panel->Text1->setText(QStringLiteral("12345678901234567890"));
    panel->Command6_Click();
    EXPECT_EQ(panel->Text1->text(), QStringLiteral("123456789012345"));
    EXPECT_EQ(office->lblPoints->text(), QStringLiteral("Kudos: 123456789012345"));
    panel->Command8_Click();
    ASSERT_TRUE(Screens::isLoaded<frmAwards>());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmAwards>()));
    EXPECT_EQ(Screens::get<frmAwards>()->ceremony().year(), 2007);
    // Command9_Click adds exactly one mail.
    const std::size_t mails = crafted::mails().size();
    panel->Command9_Click();
    EXPECT_EQ(crafted::mails().size(), mails + 1);
    panel->cmdClose_Click();
    EXPECT_EQ(office->cheat, QString());
    EXPECT_FALSE(Screens::isShown(panel));
    EXPECT_TRUE(dlg->shown.empty());

    // Start New Game asks nothing but the new manager's name.
    dlg->answerInput(QStringLiteral("Fresh Start"));
    panel->Command5_Click();
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("Fresh Start"));
    for (const auto& shown : dlg->shown) EXPECT_NE(shown.title, QStringLiteral("Start New Game"));
}

// Start New Game by the player's hand, from Game Options and from the
// developer panel, on a disk that fills while the new career is made: one
// message, and the office goes on with the old career; with room again the
// panel's Start New Game makes the new one.
class FilesNewGameScreen : public GameFixture {
protected:
    // An old career with 1234 kudos, loaded and shown in a 1280 by 1000 main window, so both paths
    // can click real widgets.
    void SetUp() override
    {
        GameFixture::SetUp();
        startGame(QStringLiteral("Old Manager"));
        crafted::setCareer({{QStringLiteral("playerscore"), 1234.0}});
        MDIForm1* main = MDIForm1::instance();
        main->resize(1280, 1000);
        main->show();
        EventScope(QStringLiteral("test.load")).run([] { ModCalendar::loadcareer(); });
        office = Screens::get<frmOffice>();
    }
    // An ASSERT failure here returns only from this helper, not from the test. The test then fails
    // on the checks that follow the missed click.
    static void click(QListWidget* list, const QString& entry)
    {
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    void fromGameOptions()
    {
        QTest::mouseClick(office->imgFiles, Qt::LeftButton);
        frmFiles* files = Screens::get<frmFiles>();
        click(files->lstFiles, QStringLiteral("Game Options"));
        // The Yes is queued before the click, for the question that Start New Game raises on this
        // path.
        dlg->answerMsg(vb::vbYes);
        click(files->lstFiles2, QStringLiteral("Start New Game"));
    }
    // Sets the office's cheat value before showing the panel, the same way as in the panel test.
    void fromThePanel()
    {
        office->cheat = QStringLiteral("7Q7");
        QTest::mouseClick(Screens::show<frmTest>()->Command5, Qt::LeftButton);
    }
    frmOffice* office = nullptr;
};

TEST_F(FilesNewGameScreen, ANewGameTheDiskCannotHoldLeavesTheOfficeOnTheOldCareer)
{
    // The same full-disk run is made once through Game Options and once through the panel.
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "the developer panel" : "Game Options");
        dlg->shown.clear();
        {
            // The disk stays full only inside this block. It has room again once disk and fill go
            // out of scope, before the last fromThePanel call below.
            FullDisk disk;
            FillsAt fill(kCareerSteps[2], *dlg);
            dlg->answerInput(QStringLiteral("New Manager"));
            panel ? fromThePanel() : fromGameOptions();
        }
        QStringList told;
        // Only plain notices are counted: input prompts, Yes/No questions (the low three style
        // bits equal to vbYesNo) and texts starting "Could Not" are left out.
        for (const auto& m : dlg->shown)
            if (!m.input && (m.style & 0x7) != vb::vbYesNo && !m.text.startsWith(QStringLiteral("Could Not")))
                told << m.text;
        EXPECT_EQ(told.size(), 1) << told.join('|').toStdString();
        EXPECT_TRUE(
            told.value(0).startsWith(QStringLiteral("A new career could not be made because the disk is full:")));
        EXPECT_TRUE(Screens::isShown(office));
        // The kudos of 1234 and the old manager's name show that the old career is still loaded.
        EXPECT_EQ(office->lblPoints->text(), QStringLiteral("Kudos: 1234"));
        EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("Old Manager"));
    }
    // With room on the disk again, the panel's path makes the new career, with 50000 kudos.
    dlg->answerInput(QStringLiteral("New Manager"));
    fromThePanel();
    EXPECT_EQ(crafted::careerText("playername"), QStringLiteral("New Manager"));
    EXPECT_EQ(office->lblPoints->text(), QStringLiteral("Kudos: 50000"));
}

}  // namespace
