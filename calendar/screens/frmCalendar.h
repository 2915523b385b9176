#pragma once
#include "frame/screens/Screens.h"

#include <QPushButton>

// The calendar screen.
class frmCalendar : public GameScreen {
    Q_OBJECT
public:
    frmCalendar();
    QString screenName() const override { return QStringLiteral("frmCalendar"); }
    void Form_Load() override;

    // "Stop Auto" while automatic advance runs, "Advance Auto" otherwise.
    QPushButton* cmdAdvanceAuto;
};
