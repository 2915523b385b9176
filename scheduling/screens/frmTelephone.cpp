/*
 * Runs the telephone conversation as a column of answer lines (lblChat1..4) alternating with menus
 * (lstFiles2..4), with the phone book on the left. cmdCall starts a call and tmrCall rings every
 * two seconds until ModTelephone::ringTick reports an answer. Each menu click then asks
 * ModTelephone for the next answer and menu and shows them one step lower. ended() closes a
 * conversation with Hang Up, which calls reset() and then answerphone() so the next waiting call
 * appears. The shared state is `conversation`: its contactindex and menuchoice decide which branch
 * each click handler takes.
 */
#include "scheduling/screens/frmTelephone.h"
#include "frame/screens/ScreenStyle.h"

#include "frame/GameState.h"
#include "frame/OfficeEvents.h"
#include "media/screens/ModGraphics.h"
#include "media/screens/ModSounds.h"
#include "platform/ErrorTrail.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/TabStopDelegate.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

frmTelephone::frmTelephone()
{
    setObjectName(QStringLiteral("frmTelephone"));
    setWindowTitle(QStringLiteral("Telephone"));
    // setTwipsSize takes twips, so each pixel count is multiplied by 15 twips per pixel.
    setTwipsSize(648 * 15, 370 * 15);  // 648 x 370 pixels

    // Answers are plain text, wrapped and top-aligned, so text with line breaks fills the line's
    // box downward.
    auto label = [this](const char* name, QRect geometry) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        l->setFont(arial(9));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // Every list starts hidden; only the phone book is shown after construction, and the menus
    // appear through showMenu.
    auto list = [this](const char* name, QRect geometry) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        l->setFont(arial(9));
        TabStopDelegate::wholeRows(l);
        l->hide();
        return l;
    };
    auto button = [this](const char* name, const QString& caption, QRect geometry, double points) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        b->setFont(arial(points));
        return b;
    };

    lblFiles = label("lblFiles", QRect(48, 8, 241, 17));
    lblFiles->setText(QStringLiteral("Telephone Contacts"));
    lstFiles = list("lstFiles", QRect(48, 40, 241, 272));
    lstFiles->show();
    cmdCall = button("cmdCall", QStringLiteral("Call"), QRect(120, 336, 97, 25), 9);
    cmdCall->hide();
    cmdTelephoneClose = button("cmdTelephoneClose", QStringLiteral("X"), QRect(272, 8, 17, 17), 8.25);
    lblChat1 = label("lblChat1", QRect(344, 8, 273, kChat1Height));
    lstFiles2 = list("lstFiles2", QRect(344, 72, 273, 32));
    lblChat2 = label("lblChat2", QRect(344, 104, 273, 48));
    lstFiles3 = list("lstFiles3", QRect(344, 144, 273, 32));
    lblChat3 = label("lblChat3", QRect(344, 176, 273, 56));
    lstFiles4 = list("lstFiles4", QRect(344, 232, 273, 32));
    lblChat4 = label("lblChat4", QRect(344, 264, 273, 65));
    cmdHangup = button("cmdHangup", QStringLiteral("Hang Up"), QRect(432, 336, 97, 25), 9);
    cmdHangup->hide();
    // A menu shown taller than its row reaches under the next answer line: the
    // lines lie beneath every menu, so each row of a menu takes its own click.
    for (QLabel* line : {lblChat1, lblChat2, lblChat3, lblChat4}) line->stackUnder(lstFiles2);

    // Rings come 2000 ms apart; the first tick arrives two seconds after Call.
    tmrCall = new QTimer(this);
    tmrCall->setObjectName(QStringLiteral("tmrCall"));
    tmrCall->setInterval(2000);

    wire(lstFiles, &frmTelephone::lstFiles_Click);
    wire(lstFiles2, &frmTelephone::lstFiles2_Click);
    wire(lstFiles3, &frmTelephone::lstFiles3_Click);
    wire(lstFiles4, &frmTelephone::lstFiles4_Click);
    connect(cmdCall, &QPushButton::clicked, this, &frmTelephone::cmdCall_Click);
    connect(cmdHangup, &QPushButton::clicked, this, &frmTelephone::cmdHangup_Click);
    connect(cmdTelephoneClose, &QPushButton::clicked, this, &frmTelephone::cmdTelephoneClose_Click);
    connect(tmrCall, &QTimer::timeout, this, &frmTelephone::tmrCall_Timer);
}

// A list's step runs when the player chooses one of its entries: a click, or
// Return on the highlighted one. Keys only move the highlight, so that a key
// pressed to look never answers the other side.
void frmTelephone::wire(QListWidget* list, void (frmTelephone::*handler)())
{
    onRowClick(list, [this, handler] { (this->*handler)(); });
    actOnConfirm(list, true);
}

void frmTelephone::Form_Load()
{
    EventScope(QStringLiteral("frmTelephone.Form_Load")).run([this] {
        centre();
        ModGraphics::Telephonegraphics(0);
    });
    // Each time the telephone's sub-window becomes active again, cameBack hands the player's keys
    // to the list he answers next.
    connect(Screens::area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window && window == Screens::subWindow(this)) cameBack();
    });
}

bool frmTelephone::inUse()
{
    QMdiSubWindow* window = Screens::subWindow(this);
    return window && window->isVisible() && Screens::area()->currentSubWindow() == window;
}

void frmTelephone::centre()
{
    QMdiSubWindow* window = Screens::subWindow(this);
    if (!window) return;
    const QSize room = Screens::area()->viewport()->size();
    const QSize outer = window->sizeHint();
    // The position is clamped to 0 so a window larger than the viewport starts at its top-left
    // corner: a 700-wide window in a 600-wide viewport gives (600 - 700) / 2 = -50, which becomes
    // 0.
    window->move(std::max(0, (room.width() - outer.width()) / 2), std::max(0, (room.height() - outer.height()) / 2));
    window->setProperty("rwPlaced", true);
}

void frmTelephone::fill(QListWidget* list, const QStringList& entries)
{
    // Clearing first keeps entries from piling up when the same menu is filled again.
    list->clear();
    list->addItems(entries);
}

void frmTelephone::showMenu(QListWidget* list, int height)
{
    // Only the height changes; callers pass 32, 45, 64, 80 or 100 pixels to suit the menu's rows.
    list->resize(list->width(), height);
    list->show();
    takeKeys(list);
}

// The list that shows is the one the player answers next, so it takes his
// keys while he is using the telephone. A call answered while he is busy on
// another screen leaves that screen his keys; the list takes them when he
// comes back.
void frmTelephone::takeKeys(QListWidget* list)
{
    if (inUse()) list->setFocus(Qt::OtherFocusReason);
}

void frmTelephone::cameBack()
{
    // The conversation runs down the screen: the lowest menu in sight is the
    // one answered next; with none, the phone book while it is his to use.
    const QList<QListWidget*> lists{lstFiles4, lstFiles3, lstFiles2, lstFiles};
    QWidget* focus = QApplication::focusWidget();
    // A visible list that already has focus, for example after the player's click, keeps it.
    for (QListWidget* list : lists)
        if (focus == list && list->isVisible()) return;
    // The order starts at lstFiles4, so the lowest visible menu wins; the book is skipped while a
    // call has disabled it.
    for (QListWidget* list : lists)
        if (list->isVisible() && list->isEnabled()) {
            list->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void frmTelephone::say(QLabel* line, const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line->setText(shown);
    line->show();
}

void frmTelephone::ended(QLabel* line, const QString& text)
{
    say(line, text);
    cmdHangup->show();
    lstFiles->setEnabled(false);
}

void frmTelephone::reset()
{
    TRAIL_BEGIN
    ERL(1);
    // Both indices go back to 0 before ModTelephone::reset sees the conversation.
    conversation.contactindex = 0;
    conversation.menuchoice = 0;
    ERL(2);
    for (QListWidget* l : {lstFiles, lstFiles2, lstFiles3, lstFiles4}) {
        l->clear();
        l->hide();
        // Every list is enabled again, because ended() and answerphone() disable the book during a
        // call.
        l->setEnabled(true);
    }
    ERL(3);
    for (QLabel* l : {lblChat1, lblChat2, lblChat3, lblChat4}) l->clear();
    // This restores the height that a message in answerphone() doubles.
    lblChat1->resize(lblChat1->width(), kChat1Height);
    cmdCall->hide();
    cmdHangup->hide();
    lstFiles->setEnabled(true);
    lblFiles->setText(QStringLiteral("Telephone Contacts"));
    ERL(4);
    ModTelephone::reset(conversation);
    ERL(5);
    // The book is filled but stays hidden: the loop above hid it, and answerphone() shows it.
    lstFiles->addItems(ModTelephone::phonebook());
    TRAIL_END("frmTelephone.reset")
}

void frmTelephone::answerphone()
{
    TRAIL_BEGIN
    ERL(1);
    // The book stays hidden while the waiting call is fetched and is shown again after the fetch.
    lstFiles->hide();
    lstFiles->setEnabled(true);
    for (QListWidget* l : {lstFiles2, lstFiles3, lstFiles4}) {
        l->clear();
        l->hide();
        l->setEnabled(true);
    }
    for (QLabel* l : {lblChat1, lblChat2, lblChat3, lblChat4}) l->clear();
    lblChat1->resize(lblChat1->width(), kChat1Height);
    ERL(2);
    const ModTelephone::Incoming call = ModTelephone::answerphone(conversation);
    lstFiles->show();
    ERL(3);
    if (call.kind == ModTelephone::Incoming::Message) {
        // A message is longer than a greeting: the first line takes twice the room.
        lblChat1->resize(lblChat1->width(), 2 * kChat1Height);
        // A message uses only its first line; Hang Up is its only way on.
        say(lblChat1, call.lines[0]);
        Screens::showScreen(this);
        cmdHangup->show();
        cmdCall->hide();
        lstFiles->setEnabled(false);
    } else if (call.kind == ModTelephone::Incoming::Offer) {
        ERL(4);
        say(lblChat1, call.lines[0]);
        say(lblChat2, call.lines[1]);
        say(lblChat3, call.lines[2]);
        Screens::showScreen(this);
        // Row 0 is No and row 1 is Yes. When lstFiles4_Click reaches answerCall, it passes
        // position == 1, so Yes counts as true.
        fill(lstFiles4, {QStringLiteral("No"), QStringLiteral("Yes")});
        showMenu(lstFiles4, 45);
        cmdCall->hide();
        lstFiles->setEnabled(false);
    } else {
        // With no call waiting, the book is shown and usable, and it takes the keys.
        takeKeys(lstFiles);
    }
    TRAIL_END("frmTelephone.answerphone")
}

void frmTelephone::lstFiles_Click()
{
    EventScope(QStringLiteral("frmTelephone.lstFiles_Click")).run([this] {
        // Call is for an entry the player chose, while the book is his to use
        // (not while a call that came in is on the screen).
        const QListWidgetItem* entry = lstFiles->currentItem();
        // currentItem can be set without a selection, so both conditions must hold before Call
        // appears.
        if (entry && entry->isSelected() && lstFiles->isEnabled()) cmdCall->show();
    });
}

void frmTelephone::cmdCall_Click()
{
    EventScope(QStringLiteral("frmTelephone.cmdCall_Click")).run([this] {
        cmdCall->hide();
        ModTelephone::placeCall(conversation);
        ModSounds::setsounds(25);
        lblFiles->setText(QStringLiteral("Call in progress") + QStringLiteral(" (ringing) "));
        tmrCall->start();
    });
}

void frmTelephone::tmrCall_Timer()
{
    EventScope(QStringLiteral("frmTelephone.tmrCall_Timer")).run([this] {
        // Each unanswered tick adds one more " (ringing) " to the caption and replays sound 25,
        // then waits for the next tick.
        const bool answered = ModTelephone::ringTick(conversation);
        lblFiles->setText(lblFiles->text() + QStringLiteral(" (ringing) "));
        if (!answered) {
            ModSounds::setsounds(25);
            return;
        }
        lblFiles->clear();
        tmrCall->stop();
        cmdHangup->show();
        lstFiles->setEnabled(false);
        // currentRow is -1 with no entry chosen, and an empty name is then passed on.
        const int index = lstFiles->currentRow();
        ModTelephone::answered(conversation, index, index >= 0 ? lstFiles->item(index)->text() : QString());
        lstFiles->hide();
        // contactindex is read after answered(), which receives the chosen row.
        if (conversation.contactindex == 0) {
            fill(lstFiles2, ModTelephone::missionMenu());
            showMenu(lstFiles2, 64);
            say(lblChat1, QStringLiteral("Hi Boss,\r\n\r\nHow can I help?"));
        } else {
            fill(lstFiles2, ModTelephone::weightMenu());
            // Preselecting row 0 runs lstFiles2_Click with position 0. For contacts of 1 and
            // above, weightStep sees row 0 and the handler returns before hiding the menu, so the
            // menu stays up.
            clickRow(lstFiles2, 0);
            showMenu(lstFiles2, 100);
            say(lblChat1, QStringLiteral("Hello,\r\n\r\nWhat weight of boxer do you want?"));
        }
    });
}

void frmTelephone::cmdHangup_Click()
{
    EventScope(QStringLiteral("frmTelephone.cmdHangup_Click")).run([this] {
        cmdHangup->hide();
        lstFiles->setEnabled(true);
        // Hang Up clears the whole conversation and then looks for a waiting call, so the next
        // call comes on at once.
        centre();
        reset();
        answerphone();
    });
}

void frmTelephone::cmdTelephoneClose_Click()
{
    EventScope(QStringLiteral("frmTelephone.cmdTelephoneClose_Click")).run([this] {
        silencephone();
        // Stopping the timer here keeps a ring tick from running while the screen is hidden.
        tmrCall->stop();
        Screens::hideScreen(this);
    });
}

void frmTelephone::lstFiles2_Click()
{
    EventScope(QStringLiteral("frmTelephone.lstFiles2_Click")).run([this] {
        const int position = lstFiles2->currentRow();
        // The row is -1 when the click leaves no current row.
        if (position < 0) return;
        if (conversation.contactindex >= 1) {
            const ModTelephone::StepAnswer answer = ModTelephone::weightStep(conversation, position);
            // Row 0 still goes through weightStep, but the screen does not move on.
            if (position == 0) return;
            lstFiles2->hide();
            say(lblChat2, answer.text);
            if (!answer.ok) return;
            fill(lstFiles3, answer.menu);
            showMenu(lstFiles3, 32);
            lblChat1->hide();
        } else if (conversation.contactindex == 0 && position >= 1 && position <= 3) {
            // For contact 0, rows 1 to 3 set the choice, which is also stored as the game's
            // current weight; row 0 does nothing.
            conversation.menuchoice = position;
            gs().currentweight = position;
            fill(lstFiles3, ModTelephone::weightMenu());
            lstFiles2->hide();
            showMenu(lstFiles3, 100);
            say(lblChat2, QStringLiteral("What weight?"));
            lblChat1->hide();
        }
    });
}

void frmTelephone::lstFiles3_Click()
{
    EventScope(QStringLiteral("frmTelephone.lstFiles3_Click")).run([this] {
        const int position = lstFiles3->currentRow();
        if (position < 0) return;
        if (conversation.contactindex > 0 && conversation.menuchoice >= 1) {
            // The third menu is emptied before termsStep so an earlier offer does not stay on
            // screen when the answer fails.
            lstFiles4->clear();
            lstFiles4->hide();
            const ModTelephone::StepAnswer answer = ModTelephone::termsStep(conversation, position);
            lblChat2->hide();
            if (!answer.ok) {
                ended(lblChat3, answer.text);
                return;
            }
            fill(lstFiles4, answer.menu);
            showMenu(lstFiles4, 80);
            say(lblChat3, answer.text);
        } else if (conversation.contactindex == 0 && conversation.menuchoice >= 1 && conversation.menuchoice <= 3 &&
                   position != 0) {
            const ModTelephone::StepAnswer answer = ModTelephone::missionClass(conversation, position);
            if (!answer.ok) return;
            lstFiles3->hide();
            lblChat2->hide();
            // Choice 1 ends on the fourth line, choice 2 opens a third menu, and choice 3 ends on
            // the third line.
            if (conversation.menuchoice == 1) {
                ended(lblChat4, answer.text);
            } else if (conversation.menuchoice == 2) {
                fill(lstFiles4, answer.menu);
                showMenu(lstFiles4, 100);
                say(lblChat3, answer.text);
            } else {
                ended(lblChat3, answer.text);
            }
        }
    });
}

void frmTelephone::lstFiles4_Click()
{
    EventScope(QStringLiteral("frmTelephone.lstFiles4_Click")).run([this] {
        const int position = lstFiles4->currentRow();
        if (position < 0) return;
        QString answer;
        // There are three cases: a booking confirmed with a manager (row 0 excluded), a scout
        // ordered by the row's text for contact 0 with choice 2, or the answer to a call that came
        // in.
        if (conversation.contactindex > 0 && conversation.menuchoice >= 1 && position >= 1) {
            answer = ModTelephone::confirmBooking(conversation, position);
            lstFiles3->hide();
        } else if (conversation.contactindex == 0 && conversation.menuchoice == 2) {
            answer = ModTelephone::orderScout(conversation, lstFiles4->item(position)->text());
        } else {
            answer = ModTelephone::answerCall(conversation, position == 1);
            lstFiles3->hide();
        }
        lstFiles4->hide();
        lblChat3->hide();
        // Every case ends the conversation on the fourth line, with Hang Up shown.
        ended(lblChat4, answer);
    });
}
