#pragma once

// The game clock: the day step and the rules it runs.
namespace ModCalendar {
// Writes the game date on the calendar screen and shows it.
void displaycalendar();
// Advances the game by one day and runs the day's rules; true when the
// office's automatic advance calls it.
void updatecalendar(bool& autoadvance);

// The day step's passes.
// The assistant's missions that are due today: the out-of-contract search
// (`ooc`) and the scouting (`scout`), the search first.
void missionupdate(bool ooc, bool scout);
// Copies the game file to its backup, replacing the previous one.
void databasebackup();
// The previous month's books, on the first day of a month.
void monthupdate();
// Contracts that expire, and the player's offers judged.
void contracts();
// Idle days, complaints and departures.
void dayupdate();
// The day's random event.
void randomevent();
// The day's training and injuries.
void trainingupdate();
}  // namespace ModCalendar
