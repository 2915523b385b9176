// The day step's passes that are still to be written: each does nothing yet.
#include "calendar/ModCalendar.h"

namespace ModCalendar {

void missionupdate(bool, bool) {}
void monthupdate(int) {}
void contracts() {}
void dayupdate() {}
void randomevent() {}
void trainingupdate() {}

}  // namespace ModCalendar
