/*
 * Drives the frmBoxmag window as a player would. Each test opens it from the office screen, clicks
 * weight and index links, and checks the lists, labels and details text or ratings list that
 * follow. The MagazineScreen fixture adds mouse clicks sent to a list's viewport, a reader for
 * list rows, and a date change written to the game file. These sit on top of the BoxmagWorld data,
 * crafted::edit, reports and the dialog recorder. Clicks on lstDetails are meaningful only after a
 * link has filled it.
 */
#include "magazine/BoxmagWorld.h"
#include "support/ScreenGeometry.h"

#include "frame/modErrorLog.h"
#include "frame/screens/frmOffice.h"
#include "magazine/screens/frmBoxmag.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace {

class MagazineScreen : public BoxmagWorld {
protected:
    // Opens the magazine through the office's click handler and returns the frmBoxmag that Screens
    // holds.
    frmBoxmag* open()
    {
        Screens::get<frmOffice>()->imgBoxmag_Click();
        return Screens::get<frmBoxmag>();
    }
    // A mouse click on a row, as the player makes it.
    static void mouseClick(QListWidget* list, int row)
    {
        // The click lands at the centre of the row's visual rectangle in viewport coordinates. The
        // global position is mapped from that point.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // The press carries LeftButton in its button state and the release carries none, as in a
        // real click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
    }
    static QStringList rows(QListWidget* list)
    {
        QStringList out;
        for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
        return out;
    }
    // Writes the game date into GameData.datecount inside an event scope. The magazine picks up
    // the new date the next time it opens.
    static void setDate(const QDate& date)
    {
        EventScope(QStringLiteral("test.date")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
            rs->Edit();
            rs->set(QStringLiteral("datecount"), date);
            rs->Update();
        });
    }
};

TEST_F(MagazineScreen, EveryOpeningShowsTheIssueAndTheWelcome)
{
    frmBoxmag* m = open();
    EXPECT_TRUE(Screens::isShown(m));
    // A list given the focus by the window chooses no link by itself.
    QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(m->lstWeights, &focus);
    QCoreApplication::sendEvent(m->lstIndex, &focus);
    EXPECT_EQ(m->lstWeights->currentRow(), -1);
    EXPECT_EQ(m->lstIndex->currentRow(), -1);
    // The labels show the masthead text with line feeds only, where masthead() uses CRLF.
    EXPECT_EQ(m->lblDate->text(), QStringLiteral("Monday\nJanuary 1\n2007"));
    EXPECT_EQ(m->lblIssue->text(), QStringLiteral("Current Issue:\nJanuary\n2007"));
    EXPECT_EQ(rows(m->lstWeights), ModBoxmag::weightlinks());
    EXPECT_EQ(rows(m->lstIndex), ModBoxmag::indexlinks());
    EXPECT_EQ(rows(m->lstWeights).first(), QStringLiteral("Heavyweights"));
    EXPECT_EQ(rows(m->lstIndex).last(), QStringLiteral("Best Pound For Pound"));
    EXPECT_TRUE(m->lstDetails->isHidden());
    EXPECT_EQ(m->detailsText(), ModBoxmag::welcometext());
    EXPECT_TRUE(m->detailsText().startsWith(QStringLiteral("Welcome to the Gloveline Online Magazine.\r\n")));
    EXPECT_TRUE(m->detailsText().endsWith(QStringLiteral("will be displayed here.\r\n\r\n")));

    // A profile shown, a day on, the magazine opened again: all back to the start.
    clickRow(m->lstIndex, 0);
    clickRow(m->lstDetails, 3);
    ASSERT_TRUE(m->detailsText().startsWith(QStringLiteral("Name: ")));
    m->cmdClose_Click();
    EXPECT_FALSE(Screens::isShown(m));
    setDate(QDate(2007, 1, 2));
    // The return value of open() is dropped because m is expected to be the same frmBoxmag, now
    // reset.
    open();
    EXPECT_EQ(m->lblDate->text(), QStringLiteral("Tuesday\nJanuary 2\n2007"));
    EXPECT_TRUE(m->lstDetails->isHidden());
    EXPECT_EQ(m->lstDetails->count(), 0);
    EXPECT_EQ(m->detailsText(), ModBoxmag::welcometext());
    // Nothing in the round trip may have logged an error.
    EXPECT_EQ(modErrorLog::Err().Number, 0);
}

TEST_F(MagazineScreen, AWeightLinkListsItsFightBillsAndRatings)
{
    frmBoxmag* m = open();
    // Weight link row 4 selects class 5. The text box shows that class's ratings, and the details
    // list holds only its header because no reports exist yet.
    mouseClick(m->lstWeights, 4);
    EXPECT_EQ(m->mag.magweight, 5);
    EXPECT_FALSE(m->lstDetails->isHidden());
    EXPECT_EQ(rows(m->lstDetails), QStringList{QStringLiteral("- Select Fightbill to view details:")});
    EXPECT_TRUE(m->detailsText().startsWith(QStringLiteral("Gloveline World Middleweight Ratings:\r\n\r\n1) ")));

    // The same link clicked again reads the reports afresh.
    reports(5, {QStringLiteral("12/01/2007 UBC\r\nLAST4 First4 beat LAST9 First9"), QStringLiteral(" ")});
    mouseClick(m->lstWeights, 4);
    ASSERT_EQ(rows(m->lstDetails),
              (QStringList{QStringLiteral("- Select Fightbill to view details:"), QStringLiteral("12/01/2007 UBC")}));
    clickRow(m->lstDetails, 1);
    EXPECT_EQ(m->detailsText(), QStringLiteral("12/01/2007 UBC\r\nLAST4 First4 beat LAST9 First9"));
    clickRow(m->lstDetails, 0);  // the header: nothing changes
    EXPECT_EQ(m->detailsText(), QStringLiteral("12/01/2007 UBC\r\nLAST4 First4 beat LAST9 First9"));
}

TEST_F(MagazineScreen, AnIndexEntryOpensItsProfileAndAStaleOneSaysSo)
{
    frmBoxmag* m = open();
    // Index link 8 is the score list, mode 9. Its first entry is crafted boxer 100 of the
    // Welterweights, which tops at 0213.
    clickRow(m->lstIndex, 8);
    EXPECT_EQ(m->mag.indexmode, 9);
    ASSERT_EQ(m->lstDetails->count(), 1501);
    EXPECT_FALSE(m->lstDetails->isHidden());
    EXPECT_EQ(m->lstDetails->item(0)->text(), QStringLiteral("- Score\tName\t\tWeight"));
    clickRow(m->lstDetails, 1);
    const QString profile = m->detailsText();
    EXPECT_TRUE(profile.startsWith(QStringLiteral("Name: First100 LAST100\r\n"))) << profile.toStdString();
    EXPECT_TRUE(profile.contains(QStringLiteral("\r\nWeight: Welterweight\r\n")));

    // Renaming boxer 100 makes row 1 stale. Row 2 is clicked first so the text box holds a
    // different profile when the stale click arrives.
    crafted::edit(7, 100, {{"name", "RENAMED Someone"}});
    clickRow(m->lstDetails, 2);
    clickRow(m->lstDetails, 1);
    EXPECT_EQ(dlg->texts().last(), QStringLiteral("This list is out of date. Please select it again."));
    // The text box keeps the profile of the entry before.
    EXPECT_TRUE(m->detailsText().contains(QStringLiteral("\r\nWeight: SuperWelterweight\r\n")));
    EXPECT_EQ(modErrorLog::Err().Number, 0);
}

TEST_F(MagazineScreen, IndexColumnsLineUpUnderTheirHeaders)
{
    frmBoxmag* m = open();
    // The list draws tab-separated columns through a TabStopDelegate. columnStarts gives the x
    // position where each column starts.
    auto* delegate = dynamic_cast<TabStopDelegate*>(m->lstDetails->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // A name that fills the whole 25-character column checks that the widest name does not push
    // the next column along.
    crafted::edit(9, 50, {{"name", "MACKINTOSH-WILLIAMS Peter"}});  // 25 characters
    const QFontMetrics metrics(m->lstDetails->font());
    for (int link = 0; link < 9; ++link) {
        SCOPED_TRACE(link);
        clickRow(m->lstIndex, link);
        const QList<int> header = delegate->columnStarts(m->lstDetails->item(0)->text(), metrics);
        ASSERT_EQ(header.size(), 4);
        for (int r = 1; r < m->lstDetails->count(); ++r) {
            const QString entry = m->lstDetails->item(r)->text();
            const QList<int> starts = delegate->columnStarts(entry, metrics);
            // The name and the weight stand where their headings stand.
            const int name = link == 0 ? 0 : 1;
            ASSERT_EQ(starts[name], header[link == 0 ? 0 : 1]) << entry.toStdString();
            ASSERT_EQ(starts.last(), header.last()) << entry.toStdString();
            if (link == 0) {  // the nations of the name list
                ASSERT_EQ(starts[2], header[2]) << entry.toStdString();
            }
        }
    }
}

// The ratings stand in columns: whatever a boxer's name, nation or record,
// each column starts where it starts on every row, none runs into the next,
// and the widest the game writes fits the list. A report takes the text
// box's place again.
TEST_F(MagazineScreen, TheRatingsStandInColumns)
{
    // These fields are at their widest. The name and nation are cut to their columns, the record
    // reads 99-0-99(99), and the row carries the UBC/DOD title.
    crafted::edit(5, 1,
                  {{"Fname", "Jean-Francois"},
                   {"Sname", "VANDERSTRAETEN"},
                   {"nation", "Trinidad And Tobago"},
                   {"wins", 99},
                   {"losses", 0},
                   {"draws", 99},
                   {"kos", 99},
                   {"gbfrank", 1}});
    crafted::edit(5, 2, {{"Fname", "Li"}, {"Sname", "AHN"}, {"nation", "Peru"}});
    reports(5, {QStringLiteral("12/01/2007 UBC\r\nLAST4 First4 beat LAST9 First9")});
    frmBoxmag* m = open();
    const geometry::OnScreen shown(m);
    mouseClick(m->lstWeights, 4);
    ASSERT_TRUE(m->lstRatings->isVisible());
    EXPECT_FALSE(m->txtDetails->isVisible());
    EXPECT_TRUE(m->detailsText().startsWith(QStringLiteral("Gloveline World Middleweight Ratings:\r\n\r\n1) ")));
    ASSERT_EQ(m->lstRatings->count(), 22);
    EXPECT_EQ(m->lstRatings->item(0)->text(), QStringLiteral("Gloveline World Middleweight Ratings:"));
    // In the list, the padding becomes tabs between the cut fields, and the delegate places each
    // field at its tab stop.
    EXPECT_EQ(m->lstRatings->item(2)->text(),
              QStringLiteral("1)\tJean-Francois VANDERSTRAE\t(Trinidad And Tobago\t99-0-99(99)\t* UBC/DOD Champion"));
    geometry::keepShot(m, QStringLiteral("frmBoxmag-ratings"));

    auto* delegate = dynamic_cast<TabStopDelegate*>(m->lstRatings->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QFontMetrics metrics(m->lstRatings->font());
    // The last column must end at least 4 pixels inside the viewport width.
    const int room = m->lstRatings->viewport()->width();
    QList<int> first;
    for (int r = 2; r < m->lstRatings->count(); ++r) {
        const QString row = m->lstRatings->item(r)->text();
        SCOPED_TRACE(row.toStdString());
        const QList<TabStopDelegate::Column> columns = delegate->layout(row, metrics);
        ASSERT_EQ(columns.size(), 5);
        QList<int> starts;
        for (int k = 0; k < columns.size(); ++k) {
            const TabStopDelegate::Column& c = columns[k];
            starts << c.start;
            // Each column must keep a squeeze of 1.0 and end before the next one starts.
            EXPECT_EQ(c.squeeze, 1.0) << k;
            const int end = c.start + metrics.horizontalAdvance(c.text);
            if (k + 1 < columns.size())
                EXPECT_LT(end, columns[k + 1].start) << k;
            else
                EXPECT_LT(end, room - 4);
        }
        // Row 2's starts become the reference that every later row must match.
        if (first.isEmpty()) first = starts;
        EXPECT_EQ(starts, first);
    }
    geometry::expectWholeRows(m->lstRatings);

    // Clicking a fight-bill entry hides the ratings list and shows the report in the text box
    // again.
    clickRow(m->lstDetails, 1);
    EXPECT_TRUE(m->txtDetails->isVisible());
    EXPECT_FALSE(m->lstRatings->isVisible());
    EXPECT_EQ(m->detailsText(), QStringLiteral("12/01/2007 UBC\r\nLAST4 First4 beat LAST9 First9"));
}

}  // namespace
