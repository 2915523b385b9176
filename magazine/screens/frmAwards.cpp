/*
 * Shows the year-end awards as a view over a ModAwards::Ceremony, which holds all of the
 * ceremony's state. The ceremony calls back through the four hooks set in hooks(). The first is
 * apply, which copies its Display onto the controls, the timer and the window's visibility. The
 * others are a graphics call by selector, the day step and showing this screen. The Next, Watch
 * and Skip buttons and each tmrMsg tick reach the ceremony through ceremonyevent, which runs the
 * step in an EventScope, abandons the ceremony if it throws and then reloads the career.
 */
#include "magazine/screens/frmAwards.h"
#include "frame/screens/ScreenStyle.h"

#include "calendar/ModCalendar.h"
#include "media/screens/ModGraphics.h"
#include "platform/ErrorTrail.h"
#include "platform/EventScope.h"
#include "platform/qt/TabStopDelegate.h"
#include "platform/qt/Twips.h"

#include <algorithm>

namespace {

// Makes a dark button with a white caption; autoDefault is off, so a focused button does not take
// the Enter key the way a default button would.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(arial(9));
    b->setAutoDefault(false);
    b->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #202020; border: 1px solid #9a9a9a;"
                       " border-radius: 3px; }"
                       "QPushButton:hover { border-color: #e0c060; }"
                       "QPushButton:pressed { background: #404040; }"));
    return b;
}

}  // namespace

frmAwards::frmAwards()
{
    setObjectName(QStringLiteral("frmAwards"));
    setWindowTitle(QStringLiteral("Gloveline Awards"));
    setTwipsSize(12000, 9000);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
    setPalette(pal);

    // The message frame holds the text, the ranking list and the three buttons, and stays hidden
    // until a display sets framevisible.
    fmeMsgDisplay = new QFrame(this);
    fmeMsgDisplay->setObjectName(QStringLiteral("fmeMsgDisplay"));
    fmeMsgDisplay->setGeometry(TwipsRect(2520, 960, 6735, 7455));
    fmeMsgDisplay->setStyleSheet(QStringLiteral("QFrame#fmeMsgDisplay { background: black; }"));
    fmeMsgDisplay->hide();

    lblMsgDisplay = new QLabel(fmeMsgDisplay);
    lblMsgDisplay->setObjectName(QStringLiteral("lblMsgDisplay"));
    lblMsgDisplay->setGeometry(TwipsRect(120, 120, 6495, 4935));
    lblMsgDisplay->setFont(arial(12));
    lblMsgDisplay->setTextFormat(Qt::PlainText);
    lblMsgDisplay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMsgDisplay->setWordWrap(true);
    lblMsgDisplay->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; }"));

    // The masthead sits under the welcome text and reaches past the frame's left edge.
    imgBoxmag = new QLabel(this);
    imgBoxmag->setObjectName(QStringLiteral("imgBoxmag"));
    // Its parent is the window, not the frame, so the offsets are taken from the frame's corner
    // (2520, 960): 1600 twips to its left and 2000 below its top.
    imgBoxmag->setGeometry(Twips(2520 - 1600), Twips(960 + 2000), Twips(7695), Twips(1335));

    cmdNext = button(fmeMsgDisplay, "cmdNext", QStringLiteral("Next"), TwipsRect(2640, 6720, 1335, 375));
    cmdWatch = button(fmeMsgDisplay, "cmdWatch", QStringLiteral("View Awards"), TwipsRect(1080, 6720, 1335, 375));
    cmdSkip = button(fmeMsgDisplay, "cmdSkip", QStringLiteral("Skip Awards"), TwipsRect(4200, 6720, 1335, 375));
    // Watch and Skip start hidden; apply shows each one as the display's flags ask.
    cmdWatch->hide();
    cmdSkip->hide();

    lstResults = new QListWidget(fmeMsgDisplay);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    lstResults->setGeometry(TwipsRect(360, 5880, 5955, 735));
    lstResults->setFont(arial(9));
    lstResults->setStyleSheet(
        QStringLiteral("QListWidget { color: white; background: black; border: none; }"
                       "QScrollBar:vertical { background: #202020; width: 10px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: #808080; min-height: 12px; border-radius: 4px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // The ranking shows whole rows only: as many as its designed height holds.
    TabStopDelegate::wholeRows(lstResults);
    lstResults->hide();

    picAwards = new QLabel(this);
    picAwards->setObjectName(QStringLiteral("picAwards"));
    picAwards->setGeometry(TwipsRect(3480, 1440, 4800, 4800));
    picAwards->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picAwards->hide();

    // The name of the one just revealed, across the medal picture.
    lblName = new QLabel(QStringLiteral("Label1"), picAwards);
    lblName->setObjectName(QStringLiteral("lblName"));
    // The label is two 285-twip lines high (570) and sits at 3500 within the 4800-twip picture, so
    // it crosses the picture's lower part.
    lblName->setGeometry(0, Twips(3500), Twips(4800), Twips(285) * 2);
    lblName->setFont(arial(12, true));
    lblName->setTextFormat(Qt::PlainText);
    lblName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblName->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 150); }"));

    // Raised in this order, the medal picture ends on top of the masthead, and both sit above the
    // frame.
    imgBoxmag->raise();
    picAwards->raise();

    tmrMsg = new QTimer(this);
    tmrMsg->setObjectName(QStringLiteral("tmrMsg"));
    // This is only a starting interval: apply sets it from each display.
    tmrMsg->setInterval(1500);

    connect(cmdNext, &QPushButton::clicked, this, &frmAwards::cmdNext_Click);
    connect(cmdWatch, &QPushButton::clicked, this, &frmAwards::cmdWatch_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmAwards::cmdSkip_Click);
    connect(tmrMsg, &QTimer::timeout, this, &frmAwards::tmrMsg_Timer);

    // The day step starts empty; setDaystep reinstalls all four hooks with the one it is given.
    hooks({});
}

void frmAwards::hooks(std::function<void(bool&)> daystep)
{
    // The hooks are positional: redraw, graphics by selector, the day step, and showing this
    // screen.
    ceremony_.setHooks({[this] { apply(); }, [](int selector) { ModGraphics::AwardsGraphics(selector); },
                        std::move(daystep), [this] { Screens::showScreen(this); }});
}

void frmAwards::setDaystep(std::function<void(bool&)> daystep) { hooks(std::move(daystep)); }

void frmAwards::Form_Load()
{
    EventScope(QStringLiteral("frmAwards.Form_Load")).run([] { ModGraphics::AwardsGraphics(0); });
}

// The ceremony's display onto the controls, and its timer onto tmrMsg.
void frmAwards::apply()
{
    const ModAwards::Ceremony::Display& d = ceremony_.display();
    lblMsgDisplay->setText(d.message);
    lblMsgDisplay->setVisible(d.messagevisible);
    lblName->setText(d.name);
    lblName->setVisible(d.namevisible);
    QFont nameFont = lblName->font();
    nameFont.setPointSize(d.namefontsize);
    lblName->setFont(nameFont);
    fmeMsgDisplay->setVisible(d.framevisible);
    imgBoxmag->setVisible(d.logovisible && d.framevisible);
    cmdNext->setVisible(d.nextvisible);
    cmdWatch->setVisible(d.watchvisible);
    cmdSkip->setVisible(d.skipvisible);
    picAwards->setVisible(d.picturevisible);
    // The list is refilled only when the ceremony's list has changed, so repeated applies keep its
    // scroll position and selection.
    if (shownResults_ != ceremony_.results()) {
        shownResults_ = ceremony_.results();
        lstResults->clear();
        lstResults->addItems(shownResults_);
    }
    // Each award's ranking comes up at its top, with its winner first.
    const bool rankingShown = d.resultsvisible && !lstResults->isVisibleTo(this);
    // rankingShown had to be read before this call, while the list was still hidden; afterwards
    // isVisibleTo would report it as shown.
    lstResults->setVisible(d.resultsvisible);
    if (rankingShown) {
        lstResults->setCurrentRow(-1);
        lstResults->scrollToTop();
    }

    tmrMsg->setInterval(d.timerinterval);
    // start() on a running QTimer restarts its countdown, so it is called only when the timer is
    // inactive; otherwise every apply would push the next tick back.
    if (!d.timerenabled)
        tmrMsg->stop();
    else if (!tmrMsg->isActive())
        tmrMsg->start();

    // The screen is shown or hidden only when its state differs from what the display wants.
    if (d.windowvisible && !Screens::isShown(this))
        Screens::showScreen(this);
    else if (!d.windowvisible && Screens::isShown(this))
        Screens::hideScreen(this);
}

void frmAwards::runawards(long long year)
{
    TRAIL_BEGIN
    ERL(1);
    ceremony_.open(year);
    TRAIL_END("frmAwards.runawards")
}

void frmAwards::gonext()
{
    TRAIL_BEGIN
    ERL(1);
    ceremony_.gonext();
    TRAIL_END("frmAwards.gonext")
}

void frmAwards::ceremonyevent(const char* name, const std::function<void()>& step)
{
    // run returns false when the step threw; the catch abandons the ceremony first and then
    // rethrows, so the scope still reports the error.
    const bool ok = EventScope(QString::fromLatin1(name)).run([this, &step] {
        try {
            step();
        } catch (...) {
            // The ceremony ends here, its timer stopped before the report shows.
            ceremony_.abandon();
            throw;
        }
    });
    // After the report the career is taken up again from the file: a ceremony
    // still owed comes back at its welcome, where the player may try again or
    // advance past it.
    if (!ok) EventScope(QString::fromLatin1(name)).run([] { ModCalendar::loadcareer(); });
}

void frmAwards::cmdNext_Click()
{
    ceremonyevent("frmAwards.cmdNext_Click", [this] { ceremony_.next(); });
}

void frmAwards::cmdWatch_Click()
{
    ceremonyevent("frmAwards.cmdWatch_Click", [this] { ceremony_.watch(true); });
}

void frmAwards::cmdSkip_Click()
{
    ceremonyevent("frmAwards.cmdSkip_Click", [this] { ceremony_.watch(false); });
}

// A tick skipped while busy is not queued; the running timer simply fires again after its
// interval.
void frmAwards::tmrMsg_Timer()
{
    // A step reads the game file: it waits while another event's work is open.
    if (EventScope::busy()) return;
    ceremonyevent("frmAwards.tmrMsg_Timer", [this] { ceremony_.tick(); });
}
