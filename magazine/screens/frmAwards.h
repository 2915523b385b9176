#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QString>

// The year-end awards ceremony.
class frmAwards : public GameScreen {
    Q_OBJECT
public:
    frmAwards();
    QString screenName() const override { return QStringLiteral("frmAwards"); }
    void Form_Load() override;

    // The magazine's masthead under the welcome text.
    QLabel* imgBoxmag;
    // The medal picture of the award being revealed (hidden until then).
    QLabel* picAwards;

    // Prepares the ceremony of the year; it then runs on the screen's own
    // buttons and timer.
    void runawards(int year);
    // The year of the ceremony prepared last (0 before any).
    int awardyear = 0;

    // The award results, each line followed by "$", while the results mail is written.
    QString resulttext;
};
