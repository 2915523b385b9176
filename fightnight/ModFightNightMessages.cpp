// The watched bout's message frame: introduction, round statistics, the
// judges' cards and the result.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/OfficeEvents.h"
#include "platform/ErrorTrail.h"

namespace ModFightNight {

using namespace detail;

namespace {

// Builds the rules text shown at the start of the introduction. "UBC" gets one set of four answers
// and any other organisation gets the opposite four. The non-UBC text also has an extra blank line
// after "Rules:".
QString rulesblock(const QString& org)
{
    const QString n = kCrLf;
    if (org == QLatin1String("UBC"))
        return QStringLiteral("Rules:") + n + QStringLiteral("> Fight can be stopped for Boxer safety: YES") + n + n +
               QStringLiteral("> 3 Knockdowns in a round stops fight: NO") + n + n +
               QStringLiteral("> Bell saves boxer from countout: YES") + n + n +
               QStringLiteral("> Standing 8 count minimum: NO");
    return QStringLiteral("Rules:") + n + n + QStringLiteral("> Fight can be stopped for Boxer safety: NO") + n + n +
           QStringLiteral("> 3 Knockdowns in a round stops fight: YES") + n + n +
           QStringLiteral("> Bell saves boxer from countout: NO") + n + n +
           QStringLiteral("> Standing 8 count minimum: YES");
}

// Sets the Watch, Next and Skip visibility flags together, so that each message step states all
// three at once.
void buttons(BoutState& b, bool watch, bool next, bool skip)
{
    b.showwatch = watch;
    b.shownext = next;
    b.showskip = skip;
}

// Each timer tick runs one step of the introduction. Step 0 replaces the text with the welcome and
// the rules, stops the timer and waits for Next. Steps 1 to 4 build the introduction page: step 1
// replaces the text, and the others append to it.
void intro(BoutState& b)
{
    const QString n = kCrLf;
    switch (b.msgstep) {
        case 0:
            settmrmsg(false);
            b.msgtext = n + n + b.welcometext + n + n + rulesblock(b.org);
            buttons(b, false, true, false);
            break;
        case 1:
            b.msgtext = n + n + b.slottitle + n + n;
            buttons(b, true, false, true);
            break;
        case 2:
            b.msgtext += b.introtext2 + n + n;
            buttons(b, true, false, true);
            break;
        case 3:
            b.msgtext += b.introvs + n + n;
            buttons(b, true, false, true);
            break;
        case 4:
            b.msgtext += b.introtext1 + n + n;
            buttons(b, true, false, true);
            break;
        case 5:
            // With no title text, step 5 ends the introduction just as step 6 does. The timer
            // stops and msgstep goes back to 0.
            if (b.titletext.isEmpty()) {
                settmrmsg(false);
                b.msgstep = 0;
            } else {
                b.msgtext += b.titletext + n + n;
            }
            buttons(b, true, false, true);
            break;
        case 6:
            settmrmsg(false);
            b.msgstep = 0;
            buttons(b, true, false, true);
            break;
        default: break;
    }
}

// Steps 0 to 2 each replace the text with a whole page and stop the timer, so that Next decides
// when the following page comes. Step 3 leaves the statistics for the ring view and the strategy
// panel.
void stats(BoutState& b)
{
    switch (b.msgstep) {
        case 0:
        case 1:
        case 2:
            settmrmsg(false);
            // For example, msgstep 1 shows roundpage(), and msgstep 2 shows boutpage().
            b.msgtext = b.msgstep == 0 ? timepage() : (b.msgstep == 1 ? roundpage() : boutpage());
            buttons(b, false, true, false);
            break;
        case 3:
            settmrmsg(false);
            showframe(51, 1);
            strategy();
            break;
        default: break;
    }
}

// Steps 0 to 4 keep the timer running and add one judge's card per tick. Step 5 stops the timer,
// resets msgstep and waits for Next.
void judges(BoutState& b)
{
    const QString n = kCrLf;
    switch (b.msgstep) {
        case 0: b.msgtext = n + n + n + QStringLiteral("We go to the Judges scorecards..."); break;
        case 1: b.msgtext += n + n + b.judgeonetext; break;
        case 2: b.msgtext += n + n + b.judgetwotext; break;
        case 3: b.msgtext += n + n + b.judgethreetext; break;
        case 4: {
            b.msgtext += n + n + b.decisiontext;
            // The crowd cheers a decision for the corner that landed as many or more.
            const bool fair = (b.verdictsum < 0 && b.landedbout1 >= b.landedbout2) ||
                              (b.verdictsum > 0 && b.landedbout2 >= b.landedbout1);
            // For example, with verdictsum -1 and 40 landed against 35, fair is true and sound 2
            // plays. With 30 against 35, sound 28 plays.
            playsound(fair ? 2 : 28);
            break;
        }
        case 5:
            settmrmsg(false);
            b.msgstep = 0;
            buttons(b, false, true, false);
            break;
        default: break;
    }
}

// Step 0 shows the heading, step 1 appends the result message, and step 2 stops the timer and
// offers Next.
void result(BoutState& b)
{
    const QString n = kCrLf;
    switch (b.msgstep) {
        case 0: b.msgtext = n + n + n + QStringLiteral("The result is..."); break;
        case 1:
            b.msgtext += n + b.resultmessage;
            reseed();
            // drawn(2) returns only 0 or 1, so each of the two sounds has half the chance.
            playsound(drawn(2) == 0 ? 2 : 28);
            break;
        case 2:
            settmrmsg(false);
            buttons(b, false, true, false);
            break;
        default: break;
    }
}

}  // namespace

// Timer handler for the message frame. It advances the step, hides all three buttons for a known
// state before the step picks its own, and then refreshes the screen. An unrecognised state only
// redisplays.
void msgtick()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    b.msgpoints = 12;
    b.msgvisible = true;
    b.strategyvisible = false;
    // The step is incremented before the dispatch, which is why book() sets msgstep to -1: the
    // first tick then runs step 0. A step that resets msgstep to 0 makes the next tick run step 1.
    ++b.msgstep;
    const QString& s = b.msgstate;
    const bool known = s == QLatin1String("INTRO") || s == QLatin1String("STATS") || s == QLatin1String("JUDGES") ||
                       s == QLatin1String("RESULT");
    if (known) buttons(b, false, false, false);
    if (s == QLatin1String("INTRO"))
        intro(b);
    else if (s == QLatin1String("STATS"))
        stats(b);
    else if (s == QLatin1String("JUDGES"))
        judges(b);
    else if (s == QLatin1String("RESULT"))
        result(b);
    display();
    TRAIL_END("frmFights.tmrMsg_Timer")
}

// Stops the message timer before strategy() takes over, so that no further message step fires.
void watchclicked()
{
    TRAIL_BEGIN
    ERL(1);
    settmrmsg(false);
    ERL(2);
    strategy();
    TRAIL_END("frmFights.cmdWatch_Click")
}

}  // namespace ModFightNight
