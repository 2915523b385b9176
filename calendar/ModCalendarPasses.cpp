// The day step's passes that are still to be written: each does nothing yet.
#include "calendar/ModCalendar.h"

namespace ModCalendar {

void randomevent() {}

}  // namespace ModCalendar
