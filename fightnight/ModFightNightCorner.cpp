// The corners between rounds: the player's strategy panel and the computer's
// corner.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "platform/ErrorTrail.h"

#include <algorithm>

namespace ModFightNight {

using namespace detail;

namespace {

// Each strategy option belongs to one of the five panel groups.
enum class Group { Focus, Range, Aim, Defence, Type };

// flag picks which of the group's two flags setpair raises. number is the id that strategyoption
// receives.
struct Option {
    int number;
    Group group;
    int first, second;  // the value changes of Focus and Range
    int flag;           // 0 neutral, 1 the group's first flag, 2 its second
};

// Focus: power, defence (focusattack, focusdefence). Range: speed, accuracy
// (rangeinside, rangeoutside). Aim: aimhead, aimbody. Defence: defencehead,
// defencebody. Punch type: punchpoints, punchpower.
const Option kOptions[] = {
    {1, Group::Focus, 10, -10, 1},  {2, Group::Focus, 5, -5, 1},   {3, Group::Focus, 0, 0, 0},
    {4, Group::Focus, -5, 5, 2},    {5, Group::Focus, -10, 10, 2}, {16, Group::Range, -10, 10, 1},
    {10, Group::Range, -5, 5, 1},   {14, Group::Range, 0, 0, 0},   {9, Group::Range, 5, -5, 2},
    {15, Group::Range, 10, -10, 2}, {11, Group::Aim, 0, 0, 1},     {13, Group::Aim, 0, 0, 0},
    {12, Group::Aim, 0, 0, 2},      {6, Group::Defence, 0, 0, 1},  {8, Group::Defence, 0, 0, 0},
    {7, Group::Defence, 0, 0, 2},   {18, Group::Type, 0, 0, 1},    {17, Group::Type, 0, 0, 0},
    {19, Group::Type, 0, 0, 2},
};

// For example, 5 gives "(+5)" and -10 gives "(-10)". A change of 0 gives an empty suffix, so an
// unchanged stat shows no mark.
QString suffix(int change)
{
    if (change == 0) return QString();
    return QStringLiteral("(") + (change > 0 ? QStringLiteral("+") : QString()) + QString::number(change) +
           QStringLiteral(")");
}

// At most one of the pair is set, and flag 0 clears both, so the neutral option undoes an earlier
// choice.
void setpair(bool& first, bool& second, int flag)
{
    first = flag == 1;
    second = flag == 2;
}

// Focus and Range shift two stats in opposite directions, clamped to 0 through 100. Example:
// option 1 with stratpower 95 and stratdefence 60 gives power 100 and defence 50. The other groups
// only set their flag pair.
void apply(Corner& k, const Option& o)
{
    auto bounded = [](int v) { return std::clamp(v, 0, 100); };
    switch (o.group) {
        case Group::Focus:
            // Always measured from the values the boxer entered the ring with.
            k.power = bounded(k.stratpower + o.first);
            k.defence = bounded(k.stratdefence + o.second);
            setpair(k.focusattack, k.focusdefence, o.flag);
            k.powsuffix = suffix(o.first);
            k.defsuffix = suffix(o.second);
            break;
        case Group::Range:
            k.speed = bounded(k.stratspeed + o.first);
            k.accuracy = bounded(k.strataccuracy + o.second);
            setpair(k.rangeinside, k.rangeoutside, o.flag);
            k.spdsuffix = suffix(o.first);
            k.accsuffix = suffix(o.second);
            break;
        case Group::Aim: setpair(k.aimhead, k.aimbody, o.flag); break;
        case Group::Defence: setpair(k.defencehead, k.defencebody, o.flag); break;
        case Group::Type: setpair(k.punchpoints, k.punchpower, o.flag); break;
    }
}

// A new plan: one draw for each of Aim, Defence, Range and Punch Type.
void plan(Corner& k)
{
    // Focus is not redrawn. For each pair, a draw of 2 raises the first flag, 1 the second, and 0
    // neither.
    bool* pairs[4][2] = {{&k.aimhead, &k.aimbody},
                         {&k.defencehead, &k.defencebody},
                         {&k.rangeinside, &k.rangeoutside},
                         {&k.punchpoints, &k.punchpower}};
    for (auto& pair : pairs) {
        reseed();
        const int draw = drawn(3);
        *pair[0] = draw == 2;
        *pair[1] = draw == 1;
    }
}

}  // namespace

// The option is found by its number, not its array position. An unknown number returns with no
// change and no redisplay. The option is applied to every player-controlled corner.
void strategyoption(int option)
{
    TRAIL_BEGIN
    ERL(1);
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [option](const Option& o) { return o.number == option; });
    if (it == std::end(kOptions)) return;
    BoutState& b = state();
    for (int c = 1; c <= 2; ++c) {
        Corner k = corner(b, c);
        if (k.playercontrol) apply(k, *it);
    }
    display();
    TRAIL_END("frmFights.strategyoption")
}

// A computer corner replans only when it trails on bout hits and a three-way draw is nonzero. When
// neither corner is player-controlled, each corner replans on a draw of 0 unless it leads, and a
// tie counts as not leading.
void autostrategy()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    Corner red = corner(b, 1);
    Corner blue = corner(b, 2);
    if (b.playercontrol1) {
        reseed();
        const int x = drawn(3);
        if (b.bouthits2 < b.bouthits1 && x > 0) plan(blue);
    }
    if (b.playercontrol2) {
        reseed();
        const int x = drawn(3);
        if (b.bouthits1 < b.bouthits2 && x > 0) plan(red);
    }
    if (!b.playercontrol1 && !b.playercontrol2) {
        reseed();
        int x = drawn(2);
        if (b.bouthits2 <= b.bouthits1 && x == 0) plan(blue);
        reseed();
        x = drawn(2);
        if (b.bouthits1 <= b.bouthits2 && x == 0) plan(red);
    }
    TRAIL_END("frmFights.autostrategy")
}

}  // namespace ModFightNight
