#pragma once
#include <QDate>
#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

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
// fight offer, a pending fight bill or night, an awards ceremony owed, or a
// step already running refuse it. A night or a ceremony that failed today
// holds it no longer (unless, tried again, it is under way: a bout on screen,
// the awards started): the day goes on without it, a ceremony counting as
// held, and the notice board says what was called off.
bool updatecalendar(bool autoadvance);
// True while a day step runs.
bool daystepping();
// True while this week's fight night is owed: the game file stands on a
// Saturday whose card still holds a booked bout, so a bill waits for Confirm
// or the night started from it has not ended. No day step runs then.
bool nightpending();
// True on 31 December until the year's awards ceremony has ended; no day step
// runs then.
bool awardspending();
// A night or a year's ceremony that failed (and went to the error report) no
// longer holds the calendar on its day: the player may try it again, or
// advance past it. `night` is the night's Saturday; `year` the ceremony's.
// Kept for the session only: a restart brings the owed night or ceremony back,
// and another career taken up (a new game, a rollback) owes its own. A night
// or a ceremony tried again and still under way holds the calendar until it
// ends or fails.
void nightfailed(const QDate& night);
void awardsfailed(long long year);

// The career on file taken up afresh, at the start and whenever the file may
// no longer be what the screens show (a new game, a rollback, a night, a bill
// or a ceremony that failed): every screen of the career before closes, the
// values the game keeps between events start again from the file, the office
// comes to the front with its Kudos, and an owed fight bill or awards
// ceremony comes back in front of it.
void loadcareer();
// The office's Kudos label, from the balance on file.
void displaykudos();
// The calendar's caption for the date on file; empty while there is no career.
QString todaycaption();

// The Monday rule: computer boxers rest, every booking comes one week nearer,
// and the fifth week's cards are drawn.
void weekupdate();
// Copies the game file to its backup, replacing the previous backup whole.
void databasebackup();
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

// The end of a contract, by its date or by its fights, on a boxer's row whose
// edit is open: the contract terms and the boxer's value go to 0 (his value
// kept as his previous value), he draws his demands for the next contract from
// his final ranks, and the expiry date becomes the zero date, so that the
// contract can never end a second time. The caller saves the row and tells the
// player (e-mail kind 6 and a stop of automatic advance for his own boxer).
void contractend(dao::Recordset& rs, int rank, int gbfrank);
// A boxer leaving the player's stable takes no programme, fee or injury along:
// on a row whose edit is open, the training and injury fields are cleared.
void clearprogramme(dao::Recordset& rs);

// The four terms of a contract, as an offer or as demands.
struct Terms {
    int fights = 0;
    int rank = 0;
    double value = 0;
    int percent = 0;
};
// The terms of an offer that fall short of the demands: fewer fights, a worse
// combined rank, less money or a bigger cut than the boxer asks for.
int unmetterms(const Terms& offer, const Terms& demand);
// The boxer's mood on the day (m, 0 to 2) may let a single shortfall pass
// (m = 0) or break off talks with three (m = 2).
int moodterms(int unmet, int m);
// The counter-demands' reasons, one sentence per unmet term with a demand,
// each followed by "$"; `coin` draws 0 (the demand itself) or 1 (in general).
QString reasons(const Terms& offer, const Terms& demand, const std::function<int()>& coin);

// Training injuries. A day of a programme draws a whole number below its level
// total times the number of abilities trained; the draws 35 and above 100 injure.
int injuryrange(const int (&levels)[6]);
bool injures(long long draw);
// What an injury of kind 1 to 6 (endurance, power, defence, speed, accuracy,
// resistance) leaves of its attribute, trained at `level`, for the draw r.
int injuredvalue(int kind, int level, int value, double r);
}  // namespace ModCalendar
