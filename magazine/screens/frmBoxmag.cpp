/*
 * Shows the Gloveline magazine on light-yellow paper, taking every list and label from ModBoxmag
 * and keeping the clicked weight and the detail state in mag. setdisplay fills the weight and
 * index links, the masthead date and issue, and the welcome text. A weight click sets
 * mag.magweight; details then fills the fight-bill list, and weightrankings puts the ratings in
 * lstRatings, which takes txtDetails's place at the same geometry. An index click fills the detail
 * list, and a detail click may replace the text. Text arrives with CR LF breaks, is shown with LF,
 * and detailsText returns it with CR LF.
 */
#include "magazine/screens/frmBoxmag.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QSignalBlocker>

namespace {
// Light yellow, the magazine's paper.
const char* const kPaper = "#ffff80";

QString listStyle(const char* font)
{
    return QStringLiteral("QListWidget { background: %1; color: black; font: %2; border: 1px solid #7f7f40; }")
        .arg(QLatin1String(kPaper), QLatin1String(font));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(rect);
    return l;
}

// Turns the game's CR LF breaks into the LF that Qt text widgets use, so a CR LF b becomes a LF b.
QString screenText(const QString& text) { return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")); }
}  // namespace

frmBoxmag::frmBoxmag()
{
    setObjectName(QStringLiteral("frmBoxmag"));
    setWindowTitle(QStringLiteral("Gloveline Magazine"));
    setTwipsSize(9870, 8715);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(QLatin1String(kPaper)));
    setPalette(pal);

    imgIndex = new QLabel(this);
    imgIndex->setObjectName(QStringLiteral("imgIndex"));
    imgIndex->setGeometry(Twips(0), Twips(600), Twips(9915), Twips(1500));

    // The issue's date and month stand on the masthead.
    const QString mastheadStyle =
        QStringLiteral("color: %1; background: transparent; font: bold 9pt 'Liberation Sans';").arg(kPaper);
    // The date is left-aligned and the issue right-aligned, both in paper colour on a transparent
    // background over the masthead picture.
    lblDate = label(this, "lblDate", QString(), TwipsRect(120, 960, 1935, 975));
    lblDate->setStyleSheet(mastheadStyle);
    lblDate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblIssue = label(this, "lblIssue", QString(), TwipsRect(7920, 960, 1815, 975));
    lblIssue->setStyleSheet(mastheadStyle);
    lblIssue->setAlignment(Qt::AlignRight | Qt::AlignTop);

    const QString headingStyle =
        QStringLiteral("color: black; background: %1; font: bold 9pt 'Liberation Sans';").arg(kPaper);
    Label1 = label(this, "Label1", QStringLiteral("Weight Links"), TwipsRect(120, 2160, 2295, 255));
    Label1->setStyleSheet(headingStyle);
    lblIndex = label(this, "lblIndex", QStringLiteral("Index Links"), TwipsRect(120, 6240, 2295, 255));
    lblIndex->setStyleSheet(headingStyle);

    lstWeights = new QListWidget(this);
    lstWeights->setObjectName(QStringLiteral("lstWeights"));
    lstWeights->setGeometry(TwipsRect(120, 2400, 2295, 3630));
    lstWeights->setStyleSheet(listStyle("bold 9.75pt 'Liberation Sans'"));
    TabStopDelegate::wholeRows(lstWeights);

    lstIndex = new QListWidget(this);
    lstIndex->setObjectName(QStringLiteral("lstIndex"));
    lstIndex->setGeometry(TwipsRect(120, 6480, 2295, 2190));
    lstIndex->setStyleSheet(listStyle("bold 9.75pt 'Liberation Sans'"));
    TabStopDelegate::wholeRows(lstIndex);

    lstDetails = new QListWidget(this);
    lstDetails->setObjectName(QStringLiteral("lstDetails"));
    lstDetails->setGeometry(TwipsRect(2520, 2400, 7245, 1155));
    lstDetails->setStyleSheet(listStyle("9pt 'Liberation Sans'"));
    // Every detail row has the same height, so the list need not measure each row.
    lstDetails->setUniformItemSizes(true);

    txtDetails = new QPlainTextEdit(this);
    txtDetails->setObjectName(QStringLiteral("txtDetails"));
    txtDetails->setGeometry(TwipsRect(2640, 3600, 7110, 4980));
    txtDetails->setReadOnly(true);
    txtDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDetails->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; color: black; font: 9pt 'Liberation Sans'; }").arg(kPaper));

    lstRatings = new QListWidget(this);
    lstRatings->setObjectName(QStringLiteral("lstRatings"));
    // It takes the same rectangle as the text box, and showRatings and setDetailsText swap which
    // of the two is visible.
    lstRatings->setGeometry(txtDetails->geometry());
    // Narrow letters: the widest name, nation, record and champion mark fit
    // side by side.
    lstRatings->setStyleSheet(listStyle("9pt 'Liberation Sans Narrow'"));
    // Ratings rows cannot be selected and have no click handler.
    lstRatings->setSelectionMode(QAbstractItemView::NoSelection);
    lstRatings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Number, name, nation, record, champion mark.
    TabStopDelegate::install(lstRatings, {12, 121, 195, 241}, TabStopDelegate::RowHeight::Share);
    plainList(lstRatings);
    lstRatings->hide();

    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(TwipsRect(9600, 0, 255, 255));
    cmdClose->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: black; border: 1px solid #808080; font: 8.25pt 'Liberation Sans'; }"
        "QPushButton:pressed { background: #d8d8d8; }"));
    connect(cmdClose, &QPushButton::clicked, this, &frmBoxmag::cmdClose_Click);

    // Only these three lists react to row clicks.
    onRowClick(lstWeights, [this] { lstWeights_Click(); });
    onRowClick(lstIndex, [this] { lstIndex_Click(); });
    onRowClick(lstDetails, [this] { lstDetails_Click(); });
}

void frmBoxmag::Form_Load()
{
    EventScope(QStringLiteral("frmBoxmag.Form_Load")).run([this] {
        ModGraphics::Boxmaggraphics(0);
        // Detail rows split into columns at these tab stops; the repaint makes rows that are
        // already listed take them.
        TabStopDelegate::install(lstDetails, {90, 130, 185}, TabStopDelegate::RowHeight::Share);
        lstDetails->viewport()->update();
    });
}

QString frmBoxmag::detailsText() const
{
    // Undoes screenText, so each line break comes back as CR LF.
    return QString(txtDetails->toPlainText()).replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

void frmBoxmag::setDetailsText(const QString& text)
{
    txtDetails->setPlainText(screenText(text));
    lstRatings->hide();
    // The ratings rows are dropped once ordinary text takes the box back.
    lstRatings->clear();
    txtDetails->show();
}

void frmBoxmag::showRatings(const QString& text)
{
    // The text box keeps the ratings' text; the list shows it in columns.
    txtDetails->setPlainText(screenText(text));
    {
        const QSignalBlocker quiet(lstRatings);
        lstRatings->clear();
        // Splits the raw text on CR LF; the fields that ratingcolumns gives for each line are
        // joined with tabs to meet the list's tab stops.
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            lstRatings->addItem(ModBoxmag::ratingcolumns(line).join(QLatin1Char('\t')));
    }
    txtDetails->hide();
    lstRatings->show();
}

void frmBoxmag::fillDetails(const QStringList& rows)
{
    // Held signals keep the clear and the refill from emitting the list's own selection changes.
    const QSignalBlocker quiet(lstDetails);
    lstDetails->clear();
    lstDetails->addItems(rows);
}

void frmBoxmag::setdisplay()
{
    TRAIL_BEGIN
    ERL(1);
    {
        const QSignalBlocker a(lstDetails), b(lstWeights), c(lstIndex);
        lstDetails->clear();
        lstWeights->clear();
        lstIndex->clear();
        // The sorting buffer is emptied along with the lists.
        mag.lstTemp.clear();
        txtDetails->clear();
        ERL(2);
        lstWeights->addItems(ModBoxmag::weightlinks());
        lstIndex->addItems(ModBoxmag::indexlinks());
    }
    ERL(3);
    const ModBoxmag::Masthead issue = ModBoxmag::currentissue();
    lblDate->setText(screenText(issue.date));
    lblIssue->setText(screenText(issue.issue));
    ERL(4);
    // The detail list stays hidden until a link fills it, while the welcome text shows in the text
    // box.
    lstDetails->hide();
    setDetailsText(ModBoxmag::welcometext());
    TRAIL_END("frmBoxmag.setdisplay")
}

void frmBoxmag::details()
{
    TRAIL_BEGIN
    ERL(1);
    fillDetails(ModBoxmag::details(mag));
    lstDetails->show();
    TRAIL_END("frmBoxmag.details")
}

void frmBoxmag::weightrankings()
{
    TRAIL_BEGIN
    ERL(1);
    showRatings(ModBoxmag::weightrankings(mag));
    TRAIL_END("frmBoxmag.weightrankings")
}

void frmBoxmag::lstWeights_Click()
{
    EventScope(QStringLiteral("frmBoxmag.lstWeights_Click")).run([this] {
        if (lstWeights->currentRow() < 0) return;
        // Rows count from 0 and classes from 1, so row 0 sets magweight 1; it is set before
        // details and weightrankings run, since both read mag.
        mag.magweight = lstWeights->currentRow() + 1;
        details();
        weightrankings();
    });
}

void frmBoxmag::lstIndex_Click()
{
    EventScope(QStringLiteral("frmBoxmag.lstIndex_Click")).run([this] {
        {
            const QSignalBlocker quiet(lstDetails);
            lstDetails->clear();
        }
        // Rows count from 0 and index numbers from 1, so the first link asks for list 1.
        fillDetails(ModBoxmag::indexlist(mag, lstIndex->currentRow() + 1));
        lstDetails->show();
    });
}

void frmBoxmag::lstDetails_Click()
{
    EventScope(QStringLiteral("frmBoxmag.lstDetails_Click")).run([this] {
        const int row = lstDetails->currentRow();
        // Row 0 and no row (-1) are ignored; rows from 1 on pass to detailclick with their text.
        if (row < 1) return;
        const std::optional<QString> text = ModBoxmag::detailclick(mag, row, lstDetails->item(row)->text());
        // An empty result leaves the text box as it was.
        if (text) setDetailsText(*text);
    });
}

void frmBoxmag::cmdClose_Click()
{
    EventScope(QStringLiteral("frmBoxmag.cmdClose_Click")).run([this] { Screens::hideScreen(this); });
}
