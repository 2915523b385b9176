#pragma once
#include "platform/Dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Tests script the answers and read back what was shown.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        bool input;
        QString text;
        int style;
        QString title;
        // The answer of the box's default button.
        int defaultAnswer;
    };

    void answerMsg(int answer) { msgAnswers.push_back(answer); }
    void answerInput(const QString& text) { inputAnswers.push_back(text); }

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    std::vector<Shown> shown;
    // Unscripted message boxes answer OK (or Yes for a Yes/No box when defaultYes);
    // a box whose default button is its second answers that button.
    bool defaultYes = false;
    std::deque<int> msgAnswers;
    std::deque<QString> inputAnswers;
    // Called with each box as it shows, before it is answered.
    std::function<void(const Shown&)> onShow;

    QStringList texts() const;
};
