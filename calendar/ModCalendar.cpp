#include "calendar/ModCalendar.h"

#include "calendar/screens/frmCalendar.h"
#include "frame/screens/Screens.h"
#include "platform/ErrorTrail.h"

namespace ModCalendar {

void displaycalendar()
{
    TRAIL_BEGIN
    ERL(1);
    Screens::show<frmCalendar>();
    TRAIL_END("ModCalendar.displaycalendar")
}

void updatecalendar(bool&)
{
    TRAIL_BEGIN
    ERL(1);
    TRAIL_END("ModCalendar.updatecalendar")
}

}  // namespace ModCalendar
