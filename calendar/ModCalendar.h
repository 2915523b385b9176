#pragma once
#include <QDate>
#include <QString>

#include <functional>

// The game clock: the day step and the rules it runs.
namespace ModCalendar {
// Writes the game date on the calendar screen and shows it (without raising
// it above the screen the player is using).
void displaycalendar();
// The calendar's caption for a date: the weekday name with its trailing
// blank, a line break, and the date.
QString calendarcaption(const QDate& date);

// Advances the game by one day and runs the day's rules; `autoadvance` when
// the office's automatic advance makes the step. The whole day is one unit of
// work: it is committed before any screen it opens is shown, and a failure
// leaves the game file as it was. Returns whether the day moved: a waiting
// fight offer, a pending fight bill or night, or a step already running
// refuse it.
bool updatecalendar(bool autoadvance);
// True while a day step runs.
bool daystepping();
// True while a fight bill waits for Confirm or a night started from it runs;
// no day step runs then.
bool nightpending();

// The Monday rule: computer boxers rest, every booking comes one week nearer,
// and the fifth week's cards are drawn.
void weekupdate();
// Copies the game file to its backup, replacing the previous backup whole.
void databasebackup();
// A Saturday whose card still holds unfought bouts (a bill never confirmed,
// or a night cut short): prepares and shows the bill again. Returns whether
// it did.
bool resumebill();
// True when this week's card of any class still holds a booked bout.
bool cardunfought();

// The day step's passes.
// The assistant's missions that finish today: the out-of-contract search and
// the scouting.
void missionupdate(bool ooc, bool scout);
// The books of the month that ended (0 = December, at the turn of the year).
void monthupdate(int monthended);
// Contracts that expire, and the player's offers judged.
void contracts();
// Idle days, complaints and departures.
void dayupdate();
// The day's random event.
void randomevent();
// The day's training and injuries.
void trainingupdate();

// The rules the day step calls, each replaceable (tests put stand-ins here to
// see what ran, or to make a stage fail).
struct DayRules {
    std::function<void(bool, bool)> missionupdate;
    std::function<void()> weekupdate;
    std::function<void(int)> fightbill;
    std::function<void(bool)> fightnight;
    std::function<void(int)> monthupdate;
    std::function<void()> retirements;
    std::function<void()> contracts;
    std::function<void()> dayupdate;
    std::function<void()> randomevent;
    std::function<void()> trainingupdate;
};
DayRules& dayrules();
// Back to the game's own rules.
void resetdayrules();
}  // namespace ModCalendar
