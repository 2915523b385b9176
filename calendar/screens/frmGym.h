#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The gym: training the player's stable.
class frmGym : public GameScreen {
    Q_OBJECT
public:
    frmGym();
    QString screenName() const override { return QStringLiteral("frmGym"); }
    void Form_Load() override;

    // The arrow back to the office.
    QLabel* imgLeft;

    // Lists the player's stable; true clears the gym's selections first.
    void showstable(bool bReset);
};
