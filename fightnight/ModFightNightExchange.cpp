// The watched bout's exchange of punches, what a landed punch does, and the
// knockdown count.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/OfficeEvents.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <algorithm>

namespace ModFightNight {

namespace detail {

// Bundles one side's fields of BoutState into a Corner. A c of 1 gives red, with redmarks. Any
// other value gives blue, with bluemarks. Callers reach the opponent as 3 - c, which pairs 1 with
// 2 and 2 with 1.
Corner corner(BoutState& b, int c)
{
    if (c == 1)
        return {1,
                b.endurance1,
                b.resistance1,
                b.power1,
                b.defence1,
                b.speed1,
                b.accuracy1,
                b.stratpower1,
                b.stratdefence1,
                b.stratspeed1,
                b.strataccuracy1,
                b.rangeinside1,
                b.rangeoutside1,
                b.aimhead1,
                b.aimbody1,
                b.punchpoints1,
                b.punchpower1,
                b.defencehead1,
                b.defencebody1,
                b.focusattack1,
                b.focusdefence1,
                b.headstreak1,
                b.bodystreak1,
                b.roundhits1,
                b.scorehits1,
                b.bouthits1,
                b.cutlevel1,
                b.redmarks,
                b.roundknockdowns1,
                b.knockdowns1,
                b.down1,
                b.playercontrol1,
                b.fullname1,
                b.firstname1,
                b.surname1,
                b.powsuffix1,
                b.defsuffix1,
                b.spdsuffix1,
                b.accsuffix1};
    return {2,
            b.endurance2,
            b.resistance2,
            b.power2,
            b.defence2,
            b.speed2,
            b.accuracy2,
            b.stratpower2,
            b.stratdefence2,
            b.stratspeed2,
            b.strataccuracy2,
            b.rangeinside2,
            b.rangeoutside2,
            b.aimhead2,
            b.aimbody2,
            b.punchpoints2,
            b.punchpower2,
            b.defencehead2,
            b.defencebody2,
            b.focusattack2,
            b.focusdefence2,
            b.headstreak2,
            b.bodystreak2,
            b.roundhits2,
            b.scorehits2,
            b.bouthits2,
            b.cutlevel2,
            b.bluemarks,
            b.roundknockdowns2,
            b.knockdowns2,
            b.down2,
            b.playercontrol2,
            b.fullname2,
            b.firstname2,
            b.surname2,
            b.powsuffix2,
            b.defsuffix2,
            b.spdsuffix2,
            b.accsuffix2};
}

// Token pasting builds a StatGroup from the twelve fields named prefix, stat and corner digit. For
// example, RW_GROUP(head, 2) reads b.headlanded2, b.headmissed2 and so on. An empty prefix picks
// the overall fields such as b.landed1.
#define RW_GROUP(P, N)                                                                                              \
    StatGroup                                                                                                       \
    {                                                                                                               \
        b.P##landed##N, b.P##missed##N, b.P##thrown##N, b.P##thrownbout##N, b.P##landedbout##N, b.P##missedbout##N, \
            b.P##landedpct##N, b.P##landedpctbout##N, b.P##lastlandedpct##N, b.P##lastlandedpctbout##N,             \
            b.P##upmark##N, b.P##upmarkbout##N                                                                      \
    }

// Category 1 is points punches, 2 power, 3 body and 4 head. Any other category, 0 by convention
// here, gives the overall totals. A c other than 1 gives blue.
StatGroup statgroup(BoutState& b, int c, int category)
{
    if (c == 1) {
        switch (category) {
            case 1: return RW_GROUP(points, 1);
            case 2: return RW_GROUP(power, 1);
            case 3: return RW_GROUP(body, 1);
            case 4: return RW_GROUP(head, 1);
            default: return RW_GROUP(, 1);
        }
    }
    switch (category) {
        case 1: return RW_GROUP(points, 2);
        case 2: return RW_GROUP(power, 2);
        case 3: return RW_GROUP(body, 2);
        case 4: return RW_GROUP(head, 2);
        default: return RW_GROUP(, 2);
    }
}
#undef RW_GROUP

// The flag index is 0 for red left, 1 for blue left, 2 for red right and 3 for blue right. For
// example, blue's right hand gives 2 + 1 = 3.
bool& animflag(BoutState& b, Anim a, int c, bool right)
{
    const int i = (right ? 2 : 0) + (c == 1 ? 0 : 1);
    bool* f[4] = {};
    switch (a) {
        case Anim::Jab:
            f[0] = &b.animjableft1, f[1] = &b.animjableft2, f[2] = &b.animjabright1, f[3] = &b.animjabright2;
            break;
        case Anim::Hook:
            f[0] = &b.animhookleft1, f[1] = &b.animhookleft2, f[2] = &b.animhookright1, f[3] = &b.animhookright2;
            break;
        case Anim::BodyHook:
            f[0] = &b.animbodyhookleft1, f[1] = &b.animbodyhookleft2, f[2] = &b.animbodyhookright1,
            f[3] = &b.animbodyhookright2;
            break;
        case Anim::HookBlocked:
            f[0] = &b.animhookblockedleft1, f[1] = &b.animhookblockedleft2, f[2] = &b.animhookblockedright1,
            f[3] = &b.animhookblockedright2;
            break;
        case Anim::InJab:
            f[0] = &b.animinjableft1, f[1] = &b.animinjableft2, f[2] = &b.animinjabright1, f[3] = &b.animinjabright2;
            break;
        case Anim::InJabBlocked:
            f[0] = &b.animinjabblockedleft1, f[1] = &b.animinjabblockedleft2, f[2] = &b.animinjabblockedright1,
            f[3] = &b.animinjabblockedright2;
            break;
        case Anim::InJabBody:
            f[0] = &b.animinjabbodyleft1, f[1] = &b.animinjabbodyleft2, f[2] = &b.animinjabbodyright1,
            f[3] = &b.animinjabbodyright2;
            break;
        case Anim::OutJabMissed:
            f[0] = &b.animoutjabmissedleft1, f[1] = &b.animoutjabmissedleft2, f[2] = &b.animoutjabmissedright1,
            f[3] = &b.animoutjabmissedright2;
            break;
        case Anim::JabBody:
            f[0] = &b.animjabbodyleft1, f[1] = &b.animjabbodyleft2, f[2] = &b.animjabbodyright1,
            f[3] = &b.animjabbodyright2;
            break;
        case Anim::JabBlocked:
            f[0] = &b.animjabblockedleft1, f[1] = &b.animjabblockedleft2, f[2] = &b.animjabblockedright1,
            f[3] = &b.animjabblockedright2;
            break;
    }
    return *f[i];
}

// Parses animkey, which attack builds as range, result, target, type and hand words in that order,
// for example "insidehitheadpointsright". Each take consumes the first listed word that prefixes
// what is left. A missing part or leftover text clears the key and returns false, with nothing
// booked.
bool bookkey(BoutState& b, int c)
{
    QString key = b.animkey;
    auto take = [&key](std::initializer_list<const char*> words) -> QString {
        for (const char* w : words) {
            const QString word = QString::fromLatin1(w);
            if (key.startsWith(word)) {
                key = key.mid(word.size());
                return word;
            }
        }
        return QString();
    };
    const QString range = take({"inside", "inrange", "outside"});
    const QString result = take({"miss", "hit"});
    const QString target = take({"head", "body"});
    const QString type = take({"points", "power"});
    const QString hand = take({"left", "right"});
    if (range.isEmpty() || result.isEmpty() || target.isEmpty() || type.isEmpty() || hand.isEmpty() || !key.isEmpty()) {
        b.animkey.clear();
        return false;
    }
    const bool hit = result == QLatin1String("hit");
    const bool head = target == QLatin1String("head");
    const bool points = type == QLatin1String("points");
    const bool inside = range == QLatin1String("inside");
    const bool outside = range == QLatin1String("outside");
    Anim a;
    // A landed points punch is a jab, using the in-jab frames when inside. A landed power punch is
    // a hook. A missed points punch shows as a missed jab only from outside, otherwise as blocked.
    // A missed power punch is always a blocked hook.
    if (hit && points)
        a = head ? (inside ? Anim::InJab : Anim::Jab) : (inside ? Anim::InJabBody : Anim::JabBody);
    else if (hit)
        a = head ? Anim::Hook : Anim::BodyHook;
    else if (points)
        a = outside ? Anim::OutJabMissed : Anim::JabBlocked;
    else
        a = Anim::HookBlocked;
    animflag(b, a, c, hand == QLatin1String("right")) = true;

    Corner me = corner(b, c);
    // Each punch counts in three groups at once: overall, its type (1 points, 2 power) and its
    // target (4 head, 3 body).
    StatGroup all = statgroup(b, c, 0), kind = statgroup(b, c, points ? 1 : 2), aim = statgroup(b, c, head ? 4 : 3);
    // A landed head punch extends the head streak and ends the body streak, and the reverse for a
    // body punch. damage reads these streaks for combos, cuts and the referee stoppage.
    if (hit) {
        ++aim.landed, ++kind.landed, ++all.landed;
        if (head) {
            ++me.headstreak;
            me.bodystreak = 0;
        } else {
            ++me.bodystreak;
            me.headstreak = 0;
        }
    } else {
        ++aim.missed, ++kind.missed, ++all.missed;
    }
    return true;
}

}  // namespace detail

using namespace detail;

namespace {

// Builds animkey step by step in the order bookkey parses it. It uses a separate reseed and draw
// for each step.
void attack(int c)
{
    BoutState& b = state();
    // 1: one exchange at a time; a stunned boxer's corner waits.
    if (!b.animkey.isEmpty()) return;
    if (b.stunstate == (c == 1 ? QLatin1String("redstunned") : QLatin1String("bluestunned"))) return;
    Corner me = corner(b, c);
    Corner him = corner(b, 3 - c);

    // 2: the range.
    auto place = [&b](int where) {
        b.distanceclinch = false;
        b.distanceinside = where == 0;
        b.distanceoutside = where == 2;
        b.animkey = where == 0 ? QStringLiteral("inside")
                               : (where == 1 ? QStringLiteral("inrange") : QStringLiteral("outside"));
    };
    // A boxer set for inside who is already inside clinches on a draw of 0. The key is left as
    // just "inside" and the exchange ends without a hit test or booking.
    if (me.rangeinside && b.distanceinside) {
        reseed();
        if (drawn(3) == 0) {
            b.animkey = QStringLiteral("inside");
            b.distanceclinch = true;
            b.distanceinside = false;
            b.distanceoutside = false;
            return;
        }
    }
    // Inside preference: a draw of 0 puts the boxer in range, otherwise inside. Outside
    // preference: 0 gives in range, otherwise outside. With neither flag, the draw itself picks 0
    // inside, 1 in range and 2 outside.
    if (me.rangeinside) {
        reseed();
        place(drawn(3) == 0 ? 1 : 0);
    }
    if (me.rangeoutside) {
        reseed();
        place(drawn(3) == 0 ? 1 : 2);
    }
    if (!me.rangeinside && !me.rangeoutside) {
        reseed();
        place(drawn(3));
    }

    // 3: the hit test; a tie goes to the attacker.
    reseed();
    // Worked example: attacker speed 60 and accuracy 70 with u4 = u1 = 0.5 gives 30 + 35 = 65.
    // Defender speed 50 and defence 80 with u2 = 0.4 and u3 = 0.5 gives 20 + 40 = 60. The
    // difference of 5 is at least 0, so the punch lands.
    const double u1 = u(), u2 = u(), u3 = u(), u4 = u();
    const long long attackscore = Int(u4 * me.speed) + Int(me.accuracy * u1);
    const long long defencescore = Int(him.speed * u2) + Int(him.defence * u3);
    if (attackscore - defencescore >= 0) {
        b.animkey += QStringLiteral("hit");
        // scorehits feeds judgescore's round margin, and roundhits is added to bouthits by
        // updatestats. A hit ends the defender's streaks; a miss ends the attacker's.
        ++me.roundhits;
        ++me.scorehits;
        him.headstreak = 0;
        him.bodystreak = 0;
    } else {
        b.animkey += QStringLiteral("miss");
        me.headstreak = 0;
        me.bodystreak = 0;
    }

    // 4: the aim.
    if (me.aimhead) {
        reseed();
        b.animkey += drawn(3) == 0 ? QStringLiteral("body") : QStringLiteral("head");
    }
    if (me.aimbody) {
        reseed();
        b.animkey += drawn(3) == 0 ? QStringLiteral("head") : QStringLiteral("body");
    }
    if (!me.aimhead && !me.aimbody) {
        reseed();
        b.animkey += drawn(2) == 0 ? QStringLiteral("head") : QStringLiteral("body");
    }

    // 5: the punch type.
    if (me.punchpoints) {
        reseed();
        // The draw is kept as text in punchdraw. A points preference gives a power punch on "0",
        // and a power preference gives points.
        b.punchdraw = CStr(drawn(3));
        b.animkey += b.punchdraw == QLatin1String("0") ? QStringLiteral("power") : QStringLiteral("points");
    }
    if (me.punchpower) {
        reseed();
        b.punchdraw = CStr(drawn(3));
        b.animkey += b.punchdraw == QLatin1String("0") ? QStringLiteral("points") : QStringLiteral("power");
    }
    if (!me.punchpoints && !me.punchpower) {
        reseed();
        b.punchdraw = CStr(drawn(2));
        b.animkey += b.punchdraw == QLatin1String("0") ? QStringLiteral("points") : QStringLiteral("power");
    }

    // 6: the hand; 7: the key booked.
    reseed();
    b.animkey += drawn(2) == 0 ? QStringLiteral("left") : QStringLiteral("right");
    // The return value is not used; a malformed key is cleared inside bookkey.
    bookkey(b, c);
}

// The bout ends before the distance: the clocks stop, the end bell, then the
// winner's bookkeeping.
void stopbout(BoutState& b, const QString& code, int winner)
{
    // The result code is set before the timers stop and the winner routine runs. A winner of 1
    // means red, and anything else means blue.
    b.resultcode = code;
    b.tmrCount = false;
    b.TimerAnim = false;
    b.Timer1 = false;
    b.countnumber = 0;
    clocks();
    playsound(27);
    winner == 1 ? redwins() : bluewins();
}

}  // namespace

void redattack()
{
    TRAIL_BEGIN
    ERL(1);
    attack(1);
    TRAIL_END("frmFights.redattack")
}

void blueattack()
{
    TRAIL_BEGIN
    ERL(1);
    attack(2);
    TRAIL_END("frmFights.blueattack")
}

// A puncher other than "red" or "blue" returns at once. A punchtype other than "points" or "power"
// deals no blow, but the later steps still run: the display, the streak lines, the stoppage check
// and the knockdown check.
void damage(const QString& puncher, const QString& punchtype)
{
    TRAIL_BEGIN
    ERL(1);
    const int c = puncher == QLatin1String("red") ? 1 : (puncher == QLatin1String("blue") ? 2 : 0);
    if (c == 0) return;
    BoutState& b = state();
    Corner me = corner(b, c);
    Corner him = corner(b, 3 - c);
    const QString digit = CStr(c);

    // 1: the blow.
    ERL(2);
    if (punchtype == QLatin1String("points")) {
        him.endurance -= drawn(10);
    } else if (punchtype == QLatin1String("power")) {
        reseed();
        const double u1 = u(), u2 = u();
        // x cannot exceed power, so reaching the threshold needs a strong u2 and a weak resistance
        // draw. Example: power 80, resistance 40, u2 0.9 and u1 0.25 give x = 72 - 10 = 62. With
        // drawn(10) = 5 the threshold is 75. Since 62 is less than 75, endurance drops by 62.
        const long long x = Int(u2 * me.power) - Int(him.resistance * u1);
        if (x <= 0) {
            him.endurance -= drawn(10);
        } else {
            const int threshold = me.power - drawn(10);
            if (x >= threshold) {
                him.endurance -= drawn(1000);
                playsound(2);
                highlights(QStringLiteral("hurt") + digit, me.fullname, him.fullname);
            } else {
                him.endurance -= static_cast<int>(x);
            }
        }
    }
    // 2: the receiver's bar.
    display();

    // 3 and 4: a run to the head earns a line, and its fourth punch cuts.
    ERL(3);
    // The line is given on the third punch of a head run; at the fourth the streak resets to 0
    // below.
    if (me.headstreak == 3) highlights(QStringLiteral("combohead") + digit, me.fullname, him.fullname);
    if (me.headstreak == 4) {
        me.headstreak = 0;
        him.cutlevel += static_cast<int>(Int(u() * 2 + 1));
        // A cut that reaches six or more ends the bout; the marks stop at six.
        const int level = him.cutlevel;
        him.marks = std::min(level, 6);
        display();
        // Cut levels up to 3 use the "cut1" line, and higher levels use "cut2".
        highlights(level <= 3 ? QStringLiteral("cut1") : QStringLiteral("cut2"), me.fullname, him.fullname);
        const bool stopped = level >= 6;
        // On a stoppage, the frame and sound below still play before the return.
        if (stopped) stopbout(b, QStringLiteral(" W CUT "), c);
        showframe(c == 1 ? 53 : 52, 0);
        playsound(11);
        if (stopped) return;
    }
    // 5: a run to the body earns its line at the third punch.
    if (me.bodystreak == 3) highlights(QStringLiteral("combobody") + digit, me.fullname, him.fullname);

    // The referee stops a bout that may be stopped when a weakened boxer
    // takes a run of three or more.
    ERL(4);
    if (b.canstop && him.endurance >= 1 && him.endurance <= 49 && (me.headstreak >= 3 || me.bodystreak >= 3)) {
        reseed();
        // The lower the endurance, the smaller the range u() is scaled to before the zero test.
        if (Int(u() * him.endurance) == 0) {
            stopbout(b, QStringLiteral(" W RSF "), c);
            return;
        }
    }

    // 6: the knockdown.
    ERL(5);
    // Endurance at or below zero is a knockdown. downframe starts at 11, and tmrCountAnim hands
    // control to countanimtick, which plays the fall before the count.
    if (him.endurance <= 0) {
        playsound(2);
        him.down = true;
        ++him.roundknockdowns;
        ++him.knockdowns;
        b.downframe = 11;
        highlights(punchtype == QLatin1String("points") ? QStringLiteral("playerkd1") : QStringLiteral("playerkd2"),
                   me.fullname, him.fullname);
        b.tmrCountAnim = true;
        b.TimerAnim = false;
        clocks();
    }
    TRAIL_END("frmFights.damage")
}

namespace {

// The three-knockdown stoppage: the cards go into the report before the result.
void threeknockdownstop(BoutState& b, int winner)
{
    b.resultcode = QStringLiteral(" W TKO ");
    b.tmrCountAnim = false;
    b.TimerAnim = false;
    b.Timer1 = false;
    b.countnumber = 0;
    clocks();
    playsound(27);
    // The judges' cards go into the report through the "realpoints" line, which comes before the
    // winner routine.
    highlights(QStringLiteral("realpoints"), b.fullname1, b.fullname2);
    winner == 1 ? redwins() : bluewins();
}

// What a downed boxer recovers per count, by his resistance; 0 outside 0 to 100.
int recoverystep(int resistance)
{
    // A return of 0 means counttick adds no recovery for that boxer.
    if (resistance < 0 || resistance > 100) return 0;
    if (resistance <= 25) return 4;
    if (resistance <= 50) return 5;
    if (resistance <= 75) return 6;
    return 7;
}

// Ends the count for a risen boxer. It clears down and the count, restores the round caption, and
// restarts the round timers in place of tmrCount.
void rises(BoutState& b, Corner& down)
{
    b.countnumber = 0;
    down.down = false;
    b.turnamount = 90;
    showframe(3, 0);
    b.tmrCount = false;
    b.Timer1 = true;
    b.TimerAnim = true;
    b.timervisible = true;
    b.roundcaption = QStringLiteral("Round") + kCrLf + CStr(b.currentround);
    clocks();
    display();
}

}  // namespace

// Each tick steps the fall animation down one frame for a downed boxer. When downframe reaches 0
// with the three-knockdown rule on and three knockdowns in the round, the other corner wins.
// Otherwise, at 0, downframe is reset to 11 and tmrCount takes over, so counttick begins.
// downframe is shared between the corners, so it drops twice per tick if both are down.
void countanimtick()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    for (int c = 1; c <= 2; ++c) {
        Corner down = corner(b, c);
        if (!down.down) continue;
        if (b.downframe > 0) {
            --b.downframe;
            showframe(c == 1 ? 49 : 50, b.downframe);
        }
        if (b.downframe == 0 && b.threeknockdowns && down.roundknockdowns == 3) {
            threeknockdownstop(b, 3 - c);
            return;
        }
    }
    if (b.downframe == 0) {
        b.downframe = 11;
        b.tmrCountAnim = false;
        b.tmrCount = true;
        clocks();
    }
    TRAIL_END("frmFights.tmrCountAnim_Timer")
}

void counttick()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    // Each tick adds one to the count, shows it, and plays the count sound.
    ++b.countnumber;
    b.roundcaption = QStringLiteral("Count") + kCrLf + CStr(b.countnumber);
    playsound(21);
    if (!b.bellsaves) {
        // The count stops the clock and is taken from the time left, in
        // seconds; the round keeps at least two seconds.
        b.Timer1 = false;
        b.timervisible = false;
        // roundclock holds minutes times 100 plus seconds. For example, 245 means 2:45, which is
        // 165 seconds. At count 3 that gives 162 seconds, stored back as 242.
        const int left = (b.roundclock / 100) * 60 + b.roundclock % 100 - b.countnumber;
        b.roundclock = left <= 0 ? 2 : (left / 60) * 100 + left % 60;
        clocks();
    }
    display();
    if (b.countnumber == 10) {
        ERL(2);
        playsound(27);
        b.resultcode.clear();
        b.tmrCount = false;
        b.TimerAnim = false;
        b.Timer1 = false;
        b.countnumber = 0;
        clocks();
        // down1 alone decides the result: red down gives blue the win, and otherwise red wins.
        b.down1 ? bluewins() : redwins();
        highlights(QStringLiteral("realpoints"), b.fullname1, b.fullname2);
        return;
    }
    ERL(3);
    for (int c = 1; c <= 2; ++c) {
        Corner down = corner(b, c);
        if (!down.down) continue;
        Corner other = corner(b, 3 - c);
        // Each count adds up to drawn(k) endurance. The shown frame is the endurance clamped to 0
        // through 10, so the boxer appears to rise as he recovers.
        const int k = recoverystep(down.resistance);
        if (k > 0) down.endurance += drawn(k);
        b.downframe = std::clamp(down.endurance, 0, 10);
        showframe(c == 1 ? 49 : 50, b.downframe);
        // With standing eight on, reaching 10 before count 9 does not end the count. Both boxers
        // recover extra, capped at 1000. The boxer rises at count 9 with standing eight on, or as
        // soon as endurance reaches 10 without it.
        if (down.endurance >= 10 && b.standingeight && b.countnumber < 9) {
            if (k > 0) {
                down.endurance += drawn(k);
                other.endurance += drawn(k + 1);
            }
            down.endurance = std::min(down.endurance, 1000);
            other.endurance = std::min(other.endurance, 1000);
        } else if (down.endurance >= 10 && (!b.standingeight || b.countnumber == 9)) {
            rises(b, down);
        }
        display();
    }
    TRAIL_END("frmFights.tmrCount_Timer")
}

}  // namespace ModFightNight
