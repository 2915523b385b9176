#pragma once
#include "frame/screens/Screens.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <array>

// The fight bill: the coming cards of the weight classes on the fight poster,
// the class the player watches tonight and the class his assistant watches.
class frmFightbill : public GameScreen {
    Q_OBJECT
public:
    frmFightbill();
    QString screenName() const override { return QStringLiteral("frmFightbill"); }
    void Form_Load() override;

    QLabel* lblSelectplayer;
    QListWidget* lstPlayerwatch;
    QLabel* lblSelectAssistant;
    QListWidget* lstAssistantwatch;
    QLabel* lblConfirm;
    QPushButton* cmdWeekMinus;
    QLabel* lblWeek;
    QPushButton* cmdWeekplus;
    QPushButton* cmdAdvance;  // Confirm
    QLabel* lblKey;
    // The federation's title of the week shown (hidden until a card is shown).
    QLabel* imgBillTitle;
    QLabel* lblDate2;
    std::array<QLabel*, 8> lblBoxer{};   // lblBoxer1 .. lblBoxer8
    std::array<QLabel*, 8> lblBoxerd{};  // lblBoxer1d .. lblBoxer8d
    std::array<QLabel*, 4> lblVs{};      // lblVs1 .. lblVs4

    void lstPlayerwatch_Click();
    void lstAssistantwatch_Click();
    void cmdWeekMinus_Click();
    void cmdWeekplus_Click();
    void cmdAdvance_Click();

    // Shows the bill as the rules left it.
    void render();

    // Inside the poster's frame: every text of the card stands within it.
    static QRect posterInside();
    // Where the federation's title stands on the poster.
    static QPoint titlePlace();

private:
    void placeKey();
    void layPoster();
};
