#pragma once

// The white buttons of the mail screens.
inline constexpr const char* kMailButtonStyle =
    "QPushButton { background: white; color: #1b1f24; border: 1px solid #8c939b; border-radius: 3px;"
    " font: 9pt 'Liberation Sans'; }"
    "QPushButton:hover { border-color: #3d6f9e; background: #f3f7fb; }"
    "QPushButton:pressed { background: #dfe7ef; }"
    "QPushButton:focus { border-color: #3d6f9e; }";

#include <QFont>

// The screens' Arial, in the Liberation Sans the desktop has.
inline QFont arial(double points, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
