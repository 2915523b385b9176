#include "calendar/ModCalendar.h"

#include "frame/OfficeEvents.h"
#include "platform/ErrorTrail.h"

namespace ModCalendar {

void displaycalendar()
{
    TRAIL_BEGIN
    ERL(1);
    showscreen(ScreenId::Calendar);
    TRAIL_END("ModCalendar.displaycalendar")
}

void updatecalendar(bool&)
{
    TRAIL_BEGIN
    ERL(1);
    TRAIL_END("ModCalendar.updatecalendar")
}

}  // namespace ModCalendar
