#include "support/ScriptedDialogs.h"

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title)
{
    shown.push_back({false, text, style, title});
    if (!msgAnswers.empty()) {
        const int answer = msgAnswers.front();
        msgAnswers.pop_front();
        return answer;
    }
    if ((style & 0x7) == vb::vbYesNo || (style & 0x7) == vb::vbYesNoCancel) return defaultYes ? vb::vbYes : vb::vbNo;
    return vb::vbOK;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    shown.push_back({true, prompt, 0, title});
    if (inputAnswers.empty()) return QString();
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const auto& s : shown) list << s.text;
    return list;
}
