#pragma once
#include "frame/Screens.h"

#include <QLabel>
#include <QTimer>

// The office: the game's hub screen. It carries the Kudos label, the notice
// board and the progress display that long passes draw on.
class frmOffice : public GameScreen {
    Q_OBJECT
public:
    frmOffice();
    QString screenName() const override { return QStringLiteral("frmOffice"); }
    void Form_Load() override;

    QLabel* lblPoints;       // "Kudos: ..."
    QLabel* lblAhem;         // the notice board
    QLabel* lblLoad;         // the caption of a long pass
    QLabel* picProgressBar;  // the progress bar of a long pass
    QTimer* Timer1;          // automatic advance
    QTimer* tmrPhone;        // the ringing telephone
};
