/*
 * Stands in for the game's message and input boxes during tests. Each box is recorded in shown,
 * with the answer of its default button, and handed to onShow before it is answered. Queued
 * answers are used first, in the order they were queued; after that, message boxes fall back to
 * fixed defaults and input boxes return an empty string.
 */
#include "support/ScriptedDialogs.h"

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title)
{
    // The low three bits of the style pick the button group.
    const int buttons = style & 0x7;
    int defaultAnswer = vb::vbOK;
    // Yes/No boxes default to No with DefaultButton2, to Cancel with DefaultButton3, and to Yes
    // otherwise. OK/Cancel defaults to Cancel only with DefaultButton2.
    if (buttons == vb::vbYesNo || buttons == vb::vbYesNoCancel)
        defaultAnswer = (style & vb::vbDefaultButton2)   ? vb::vbNo
                        : (style & vb::vbDefaultButton3) ? vb::vbCancel
                                                         : vb::vbYes;
    else if (buttons == vb::vbOKCancel && (style & vb::vbDefaultButton2))
        defaultAnswer = vb::vbCancel;
    shown.push_back({false, text, style, title, defaultAnswer});
    if (onShow) onShow(shown.back());
    if (!msgAnswers.empty()) {
        const int answer = msgAnswers.front();
        msgAnswers.pop_front();
        return answer;
    }
    if (style & (vb::vbDefaultButton2 | vb::vbDefaultButton3)) return defaultAnswer;
    // A Yes/No box with no default-button flag answers by defaultYes, not by its recorded default.
    if ((style & 0x7) == vb::vbYesNo || (style & 0x7) == vb::vbYesNoCancel) return defaultYes ? vb::vbYes : vb::vbNo;
    return vb::vbOK;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&)
{
    shown.push_back({true, prompt, 0, title, vb::vbOK});
    if (onShow) onShow(shown.back());
    // With no queued answer, the prompt's default text is ignored and an empty string comes back.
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
