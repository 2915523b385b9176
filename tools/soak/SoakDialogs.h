#pragma once
#include "platform/Dialogs.h"

#include <random>

// The player of a soak run: every message box is answered with one of the
// answers its buttons allow, drawn at random, except the start's questions: the
// offer of the backup is taken (or refused, when told to answer No), and so is
// a new career beside files that cannot be used. Every input box (the
// manager's name) gets the name the run was started with.
class SoakDialogs : public Dialogs {
public:
    struct Options {
        QString managerName;
        // No to the rollback question (keep the damaged file, start anew).
        bool answerNo = false;
        // Print "box <title>: <first line>" for every box as it shows.
        bool announce = false;
    };
    SoakDialogs(std::mt19937_64& rng, Options options);

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    long long boxes = 0;

private:
    void shown(const QString& text, const QString& title) const;

    std::mt19937_64& rng_;
    Options opt_;
};
