#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>

// The magazine.
class frmBoxmag : public GameScreen {
    Q_OBJECT
public:
    frmBoxmag();
    QString screenName() const override { return QStringLiteral("frmBoxmag"); }
    void Form_Load() override;

    // The magazine's masthead.
    QLabel* imgIndex;

    // Fills the weight-class and index link lists, the issue date and the welcome text.
    void setdisplay();
};
