#pragma once
#include "frame/screens/Screens.h"

// The developer panel.
class frmTest : public GameScreen {
    Q_OBJECT
public:
    frmTest();
    QString screenName() const override { return QStringLiteral("frmTest"); }
};
