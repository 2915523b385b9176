/*
 * Builds the UBC federation's page on FederationPage: ubcLayout gives navy text on white lists
 * over a navy page, a wide weight area laid out in three columns, and the rankings placed above
 * the results and fixtures. Form_Load draws the site graphics and lists every weight class.
 */
#include "magazine/screens/frmUBC.h"

#include "frame/ModWeightCount.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

namespace {
FederationPage::Layout ubcLayout()
{
    const QColor navy(0, 0, 128);
    return {navy,
            navy,
            Qt::white,
            Qt::white,
            TwipsRect(960, 2100, 8055, 1155),
            TwipsRect(240, 6180, 4575, 930),
            TwipsRect(840, 5940, 3375, 255),
            TwipsRect(5040, 6180, 4575, 930),
            TwipsRect(5640, 5940, 3375, 255),
            TwipsRect(240, 3360, 9375, 2505),
            TwipsRect(240, 7200, 9375, 1425),
            3};
}
}  // namespace

frmUBC::frmUBC() : FederationPage(ModFederation::Fed::UBC, ubcLayout())
{
    setObjectName(QStringLiteral("frmUBC"));

    imgUBC = new QLabel(this);
    imgUBC->setObjectName(QStringLiteral("imgUBC"));
    imgUBC->setGeometry(Twips(2760), Twips(480), Twips(4080), Twips(1200));
    // The title picture takes its own size, and its clear edge reaches over the
    // weight links: it lies beneath the page's controls, each of which takes its clicks.
    imgUBC->stackUnder(lstWeights);

    // This is the base page's close button, renamed; its clicks run cmdUBCClose_Click, which
    // closes through closePage under this site's handler name.
    cmdUBCClose = cmdClose;
    cmdUBCClose->setObjectName(QStringLiteral("cmdUBCClose"));
    connect(cmdUBCClose, &QPushButton::clicked, this, &frmUBC::cmdUBCClose_Click);
}

void frmUBC::Form_Load()
{
    EventScope(QStringLiteral("frmUBC.Form_Load")).run([this] {
        ModGraphics::UBCgraphics(0);
        for (int k = 1; k <= ModWeightCount::ClassCount; ++k)
            lstWeights->addItem(QString::fromLatin1(ModWeightCount::names(k).table));
    });
}

void frmUBC::cmdUBCClose_Click() { closePage("cmdUBCClose_Click"); }
