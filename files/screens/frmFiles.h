#pragma once
#include "frame/screens/Screens.h"

#include <QListWidget>

// The files screen.
class frmFiles : public GameScreen {
    Q_OBJECT
public:
    frmFiles();
    QString screenName() const override { return QStringLiteral("frmFiles"); }
    void Form_Load() override;

    // The file menu. Selecting an entry runs lstFiles_Click, which shows that
    // entry's page.
    QListWidget* lstFiles;
    void lstFiles_Click();
};
