#pragma once
#include "fightnight/BoutState.h"
#include "fightnight/screens/RingView.h"
#include "frame/screens/Screens.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <functional>

// A bar of a corner's value over white: red from the left edge, blue from the
// right edge, `scale` units across its width.
class StatBar : public QWidget {
public:
    StatBar(QWidget* parent, bool red, int scale);
    void setValue(int value);
    int value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool red_;
    int scale_;
    int value_ = 0;
};

// The fight-night ring: flags, belts and header along the top; the turning
// ring with the strategy panel over it, and the message frame beside it; each
// corner's information, bars and cut marks below at its side, with the round,
// the clock and the fight speed between them. The screen owns the bout's
// timers and calls the fight's rules on their ticks; it shows what the night's
// state holds.
class frmFights : public GameScreen {
    Q_OBJECT
public:
    frmFights();
    QString screenName() const override { return QStringLiteral("frmFights"); }
    // The night ends the screen; its window has no close of its own.
    void closeBox() override {}

    // A watched bout's set-up: the texts of the night's state on the labels.
    void showintro();
    // The picture set of a frame code on the ring and its controls.
    void Fightsgraphics(int framecode, int subcode);
    // Everything the night's state shows: captions, bars, marks, panel, message.
    void refresh();
    // The clocks as the night's state has them.
    void synctimers();
    // The clocks stop while an error report is up and run on after it.
    void pause(bool paused);
    bool paused = false;

    void cmdNext_Click();
    void cmdWatch_Click();
    void cmdSkip_Click();
    void cmdStrategy1ok_Click();
    void HScrollSpeed_Change();
    void OptionClick(int option);
    void Timer1_Timer();
    void TimerAnim_Timer();
    void tmrCount_Timer();
    void tmrCountAnim_Timer();
    void tmrMsg_Timer();
    void TimerAmbience_Timer();

    QFrame* fmeMsgDisplay;
    QLabel* lblMsgDisplay;
    QPushButton* cmdNext;
    QPushButton* cmdWatch;
    QPushButton* cmdSkip;
    QLabel* lblRedInfo;
    QLabel* lblBlueInfo;
    QLabel* lblRules;
    QLabel* lblHeader;
    QLabel* lblRound;
    QLabel* lblTimer;
    QLabel* imgRedFlag;
    QLabel* imgBlueFlag;
    QLabel* Redbelt;
    QLabel* Bluebelt;
    RingView* picRing;
    QLabel* redblood[6];
    QLabel* blueblood[6];
    StatBar* picRedStamBar;
    StatBar* picBlueStamBar;
    // Power, defence, speed, accuracy, resistance; and the labels of the first four.
    StatBar* redbars[5];
    StatBar* bluebars[5];
    QLabel* redlabels[4];
    QLabel* bluelabels[4];
    QGroupBox* fmeStrategy;
    QPushButton* cmdStrategy1ok;
    QRadioButton* Option[20];
    QScrollBar* HScrollSpeed;
    QLabel* lblSpeed;

    QTimer* Timer1;
    QTimer* TimerAnim;
    QTimer* tmrCount;
    QTimer* tmrCountAnim;
    QTimer* tmrMsg;
    QTimer* TimerAmbience;
    QTimer* tmrSpecial;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs a handler: the clocks pause while a failure is reported, and a
    // failed event leaves the bout and the night as they were before it. A
    // handler that fails again before it has once succeeded gives the night up.
    void handle(const char* name, const std::function<void()>& body);
    QSet<QByteArray> failing_;
    void resetoptions();
};
