/*
 * Builds the DOD federation's page on the shared FederationPage: dodLayout supplies its green
 * page, light-green lists, control rectangles and a single weight column. The constructor adds the
 * title picture and two captions. Form_Load draws the site graphics and fills the weight links
 * with every class name from 1 to ClassCount. Losing the focus runs a click on the first weight
 * row.
 */
#include "magazine/screens/frmDOD.h"

#include "frame/ModWeightCount.h"
#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"
#include "platform/qt/Twips.h"

namespace {
// The fields follow Layout's order: page, text, weight-link and list backgrounds, then the
// weights, results, results label, fixtures, fixtures label, rankings and details rectangles, and
// the column count.
FederationPage::Layout dodLayout()
{
    const QColor green(0, 128, 0);
    const QColor lightgreen(0xC0, 0xFF, 0xC0);
    return {green,
            Qt::black,
            lightgreen,
            lightgreen,
            TwipsRect(120, 1980, 4695, 2280),
            TwipsRect(5160, 1980, 4575, 930),
            TwipsRect(5760, 1740, 3375, 255),
            TwipsRect(5160, 3300, 4575, 930),
            TwipsRect(5760, 3060, 3375, 255),
            TwipsRect(120, 4560, 9615, 2505),
            TwipsRect(120, 7200, 9615, 1425),
            1};
}
}  // namespace

frmDOD::frmDOD() : FederationPage(ModFederation::Fed::DOD, dodLayout())
{
    setObjectName(QStringLiteral("frmDOD"));

    imgDOD = new QLabel(this);
    imgDOD->setObjectName(QStringLiteral("imgDOD"));
    imgDOD->setGeometry(Twips(2760), Twips(480), Twips(4800), Twips(960));
    // The title picture takes its own size, and its clear edge reaches over the
    // weight links: it lies beneath the page's controls, each of which takes its clicks.
    imgDOD->stackUnder(lstWeights);

    lblweight = heading("lblweight", QStringLiteral("Select Weight"), TwipsRect(1680, 1740, 1575, 255));
    lblclickforinfo = heading("lblclickforinfo", QStringLiteral("Click on the boxer details for further information."),
                              TwipsRect(2760, 4320, 4335, 255));

    // This is the base page's close button, renamed, and its clicks go to cmdDODClose_Click, which
    // closes through closePage under this site's handler name.
    cmdDODClose = cmdClose;
    cmdDODClose->setObjectName(QStringLiteral("cmdDODClose"));
    connect(cmdDODClose, &QPushButton::clicked, this, &frmDOD::cmdDODClose_Click);
}

void frmDOD::Form_Load()
{
    EventScope(QStringLiteral("frmDOD.Form_Load")).run([this] {
        ModGraphics::GBFgraphics(0);
        for (int k = 1; k <= ModWeightCount::ClassCount; ++k)
            lstWeights->addItem(QString::fromLatin1(ModWeightCount::names(k).table));
    });
}

void frmDOD::cmdDODClose_Click() { closePage("cmdDODClose_Click"); }

void frmDOD::Form_LostFocus()
{
    EventScope(QStringLiteral("frmDOD.Form_LostFocus")).run([this] { clickRow(lstWeights, 0); });
}
