#include "platform/qt/AppSetup.h"

#include <QApplication>
#include <QFont>

void PrepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ringwright"));
    QCoreApplication::setOrganizationName(QString());
    // The desktop matches the windows to the game's menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ringwright"));
    // The screens were laid out for Arial; Liberation Sans has the same metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
}
