// Month-end finances: the running month's income and expenses move into the
// month's own fields with the balance at its close; December also turns the
// year over, keeping the year's figures as last year's.
#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"

namespace ModCalendar {

void monthupdate(int monthended)
{
    TRAIL_BEGIN
    ERL(1);
    if (monthended < 0 || monthended > 11) return;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    ERL(2);
    rs->Edit();
    const int m = monthended == 0 ? 12 : monthended;
    rs->set(QStringLiteral("income%1").arg(m), rs->get(QStringLiteral("currentincome")));
    rs->set(QStringLiteral("expense%1").arg(m), rs->get(QStringLiteral("currentexpense")));
    rs->set(QStringLiteral("currentincome"), 0.0);
    rs->set(QStringLiteral("currentexpense"), 0.0);
    rs->set(QStringLiteral("balance%1").arg(m), rs->get(QStringLiteral("playerscore")));
    if (monthended == 0) {
        ERL(3);
        for (int i = 1; i <= 12; ++i) {
            rs->set(QStringLiteral("historyincome%1").arg(i), rs->get(QStringLiteral("income%1").arg(i)));
            rs->set(QStringLiteral("historyexpense%1").arg(i), rs->get(QStringLiteral("expense%1").arg(i)));
        }
        for (int i = 1; i <= 12; ++i) {
            rs->set(QStringLiteral("income%1").arg(i), -1.0);
            rs->set(QStringLiteral("expense%1").arg(i), -1.0);
        }
        for (int i = 1; i <= 12; ++i) rs->set(QStringLiteral("balance%1").arg(i), -1.0);
    }
    ERL(4);
    rs->Update();
    TRAIL_END("ModCalendar.monthupdate")
}

}  // namespace ModCalendar
