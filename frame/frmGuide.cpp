/*
 * Gives the quick guide its object name, title and twips size.
 */
#include "frame/frmGuide.h"

frmGuide::frmGuide()
{
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(QStringLiteral("Quick Start Guide"));
    setTwipsSize(12000, 7200);
}
