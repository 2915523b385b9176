#pragma once
#include "platform/Dialogs.h"

#include <random>

// The player of a soak run: every message box is answered with one of the
// answers its buttons allow, drawn at random (the offer of the backup is
// always taken); every input box (the manager's
// name) gets the name the run was started with.
class SoakDialogs : public Dialogs {
public:
    SoakDialogs(std::mt19937_64& rng, QString managerName);

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

    long long boxes = 0;

private:
    std::mt19937_64& rng_;
    QString managerName_;
};
