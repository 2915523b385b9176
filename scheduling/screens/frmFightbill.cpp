#include "scheduling/screens/frmFightbill.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"

frmFightbill::frmFightbill()
{
    setObjectName(QStringLiteral("frmFightbill"));
    setWindowTitle(QStringLiteral("Fight Bill"));
    setTwipsSize(12000, 9000);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    imgBillTitle = new QLabel(this);
    imgBillTitle->setObjectName(QStringLiteral("imgBillTitle"));
    imgBillTitle->hide();
}

void frmFightbill::Form_Load()
{
    EventScope(QStringLiteral("frmFightbill.Form_Load")).run([] { ModGraphics::Fightbillgraphics(0); });
}
