#include "scheduling/screens/frmTelephone.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"

frmTelephone::frmTelephone()
{
    setObjectName(QStringLiteral("frmTelephone"));
    setWindowTitle(QStringLiteral("Telephone"));
    setTwipsSize(648 * 15, 370 * 15);  // 648 x 370 pixels
}

void frmTelephone::Form_Load()
{
    EventScope(QStringLiteral("frmTelephone.Form_Load")).run([] { ModGraphics::Telephonegraphics(0); });
}

void frmTelephone::reset() {}

void frmTelephone::answerphone() {}
