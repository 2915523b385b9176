/*
 * Builds the contract-offer composer: header labels and a read-only offer text with four
 * digit-only boxes laid over its lines. Key presses in the boxes reach eventFilter, which lets
 * editing shortcuts through and feeds each character to keyfilter with that box's limits; pastes
 * and drops are checked by OfferBoxValidator. open fills the text, addresses and terms and shows
 * the screen. Send hands the terms to ModEmails::sendoffer and, if it accepts them, shows
 * "Sending..." for one tick of tmrSend before the composer hides and is unloaded. Both ways of
 * closing bring the window that lay under it to the front again.
 */
#include "frame/screens/frmWriteEmail.h"

#include "frame/ModEmailsOffers.h"
#include "frame/screens/ScreenStyle.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QValidator>

namespace {

// The limits of one input box: its length, and the range outside which a
// typed digit starts the box afresh.
struct BoxLimits {
    int length;
    double lowest;
    double highest;
};
// Fights has no practical lower bound, so only a value above 10 restarts the box.
constexpr BoxLimits kFights{2, -1e300, 10};
// A digit sequence below 2 also restarts the rank box; for example, typing 0 into an empty box
// clears it and the 0 is then entered, leaving "0".
constexpr BoxLimits kRank{3, 2, 200};
constexpr BoxLimits kValue{15, 0, 999999999999999.0};
constexpr BoxLimits kPercent{3, 0, 100};

bool allDigits(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// What a paste or a drop may leave in a box: digits only, within the box's
// length, and not above its highest value. Typed keys pass the box's filter
// first.
class OfferBoxValidator : public QValidator {
public:
    // The validator is parented to its box, so it lives and dies with that box.
    OfferBoxValidator(BoxLimits limits, QObject* parent) : QValidator(parent), limits_(limits) {}
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty()) return Intermediate;
        // The lowest value is not checked here, only the length and the highest value.
        if (!allDigits(input) || input.size() > limits_.length) return Invalid;
        if (input.toDouble() > limits_.highest) return Invalid;
        return Acceptable;
    }

private:
    BoxLimits limits_;
};

// One filter for the four boxes.
void keyfilter(QLineEdit* box, int& KeyAscii, const BoxLimits& limits)
{
    // Tab (9) and Backspace (8) pass unchanged; every other non-digit, and a digit that would make
    // the box too long, falls through to the discard at the end.
    if (KeyAscii == 9 || KeyAscii == 8) return;
    const QString text = box->text();
    // The length after the key: the selection is replaced by the one new character.
    const int newLength = text.size() - box->selectedText().size() + 1;
    if (KeyAscii >= '0' && KeyAscii <= '9' && newLength <= limits.length) {
        const QChar digit(KeyAscii);
        // The range test appends the digit at the end of the text whatever the caret position.
        // Example for the percent box: "10" plus 5 gives 105, above 100, so the box is emptied and
        // the undiscarded key then leaves "5".
        const double tested = (text + digit).toDouble();
        if (tested > limits.highest || tested < limits.lowest) {
            // Starts afresh: the digit becomes the box's whole text.
            box->setText(QString());
            // KeyAscii stays non-zero, so eventFilter lets the key through and the digit lands in
            // the now-empty box.
            return;
        }
        // Entered where the caret stands, unless that would take the box past
        // its highest value.
        QString result = text;
        if (box->hasSelectedText())
            result.replace(box->selectionStart(), box->selectedText().size(), digit);
        else
            result.insert(box->cursorPosition(), digit);
        // Example for rank: text "19", caret at the start, key 2. The appended test gives 192,
        // which passes, but the real result "219" exceeds 200, so the key is discarded.
        if (result.toDouble() > limits.highest) KeyAscii = 0;
        return;
    }
    KeyAscii = 0;
}

// The visible windows of the main window from the bottom up, without `gone`.
QList<QPointer<QMdiSubWindow>> windowsUnder(QMdiSubWindow* gone)
{
    QList<QPointer<QMdiSubWindow>> under;
    // StackingOrder lists windows bottom to top. Guarded pointers let frontAgain skip a window
    // destroyed in the meantime.
    for (QMdiSubWindow* w : Screens::area()->subWindowList(QMdiArea::StackingOrder))
        if (w != gone && !w->isHidden()) under << w;
    return under;
}

// The window that lay under the composer comes to the front again.
void frontAgain(const QList<QPointer<QMdiSubWindow>>& under)
{
    // Walks from the top down and activates the first window that still exists and is visible; it
    // does nothing if none is left.
    for (auto it = under.crbegin(); it != under.crend(); ++it)
        if (*it && !(*it)->isHidden()) {
            Screens::area()->setActiveSubWindow(*it);
            return;
        }
}

}  // namespace

frmWriteEmail::frmWriteEmail()
{
    setObjectName(QStringLiteral("frmWriteEmail"));
    setWindowTitle(QStringLiteral("Contract Offer"));
    // Geometry is given in twips throughout, converted by TwipsRect/setTwipsSize.
    setTwipsSize(7965, 5970);

    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPointSizeF(9);
    const QString headerStyle =
        QStringLiteral("QLabel { background: white; color: #1b1f24; border: 1px solid #b5bcc4; }");

    imgEmail = new QLabel(this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setGeometry(TwipsRect(360, 0, 495, 495));

    auto headerLine = [&](const char* name, const QString& caption, int top) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(TwipsRect(360, top, 7455, 255));
        l->setFont(arial);
        l->setStyleSheet(headerStyle);
        return l;
    };
    lblTo = headerLine("lblTo", QStringLiteral(" To: "), 480);
    lblFrom = headerLine("lblFrom", QStringLiteral(" From: "), 790);
    lblTitle = headerLine("lblTitle", QStringLiteral(" Subject: Contract Offer Email"), 1110);

    txtFileMsg = new QTextEdit(this);
    txtFileMsg->setObjectName(QStringLiteral("txtFileMsg"));
    txtFileMsg->setGeometry(TwipsRect(360, 1440, 7440, 3975));
    txtFileMsg->setFont(arial);
    txtFileMsg->setReadOnly(true);
    txtFileMsg->setAcceptRichText(false);
    txtFileMsg->setFrameShape(QFrame::NoFrame);
    txtFileMsg->setStyleSheet(QStringLiteral("QTextEdit { background: white; border: 1px solid #8c939b; }"));
    txtFileMsg->hide();

    auto box = [&](const char* name, int top, BoxLimits limits) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsRect(1980, top, 1335, 285));
        // The event filter installed below handles typed keys; the validator covers text that
        // arrives by other routes.
        b->setValidator(new OfferBoxValidator(limits, b));
        b->setStyleSheet(
            QStringLiteral("QLineEdit { background: white; border: 1px solid #6f7880; padding: 0px 2px; }"
                           "QLineEdit:focus { border-color: #2f6598; }"));
        b->installEventFilter(this);
        // The boxes and the text stay hidden until open shows them.
        b->hide();
        return b;
    };
    txtContractFights = box("txtContractFights", 2100, kFights);
    txtContractRank = box("txtContractRank", 2770, kRank);
    txtContractValue = box("txtContractValue", 3450, kValue);
    txtContractPercent = box("txtContractPercent", 4120, kPercent);

    cmdSend = new QPushButton(QStringLiteral("Send"), this);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    cmdSend->setGeometry(TwipsRect(3360, 5520, 1455, 375));
    cmdSend->setStyleSheet(QString::fromLatin1(kMailButtonStyle));
    // Not auto-default, so a focused button does not become the target of Enter.
    cmdSend->setAutoDefault(false);

    cmdClose = new QPushButton(QStringLiteral("X"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(TwipsRect(7560, 120, 255, 255));
    cmdClose->setStyleSheet(QString::fromLatin1(kMailButtonStyle) +
                            QStringLiteral("QPushButton { font: bold 8.25pt 'Liberation Sans'; padding: 0px; }"));
    cmdClose->setAutoDefault(false);

    tmrSend = new QTimer(this);
    tmrSend->setObjectName(QStringLiteral("tmrSend"));
    // The one-second pause during which "Sending..." is shown before the composer closes.
    tmrSend->setInterval(1000);

    // The boxes lie over the text.
    for (QWidget* w : {static_cast<QWidget*>(txtContractFights), static_cast<QWidget*>(txtContractRank),
                       static_cast<QWidget*>(txtContractValue), static_cast<QWidget*>(txtContractPercent)})
        w->raise();
    setTabOrder(txtContractFights, txtContractRank);
    setTabOrder(txtContractRank, txtContractValue);
    setTabOrder(txtContractValue, txtContractPercent);
    setTabOrder(txtContractPercent, txtFileMsg);
    setTabOrder(txtFileMsg, cmdClose);
    setTabOrder(cmdClose, cmdSend);

    connect(cmdSend, &QPushButton::clicked, this, &frmWriteEmail::cmdSend_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmWriteEmail::cmdClose_Click);
    connect(tmrSend, &QTimer::timeout, this, &frmWriteEmail::tmrSend_Timer);
}

void frmWriteEmail::Form_Load()
{
    EventScope(QStringLiteral("frmWriteEmail.Form_Load")).run([] { ModGraphics::Emailgraphics(2); });
}

void frmWriteEmail::setOfferText(const QString& text)
{
    txtFileMsg->setPlainText(text);
    QTextFrameFormat page = txtFileMsg->document()->rootFrame()->frameFormat();
    // setMargin(0) clears all four sides first, so only the left (3) and top (1) margins remain.
    page.setMargin(0);
    page.setLeftMargin(3);
    page.setTopMargin(1);
    txtFileMsg->document()->rootFrame()->setFrameFormat(page);
    QTextBlockFormat line;
    // A fixed line height applied to every block keeps each line at a set height, so the boxes
    // placed at fixed twip tops line up with their lines.
    line.setLineHeight(Twips(225), QTextBlockFormat::FixedHeight);
    QTextCursor all(txtFileMsg->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(line);
}

void frmWriteEmail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xe6, 0xe9, 0xed));
    g.setColorAt(1, QColor(0xd3, 0xd8, 0xde));
    p.fillRect(rect(), g);
}

bool frmWriteEmail::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are filtered; all other events go to the base class.
    if (event->type() != QEvent::KeyPress) return GameScreen::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Editing keys go to the box: a paste is checked by the box's validator.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
        key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->key() == Qt::Key_Delete || key->text().isEmpty())
        return false;
    // Only the first character of the key's text is filtered. Enter (13) is not a digit, so it is
    // discarded.
    int KeyAscii = key->text().at(0).unicode();
    if (watched == txtContractFights)
        txtContractFights_KeyPress(KeyAscii);
    else if (watched == txtContractRank)
        txtContractRank_KeyPress(KeyAscii);
    else if (watched == txtContractValue)
        txtContractValue_KeyPress(KeyAscii);
    else if (watched == txtContractPercent)
        txtContractPercent_KeyPress(KeyAscii);
    else
        return false;
    // Consuming the event (true) discards the key; otherwise the box inserts it normally.
    return KeyAscii == 0;
}

void frmWriteEmail::txtContractFights_KeyPress(int& KeyAscii)
{
    EventScope(QStringLiteral("frmWriteEmail.txtContractFights_KeyPress")).run([&] {
        keyfilter(txtContractFights, KeyAscii, kFights);
    });
}

void frmWriteEmail::txtContractRank_KeyPress(int& KeyAscii)
{
    EventScope(QStringLiteral("frmWriteEmail.txtContractRank_KeyPress")).run([&] {
        keyfilter(txtContractRank, KeyAscii, kRank);
    });
}

void frmWriteEmail::txtContractValue_KeyPress(int& KeyAscii)
{
    EventScope(QStringLiteral("frmWriteEmail.txtContractValue_KeyPress")).run([&] {
        keyfilter(txtContractValue, KeyAscii, kValue);
    });
}

void frmWriteEmail::txtContractPercent_KeyPress(int& KeyAscii)
{
    EventScope(QStringLiteral("frmWriteEmail.txtContractPercent_KeyPress")).run([&] {
        keyfilter(txtContractPercent, KeyAscii, kPercent);
    });
}

void frmWriteEmail::open(const OfferDraft& draft)
{
    setOfferText(draft.offertext);
    QLineEdit* const boxes[] = {txtContractFights, txtContractRank, txtContractValue, txtContractPercent};
    for (int i = 0; i < 4; ++i)
        if (!draft.terms[i].isEmpty()) boxes[i]->setText(draft.terms[i]);
    lblTo->setText(draft.to);
    lblFrom->setText(draft.from);
    offerclass = draft.offerclass;
    offerrow = draft.offerrow;
    offermail = draft.offermail;
    for (QLineEdit* box : boxes) box->show();
    txtFileMsg->show();
    Screens::showScreen(this);
}

void frmWriteEmail::cmdSend_Click()
{
    EventScope(QStringLiteral("frmWriteEmail.cmdSend_Click")).run([this] {
        // Blocks a second send during the one-second "Sending..." pause.
        if (sending) return;
        if (!ModEmails::sendoffer(offerclass, offerrow,
                                  {txtContractFights->text(), txtContractRank->text(), txtContractValue->text(),
                                   txtContractPercent->text()},
                                  offermail))
            return;
        sending = true;
        lblTitle->setText(QStringLiteral("Sending..."));
        // The boxes are emptied once the offer has been handed over.
        for (QLineEdit* box : {txtContractFights, txtContractRank, txtContractValue, txtContractPercent}) box->clear();
        tmrSend->start();
    });
}

void frmWriteEmail::cmdClose_Click()
{
    EventScope(QStringLiteral("frmWriteEmail.cmdClose_Click")).run([this] {
        // The stack is taken before hiding, because hideScreen changes what is visible and in
        // front.
        const auto under = windowsUnder(Screens::subWindow(this));
        Screens::hideScreen(this);
        frontAgain(under);
    });
}

void frmWriteEmail::tmrSend_Timer()
{
    EventScope(QStringLiteral("frmWriteEmail.tmrSend_Timer")).run([this] {
        // Stopped first so the timer fires only once per send.
        tmrSend->stop();
        const auto under = windowsUnder(Screens::subWindow(this));
        Screens::hideScreen(this);
        frontAgain(under);
        // Unloaded once this tick has returned: the timer is the composer's own.
        QPointer<frmWriteEmail> self(this);
        // Queued on the main area, an object that outlives the composer, so the composer is not
        // unloaded while its own timer slot is still running.
        QMetaObject::invokeMethod(
            Screens::area(),
            [self, under] {
                // Unloads only if this same composer still exists and is the one loaded, so a
                // composer opened since then is left alone.
                if (self && Screens::isLoaded<frmWriteEmail>() && Screens::get<frmWriteEmail>() == self.data()) {
                    Screens::unload<frmWriteEmail>();
                    // The saved window is brought to the front again after the unload.
                    frontAgain(under);
                }
            },
            Qt::QueuedConnection);
    });
}
