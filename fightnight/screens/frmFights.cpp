#include "fightnight/screens/frmFights.h"

#include "fightnight/ModFightNight.h"
#include "frame/OfficeEvents.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

namespace {

QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return l;
}

QTimer* timer(QObject* parent, const char* name, int interval)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

}  // namespace

frmFights::frmFights()
{
    setObjectName(QStringLiteral("frmFights"));
    setWindowTitle(QStringLiteral("Fight Night"));
    setTwipsSize(12000, 9000);

    lblHeader = label(this, "lblHeader", 3000, 120, 6000, 300);
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->hide();
    lblRules = label(this, "lblRules", 1200, 480, 9600, 300);
    lblRules->setAlignment(Qt::AlignCenter);
    lblRules->hide();
    lblRedInfo = label(this, "lblRedInfo", 120, 1200, 2400, 2400);
    lblBlueInfo = label(this, "lblBlueInfo", 9480, 1200, 2400, 2400);
    lblRound = label(this, "lblRound", 5400, 7200, 1200, 600);
    lblRound->setAlignment(Qt::AlignCenter);
    lblTimer = label(this, "lblTimer", 5400, 7800, 1200, 300);
    lblTimer->setAlignment(Qt::AlignCenter);

    fmeMsgDisplay = new QFrame(this);
    fmeMsgDisplay->setObjectName(QStringLiteral("fmeMsgDisplay"));
    fmeMsgDisplay->setGeometry(Twips(3000), Twips(1200), Twips(6000), Twips(3600));
    lblMsgDisplay = label(fmeMsgDisplay, "lblMsgDisplay", 120, 120, 5760, 2700);
    lblMsgDisplay->setAlignment(Qt::AlignCenter);
    lblMsgDisplay->setWordWrap(true);
    auto button = [&](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), fmeMsgDisplay);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Twips(left), Twips(3000), Twips(1800), Twips(450));
        b->hide();
        return b;
    };
    cmdWatch = button("cmdWatch", "Watch Fight", 120);
    cmdNext = button("cmdNext", "Next", 2100);
    cmdSkip = button("cmdSkip", "Skip Fight", 4080);

    Timer1 = timer(this, "Timer1", 500);
    TimerAnim = timer(this, "TimerAnim", 50);
    tmrCount = timer(this, "tmrCount", 500);
    tmrCountAnim = timer(this, "tmrCountAnim", 10);
    tmrMsg = timer(this, "tmrMsg", 1500);
    TimerAmbience = timer(this, "TimerAmbience", 14875);
    tmrSpecial = timer(this, "tmrSpecial", 0);

    connect(cmdNext, &QPushButton::clicked, this, &frmFights::cmdNext_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmFights::cmdSkip_Click);
    connect(TimerAmbience, &QTimer::timeout, this, &frmFights::TimerAmbience_Timer);
}

void frmFights::showintro()
{
    const BoutState& b = ModFightNight::state();
    fmeMsgDisplay->show();
    lblRedInfo->setText(b.redinfo);
    lblBlueInfo->setText(b.blueinfo);
    lblRules->setText(b.rulestext);
    lblRules->show();
    lblHeader->setText(b.headertext);
    lblHeader->show();
    lblRound->setText(QStringLiteral("Round\r\n") + QString::number(b.currentround));
    lblTimer->setText(QStringLiteral("%1:%2").arg(b.roundclock / 100).arg(b.roundclock % 100, 2, 10, QLatin1Char('0')));
}

void frmFights::cmdNext_Click()
{
    EventScope(QStringLiteral("frmFights.cmdNext_Click")).run([&] {
        cmdWatch->hide();
        cmdNext->hide();
        cmdSkip->hide();
        const QString state = ModFightNight::state().msgstate;
        if (state == QLatin1String("RESULT") || state == QLatin1String("JUDGES")) lblMsgDisplay->clear();
        ModFightNight::nextclicked();
    });
}

void frmFights::cmdSkip_Click()
{
    EventScope(QStringLiteral("frmFights.cmdSkip_Click")).run([] { ModFightNight::skipclicked(); });
}

void frmFights::TimerAmbience_Timer()
{
    EventScope(QStringLiteral("frmFights.TimerAmbience_Timer")).run([] { playsound(4); });
}
