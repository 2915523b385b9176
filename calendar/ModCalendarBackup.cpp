#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/GameFolder.h"

namespace ModCalendar {

void databasebackup()
{
    TRAIL_BEGIN
    // What the running event has written is stored first; the copy goes to a
    // temporary file that replaces the old backup only once it is whole.
    ERL(1);
    dao::copyDatabase(GamePath(kGameFile), GamePath(kBackupFile));
    TRAIL_END("ModCalendar.databasebackup")
}

}  // namespace ModCalendar
