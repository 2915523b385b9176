#pragma once
#include <QString>
#include <memory>

// Message boxes and input boxes go through this interface: Qt boxes in the game,
// scripted answers in tests.
namespace vb {
// Buttons and icons of a message box (added together as the old runtime did).
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// The default button (the one Enter presses): the first unless one of these is added.
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;
}  // namespace vb

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message box; answers vbOK, vbYes, vbNo or vbCancel.
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // Shows an input box; an empty text when the player cancels.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// The one set of dialogs in use: the game puts the Qt boxes in place, tests
// their scripted answers. Until a set is in place every box fails.
Dialogs& dialogs();
// Puts another set in place (tests); returns the previous one.
std::shared_ptr<Dialogs> setDialogs(std::shared_ptr<Dialogs> replacement);

// The program's default message-box title.
QString defaultMsgTitle();

// Convenience wrappers in the old runtime's shape.
int MsgBox(const QString& text, int style = vb::vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
