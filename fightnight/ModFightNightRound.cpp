// The watched bout's round clock, round end, cut treatment, breaks, fight
// speed, punch animation and the ring view's picture sets.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/OfficeEvents.h"
#include "media/ResourceData.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <algorithm>
#include <deque>

namespace ModFightNight {

namespace detail {

namespace {
// The shared queue of scripted draws; as a function-local static it is built on first use,
// whichever caller draws first.
std::deque<double>& script()
{
    static std::deque<double> values;
    return values;
}
}  // namespace

// Takes the oldest scripted value while any are queued, else a fresh Rnd() draw, and falls back to
// the generator silently once the script runs out. Each call uses one value, so a script must list
// values in the exact order the callers below draw them.
double u()
{
    if (script().empty()) return Rnd();
    const double v = script().front();
    script().pop_front();
    return v;
}

void reseed()
{
    // Reseeding is skipped while a script is queued, so it cannot disturb scripted draws.
    if (script().empty()) Randomize();
}

// Replaces any values still queued rather than appending to them.
void scriptdraws(std::initializer_list<double> values) { script().assign(values.begin(), values.end()); }

// Cuts the fraction off, giving 0 to n - 1: n 8 and a draw of 0.62 give Int(4.96) = 4.
int drawn(int n) { return static_cast<int>(Int(u() * n)); }

// Rounds to the nearest whole number, 0 to 4, so 0 and 4 each cover half the span that 1, 2 or 3
// does: 0.3 gives CRound(1.2) = 1 and 0.9 gives CRound(3.6) = 4.
int draw4even() { return static_cast<int>(CRound(u() * 4)); }

void clocks() { emit OfficeEvents::instance().fightTimers(); }
void display() { emit OfficeEvents::instance().fightDisplay(); }
void showframe(int framecode, int subcode)
{
    // The frame is applied to the bout state before it is announced, so whatever answers the
    // signal sees the state it set.
    fightframe(framecode, subcode);
    emit OfficeEvents::instance().fightFrame(framecode, subcode);
}
void redraw() { emit OfficeEvents::instance().fightRedraw(); }

}  // namespace detail

using namespace detail;

namespace {

// The ring view turns by the draw `turndraw` (0 to 4): 1 to 4 degrees or 6 to
// 9 either way; a full turn either way starts again at 0.
void turnview(BoutState& b)
{
    // Draw 4 takes no further value from the draws.
    if (b.turndraw == 4) return;
    // Draw 3 with u() 0.5 gives Int(2 + 6) = 8, taken off turnamount since 3 is odd; even draws
    // add.
    const int step = static_cast<int>(Int(u() * 4 + (b.turndraw >= 2 ? 6 : 1)));
    if (b.turndraw % 2 == 0) {
        b.turnamount += step;
        if (b.turnamount >= 360) b.turnamount = 0;
    } else {
        b.turnamount -= step;
        if (b.turnamount <= -360) b.turnamount = 0;
    }
}

QString clocktext(int clock)
{
    // Minutes sit in the hundreds and seconds below them, so 259 reads "2:59" and 5 reads "0:05".
    return CStr(clock / 100) + QLatin1Char(':') + CStr(clock % 100).rightJustified(2, QLatin1Char('0'));
}

bool quiet(BoutState& b)
{
    // A lull: nobody down, no walk-out, no animation key, and no punch flag set for any Anim from
    // the first through JabBlocked, for either corner and hand.
    if (b.down1 || b.down2 || b.roundstartanim || !b.animkey.isEmpty()) return false;
    for (int a = 0; a <= static_cast<int>(Anim::JabBlocked); ++a)
        for (int c = 1; c <= 2; ++c)
            for (bool right : {false, true})
                if (animflag(b, static_cast<Anim>(a), c, right)) return false;
    return true;
}

void stopclocks(BoutState& b)
{
    b.Timer1 = false;
    b.TimerAnim = false;
    b.tmrCount = false;
    b.tmrCountAnim = false;
    // The count number starts again from 0; the clocks signal then makes the screen stop its
    // timers to match.
    b.countnumber = 0;
    b.down1 = false;
    b.down2 = false;
    clocks();
}

}  // namespace

void roundtick()
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    display();
    --b.roundclock;
    // Clinch and inside both count as time inside; a second with no range flag counts as in range.
    if (b.distanceclinch) ++b.timeinside;
    if (b.distanceinside) ++b.timeinside;
    if (!b.distanceclinch && !b.distanceinside && !b.distanceoutside) ++b.timeinrange;
    if (b.distanceoutside) ++b.timeoutside;

    ERL(2);
    const int clock = b.roundclock;
    if (clock == 0) {
        roundend();
        // From the bell on the ring stays still: nothing is drawn or turned
        // until the next round starts, and after the last round the tick ends
        // with the clock's caption empty.
        if (b.roundclock == 0) return;
        // roundend has set the clock back to 300, so the caption reads 3:00 through the break.
        b.timercaption = clocktext(b.roundclock);
        b.timervisible = true;
        display();
        return;
    } else if (clock >= 60 && clock <= 99) {
        b.roundclock = 59;
    } else if (clock >= 160 && clock <= 199) {
        b.roundclock = 159;
    } else if (clock >= 260 && clock <= 299) {
        b.roundclock = 259;
    }
    b.timercaption = clocktext(b.roundclock);
    b.timervisible = true;
    display();

    ERL(3);
    // Nothing new starts while a punch, knockdown or walk-out is still running.
    if (!quiet(b)) return;
    reseed();
    // Eight outcomes: 0 sends red in, 1 sends blue in, 2 to 5 turn the view, 6 and 7 leave the
    // second quiet.
    const int action = drawn(8);
    if (action == 0) {
        redattack();
    } else if (action == 1) {
        blueattack();
    } else if (action <= 5) {
        reseed();
        b.turndraw = draw4even();
        turnview(b);
        redraw();
    }
    TRAIL_END("frmFights.Timer1_Timer")
}

void roundend()
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    playsound(3);
    stopclocks(b);
    // The round is counted on first, so the break after round 1 divides recovery by 2 and the
    // caption names the round to come.
    ++b.currentround;
    b.roundcaption = QStringLiteral("Round") + kCrLf + CStr(b.currentround);

    // Recovery in the break: up to 100 points, less in later rounds.
    ERL(2);
    for (int c = 1; c <= 2; ++c) {
        Corner k = corner(b, c);
        const double u1 = u(), u2 = u();
        // The declarators are sequenced, so u1 is drawn first. Resistance 80, u1 0.5, u2 0.5 give
        // (40 - 100) * 0.5 + 100 = 70, divided by 2 is 35 points. With resistance 100 or less the
        // sum lies between resistance * u1 and 100.
        k.endurance += static_cast<int>(Int(((k.resistance * u1 - 100) * u2 + 100) / b.currentround));
        if (k.endurance > 1000) k.endurance = 1000;
    }
    ERL(3);
    cuts();
    // An unwatched bout skips scoring and statistics; the statistics pages run on the message
    // timer from step -1 only when a player controls a corner.
    if (!b.unwatched) {
        judgescore();
        updatestats(QStringLiteral("pre"));
        if (b.playercontrol1 || b.playercontrol2) {
            b.msgstate = QStringLiteral("STATS");
            b.msgstep = -1;
            settmrmsg(true);
        }
    }
    ERL(4);
    // After the last scheduled round the captions go blank and control passes to autofight for an
    // unwatched bout or judgeresult otherwise; no clock is set.
    if (b.currentround == b.scheduledrounds) {
        b.roundcaption.clear();
        b.timercaption.clear();
        display();
        playsound(27);
        stopclocks(b);
        b.unwatched ? autofight() : judgeresult();
        return;
    }
    b.roundclock = 300;
    display();
    // strategy is called here only when neither player1 nor player2 is set.
    if (!b.player1 && !b.player2) strategy();
    TRAIL_END("frmFights.roundend")
}

void cuts()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    // Each cut loses a random share of itself: level 5 with a draw of 0.7 loses Int(3.5) = 3 and
    // becomes 2. With a draw below 1 the loss is less than the whole level; marks follow the level
    // only from 1 to 6, so a deeper cut leaves them as they were.
    for (int c = 1; c <= 2; ++c) {
        Corner k = corner(b, c);
        if (k.cutlevel == 0) continue;
        reseed();
        k.cutlevel -= static_cast<int>(Int(k.cutlevel * u()));
        if (k.cutlevel >= 1 && k.cutlevel <= 6) k.marks = k.cutlevel;
    }
    display();
    TRAIL_END("frmFights.cuts")
}

void strategy()
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    // Runs once per player corner, so with both under player control autostrategy and the post
    // statistics run twice; the round then waits for confirmround.
    for (bool player : {b.playercontrol1, b.playercontrol2}) {
        if (!player) continue;
        autostrategy();
        updatestats(QStringLiteral("post"));
        b.strategyvisible = true;
        b.msgvisible = false;
    }
    ERL(2);
    if (!b.playercontrol1 && !b.playercontrol2) {
        autostrategy();
        updatestats(QStringLiteral("post"));
        b.strategyvisible = false;
        b.msgvisible = false;
        playsound(3);
        // The walk-out runs first; quiet() keeps attacks back until animtick ends it.
        b.roundstartanim = true;
        b.Timer1 = true;
        b.TimerAnim = true;
        clocks();
    }
    display();
    TRAIL_END("frmFights.strategy")
}

// Starts the round with the same clock steps strategy uses when no corner is a player's.
void confirmround()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    b.strategyvisible = false;
    display();
    playsound(3);
    b.roundstartanim = true;
    b.Timer1 = true;
    b.TimerAnim = true;
    clocks();
    TRAIL_END("frmFights.cmdStrategy1ok_Click")
}

void setspeed(int value)
{
    BoutState& b = state();
    b.timer1interval = value;
    // value is a fight second in ms; frames run about ten times faster and the count at half
    // speed: 500 gives 51 ms frames and a 1000 ms count step.
    b.animinterval = value / 10 + 1;
    b.countinterval = value * 2;
    clocks();
}

namespace {

// code is the first frame code, to which 0 to 3 is added for red left, blue left, red right, blue
// right; a longer punch advances one frame per tick until endframe and plays its sounds on
// soundframe.
struct PunchKind {
    Anim anim;
    int code;
    int endframe;  // 0 for a one-frame punch
    int soundframe;
    int sound1, sound2;
    const char* damage;  // nullptr: no damage
};

// The requests in the order the animation looks at them.
const PunchKind kPunches[] = {
    {Anim::Jab, 4, 0, 0, 7, 0, "points"},        {Anim::Hook, 8, 5, 3, 5, 12, "power"},
    {Anim::BodyHook, 12, 4, 4, 6, 13, "power"},  {Anim::HookBlocked, 16, 4, 4, 9, 0, nullptr},
    {Anim::InJab, 20, 0, 0, 7, 0, "points"},     {Anim::InJabBlocked, 24, 0, 0, 9, 0, nullptr},
    {Anim::InJabBody, 28, 0, 0, 8, 0, "points"}, {Anim::OutJabMissed, 32, 0, 0, 0, 0, nullptr},
    {Anim::JabBody, 39, 0, 0, 8, 0, "points"},   {Anim::JabBlocked, 43, 0, 0, 9, 0, nullptr},
};

}  // namespace

// The values drawn here come in this order: move choice, move size (choices 0 to 3 only), turn
// draw, turn step (turn draws 0 to 3 only).
void animtick()
{
    TRAIL_BEGIN
    BoutState& b = state();
    // 1: the boxers drift about the ring.
    ERL(1);
    reseed();
    b.movechoice = draw4even();
    // Choice 4 leaves the boxers still; left and up stop at 75, right at 375, down at 290;
    // sideways steps are 1 to 4, up or down 6 to 9.
    if (b.movechoice < 4) {
        const double v = u();
        switch (b.movechoice) {
            case 0: b.boxerx = std::max(75, b.boxerx - static_cast<int>(Int(v * 4 + 1))); break;
            case 1: b.boxerx = std::min(375, b.boxerx + static_cast<int>(Int(v * 4 + 1))); break;
            case 2: b.boxery = std::max(75, b.boxery - static_cast<int>(Int(v * 4 + 6))); break;
            default: b.boxery = std::min(290, b.boxery + static_cast<int>(Int(v * 4 + 6))); break;
        }
    }
    redraw();
    // 2: the view sways.
    reseed();
    b.turndraw = draw4even();
    turnview(b);
    redraw();

    // 3: the walk-out before a round.
    ERL(2);
    if (b.roundstartanim) {
        ++b.frame;
        // Frames 1 to 8 show one per tick; the ninth ends the walk-out, and the return keeps
        // stances and punches from drawing over it.
        if (b.frame == 9) {
            b.frame = 0;
            b.roundstartanim = false;
            b.animkey.clear();
            showframe(3, 0);
        } else {
            showframe(51, b.frame);
        }
        return;
    }
    // 4: the stance of the range.
    ERL(3);
    // The plain sprite goes first and clears the second sprite; a range's stance then replaces it.
    showframe(3, 0);
    if (b.distanceinside) {
        showframe(36, 0);
        b.animkey.clear();
    }
    if (b.distanceoutside) {
        showframe(37, 0);
        b.animkey.clear();
    }
    if (b.distanceclinch) {
        showframe(38, 0);
        b.animkey.clear();
    }
    // 5: the punch requested.
    ERL(4);
    // Flags are read in table order and, within a punch, red left, blue left, red right, blue
    // right, matching the 0 to 3 added to code.
    for (const PunchKind& p : kPunches) {
        for (int i = 0; i < 4; ++i) {
            const int c = i % 2 == 0 ? 1 : 2;
            const bool right = i >= 2;
            bool& flag = animflag(b, p.anim, c, right);
            if (!flag) continue;
            const QString puncher = c == 1 ? QStringLiteral("red") : QStringLiteral("blue");
            if (p.endframe == 0) {
                // A one-frame punch is shown, sounded and settled in one tick: red's right jab (i
                // 2) shows frame 6, plays sound 7 and deals "points" damage with red as puncher.
                showframe(p.code + i, 0);
                if (p.sound1 != 0) playsound(p.sound1);
                flag = false;
                b.animkey.clear();
                if (p.damage) damage(puncher, QString::fromLatin1(p.damage));
                continue;
            }
            // b.frame is one counter for every longer punch. A hook shows frames 1 to 4 with
            // sounds on 3; on the fifth tick it is settled, and the return skips the rest of the
            // table that tick.
            ++b.frame;
            if (b.frame == p.soundframe) {
                playsound(p.sound1);
                if (p.sound2 != 0) playsound(p.sound2);
            }
            if (b.frame == p.endframe) {
                b.frame = 0;
                flag = false;
                b.animkey.clear();
                if (p.damage) damage(puncher, QString::fromLatin1(p.damage));
                return;
            }
            showframe(p.code + i, b.frame);
        }
    }
    TRAIL_END("frmFights.TimerAnim_Timer")
}

// Records in the bout state the sprites, their places, the turn and the belts that the screen
// reads later; codes not handled below return s default-constructed.
FrameStep fightframe(int framecode, int subcode)
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    FrameStep s;
    const int i = framecode % 4;  // red left, blue left, red right, blue right
    // Code 6 as a jab gives "18RRJ"; code 31 gives "18INBRJBODY".
    auto punch = [&](const QString& range, const QString& ending) {
        const QString cornerletter = (i % 2 == 0) ? QStringLiteral("R") : QStringLiteral("B");
        const QString hand = i < 2 ? QStringLiteral("L") : QStringLiteral("R");
        return QStringLiteral("18") + range + cornerletter + hand + ending;
    };
    auto sprite = [&](const QString& name) {
        s.into = FrameStep::Into::Sprite;
        s.picture = name;
        s.redraw = true;
        // An empty name still asks for a redraw but keeps the previous sprite in the state.
        if (!name.isEmpty()) b.spritepicture = name;
    };
    auto special = [&](const QString& name, int x, int y) {
        s.special = name;
        b.specialpicture = name;
        b.specialx = x;
        b.specialy = y;
    };
    if (framecode == 0) {
        s.into = FrameStep::Into::Ring;
        s.picture = QStringLiteral("GLEVIN-RING");
        s.marks = QStringLiteral("BLOODDROP");
        s.clearsprites = true;
        s.redraw = true;
        b.spritepicture.clear();
        b.specialpicture.clear();
        b.turnamount = 0;
    } else if (framecode == 1 || framecode == 2) {
        s.into = framecode == 1 ? FrameStep::Into::RedFlag : FrameStep::Into::BlueFlag;
        s.picture = framecode == 1 ? b.RedFlag : b.BlueFlag;
        ERL(2);
        // A flag that is not among the pictures fails here, before anything changes.
        ResourceData::read(s.picture, QStringLiteral("JPG"));
    } else if (framecode == 3) {
        sprite(QStringLiteral("RESET"));
        s.clearspecial = true;
        b.specialpicture.clear();
    } else if (framecode >= 4 && framecode <= 7) {
        sprite(punch(QString(), QStringLiteral("J")));
    } else if (framecode >= 8 && framecode <= 19) {
        // A subcode outside these cases leaves the name empty; code 9 subcode 2 gives "18BLH2",
        // code 14 subcode 3 gives "18RRHB3".
        const int last = framecode <= 11 ? 4 : 3;
        QString name;
        if (subcode >= 1 && subcode <= 2)
            name = punch(QString(), QStringLiteral("H") + CStr(subcode));
        else if (subcode == 3 && framecode <= 11)
            name = punch(QString(), QStringLiteral("H3"));
        else if (subcode == 3 && framecode <= 15)
            name = punch(QString(), QStringLiteral("HB3"));
        else if (subcode == 3)
            name = punch(QString(), QStringLiteral("HBLOCKED3"));
        else if (subcode == 4 && last == 4)
            name = punch(QString(), QStringLiteral("H4"));
        sprite(name);
    } else if (framecode >= 20 && framecode <= 35) {
        static const char* const endings[] = {"J", "JBLOCKED", "JBODY", "JMISSED"};
        const int group = (framecode - 20) / 4;
        sprite(punch(group == 3 ? QStringLiteral("OUT") : QStringLiteral("IN"), QString::fromLatin1(endings[group])));
    } else if (framecode >= 36 && framecode <= 38) {
        static const char* const stances[] = {"18IN", "18OUT", "18INCLINCH"};
        sprite(QString::fromLatin1(stances[framecode - 36]));
    } else if (framecode >= 39 && framecode <= 46) {
        // This block starts at 39, so corner and hand come from the offset: code 44 is offset 1,
        // blue left, "18BLJBLOCKED".
        const int j = (framecode - 39) % 4;
        const QString cornerletter = (j % 2 == 0) ? QStringLiteral("R") : QStringLiteral("B");
        const QString hand = j < 2 ? QStringLiteral("L") : QStringLiteral("R");
        sprite(QStringLiteral("18") + cornerletter + hand +
               (framecode <= 42 ? QStringLiteral("JBODY") : QStringLiteral("JBLOCKED")));
    } else if (framecode == 47 || framecode == 48) {
        // The five stun pictures run twice: subcode 7 shows "REDSTUN1".
        if (subcode >= 1 && subcode <= 10)
            sprite((framecode == 47 ? QStringLiteral("REDSTUN") : QStringLiteral("BLUESTUN")) +
                   CStr((subcode - 1) % 5));
    } else if (framecode == 49 || framecode == 50) {
        if (subcode >= 0 && subcode <= 10) {
            const bool red = framecode == 49;
            // The picture counts back as the subcode rises: subcode 0 shows "REDDOWN10".
            sprite((red ? QStringLiteral("REDDOWN") : QStringLiteral("BLUEDOWN")) + CStr(10 - subcode));
            if (red)
                special(QStringLiteral("BLUEWAIT"), 332, 294);
            else
                special(QStringLiteral("REDWAIT"), 112, 74);
            b.turnamount = 0;
        }
    } else if (framecode == 51) {
        if (subcode >= 1 && subcode <= 8) {
            sprite(QStringLiteral("REDINTRO"));
            // At subcode 1 red stands at (152, 254) and blue at (292, 114); at subcode 8 both
            // reach (222, 184).
            b.boxerx = 142 + 10 * subcode;
            b.boxery = 264 - 10 * subcode;
            special(QStringLiteral("BLUEINTRO"), 302 - 10 * subcode, 104 + 10 * subcode);
            b.turnamount = 0;
        }
    } else if (framecode == 52 || framecode == 53) {
        // Only redraw is set; the blood becomes the second sprite at the boxer's current place.
        s.redraw = true;
        special(framecode == 52 ? QStringLiteral("REDBLOOD") : QStringLiteral("BLUEBLOOD"), b.boxerx, b.boxery);
    } else if (framecode == 54) {
        static const char* const belts[] = {"UBCBELT-MID", "GBFBELT-MID", "GBFBELT-MID", "UBCBELT-MID"};
        if (subcode >= 1 && subcode <= 4) {
            // Subcodes 1 and 2 go to red, 3 and 4 to blue; the belt field keeps the subcode.
            s.into = subcode <= 2 ? FrameStep::Into::RedBelt : FrameStep::Into::BlueBelt;
            s.picture = QString::fromLatin1(belts[subcode - 1]);
            (subcode <= 2 ? b.redbelt : b.bluebelt) = subcode;
        }
    }
    return s;
    TRAIL_END("ModGraphics.Fightsgraphics")
}

}  // namespace ModFightNight
