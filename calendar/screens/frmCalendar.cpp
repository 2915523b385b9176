#include "calendar/screens/frmCalendar.h"

#include "media/screens/ModGraphics.h"
#include "platform/EventScope.h"
#include "platform/qt/Twips.h"

frmCalendar::frmCalendar()
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendar"));
    setTwipsSize(6000, 4500);

    cmdAdvanceAuto = new QPushButton(QStringLiteral("Advance Auto"), this);
    cmdAdvanceAuto->setObjectName(QStringLiteral("cmdAdvanceAuto"));
    cmdAdvanceAuto->setGeometry(Twips(3240), Twips(3600), Twips(1455), Twips(495));
}

void frmCalendar::Form_Load()
{
    EventScope(QStringLiteral("frmCalendar.Form_Load")).run([] { ModGraphics::Calendargraphics(0); });
}
