#pragma once
#include "frame/screens/Screens.h"

// The boxer file card of the files screen.
class frmFile : public GameScreen {
    Q_OBJECT
public:
    frmFile();
    QString screenName() const override { return QStringLiteral("frmFile"); }
    void Form_Load() override;
};
