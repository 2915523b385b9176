/*
 * Builds the fight screen and mirrors the bout state into it. refresh copies captions, bars, cut
 * marks, pages and panels from the state; Fightsgraphics puts each frame step's picture on the
 * ring or on a flag or belt label; synctimers and pause start and stop the Qt timers from the
 * state's flags. Every button, option, scroll and clock event runs its ModFightNight function
 * through handle, which puts back the state taken before a failed event and calls the night off
 * when the same event fails again before succeeding.
 */
#include "fightnight/screens/frmFights.h"

#include "calendar/ModCalendar.h"
#include "fightnight/ModFightNight.h"
#include "frame/GameState.h"
#include "frame/OfficeEvents.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

#include <QHash>
#include <QPainter>

namespace {

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text keeps a name or page from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(left, top, width, height);
    return l;
}

QTimer* timer(QObject* parent, const char* name, int interval)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    // The timer is only made and timed here; run starts it.
    t->setInterval(interval);
    return t;
}

// The sprites are decoded once and kept: the ring redraws many times a second.
QPixmap sprite(const QString& name)
{
    // A picture that fails to load is cached as a null pixmap, so it is not tried again and the
    // ring's painting skips it.
    static QHash<QString, QPixmap> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    // The rules have already refused a picture the game does not have.
    QPixmap p;
    try {
        p = ModGraphics::picture(name, QStringLiteral("GIF"));
    } catch (...) {
    }
    cache.insert(name, p);
    return p;
}

void run(QTimer* t, bool on, int interval)
{
    // Setting the interval restarts a running QTimer, so it is set only when it differs; a sync
    // each event then leaves running clocks' countdowns alone.
    if (t->interval() != interval) t->setInterval(interval);
    if (on && !t->isActive()) t->start();
    if (!on && t->isActive()) t->stop();
}

}  // namespace

StatBar::StatBar(QWidget* parent, bool red, int scale) : QWidget(parent), red_(red), scale_(scale) {}

void StatBar::setValue(int value)
{
    // An unchanged value skips the repaint.
    if (value == value_) return;
    value_ = value;
    update();
}

void StatBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Width 160, scale 1000 and value 750 fill 120; red grows from the left edge, blue from the
    // right.
    const int v = std::clamp(value_, 0, scale_);
    const int w = width() * v / scale_;
    if (red_)
        p.fillRect(0, 0, w, height(), QColor(255, 0, 0));
    else
        p.fillRect(width() - w, 0, w, height(), QColor(0, 0, 255));
    p.setPen(Qt::darkGray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Lays out every widget at fixed pixel places and connects the events; nothing is filled from the
// bout state until showintro.
frmFights::frmFights()
{
    setObjectName(QStringLiteral("frmFights"));
    setWindowTitle(QStringLiteral("Fight Night"));
    setTwipsSize(15000, 10260);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 24, 32));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // Along the top: each corner's flag and belt at its side, the header and
    // the rules between them.
    imgRedFlag = label(this, "imgRedFlag", 8, 6, 158, 66);
    imgBlueFlag = label(this, "imgBlueFlag", 834, 6, 158, 66);
    Redbelt = label(this, "Redbelt", 174, 9, 135, 60);
    Bluebelt = label(this, "Bluebelt", 691, 9, 135, 60);
    lblHeader = label(this, "lblHeader", 317, 6, 366, 26);
    lblHeader->setAlignment(Qt::AlignCenter);
    QFont big = lblHeader->font();
    big.setPointSize(12);
    big.setBold(true);
    lblHeader->setFont(big);
    lblHeader->hide();
    lblRules = label(this, "lblRules", 317, 34, 366, 40);
    lblRules->setAlignment(Qt::AlignCenter);
    lblRules->setWordWrap(true);
    QFont small = lblRules->font();
    small.setPointSize(8);
    lblRules->setFont(small);
    lblRules->hide();

    // The ring on the left, the message frame on the right: the pages are
    // read beside the boxers, never over them.
    picRing = new RingView(this);
    picRing->setObjectName(QStringLiteral("picRing"));
    picRing->setGeometry(8, 99, 443, 368);

    // Below, each corner at its side: the information, the bars beside it
    // and the cut marks under it.
    auto corner = [&](bool red) {
        const int infox = red ? 8 : 832;
        const int barx = red ? 176 : 664;
        // A long name goes on over two lines.
        QLabel* info = label(this, red ? "lblRedInfo" : "lblBlueInfo", infox, 494, 160, 150);
        info->setAlignment(red ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
        info->setWordWrap(true);
        QPalette ip = info->palette();
        ip.setColor(QPalette::WindowText, red ? QColor(255, 120, 120) : QColor(130, 160, 255));
        info->setPalette(ip);
        static const char* const names[] = {"Endurance", "Power", "Defence", "Speed", "Accuracy", "Resistance"};
        int y = 494;
        for (int i = 0; i < 6; ++i, y += 30) {
            QLabel* caption = label(this, names[i], barx, y, 160, 13);
            caption->setText(QString::fromLatin1(names[i]));
            caption->setAlignment(red ? Qt::AlignLeft : Qt::AlignRight);
            caption->setFont(small);
            // The endurance bar's scale is 1000, matching roundend's cap; the others use 100.
            auto* bar = new StatBar(this, red, i == 0 ? 1000 : 100);
            bar->setGeometry(barx, y + 13, 160, 12);
            // The other five bars go in by i - 1, so index 0 there is Power and 4 Resistance.
            if (i == 0)
                (red ? picRedStamBar : picBlueStamBar) = bar;
            else
                (red ? redbars : bluebars)[i - 1] = bar;
            // Only Power to Accuracy keep their captions, for refresh to add suffixes; Endurance
            // and Resistance stay plain.
            if (i >= 1 && i <= 4) (red ? redlabels : bluelabels)[i - 1] = caption;
        }
        for (int i = 0; i < 6; ++i) {
            // Marks are 25 wide and 27 apart: red's run right from the info's left edge, blue's
            // left from its right edge, blue's first at infox + 135.
            QLabel* mark = label(this, "blood", infox + (red ? i * 27 : 160 - 25 - i * 27), 650, 25, 25);
            mark->setObjectName(
                QStringLiteral("%1blood%2").arg(red ? QStringLiteral("red") : QStringLiteral("blue")).arg(i + 1));
            mark->hide();
            (red ? redblood : blueblood)[i] = mark;
        }
        return info;
    };
    lblRedInfo = corner(true);
    lblBlueInfo = corner(false);

    // Between the corners: round, clock and the fight speed.
    lblRound = label(this, "lblRound", 394, 494, 100, 44);
    lblRound->setAlignment(Qt::AlignCenter);
    lblRound->setFont(big);
    lblTimer = label(this, "lblTimer", 506, 494, 100, 44);
    lblTimer->setAlignment(Qt::AlignCenter);
    QFont clock = big;
    clock.setPointSize(20);
    lblTimer->setFont(clock);
    HScrollSpeed = new QScrollBar(Qt::Horizontal, this);
    HScrollSpeed->setObjectName(QStringLiteral("HScrollSpeed"));
    HScrollSpeed->setGeometry(370, 586, 260, 18);
    HScrollSpeed->setRange(1, 1000);
    HScrollSpeed->setSingleStep(50);
    HScrollSpeed->setPageStep(200);
    // The bar runs from the left end, under "(Slower)", to the right end,
    // under "(Faster)": every control moves it towards the side acted on, and
    // the handle's place gives a fight second of 1001 - value ms.
    HScrollSpeed->setValue(501);
    HScrollSpeed->setInvertedControls(false);
    HScrollSpeed->setFocusPolicy(Qt::StrongFocus);
    lblSpeed = label(this, "lblSpeed", 344, 608, 312, 18);
    lblSpeed->setAlignment(Qt::AlignCenter);
    lblSpeed->setText(QStringLiteral("(Slower)     - Fight Speed -       (Faster)"));

    // The message frame: as tall as the longest page at 12 points (a title
    // bout's introduction), as wide as a statistics line of four-figure
    // totals, with the buttons below the text.
    fmeMsgDisplay = new QFrame(this);
    fmeMsgDisplay->setObjectName(QStringLiteral("fmeMsgDisplay"));
    fmeMsgDisplay->setGeometry(459, 80, 533, 406);
    fmeMsgDisplay->setFrameShape(QFrame::Box);
    fmeMsgDisplay->setAutoFillBackground(true);
    QPalette mp = fmeMsgDisplay->palette();
    mp.setColor(QPalette::Window, QColor(250, 246, 232));
    mp.setColor(QPalette::WindowText, Qt::black);
    fmeMsgDisplay->setPalette(mp);
    fmeMsgDisplay->hide();
    lblMsgDisplay = label(fmeMsgDisplay, "lblMsgDisplay", 6, 4, 521, 360);
    lblMsgDisplay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMsgDisplay->setWordWrap(true);
    // Arial, or the face the desktop puts in its place.
    QFont msg(QStringLiteral("Arial"));
    msg.setPointSize(12);
    lblMsgDisplay->setFont(msg);
    // Buttons start hidden; refresh shows them from the state's show flags.
    auto button = [&](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), fmeMsgDisplay);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 370, 116, 28);
        b->hide();
        return b;
    };
    cmdWatch = button("cmdWatch", "Watch Fight", 66);
    cmdNext = button("cmdNext", "Next", 208);
    cmdSkip = button("cmdSkip", "Skip Fight", 350);

    // The corner strategy panel, over the ring.
    fmeStrategy = new QGroupBox(QStringLiteral("Strategy Selection"), this);
    fmeStrategy->setObjectName(QStringLiteral("fmeStrategy"));
    fmeStrategy->setGeometry(38, 115, 384, 336);
    fmeStrategy->setAutoFillBackground(true);
    fmeStrategy->setPalette(mp);
    fmeStrategy->hide();
    struct Group {
        // An option's number is its index in Option and what strategyoption receives; screen order
        // does not matter.
        const char* caption;
        int x, y, w, h;
        bool across;
        std::initializer_list<std::pair<int, const char*>> options;
    };
    const Group groups[] = {
        {"Focus",
         8,
         20,
         180,
         132,
         false,
         {{1, "Knockout attack"}, {2, "Lead attack"}, {3, "Natural"}, {4, "Counter defence"}, {5, "Coverup defence"}}},
        {"Range",
         196,
         20,
         180,
         132,
         false,
         {{16, "Clinch"}, {10, "Inside"}, {14, "Natural"}, {9, "Outside"}, {15, "Run"}}},
        {"Aim", 8, 156, 180, 84, false, {{11, "Head"}, {13, "Natural"}, {12, "Body"}}},
        {"Defence", 196, 156, 180, 84, false, {{6, "Head"}, {8, "Natural"}, {7, "Body"}}},
        {"Punch Type", 8, 244, 240, 48, true, {{18, "Points"}, {17, "Both"}, {19, "Power"}}},
    };
    // No option is numbered 0, so this entry never holds a button.
    Option[0] = nullptr;
    for (const Group& g : groups) {
        auto* box = new QGroupBox(QString::fromLatin1(g.caption), fmeStrategy);
        box->setGeometry(g.x, g.y, g.w, g.h);
        // One button group per box makes its choices exclusive within that box only.
        auto* buttons = new QButtonGroup(box);
        int i = 0;
        for (const auto& [n, caption] : g.options) {
            auto* r = new QRadioButton(QString::fromLatin1(caption), box);
            r->setObjectName(QStringLiteral("Option%1").arg(n));
            r->setGeometry(g.across ? 8 + i * 76 : 10, g.across ? 20 : 18 + i * 22, g.across ? 74 : 164, 20);
            buttons->addButton(r);
            Option[n] = r;
            // n is copied for the lambda, so each button reports its own number.
            const int option = n;
            connect(r, &QRadioButton::clicked, this, [this, option] { OptionClick(option); });
            ++i;
        }
    }
    cmdStrategy1ok = new QPushButton(QStringLiteral("Confirm?"), fmeStrategy);
    cmdStrategy1ok->setObjectName(QStringLiteral("cmdStrategy1ok"));
    cmdStrategy1ok->setGeometry(260, 250, 116, 36);
    // resetoptions needs every option button built first.
    resetoptions();

    // These intervals are only starting values; synctimers sets the fight clocks' intervals from
    // the state.
    Timer1 = timer(this, "Timer1", 500);
    TimerAnim = timer(this, "TimerAnim", 50);
    tmrCount = timer(this, "tmrCount", 500);
    tmrCountAnim = timer(this, "tmrCountAnim", 10);
    tmrMsg = timer(this, "tmrMsg", 1500);
    TimerAmbience = timer(this, "TimerAmbience", 14875);
    tmrSpecial = timer(this, "tmrSpecial", 0);

    connect(cmdNext, &QPushButton::clicked, this, &frmFights::cmdNext_Click);
    connect(cmdWatch, &QPushButton::clicked, this, &frmFights::cmdWatch_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmFights::cmdSkip_Click);
    connect(cmdStrategy1ok, &QPushButton::clicked, this, &frmFights::cmdStrategy1ok_Click);
    connect(HScrollSpeed, &QScrollBar::valueChanged, this, &frmFights::HScrollSpeed_Change);
    connect(Timer1, &QTimer::timeout, this, &frmFights::Timer1_Timer);
    connect(TimerAnim, &QTimer::timeout, this, &frmFights::TimerAnim_Timer);
    connect(tmrCount, &QTimer::timeout, this, &frmFights::tmrCount_Timer);
    connect(tmrCountAnim, &QTimer::timeout, this, &frmFights::tmrCountAnim_Timer);
    connect(tmrMsg, &QTimer::timeout, this, &frmFights::tmrMsg_Timer);
    connect(TimerAmbience, &QTimer::timeout, this, &frmFights::TimerAmbience_Timer);
}

void frmFights::paintEvent(QPaintEvent*)
{
    // The message frame's place stays a board of its own while no page is up.
    QPainter p(this);
    p.fillRect(fmeMsgDisplay->geometry(), QColor(32, 32, 44));
    p.setPen(QColor(70, 70, 90));
    p.drawRect(fmeMsgDisplay->geometry().adjusted(0, 0, -1, -1));
}

void frmFights::resetoptions()
{
    // Natural in Focus, Range, Aim and Defence, and Both for punch type.
    for (int n : {3, 14, 13, 8, 17}) Option[n]->setChecked(true);
}

void frmFights::showintro()
{
    const BoutState& b = ModFightNight::state();
    // Only the night's end closes the ring.
    Screens::withoutCloseBox(this);
    resetoptions();
    // The speed keeps its place from bout to bout; its steps become 200.
    HScrollSpeed->setRange(1, 1000);
    HScrollSpeed->setSingleStep(200);
    HScrollSpeed->setPageStep(200);
    // A corner with no belt is cleared, so an earlier belt picture does not stay up.
    if (b.redbelt == 0) Redbelt->clear();
    if (b.bluebelt == 0) Bluebelt->clear();
    lblRedInfo->setText(b.redinfo);
    lblBlueInfo->setText(b.blueinfo);
    lblRules->setText(b.rulestext);
    lblRules->show();
    lblHeader->setText(b.headertext);
    lblHeader->show();
    refresh();
    synctimers();
    // The ambience clock keeps its own interval; the state only says whether it runs.
    if (!paused) run(TimerAmbience, b.TimerAmbience, TimerAmbience->interval());
}

void frmFights::Fightsgraphics(int framecode, int subcode)
{
    using Into = ModFightNight::FrameStep::Into;
    // The step is computed afresh; flag and belt steps return without touching the ring.
    const ModFightNight::FrameStep s = ModFightNight::fightframe(framecode, subcode);
    const BoutState& b = ModFightNight::state();
    switch (s.into) {
        case Into::Nothing:
            // The blood of a cut goes over the boxers at once.
            if (!s.redraw) return;
            break;
        case Into::Ring: {
            picRing->ring = sprite(s.picture);
            // One mark picture goes on all twelve cut labels; refresh decides how many show.
            const QPixmap drop = sprite(s.marks);
            for (int i = 0; i < 6; ++i) {
                redblood[i]->setPixmap(drop);
                blueblood[i]->setPixmap(drop);
            }
            break;
        }
        case Into::RedFlag:
        case Into::BlueFlag: {
            QLabel* flag = s.into == Into::RedFlag ? imgRedFlag : imgBlueFlag;
            flag->setPixmap(sprite(s.picture));
            flag->setScaledContents(true);
            return;
        }
        case Into::RedBelt: Redbelt->setPixmap(sprite(s.picture)); return;
        case Into::BlueBelt: Bluebelt->setPixmap(sprite(s.picture)); return;
        case Into::Sprite: break;
    }
    // The ring is redrawn from the state, not from s, so an empty-name step keeps the last sprite
    // and picks up the places and turn animtick set.
    picRing->sprite = b.spritepicture.isEmpty() ? QPixmap() : sprite(b.spritepicture);
    picRing->special = b.specialpicture.isEmpty() ? QPixmap() : sprite(b.specialpicture);
    picRing->spriteAt = QPoint(b.boxerx, b.boxery);
    picRing->specialAt = QPoint(b.specialx, b.specialy);
    picRing->angle = b.turnamount;
    picRing->update();
}

void frmFights::refresh()
{
    const BoutState& b = ModFightNight::state();
    // The boxers' sprite picture is changed only by Fightsgraphics; refresh moves and turns it.
    picRing->special = b.specialpicture.isEmpty() ? QPixmap() : sprite(b.specialpicture);
    picRing->spriteAt = QPoint(b.boxerx, b.boxery);
    picRing->specialAt = QPoint(b.specialx, b.specialy);
    picRing->angle = b.turnamount;
    picRing->update();
    lblRound->setText(b.roundcaption);
    lblTimer->setText(b.timercaption);
    lblTimer->setVisible(b.timervisible);
    // Font and text are set only when they differ from what the label holds.
    if (lblMsgDisplay->font().pointSize() != b.msgpoints) {
        QFont msg = lblMsgDisplay->font();
        msg.setPointSize(b.msgpoints);
        lblMsgDisplay->setFont(msg);
    }
    if (lblMsgDisplay->text() != b.msgtext) lblMsgDisplay->setText(b.msgtext);
    fmeMsgDisplay->setVisible(b.msgvisible);
    cmdWatch->setVisible(b.showwatch);
    cmdNext->setVisible(b.shownext);
    cmdSkip->setVisible(b.showskip);
    fmeStrategy->setVisible(b.strategyvisible);
    // The panel lies over the ring, so it is raised whenever shown.
    if (b.strategyvisible) fmeStrategy->raise();
    picRedStamBar->setValue(b.endurance1);
    picBlueStamBar->setValue(b.endurance2);
    const int red[5] = {b.power1, b.defence1, b.speed1, b.accuracy1, b.resistance1};
    const int blue[5] = {b.power2, b.defence2, b.speed2, b.accuracy2, b.resistance2};
    for (int i = 0; i < 5; ++i) {
        redbars[i]->setValue(red[i]);
        bluebars[i]->setValue(blue[i]);
    }
    static const char* const names[] = {"Power", "Defence", "Speed", "Accuracy"};
    const QString redsuffix[4] = {b.powsuffix1, b.defsuffix1, b.spdsuffix1, b.accsuffix1};
    const QString bluesuffix[4] = {b.powsuffix2, b.defsuffix2, b.spdsuffix2, b.accsuffix2};
    for (int i = 0; i < 4; ++i) {
        redlabels[i]->setText(QString::fromLatin1(names[i]) + redsuffix[i]);
        bluelabels[i]->setText(QString::fromLatin1(names[i]) + bluesuffix[i]);
    }
    for (int i = 0; i < 6; ++i) {
        // Marks show from the first: redmarks 3 shows marks 1 to 3; 0 hides all.
        redblood[i]->setVisible(i < b.redmarks);
        blueblood[i]->setVisible(i < b.bluemarks);
    }
}

void frmFights::synctimers()
{
    // While paused nothing starts; pause(false) calls this again.
    if (paused) return;
    const BoutState& b = ModFightNight::state();
    run(Timer1, b.Timer1, b.timer1interval);
    run(TimerAnim, b.TimerAnim, b.animinterval);
    run(tmrCount, b.tmrCount, b.countinterval);
    run(tmrCountAnim, b.tmrCountAnim, b.countaniminterval);
}

void frmFights::handle(const char* name, const std::function<void()>& body)
{
    // What the night held when the event began.
    const BoutState before = ModFightNight::state();
    const int weight = gs().currentweight;
    // The body may close and delete the screen; the guard tells afterwards whether this object
    // still exists.
    QPointer<frmFights> self(this);
    const bool ok = EventScope(QString::fromLatin1(name)).run(body);
    // The same failure at once again (a clock's tick failing on every tick)
    // would only bring the report back: the night is given up instead.
    bool giveup = false;
    // failing_ holds names whose last run failed, and a success removes the name. A Timer1_Timer
    // tick that fails is undone and its name kept; if the next tick fails too, giveup is set.
    if (self) {
        if (ok) {
            failing_.remove(QByteArray(name));
        } else if (Screens::isLoaded<frmFights>()) {
            giveup = failing_.contains(QByteArray(name));
            failing_.insert(QByteArray(name));
        }
    }
    // A night given up after a failure has closed the screen: the career is
    // taken up again from the file, which brings the bill back for its card
    // (also when the night could not be called off, which is reported first).
    if (giveup || (!ok && !Screens::isLoaded<frmFights>())) {
        // Each step gets its own EventScope, so a failure calling the night off still lets the
        // career load.
        if (giveup) EventScope(QString::fromLatin1(name)).run([] { ModFightNight::abandonnight(); });
        EventScope(QString::fromLatin1(name)).run([] { ModCalendar::loadcareer(); });
        return;
    }
    // A night that ended inside the event has closed the screen.
    if (ok || !self) return;
    // The failed event's work is undone in the database; so it is in the night.
    ModFightNight::state() = before;
    gs().currentweight = weight;
    refresh();
    synctimers();
    run(tmrMsg, before.tmrMsg, before.tmrMsgInterval);
}

void frmFights::pause(bool on)
{
    paused = on;
    if (on) {
        // Resuming starts the clocks again only as the state's flags say.
        for (QTimer* t : {Timer1, TimerAnim, tmrCount, tmrCountAnim, tmrMsg, TimerAmbience}) t->stop();
        return;
    }
    const BoutState& b = ModFightNight::state();
    synctimers();
    run(tmrMsg, b.tmrMsg, b.tmrMsgInterval);
    run(TimerAmbience, b.TimerAmbience, TimerAmbience->interval());
}

void frmFights::cmdNext_Click()
{
    handle("frmFights.cmdNext_Click", [] { ModFightNight::nextclicked(); });
}

void frmFights::cmdWatch_Click()
{
    handle("frmFights.cmdWatch_Click", [] { ModFightNight::watchclicked(); });
}

void frmFights::cmdSkip_Click()
{
    handle("frmFights.cmdSkip_Click", [] { ModFightNight::skipclicked(); });
}

void frmFights::cmdStrategy1ok_Click()
{
    handle("frmFights.cmdStrategy1ok_Click", [] { ModFightNight::confirmround(); });
}

void frmFights::HScrollSpeed_Change()
{
    // min + max - value turns the bar's place into a length and follows any range change: 801
    // gives 1 + 1000 - 801 = 200 ms.
    const int ms = HScrollSpeed->maximum() + HScrollSpeed->minimum() - HScrollSpeed->value();
    handle("frmFights.HScrollSpeed_Change", [ms] { ModFightNight::setspeed(ms); });
}

void frmFights::OptionClick(int option)
{
    // A name per option, so failures are counted for each option on its own.
    const QByteArray name = "frmFights.Option" + QByteArray::number(option) + "_Click";
    handle(name.constData(), [option] { ModFightNight::strategyoption(option); });
}

void frmFights::Timer1_Timer()
{
    // A tick that comes while EventScope reports busy is dropped, not queued; the clock fires
    // again at its next interval.
    if (EventScope::busy()) return;
    handle("frmFights.Timer1_Timer", [] { ModFightNight::roundtick(); });
}

void frmFights::TimerAnim_Timer()
{
    if (EventScope::busy()) return;
    handle("frmFights.TimerAnim_Timer", [] { ModFightNight::animtick(); });
}

void frmFights::tmrCount_Timer()
{
    if (EventScope::busy()) return;
    handle("frmFights.tmrCount_Timer", [] { ModFightNight::counttick(); });
}

void frmFights::tmrCountAnim_Timer()
{
    if (EventScope::busy()) return;
    handle("frmFights.tmrCountAnim_Timer", [] { ModFightNight::countanimtick(); });
}

void frmFights::tmrMsg_Timer()
{
    if (EventScope::busy()) return;
    handle("frmFights.tmrMsg_Timer", [] { ModFightNight::msgtick(); });
}

void frmFights::TimerAmbience_Timer()
{
    // Runs outside handle, so a failure here neither restores the state nor counts toward calling
    // the night off.
    EventScope(QStringLiteral("frmFights.TimerAmbience_Timer")).run([] { playsound(4); });
}
