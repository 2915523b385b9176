#include "magazine/screens/frmBoxmag.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmBoxmag::frmBoxmag()
{
    setObjectName(QStringLiteral("frmBoxmag"));
    setWindowTitle(QStringLiteral("Gloveline Magazine"));
    setTwipsSize(9870, 8715);

    imgIndex = new QLabel(this);
    imgIndex->setObjectName(QStringLiteral("imgIndex"));
    imgIndex->setGeometry(Twips(0), Twips(600), Twips(9915), Twips(1500));
}

void frmBoxmag::setdisplay() {}

void frmBoxmag::Form_Load()
{
    EventScope(QStringLiteral("frmBoxmag.Form_Load")).run([] { ModGraphics::Boxmaggraphics(0); });
}
