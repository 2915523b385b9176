#include "magazine/screens/frmAwards.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmAwards::frmAwards()
{
    setObjectName(QStringLiteral("frmAwards"));
    setWindowTitle(QStringLiteral("Gloveline Awards"));
    setTwipsSize(12000, 9000);

    imgBoxmag = new QLabel(this);
    imgBoxmag->setObjectName(QStringLiteral("imgBoxmag"));
    imgBoxmag->setGeometry(Twips(2520 - 1600), Twips(960 + 2000), Twips(7695), Twips(1335));

    picAwards = new QLabel(this);
    picAwards->setObjectName(QStringLiteral("picAwards"));
    picAwards->setGeometry(Twips(3480), Twips(1440), Twips(4800), Twips(4800));
    picAwards->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picAwards->hide();
}

void frmAwards::Form_Load()
{
    EventScope(QStringLiteral("frmAwards.Form_Load")).run([] { ModGraphics::AwardsGraphics(0); });
}

void frmAwards::runawards(int year) { awardyear = year; }
