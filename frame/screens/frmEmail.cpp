/*
 * Builds the inbox screen and routes its clicks to ModEmails. The visible lstEmails holds the
 * mails' lines, and the hidden lstEmails2 holds their Headers line for line; the ModEmails display
 * functions fill both lists and the message box. Every handler runs its work inside an EventScope
 * named after it. The two offer buttons start hidden. When they are clicked, they pass on the
 * offerweight, offerrank and selectedmail held in the game state, so they act on whatever offer
 * mail was last shown.
 */
#include "frame/screens/frmEmail.h"

#include "frame/GameState.h"
#include "frame/ModEmails.h"
#include "frame/ModEmailsOffers.h"
#include "frame/screens/ModEmailsDisplay.h"
#include "frame/screens/ScreenStyle.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <QPainter>

namespace {

// Makes one button in the mail style. Its geometry is in pixels, as TwipsRect gives them.
// Auto-default is turned off, so the button never becomes a default button.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setStyleSheet(QString::fromLatin1(kMailButtonStyle));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmEmail::frmEmail()
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("Email"));
    // 8880 by 3495 twips is the client area as designed. setTwipsSize fixes the size, so the
    // window cannot be resized.
    setTwipsSize(8880, 3495);

    // This builds the same 9-point Liberation Sans that arial(9) in ScreenStyle.h would. The local
    // name hides that function for the rest of the constructor.
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPointSizeF(9);

    imgEmail = new QLabel(this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setGeometry(TwipsRect(120, 120, 495, 495));

    lblEmail = new QLabel(QStringLiteral("Click on the Subject lines below to diplay contents"), this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    lblEmail->setGeometry(TwipsRect(1920, 60, 6135, 255));
    lblEmail->setFont(arial);
    lblEmail->setStyleSheet(QStringLiteral("color: #2b3038;"));

    lstEmails = new QListWidget(this);
    lstEmails->setObjectName(QStringLiteral("lstEmails"));
    lstEmails->setGeometry(TwipsRect(1920, 360, 6855, 705));
    lstEmails->setFont(arial);
    lstEmails->setSelectionMode(QAbstractItemView::SingleSelection);
    TabStopDelegate::wholeRows(lstEmails);
    lstEmails->setStyleSheet(
        QStringLiteral("QListWidget { background: white; border: 1px solid #8c939b; }"
                       "QListWidget::item { padding: 0px 2px; }"
                       "QListWidget::item:selected { background: #2f6598; color: white; }"));

    lstEmails2 = new QListWidget(this);
    lstEmails2->setObjectName(QStringLiteral("lstEmails2"));
    lstEmails2->setGeometry(TwipsRect(5400, 0, 2655, 255));
    lstEmails2->hide();

    txtEmailMsg = new QPlainTextEdit(this);
    txtEmailMsg->setObjectName(QStringLiteral("txtEmailMsg"));
    txtEmailMsg->setGeometry(TwipsRect(1920, 1320, 6855, 2055));
    txtEmailMsg->setFont(arial);
    txtEmailMsg->setReadOnly(true);
    // The scroll bar is always on, so the text's wrapping width does not change when a long mail
    // needs scrolling.
    txtEmailMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEmailMsg->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid #8c939b; }"));

    cmdReademail = button(this, "cmdReademail", QStringLiteral("Read Email"), TwipsRect(120, 600, 1575, 375));
    cmdDeleteemail = button(this, "cmdDeleteemail", QStringLiteral("Delete"), TwipsRect(120, 1320, 1575, 375));
    cmdDeleteAllemail =
        button(this, "cmdDeleteAllemail", QStringLiteral("Delete All"), TwipsRect(120, 1800, 1575, 375));
    cmdContractOffer =
        button(this, "cmdContractOffer", QStringLiteral("Offer Contract"), TwipsRect(120, 2520, 1575, 375));
    cmdRemoveOffer = button(this, "cmdRemoveOffer", QStringLiteral("Remove Offer"), TwipsRect(120, 3000, 1575, 375));
    cmdEmailclose = button(this, "cmdEmailclose", QStringLiteral("X"), TwipsRect(8520, 50, 255, 255));
    cmdEmailclose->setStyleSheet(QString::fromLatin1(kMailButtonStyle) +
                                 QStringLiteral("QPushButton { font: bold 8.25pt 'Liberation Sans'; padding: 0px; }"));
    // The offer buttons stay hidden until showemail finds an offer mail's Header.
    cmdContractOffer->hide();
    cmdRemoveOffer->hide();

    connect(cmdReademail, &QPushButton::clicked, this, &frmEmail::cmdReademail_Click);
    connect(cmdDeleteemail, &QPushButton::clicked, this, &frmEmail::cmdDeleteemail_Click);
    connect(cmdDeleteAllemail, &QPushButton::clicked, this, &frmEmail::cmdDeleteAllemail_Click);
    connect(cmdContractOffer, &QPushButton::clicked, this, &frmEmail::cmdContractOffer_Click);
    connect(cmdRemoveOffer, &QPushButton::clicked, this, &frmEmail::cmdRemoveOffer_Click);
    connect(cmdEmailclose, &QPushButton::clicked, this, &frmEmail::cmdEmailclose_Click);
    // A click on a row runs lstEmails_Click, which shows the mail on the selected line.
    onRowClick(lstEmails, [this] { lstEmails_Click(); });
    plainList(lstEmails2);
}

// Runs once, when Screens::get first creates the screen, and loads the screen's graphics.
void frmEmail::Form_Load()
{
    EventScope(QStringLiteral("frmEmail.Form_Load")).run([] { ModGraphics::Emailgraphics(0); });
}

// Draws a grey gradient behind everything, then a darker column under the buttons. The column ends
// at 1815 twips with a one-pixel line, just left of the label, list and text, which start at 1920.
void frmEmail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xe6, 0xe9, 0xed));
    g.setColorAt(1, QColor(0xd3, 0xd8, 0xde));
    p.fillRect(rect(), g);
    // The button column.
    p.fillRect(QRect(0, 0, Twips(1815), height()), QColor(0xc9, 0xcf, 0xd6));
    p.fillRect(QRect(Twips(1815), 0, 1, height()), QColor(0xa9, 0xb0, 0xb8));
}

void frmEmail::cmdReademail_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdReademail_Click")).run([] { ModEmails::reademail(); });
}

void frmEmail::lstEmails_Click()
{
    EventScope(QStringLiteral("frmEmail.lstEmails_Click")).run([] { ModEmails::showemail(); });
}

void frmEmail::cmdDeleteemail_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdDeleteemail_Click")).run([] { ModEmails::deleteemail(); });
}

void frmEmail::cmdDeleteAllemail_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdDeleteAllemail_Click")).run([] { ModEmails::deleteallemail(); });
}

// Sends the weight, rank and selected mail that the last shown offer mail left in the game state.
void frmEmail::cmdContractOffer_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdContractOffer_Click")).run([] {
        ModEmails::writeemail(gs().offerweight, gs().offerrank, gs().selectedmail);
    });
}

// Acts on the same stored weight, rank and mail as Offer Contract.
void frmEmail::cmdRemoveOffer_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdRemoveOffer_Click")).run([] {
        ModEmails::removeoffer(gs().offerweight, gs().offerrank, gs().selectedmail);
    });
}

// The X button and the window's close box both end here, through closeBox. emaildisplay runs
// before the screen hides.
void frmEmail::cmdEmailclose_Click()
{
    EventScope(QStringLiteral("frmEmail.cmdEmailclose_Click")).run([this] {
        ModEmails::emaildisplay();
        Screens::hideScreen(this);
    });
}
