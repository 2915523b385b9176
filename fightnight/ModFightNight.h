#pragma once
#include "fightnight/BoutState.h"

#include <QDate>
#include <QString>

#include <array>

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
// Gives up the night on screen after a failure (of its setup, or of a clock
// that failed again at once): the screen closes and the night no longer holds
// the calendar today. Fails, once the screen is closed, when the night's date
// cannot be read (the night then still holds the calendar).
void abandonnight();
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

// The reports of one night's bouts that a class's magazine field holds, by
// card slot (index 0 the main event): those whose first line is the night's
// date and federation. A slot the field holds no report of is empty.
std::array<QString, 4> nightreports(const QString& field, const QDate& night, const QString& org);
// A bout as its report tells it: the two corners' full names, red first, and
// each one's result as his record gives it ("W PTS 6", "L PTS 6", "DRAW 12").
// The results are empty when the report holds none.
struct ReportedBout {
    QString name1, name2;
    QString result1, result2;
};
ReportedBout reportedbout(const QString& report);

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

// ---- The watched bout. The screen owns the clocks and calls these on their
// ticks; what happens goes out through OfficeEvents' fight signals.

// The round clock's tick: bars, one second off the clock, range time, the
// round end, and in a quiet second an exchange or a turn of the ring.
void roundtick();
// The punch animation's tick: drift, sway, walk-out, stance and the punch.
void animtick();
// The fall after a knockdown, and the referee's count.
void countanimtick();
void counttick();
// The message sequencer's tick (introduction, statistics, judges, result).
void msgtick();
// Watch Fight: the message timer stops and the first break opens.
void watchclicked();

// The exchange of one corner's punch.
void redattack();
void blueattack();
// What a landed punch does to the other boxer; `puncher` "red" or "blue",
// `punchtype` "points" or "power".
void damage(const QString& puncher, const QString& punchtype);

// The end of a round: bell, recovery, cuts, judges, statistics, then the next
// round or the verdict. Run by the round clock when it reaches 0:00.
void roundend();
// The cut treatment between rounds.
void cuts();
// A break opens: the computer's corner, the round's statistics closed, the
// panel shown or the next round started.
void strategy();
// The panel's Confirm: the bell and the walk-out of the next round.
void confirmround();
// The fight speed: one fight second lasts `value` ms (1 to 1000).
void setspeed(int value);
// The player's choice on the strategy panel: option 1 to 19.
void strategyoption(int option);
// The computer works the corners that are not the player's.
void autostrategy();

// The judges: one round on the three cards; the verdict after the last round.
void judgescore();
void judgeresult();

// Statistics: "pre" at the bell folds the round into the bout, "post" clears
// the round before the next.
void updatestats(const QString& stage);
// The percentage of `landed` out of `thrown` (at least 1), as the pages show it.
int landedpercent(int landed, int thrown);
// The three pages of the statistics after a round.
QString timepage();
QString roundpage();
QString boutpage();

// The ring view's picture sets: what frame code and sub-code load, and which
// variables they set.
struct FrameStep {
    enum class Into { Nothing, Ring, RedFlag, BlueFlag, Sprite, RedBelt, BlueBelt };
    Into into = Into::Nothing;
    // The picture for `into`; for the sprite frames empty keeps the sprite.
    QString picture;
    // The second sprite: `special` loaded into it, or emptied.
    QString special;
    bool clearspecial = false;
    // Frame 0 empties both sprites and loads the blood drop into the twelve marks.
    bool clearsprites = false;
    QString marks;
    bool redraw = false;
};
// Works out the step and sets the positions and angle it gives in the
// night's state; a code outside 0 to 54 selects nothing.
FrameStep fightframe(int framecode, int subcode);

}  // namespace ModFightNight
