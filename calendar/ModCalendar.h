#pragma once
#include <QString>

// The game clock's day step and the date on the calendar screen.
namespace ModCalendar {
// Writes the game date on the calendar screen and shows it.
void displaycalendar();
// Advances the game by one day and runs the day's rules; true when the
// office's automatic advance calls it.
void updatecalendar(bool& autoadvance);
}  // namespace ModCalendar

// The calendar's contract rules: the boxer's unmet demands, one sentence each
// followed by "$", put together just before they ask for a counter-demands mail.
inline QString contractreasons;
