#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The start-up logo: shown once at start-up and left in the main window under
// the screens that open after it.
class frmLogo : public GameScreen {
    Q_OBJECT
public:
    frmLogo();
    QString screenName() const override { return QStringLiteral("frmLogo"); }
    void Form_Load() override;

    QLabel* picLogo;
};
