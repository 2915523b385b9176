#pragma once
// What the fight-night module's files share among themselves.
#include "fightnight/BoutState.h"
#include "frame/modDatabase.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace ModFightNight::detail {

inline const QString kCrLf = QStringLiteral("\r\n");

// The class table of gs().weighttable in tonight's ranking order: by `rank` in
// weeks 1 and 3, by `gbfrank` in weeks 2 and 4, in stored order otherwise.
QString classsource(int weekcount);
// Moves to the `nth` record (0 = the first) booked tonight (`booked` 1) into
// card slot `slot`, in the record set's order; false when there is none.
bool findbooked(dao::Recordset& rs, int slot, int nth);
// True when the current record is booked tonight into card slot `slot`.
bool isbooked(const dao::Recordset& rs, int slot);
// Moves to the record of the table row `row`; false when there is none.
bool findrow(dao::Recordset& rs, std::int64_t row);
// The quick simulation without the report store and the next set-up.
void simulate();
// Writes the class's field of BoxMag for the night's week into the open BoxMag
// record: the reports of tonight's bouts it holds, main event first, with
// `report` (when given) as the report of card slot `slot`. Reports of an
// earlier night in the same week of the cycle give way.
void storeclassfield(dao::Recordset& boxmag, int slot, const QString* report);

// One corner's fields of the watched bout (1 red, 2 blue), so that the red
// and the blue twins of each rule are one piece of code.
struct Corner {
    int corner;
    int &endurance, &resistance, &power, &defence, &speed, &accuracy;
    int &stratpower, &stratdefence, &stratspeed, &strataccuracy;
    bool &rangeinside, &rangeoutside, &aimhead, &aimbody, &punchpoints, &punchpower;
    bool &defencehead, &defencebody, &focusattack, &focusdefence;
    int &headstreak, &bodystreak, &roundhits, &scorehits, &bouthits;
    int &cutlevel, &marks, &roundknockdowns, &knockdowns;
    bool &down, &playercontrol;
    QString &fullname, &firstname, &surname;
    QString &powsuffix, &defsuffix, &spdsuffix, &accsuffix;
};
Corner corner(BoutState& b, int c);

// The statistics of one category of punches of one corner.
struct StatGroup {
    int &landed, &missed, &thrown, &thrownbout, &landedbout, &missedbout;
    int &pct, &pctbout, &lastpct, &lastpctbout;
    QString &up, &upbout;
};
// Category 0 all punches, 1 points, 2 power, 3 body, 4 head.
StatGroup statgroup(BoutState& b, int c, int category);

// The punch animations, in the order the animation looks at them.
enum class Anim { Jab, Hook, BodyHook, HookBlocked, InJab, InJabBlocked, InJabBody, OutJabMissed, JabBody, JabBlocked };
bool& animflag(BoutState& b, Anim a, int c, bool right);
// Books an exchange key of corner c: its animation request, the round
// statistics and the runs. False (and the key emptied) for a key that names
// no punch.
bool bookkey(BoutState& b, int c);

// The watched bout's random draws: a uniform number in [0, 1), and the
// re-seed from the clock. A test may script the next uniform numbers; the
// re-seeds are then skipped until the script has run out.
double u();
void reseed();
void scriptdraws(std::initializer_list<double> values);
// The integer part of u() x n.
int drawn(int n);
// The nearest whole number to u() x 4, halves to even (0 to 4).
int draw4even();

// The clocks' running states and intervals went out to the screen.
void clocks();
// The captions, bars, marks, panel or message went out to the screen.
void display();
// A picture set of the ring view is to be shown.
void showframe(int framecode, int subcode);
// The ring view is to be redrawn.
void redraw();

}  // namespace ModFightNight::detail
