#include "magazine/screens/frmUBC.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmUBC::frmUBC()
{
    setObjectName(QStringLiteral("frmUBC"));
    setWindowTitle(QStringLiteral("UBC Website"));
    setTwipsSize(9900, 8745);

    imgUBC = new QLabel(this);
    imgUBC->setObjectName(QStringLiteral("imgUBC"));
    imgUBC->setGeometry(Twips(2760), Twips(480), Twips(4080), Twips(1200));
}

void frmUBC::Form_Load()
{
    EventScope(QStringLiteral("frmUBC.Form_Load")).run([] { ModGraphics::UBCgraphics(0); });
}
