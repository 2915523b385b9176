/*
 * Declares the quick guide, a GameScreen whose screenName is frmGuide.
 */
#pragma once
#include "frame/Screens.h"

// The quick guide.
class frmGuide : public GameScreen {
    Q_OBJECT
public:
    frmGuide();
    QString screenName() const override { return QStringLiteral("frmGuide"); }
};
