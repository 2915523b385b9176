#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QPushButton>

// The quick guide: a picture and a page of help on the office's controls, on
// earning Kudos, signing boxers and booking fights.
class frmGuide : public GameScreen {
    Q_OBJECT
public:
    frmGuide();
    QString screenName() const override { return QStringLiteral("frmGuide"); }
    void Form_Load() override;
    void closeBox() override { cmdClose_Click(); }

    QLabel* picGuide;
    QLabel* lblGuide;
    QPushButton* cmdClose;

    void cmdClose_Click();

    // The help text, lines ended by CR LF.
    static QString guidetext();
};
