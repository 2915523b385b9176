#include "calendar/screens/frmGym.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmGym::frmGym()
{
    setObjectName(QStringLiteral("frmGym"));
    setWindowTitle(QStringLiteral("Gym"));
    setTwipsSize(12000, 9000);

    imgLeft = new QLabel(this);
    imgLeft->setObjectName(QStringLiteral("imgLeft"));
    imgLeft->setGeometry(Twips(120), Twips(8040), Twips(615), Twips(495));
}

void frmGym::Form_Load()
{
    EventScope(QStringLiteral("frmGym.Form_Load")).run([] { ModGraphics::Gymgraphics(0); });
}

void frmGym::showstable(bool) {}
