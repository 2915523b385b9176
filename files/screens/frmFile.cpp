#include "files/screens/frmFile.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"

frmFile::frmFile()
{
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QStringLiteral("Boxer File"));
    setTwipsSize(9000, 6000);
}

void frmFile::Form_Load()
{
    EventScope(QStringLiteral("frmFile.Form_Load")).run([] { ModGraphics::Filegraphics(0); });
}
