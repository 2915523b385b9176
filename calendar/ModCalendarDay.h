#pragma once

// The game clock's day step and the date on the calendar screen.
namespace ModCalendar {
// Writes the game date on the calendar screen and shows it.
void displaycalendar();
// Advances the game by one day and runs the day's rules; true when the
// office's automatic advance calls it.
void updatecalendar(bool& autoadvance);
}  // namespace ModCalendar
