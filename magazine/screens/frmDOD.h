#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The DOD's web site.
class frmDOD : public GameScreen {
    Q_OBJECT
public:
    frmDOD();
    QString screenName() const override { return QStringLiteral("frmDOD"); }
    void Form_Load() override;

    // The site's title.
    QLabel* imgDOD;
};
