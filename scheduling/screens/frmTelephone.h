#pragma once
#include "frame/screens/Screens.h"
#include "scheduling/ModTelephone.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// The telephone: the phone book, calls to the managers and the assistant, and
// the calls that come in. The conversation lives in the screen's own state.
class frmTelephone : public GameScreen {
    Q_OBJECT
public:
    frmTelephone();
    QString screenName() const override { return QStringLiteral("frmTelephone"); }
    void Form_Load() override;
    void closeBox() override { cmdTelephoneClose_Click(); }

    // Clears the conversation and fills the phone book (left hidden).
    void reset();
    // Puts the first waiting call on the screen, or shows the phone book.
    void answerphone();

    QLabel* lblFiles;
    QListWidget* lstFiles;  // the phone book
    QPushButton* cmdCall;
    QPushButton* cmdTelephoneClose;
    QLabel* lblChat1;
    QListWidget* lstFiles2;  // first menu
    QLabel* lblChat2;
    QListWidget* lstFiles3;  // second menu
    QLabel* lblChat3;
    QListWidget* lstFiles4;  // third menu
    QLabel* lblChat4;
    QPushButton* cmdHangup;
    QTimer* tmrCall;

    ModTelephone::Conversation conversation;

    void lstFiles_Click();
    void cmdCall_Click();
    void tmrCall_Timer();
    void cmdHangup_Click();
    void cmdTelephoneClose_Click();
    void lstFiles2_Click();
    void lstFiles3_Click();
    void lstFiles4_Click();

    // The first line's designed height.
    static constexpr int kChat1Height = 65;

private:
    void centre();
    void wire(QListWidget* list, void (frmTelephone::*handler)());
    static void fill(QListWidget* list, const QStringList& entries);
    // Shows a menu at its height; the menu takes the player's keys.
    void showMenu(QListWidget* list, int height);
    void takeKeys(QListWidget* list);
    // Whether the telephone is the screen the player is using now.
    bool inUse();
    // The player comes back to the telephone: the list he answers next takes
    // his keys, unless his click gave them to another list.
    void cameBack();
    static void say(QLabel* line, const QString& text);
    // The conversation has ended: the last line, Hang Up, the book out of use.
    void ended(QLabel* line, const QString& text);
};
