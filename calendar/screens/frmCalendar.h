#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QPushButton>

// The calendar: the weekday and the game date, Advance Day, and automatic
// advance on and off.
class frmCalendar : public GameScreen {
    Q_OBJECT
public:
    frmCalendar();
    QString screenName() const override { return QStringLiteral("frmCalendar"); }
    void Form_Load() override;

    QLabel* Label1;  // the weekday and the date
    QLabel* Label2;  // the note on automatic advance
    QPushButton* cmdAdvance;
    // "Stop Auto" while automatic advance runs, "Advance Auto" otherwise.
    QPushButton* cmdAdvanceAuto;
    QPushButton* cmdCalendarClose;

    void cmdAdvance_Click();
    void cmdAdvanceAuto_Click();
    void cmdCalendarClose_Click();
};
