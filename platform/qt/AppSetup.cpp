#include "platform/qt/AppSetup.h"

#include <QApplication>
#include <QFont>

void PrepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ringwright"));
    QCoreApplication::setOrganizationName(QString());
    // The screens were laid out for Arial; Liberation Sans has the same metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
}
