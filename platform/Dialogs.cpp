/*
 * Holds the one Dialogs object that every message box and input box goes through. The first object
 * refuses every box until setDialogs puts another in its place, and MsgBox and InputBox forward to
 * whichever object is current when they are called.
 */
#include "platform/Dialogs.h"

#include "BuildSettings.h"

#include "platform/ErrorTrail.h"

namespace {
// Before the game puts its boxes in place nobody can answer.
class NoDialogs : public Dialogs {
public:
    int msgBox(const QString& text, int, const QString&) override { fail(text); }
    QString inputBox(const QString& prompt, const QString&, const QString&) override { fail(prompt); }

private:
    [[noreturn]] static void fail(const QString& text)
    {
        throw GameError(vberr::InvalidProcedureCall, QStringLiteral("Dialogs"),
                        QStringLiteral("No dialogs are in place to show: ") + text);
    }
};

// A function-local static builds the refusing default on first use. setDialogs writes through the
// reference this returns.
std::shared_ptr<Dialogs>& current()
{
    static std::shared_ptr<Dialogs> d = std::make_shared<NoDialogs>();
    return d;
}

}  // namespace

Dialogs& dialogs() { return *current(); }

std::shared_ptr<Dialogs> setDialogs(std::shared_ptr<Dialogs> replacement)
{
    auto previous = current();
    current() = std::move(replacement);
    return previous;
}

QString defaultMsgTitle() { return QString::fromUtf8(BuildSettings::ProductTitle); }

int MsgBox(const QString& text, int style, const QString& title) { return dialogs().msgBox(text, style, title); }

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return dialogs().inputBox(prompt, title, defaultText);
}
