#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The fight bill: the coming cards of the weight classes, on the fight poster.
class frmFightbill : public GameScreen {
    Q_OBJECT
public:
    frmFightbill();
    QString screenName() const override { return QStringLiteral("frmFightbill"); }
    void Form_Load() override;

    // The federation's title of the week shown (hidden until a card is shown).
    QLabel* imgBillTitle;
};
