// The one backup copy of the game file, taken before a booking.
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"

namespace ModCalendar {

void databasebackup()
{
    TRAIL_BEGIN
    ERL(1);
    dao::copyDatabase(GamePath(kGameFile), GamePath(kBackupFile));
    TRAIL_END("ModCalendar.databasebackup")
}

}  // namespace ModCalendar
