#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The UBC's web site.
class frmUBC : public GameScreen {
    Q_OBJECT
public:
    frmUBC();
    QString screenName() const override { return QStringLiteral("frmUBC"); }
    void Form_Load() override;

    // The site's title.
    QLabel* imgUBC;
};
