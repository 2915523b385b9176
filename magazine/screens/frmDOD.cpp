#include "magazine/screens/frmDOD.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmDOD::frmDOD()
{
    setObjectName(QStringLiteral("frmDOD"));
    setWindowTitle(QStringLiteral("DOD Website"));
    setTwipsSize(9900, 8745);

    imgDOD = new QLabel(this);
    imgDOD->setObjectName(QStringLiteral("imgDOD"));
    imgDOD->setGeometry(Twips(2760), Twips(480), Twips(4800), Twips(960));
}

void frmDOD::Form_Load()
{
    EventScope(QStringLiteral("frmDOD.Form_Load")).run([] { ModGraphics::GBFgraphics(0); });
}
