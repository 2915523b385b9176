#pragma once
#include "fightnight/BoutState.h"

#include <QString>

// Fight night: the sixty bouts of the week's cards, class by class from the
// Heavyweights to the Flyweights and in each class from the warm-up (slot 4) to
// the main event (slot 1). Bouts outside the class the player watches are
// settled at once by the quick simulation; every result is booked in both
// boxers' records and reported for the magazine. The screen follows through
// OfficeEvents.
namespace ModFightNight {

// The night's state, which the fight-night screen shows.
BoutState& state();

// Starts the night. An automatic night stages every class unwatched, whatever
// the player chose to watch, and runs to its end within this call; otherwise
// the run stops at the first bout of the watched class, introduced on screen.
// A night that fails in here is abandoned on screen before the failure goes on.
void init(bool automatic);
// Sets up the next bout, running every unwatched bout at once, until a bout of
// the watched class is introduced or the night has ended.
void fightsetup();
// Clears the bout's fight fields for a new bout.
void reset();

// The quick simulation of the bout set up. With the message timer off (an
// unwatched bout) it also stores the report and sets up the next bout.
void autofight();

// The bookkeeping of a result: a win of the red corner, of the blue corner, a draw.
void redwins();
void bluewins();
void nowins();
// The winner climbs in the other federation by half the corners' rank gap.
void otherorgrank();

// Appends the line of a report key to the bout's report; "writedata" closes
// and stores it.
void highlights(const QString& hightype, const QString& giver, const QString& receiver);

// What the message buttons decide: Next after a result stores the report and
// goes on with the night, otherwise lets the messages go on; Skip settles the
// watched bout by the quick simulation.
void nextclicked();
void skipclicked();

// The screen's message timer.
void settmrmsg(bool enabled);

// The slot headline and the rounds plus one of a card slot (1 to 4).
QString slottitleof(int slot);
int scheduledroundsof(int slot);

}  // namespace ModFightNight
