/*
 * A federation's web page: a list of weight links, the class's rankings, the latest results and
 * the next fixtures, a boxer details label and a close button, with positions and colours taken
 * from Layout. A click on a weight link sets webweight to the 1-based class number and refills the
 * rankings. On a weekday it also fills fixtures and results, while at the weekend those lists show
 * their placeholder texts. A click on a ranking row shows the details of that place, but only
 * after a class has been chosen. All list contents come from ModFederation; the page only places
 * them.
 */
#include "magazine/screens/FederationPage.h"
#include "frame/screens/ScreenStyle.h"

#include "frame/ModWeightCount.h"
#include "platform/ErrorTrail.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

// The colour as a "#rrggbb" name for the style sheets.
QString css(const QColor& c) { return c.name(); }

// A single-selection list in Arial 9 whose tab stops span whole rows, coloured by the given text
// and base colours.
QListWidget* list(QWidget* parent, const char* name, QRect geometry, const QColor& text, const QColor& base)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(arial(9));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    plainList(l);
    TabStopDelegate::wholeRows(l);
    l->setStyleSheet(QStringLiteral("QListWidget { color: %1; background: %2; border: 1px solid #5a5a5a; }"
                                    "QListWidget::item { padding: 0px 2px; }")
                         .arg(css(text), css(base)));
    return l;
}

}  // namespace

FederationPage::FederationPage(ModFederation::Fed fed, const Layout& layout) : fed_(fed), layout_(layout)
{
    setWindowTitle(QStringLiteral("UBC Website. Welcome to the Unified Boxing Coucil Website"));
    setTwipsSize(9900, 8745);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, layout.page);
    setPalette(pal);

    lstWeights = list(this, "lstWeights", layout.weights, layout.text, layout.weightsBase);
    if (layout.weightColumns > 1) {
        // The links run down the first column, then the next.
        lstWeights->setFlow(QListView::TopToBottom);
        lstWeights->setWrapping(true);
        lstWeights->setResizeMode(QListView::Adjust);
        lstWeights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lstWeights->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Rounds up, so the last column may be shorter: 17 classes in 2 columns would give 9 rows.
        const int rowsPerColumn = (ModWeightCount::ClassCount + layout.weightColumns - 1) / layout.weightColumns;
        // Each grid cell gets an equal share of the list's size minus a small margin, so every
        // link fits without scrolling.
        lstWeights->setGridSize(
            QSize((layout.weights.width() - 6) / layout.weightColumns, (layout.weights.height() - 4) / rowsPerColumn));
    }

    lblResults = heading("lblResults", QStringLiteral("Latest Results"), layout.resultsLabel);
    lstResults = list(this, "lstResults", layout.results, layout.text, layout.listBase);
    lblFixtures = heading("lblFixtures", QStringLiteral("Next Fixtures"), layout.fixturesLabel);
    lstFixtures = list(this, "lstFixtures", layout.fixtures, layout.text, layout.listBase);
    // Fixtures and results are for reading only.
    lstResults->setSelectionMode(QAbstractItemView::NoSelection);
    lstFixtures->setSelectionMode(QAbstractItemView::NoSelection);

    lstWebrankings = list(this, "lstWebrankings", layout.rankings, layout.text, layout.listBase);
    // The tab stops line up the columns of the ranking rows built by ModFederation.
    TabStopDelegate::install(lstWebrankings, {90, 130, 185}, TabStopDelegate::RowHeight::Share);
    // These design rows stay until a weight link is clicked; lstWebrankings_Click ignores them
    // while webweight is 0.
    lstWebrankings->addItems({QStringLiteral("Latest Rankings:"), QStringLiteral("Click on Weight links to view.")});

    lblboxerdetails = new QLabel(this);
    lblboxerdetails->setObjectName(QStringLiteral("lblboxerdetails"));
    lblboxerdetails->setGeometry(layout.details);
    lblboxerdetails->setFont(arial(9));
    lblboxerdetails->setTextFormat(Qt::PlainText);
    lblboxerdetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblboxerdetails->setWordWrap(true);
    lblboxerdetails->setAutoFillBackground(true);
    lblboxerdetails->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; padding: 2px; }")
                                       .arg(css(layout.text), css(layout.listBase)));

    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setGeometry(TwipsRect(9600, 0, 255, 255));
    cmdClose->setFont(arial(8.25));
    cmdClose->setAutoDefault(false);

    onRowClick(lstWeights, [this] { lstWeights_Click(); });
    onRowClick(lstWebrankings, [this] { lstWebrankings_Click(); });
}

QLabel* FederationPage::heading(const char* name, const QString& caption, QRect geometry)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(arial(9));
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; }").arg(css(layout_.page)));
    return l;
}

// Builds the trail name "screen.procedure" as Latin-1 bytes.
QByteArray FederationPage::entry(const char* procedure) const
{
    return (screenName() + QLatin1Char('.') + QString::fromLatin1(procedure)).toLatin1();
}

void FederationPage::rankings()
{
    TRAIL_BEGIN
    ERL(1);
    const ModFederation::RankingList ranking = ModFederation::rankings(fed_, webweight);
    ERL(2);
    // The list is written over row by row; the header replaces the first design row.
    for (int r = 0; r < ranking.rows.size(); ++r) {
        if (r < lstWebrankings->count())
            lstWebrankings->item(r)->setText(ranking.rows[r]);
        else
            lstWebrankings->addItem(ranking.rows[r]);
    }
    ERL(3);
    // The player's boxer is picked out as a click would pick him.
    clickRow(lstWebrankings, 0);
    // playerrow is also the list row, since the header sits at row 0.
    if (ranking.playerrow > 0) clickRow(lstWebrankings, ranking.playerrow);
    ERL(4);
    lstWebrankings->setVisible(true);
    // The details label is cleared after the clicks above.
    lblboxerdetails->clear();
    TRAIL_END(entry("rankings").constData())
}

void FederationPage::webdetails()
{
    TRAIL_BEGIN
    ERL(1);
    // A webweight of 0 means no class has been chosen yet.
    if (webweight == 0) return;
    const QStringList lines = ModFederation::fixtures(fed_, webweight);
    ERL(2);
    lstFixtures->clear();
    lstFixtures->addItems(lines);
    TRAIL_END(entry("webdetails").constData())
}

void FederationPage::results(int weightcount)
{
    TRAIL_BEGIN
    ERL(1);
    // A class number of 0 leaves the results list untouched.
    if (weightcount == 0) return;
    lstResults->clear();
    ERL(2);
    lstResults->addItems(ModFederation::results(fed_, weightcount));
    TRAIL_END(entry("results").constData())
}

void FederationPage::lstWeights_Click()
{
    EventScope(screenName() + QStringLiteral(".lstWeights_Click")).run([this] {
        const int row = lstWeights->currentRow();
        // A negative row means no link is current.
        if (row < 0) return;
        if (ModFederation::weekendtoday()) {
            lstResults->clear();
            lstResults->addItem(ModFederation::kResultsWeekend);
            lstFixtures->clear();
            lstFixtures->addItem(ModFederation::kFixturesWeekend);
            // The list row is 0-based and the class number 1-based; webweight must be set before
            // rankings reads it.
            webweight = row + 1;
            rankings();
        } else {
            webweight = row + 1;
            rankings();
            webdetails();
            results(row + 1);
        }
    });
}

void FederationPage::lstWebrankings_Click()
{
    EventScope(screenName() + QStringLiteral(".lstWebrankings_Click")).run([this] {
        const int place = lstWebrankings->currentRow();
        // The header, and the design rows before any weight link, show nothing.
        if (place <= 0 || webweight == 0) return;
        lblboxerdetails->setText(ModFederation::details(fed_, webweight, place));
    });
}

void FederationPage::closePage(const char* handler)
{
    EventScope(screenName() + QLatin1Char('.') + QString::fromLatin1(handler)).run([this] {
        // Hides the page without destroying it.
        Screens::hideScreen(this);
    });
}
