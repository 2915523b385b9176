#pragma once
#include "magazine/screens/FederationPage.h"

#include <QLabel>

// The DOD's web site.
class frmDOD : public FederationPage {
    Q_OBJECT
public:
    frmDOD();
    QString screenName() const override { return QStringLiteral("frmDOD"); }
    void Form_Load() override;
    void closeBox() override { cmdDODClose_Click(); }

    // The site's title.
    QLabel* imgDOD;
    QLabel* lblweight;
    QLabel* lblclickforinfo;
    QPushButton* cmdDODClose;

    void cmdDODClose_Click();
    // The page losing the focus goes back to the first weight link.
    void Form_LostFocus();
};
