// The quick simulation of a bout, and the fight reports.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

namespace ModFightNight {

using detail::kCrLf;

namespace {

int draw(int n) { return static_cast<int>(Int(Rnd() * n)); }

// The finishing blow, winner on loser, in the round the bout has reached.
void finishingblow(bool redwon)
{
    const BoutState& b = state();
    Randomize();
    static const char* const keys[] = {"headko1", "bodyko1", "headko2", "bodyko2"};
    const QString key = QString::fromLatin1(keys[draw(4)]);
    if (redwon)
        highlights(key, b.fullname1, b.fullname2);
    else
        highlights(key, b.fullname2, b.fullname1);
}

// The stoppage comes 0 to 3 rounds later, never after the last round.
void stoppageround(int lastround)
{
    BoutState& b = state();
    b.currentround += draw(4);
    if (b.currentround > lastround) b.currentround = lastround;
}

// The bout goes the distance; every judge's card favours the winner.
void pointsdecision(int lastround)
{
    BoutState& b = state();
    b.currentround = lastround;
    const int half = lastround / 2;
    int* win[] = {&b.autowinpoints1, &b.autowinpoints2, &b.autowinpoints3};
    int* lose[] = {&b.autolosepoints1, &b.autolosepoints2, &b.autolosepoints3};
    for (int j = 0; j < 3; ++j) {
        const double u = Rnd();
        const int w = static_cast<int>(Int((half - 1) * u + 1)) + half;
        const int l = lastround - w;
        *win[j] = 10 * w + 9 * l;
        *lose[j] = 9 * w + 10 * l;
    }
}

void winby(bool redwon) { redwon ? redwins() : bluewins(); }

void pointswin(bool redwon, int lastround)
{
    const BoutState& b = state();
    pointsdecision(lastround);
    state().resultcode = QStringLiteral(" W PTS ");
    winby(redwon);
    if (redwon)
        highlights(QStringLiteral("redwinpoints"), b.fullname1, b.fullname2);
    else
        highlights(QStringLiteral("bluewinpoints"), b.fullname2, b.fullname1);
}

void cutwin(bool redwon)
{
    const BoutState& b = state();
    state().resultcode = QStringLiteral(" W CUT ");
    Randomize();
    const QString key = draw(2) == 0 ? QStringLiteral("cut1") : QStringLiteral("cut2");
    if (redwon)
        highlights(key, b.fullname1, b.fullname2);
    else
        highlights(key, b.fullname2, b.fullname1);
    winby(redwon);
}

// Colour for the report: the incident k (1 to 16) of a pass.
void incident(int k)
{
    const BoutState& b = state();
    static const struct {
        const char* key;
        bool redgives;
    } table[] = {
        {"combohead1", true}, {"combohead2", true}, {"combobody1", false}, {"combobody2", false},
        {"cut1", true},       {"cut2", true},       {"cut1", false},       {"cut2", false},
        {"hurt1", true},      {"hurt2", true},      {"hurt1", false},      {"hurt2", false},
        {"headko1", true},    {"headko2", true},    {"bodyko1", false},    {"bodyko2", false},
    };
    const auto& row = table[k - 1];
    if (row.redgives)
        highlights(QString::fromLatin1(row.key), b.fullname1, b.fullname2);
    else
        highlights(QString::fromLatin1(row.key), b.fullname2, b.fullname1);
}

}  // namespace

void detail::simulate()
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    const int lastround = b.scheduledrounds - 1;
    const int red = draw(b.rank1) + b.power1 + b.defence1 + b.speed1 + b.accuracy1 + b.resistance1;
    const int blue = draw(b.rank2) + b.power2 + b.defence2 + b.speed2 + b.accuracy2 + b.resistance2;

    ERL(2);
    // The round walk: each pass ends the bout (1 in 10), moves to the next
    // round (4 in 10) or stays in the round; the last round gets no pass.
    for (;;) {
        if (draw(3) == 0) {
            const int k = draw(24);
            if (k >= 1 && k <= 16) incident(k);
        }
        Randomize();
        int c = draw(10);
        if (c >= 1 && c <= 4) {
            ++b.currentround;
            if (b.currentround == lastround) c = 0;
        }
        if (c == 0) break;
    }

    ERL(3);
    const int d = red - blue;
    if (d >= 101 || d <= -101) {
        finishingblow(d > 0);
        b.resultcode.clear();
        winby(d > 0);
    } else if (d >= 51 || d <= -51) {
        stoppageround(lastround);
        finishingblow(d > 0);
        b.resultcode = b.org == QLatin1String("UBC") ? QStringLiteral(" W RSF ") : QStringLiteral(" W TKO ");
        winby(d > 0);
    } else if (d >= 26 || d <= -26) {
        pointswin(d > 0, lastround);
    } else {
        ERL(4);
        Randomize();
        const int t = draw(7);
        switch (t) {
            case 0:  // a win inside the distance
            case 6:
                stoppageround(lastround);
                finishingblow(t == 0);
                b.resultcode.clear();
                winby(t == 0);
                break;
            case 1:  // on points
            case 5: pointswin(t == 1, lastround); break;
            case 2:  // on a cut
            case 4: cutwin(t == 2); break;
            default:  // a draw, which the bookkeeping takes as the last round
                b.currentround = b.scheduledrounds;
                b.resultcode = QStringLiteral(" DRAW ");
                nowins();
                break;
        }
    }
    TRAIL_END("frmFights.autofight")
}

void autofight()
{
    detail::simulate();
    if (state().tmrMsg) return;
    TRAIL_BEGIN
    ERL(1);
    highlights(QStringLiteral("writedata"), QString(), QString());
    ERL(2);
    fightsetup();
    TRAIL_END("frmFights.autofight")
}

}  // namespace ModFightNight
