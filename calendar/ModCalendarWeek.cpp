// The Monday rule.
#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/Progress.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"
#include "scheduling/ModFightbill.h"

namespace ModCalendar {

void weekupdate()
{
    TRAIL_BEGIN
    ERL(1);
    Progress::clear();
    Progress::start(QStringLiteral("Updating Data"));

    // The fifth week falls on the current week of the four-week cycle: weeks 1
    // and 3 are drawn by the UBC ranking, weeks 2 and 4 by the DOD ranking.
    ERL(2);
    bool useUBC = true;
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        const int week = career->get(QStringLiteral("weekcount")).toInt();
        useUBC = week == 1 || week == 3;
    }

    // Class by class: every boxer's week passes, then the class gets the card
    // of the fifth week. A class whose player's bout was booked for that week
    // (from six weeks ahead) already holds its whole card and keeps it.
    ERL(3);
    ModFightbill::weekturn(
        5, useUBC,
        [](int weight) {
            gs().currentweight = weight;
            ModWeightCount::weightcounter(weight);
            Progress::step(weight, ModWeightCount::ClassCount);
        },
        [](dao::Recordset& rs) {
            const bool player = rs.get(QStringLiteral("player")).toBool();
            const int endurance = rs.get(QStringLiteral("endurance")).toInt();
            int booked = rs.get(QStringLiteral("booked")).toInt();
            int newEndurance = endurance;
            if (!player) {
                // A week's rest: 25 to 99 points, at most 1000; a sum that
                // stays at 0 or below is replaced by a fresh draw.
                newEndurance = endurance + static_cast<int>(Int(Rnd() * 75 + 25));
                if (newEndurance <= 0) newEndurance = static_cast<int>(Int(Rnd() * 75 + 25));
                if (newEndurance > 1000) newEndurance = 1000;
            }
            const bool countdown = booked > 0;
            if (countdown) --booked;
            if (newEndurance == endurance && !countdown) return;
            rs.Edit();
            if (newEndurance != endurance) rs.set(QStringLiteral("endurance"), newEndurance);
            if (countdown) {
                rs.set(QStringLiteral("booked"), booked);
                if (booked <= 0) rs.set(QStringLiteral("fightno"), 0);
            }
            rs.Update();
        });
    gs().currentweight = ModWeightCount::ClassCount + 1;

    ERL(6);
    Progress::finish();
    TRAIL_END("ModCalendar.weekupdate")
}

}  // namespace ModCalendar
