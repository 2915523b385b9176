#pragma once
#include "frame/screens/Screens.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// The fight-night ring: the corners' information, the rules and header of a
// watched bout, the message frame with its three buttons, and the screen's
// timers (all stopped when the screen is made).
class frmFights : public GameScreen {
    Q_OBJECT
public:
    frmFights();
    QString screenName() const override { return QStringLiteral("frmFights"); }

    // A watched bout's set-up: the texts of the night's state on the labels.
    void showintro();

    void cmdNext_Click();
    void cmdSkip_Click();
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

    QTimer* Timer1;
    QTimer* TimerAnim;
    QTimer* tmrCount;
    QTimer* tmrCountAnim;
    QTimer* tmrMsg;
    QTimer* TimerAmbience;
    QTimer* tmrSpecial;
};
