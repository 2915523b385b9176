#pragma once
#include "platform/Dialogs.h"

// Qt's message box and input dialog, parented to the main window when it exists.
class QtDialogs : public Dialogs {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};
