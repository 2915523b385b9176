/*
 * Builds the developer panel, a fixed grid of buttons, two lists, a text field and two labels
 * placed in twips, and connects each button to its click handler. Each handler runs its work
 * inside an EventScope named after itself; most hand the job to a ModFiles function and show the
 * text it returns in Label1, the status line. Form_Load centres the panel's sub-window and fills
 * the quantity and rank-band lists, which cmdGo_Click then reads by row. Closing clears the office
 * screen's cheat when that screen is loaded, then hides the panel.
 */
#include "files/screens/frmTest.h"

#include "files/ModFiles.h"
#include "frame/screens/frmOffice.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QMdiSubWindow>
#include <QPainter>

namespace {
// One stylesheet for every button built by button(): white at rest, a pale blue while pressed.
const char* const kButtonStyle =
    "QPushButton { background: white; border: 1px solid #8c939b; font: 8.25pt 'Liberation Sans'; }"
    "QPushButton:pressed { background: #dfe7ef; }";

// The object name lets the button be found by name, and geometry is given in twips and turned into
// pixels by TwipsRect; the parent widget owns the button.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(TwipsRect(left, top, width, height));
    b->setStyleSheet(QString::fromLatin1(kButtonStyle));
    return b;
}

// Every label gets the same 2895 by 255 twips box. Plain text format makes status strings from
// ModFiles show exactly as written, with no rich-text reading.
QLabel* whiteLabel(QWidget* parent, const char* name, const char* text, int left, int top)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(TwipsRect(left, top, 2895, 255));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("background: white; font: 8.25pt 'Liberation Sans';"));
    return l;
}
}  // namespace

frmTest::frmTest()
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QString());
    // The panel's fixed size in twips; the widgets below are placed inside it.
    setTwipsSize(7875, 5490);

    // The close box sits in the top-right corner, and closeBox routes to the same handler.
    cmdClose = button(this, "cmdClose", "X", 7560, 90, 255, 255);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(TwipsRect(120, 480, 1095, 375));
    Command6 = button(this, "Command6", "Change Kudos", 1320, 480, 1695, 375);
    Command5 = button(this, "Command5", "Start New Game", 120, 960, 2895, 375);
    Command9 = button(this, "Command9", "Test Email", 120, 1800, 2895, 375);
    cmdReset = button(this, "cmdReset", "Reset Financial Data", 120, 3600, 2895, 375);
    Command4 = button(this, "Command4", "Create Year of Balance Data", 120, 4080, 2895, 375);
    Command2 = button(this, "Command2", "Create Year of Financial Data", 120, 4560, 2895, 375);
    Command3 = button(this, "Command3", "Create History Year of Financial Data", 120, 5040, 2895, 375);
    Label2 = whiteLabel(this, "Label2", "Select boxer quantity and Rank level", 3480, 240);
    lstNo = new QListWidget(this);
    lstNo->setObjectName(QStringLiteral("lstNo"));
    lstNo->setGeometry(TwipsRect(3480, 480, 615, 1200));
    lstRanges = new QListWidget(this);
    lstRanges->setObjectName(QStringLiteral("lstRanges"));
    lstRanges->setGeometry(TwipsRect(4200, 480, 2175, 1200));
    // Six bands fit the designed height in rows of 12 pixels.
    for (QListWidget* l : {lstNo, lstRanges})
        l->setStyleSheet(
            QStringLiteral("QListWidget { font: 8pt 'Liberation Sans'; }"
                           "QListWidget::item { height: 12px; padding: 0px; }"));
    plainList(lstNo);
    plainList(lstRanges);
    TabStopDelegate::wholeRows(lstNo);
    TabStopDelegate::wholeRows(lstRanges);
    cmdGo = button(this, "cmdGo", "Add Boxers", 3480, 1800, 2895, 375);
    Command1 = button(this, "Command1", "Remove Stable Boxers", 3480, 2280, 2895, 375);
    Command7 = button(this, "Command7", "Add all Boxers to Files", 3480, 2760, 2895, 375);
    Label1 = whiteLabel(this, "Label1", "", 2160, 3240);
    Command8 = button(this, "Command8", "Goto Ultimate Boxer Awards", 3480, 3600, 2895, 375);
    Command11 = button(this, "Command11", "Create Database Backup", 3480, 4560, 2895, 375);
    Command10 = button(this, "Command10", "Force Error Scenario", 3480, 5040, 2895, 375);
    // The close button keeps the shared style with one more font rule appended after it.
    cmdClose->setStyleSheet(cmdClose->styleSheet() + QStringLiteral("QPushButton { font: 8.25pt 'Liberation Sans'; }"));

    // Each button is wired to the handler of the same name; the handlers are plain member
    // functions, not slots.
    connect(cmdClose, &QPushButton::clicked, this, &frmTest::cmdClose_Click);
    connect(cmdGo, &QPushButton::clicked, this, &frmTest::cmdGo_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTest::Command1_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmTest::cmdReset_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTest::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmTest::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTest::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmTest::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmTest::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmTest::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frmTest::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frmTest::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &frmTest::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &frmTest::Command11_Click);
}

// Paints the whole panel light grey on every paint, so the child widgets draw over a flat
// background.
void frmTest::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
}

void frmTest::Form_Load()
{
    EventScope(QStringLiteral("frmTest.Form_Load")).run([this] {
        // Centred on the main window.
        if (QMdiSubWindow* window = Screens::subWindow(this)) {
            // The room is the MDI area's viewport, and the window's size hint gives its outer
            // size. Each offset is clamped at 0, so a window larger than the area starts at the
            // top-left. For example, room 800×600 and outer 540×380 give a position of (130, 110).
            const QSize room = Screens::area()->viewport()->size();
            const QSize outer = window->sizeHint();
            window->move(std::max(0, (room.width() - outer.width()) / 2),
                         std::max(0, (room.height() - outer.height()) / 2));
            // Marks the sub-window with the "rwPlaced" property once it has been positioned here.
            window->setProperty("rwPlaced", true);
        }
        // addItems appends, so the rows land after any the lists already hold. cmdGo_Click uses
        // row positions in this order.
        lstRanges->addItems(ModFiles::rankbands());
        lstNo->addItems(ModFiles::quantities());
    });
}

// Shows the text that ModFiles::removestable returns; Command1_Click calls this.
void frmTest::removestable() { Label1->setText(ModFiles::removestable()); }

void frmTest::cmdClose_Click()
{
    EventScope(QStringLiteral("frmTest.cmdClose_Click")).run([this] {
        // The office's cheat is cleared only when that screen is loaded; the panel is then hidden,
        // not destroyed.
        if (Screens::isLoaded<frmOffice>()) Screens::get<frmOffice>()->cheat.clear();
        Screens::hideScreen(this);
    });
}

void frmTest::cmdGo_Click()
{
    EventScope(QStringLiteral("frmTest.cmdGo_Click")).run([this] {
        // A list counts as chosen only when its current item is also selected. The value passed on
        // is the row index, not the text, and it is -1 when nothing is chosen. For example, a
        // selected third row gives 2.
        const int quantity = lstNo->currentItem() && lstNo->currentItem()->isSelected() ? lstNo->currentRow() : -1;
        const int band =
            lstRanges->currentItem() && lstRanges->currentItem()->isSelected() ? lstRanges->currentRow() : -1;
        // Each boxer added shows at once, so a failure leaves the last "Done".
        Label1->setText(ModFiles::addboxers(quantity, band, [this](const QString& done) { Label1->setText(done); }));
    });
}

void frmTest::Command1_Click()
{
    EventScope(QStringLiteral("frmTest.Command1_Click")).run([this] { removestable(); });
}

void frmTest::cmdReset_Click()
{
    EventScope(QStringLiteral("frmTest.cmdReset_Click")).run([this] { Label1->setText(ModFiles::resetfinance()); });
}

void frmTest::Command2_Click()
{
    EventScope(QStringLiteral("frmTest.Command2_Click")).run([this] { Label1->setText(ModFiles::createfinance()); });
}

void frmTest::Command3_Click()
{
    EventScope(QStringLiteral("frmTest.Command3_Click")).run([this] { Label1->setText(ModFiles::createhistory()); });
}

void frmTest::Command4_Click()
{
    EventScope(QStringLiteral("frmTest.Command4_Click")).run([this] { Label1->setText(ModFiles::createbalance()); });
}

void frmTest::Command5_Click()
{
    // Starts a new game with false as its argument; nothing is written to the status line.
    EventScope(QStringLiteral("frmTest.Command5_Click")).run([] { ModFiles::startnewgame(false); });
}

void frmTest::Command6_Click()
{
    EventScope(QStringLiteral("frmTest.Command6_Click")).run([this] {
        // kudostext returns the field's text cut to what changekudos accepts. The field is
        // rewritten only when the cut differs, so it shows the value actually used.
        const QString cut = ModFiles::kudostext(Text1->text());
        if (cut != Text1->text()) Text1->setText(cut);
        Label1->setText(ModFiles::changekudos(cut));
    });
}

void frmTest::Command7_Click()
{
    EventScope(QStringLiteral("frmTest.Command7_Click")).run([this] { Label1->setText(ModFiles::allonfile()); });
}

void frmTest::Command8_Click()
{
    // This and the next two handlers write nothing to Label1; any feedback comes from the ModFiles
    // call itself.
    EventScope(QStringLiteral("frmTest.Command8_Click")).run([] { ModFiles::awards(); });
}

void frmTest::Command9_Click()
{
    EventScope(QStringLiteral("frmTest.Command9_Click")).run([] { ModFiles::testemail(); });
}

void frmTest::Command10_Click()
{
    EventScope(QStringLiteral("frmTest.Command10_Click")).run([] { ModFiles::forceerror(); });
}

void frmTest::Command11_Click()
{
    EventScope(QStringLiteral("frmTest.Command11_Click")).run([this] { Label1->setText(ModFiles::backup()); });
}
