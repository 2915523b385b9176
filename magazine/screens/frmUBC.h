/*
 * Declares the UBC federation's page: a FederationPage with its own title picture and a close
 * button that is the base page's cmdClose.
 */
#pragma once
#include "magazine/screens/FederationPage.h"

#include <QLabel>

// The UBC's web site.
class frmUBC : public FederationPage {
    Q_OBJECT
public:
    frmUBC();
    QString screenName() const override { return QStringLiteral("frmUBC"); }
    void Form_Load() override;
    void closeBox() override { cmdUBCClose_Click(); }

    // The site's title.
    QLabel* imgUBC;
    QPushButton* cmdUBCClose;

    void cmdUBCClose_Click();
};
