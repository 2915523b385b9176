#pragma once
#include "frame/screens/Screens.h"

// The telephone: the contacts, bookings and incoming calls.
class frmTelephone : public GameScreen {
    Q_OBJECT
public:
    frmTelephone();
    QString screenName() const override { return QStringLiteral("frmTelephone"); }
    void Form_Load() override;

    // Back to the starting state: the contact list, the date and the week.
    void reset();
    // Puts a waiting incoming call of the player's boxers on the screen.
    void answerphone();
};
