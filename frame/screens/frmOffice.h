#pragma once
#include "frame/screens/Screens.h"
#include "platform/qt/HotSpot.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

// The office: the game's hub screen. Its hot spots open the other screens; it
// carries the Kudos label, the notice board, the progress display of long
// passes, the new-mail signal, the ringing telephone and the automatic advance.
class frmOffice : public GameScreen {
    Q_OBJECT
public:
    frmOffice();
    QString screenName() const override { return QStringLiteral("frmOffice"); }
    void Form_Load() override;

    // Hot spots.
    HotSpot* imgCalendar;
    HotSpot* imgFiles;
    HotSpot* imgBoxmag;
    HotSpot* imgUBCPC;
    HotSpot* imgGBFPC;
    HotSpot* imgNewEmail;   // the inbox; the new-mail signal blinks here
    HotSpot* imgTelephone;  // the telephone; the ringing picture shows here
    HotSpot* imgRight;      // the gym
    HotSpot* imgGymDoor;    // the door marked GYM on the picture: the gym too
    HotSpot* imgCheat;      // no picture, no cursor
    QPushButton* cmdTest;   // no caption, hidden

    QLabel* lblPoints;       // "Kudos: ..."
    QLabel* lblAhem;         // the notice board
    QLabel* lblLoad;         // the caption of a long pass
    QLabel* picProgressBar;  // the progress bar of a long pass
    QTimer* Timer1;          // automatic advance, 100 ms
    QTimer* timerNewEmail;   // the new-mail signal, 200 ms
    QTimer* tmrPhone;        // the ringing telephone, 1 s

    // The hidden click sequence typed so far; the developer panel's close
    // button empties it.
    QString cheat;

    // The office picture behind the controls (the plain room until one is set).
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // State of the new-mail signal and the ringing.
    bool emailblinking() const { return emailblink; }
    int emailcount() const { return emailcounter; }
    int ringcount() const { return ringcounter; }

    void imgCalendar_Click();
    void imgFiles_Click();
    void imgBoxmag_Click();
    void imgUBCPC_Click();
    void imgGBFPC_Click();
    void imgNewEmail_Click();
    void imgRight_Click();
    void imgTelephone_Click();
    void imgCheat_Click();
    void cmdTest_Click();
    void Timer1_Timer();
    void timerNewEmail_Timer();
    void tmrPhone_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRoom(class QPainter& p);

    QPixmap picture_;
    bool emailblink = false;
    int emailcounter = 0;
    int ringcounter = 0;
};
