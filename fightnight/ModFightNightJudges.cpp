// The watched bout's judges and fight statistics.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModFightNight {

using namespace detail;

// The round margin uses special codes. -102 means both boxers were down, -101 only red, and 101
// only blue. Otherwise it is red's scorehits minus blue's. Each of the three judges draws
// separately and adds the round to his card. A hit margin beyond 100 either way falls in no band
// and adds nothing.
void judgescore()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    int margin;
    if (b.roundknockdowns1 > 0 && b.roundknockdowns2 > 0)
        margin = -102;
    else if (b.roundknockdowns1 > 0)
        margin = -101;
    else if (b.roundknockdowns2 > 0)
        margin = 101;
    else
        margin = b.scorehits1 - b.scorehits2;
    int* cards[3][2] = {{&b.judgeonepoints1, &b.judgeonepoints2},
                        {&b.judgetwopoints1, &b.judgetwopoints2},
                        {&b.judgethreepoints1, &b.judgethreepoints2}};
    ERL(2);
    for (auto& card : cards) {
        reseed();
        int red = 0, blue = 0;
        if (margin == -102) {
            red = 9, blue = 9;
        } else if (margin == -101) {
            red = 8, blue = 10;
        } else if (margin >= -100 && margin <= -4) {
            red = 9, blue = 10;
        } else if (margin >= -3 && margin <= 3) {
            // A close round: each judge sees it his own way.
            const int d = drawn(3) + 9;
            // A d of 9 scores the round 9 to 10, 10 scores it 10 to 9, and 11 scores it 10 to 10.
            red = (d == 10 || d == 11) ? 10 : 9;
            blue = (d == 9 || d == 11) ? 10 : 9;
        } else if (margin >= 4 && margin <= 100) {
            red = 10, blue = 9;
        } else if (margin == 101) {
            red = 10, blue = 8;
        }
        *card[0] += red;
        *card[1] += blue;
    }
    TRAIL_END("frmFights.judgescore")
}

// The verdict sign is inverted: -1 means red is ahead on a card and 1 means blue is ahead. So a
// negative sum is a red win, and a card difference beyond 100 either way counts as neither.
void judgeresult()
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    b.resultcode.clear();
    b.msgstate = QStringLiteral("JUDGES");
    const int red[3] = {b.judgeonepoints1, b.judgetwopoints1, b.judgethreepoints1};
    const int blue[3] = {b.judgeonepoints2, b.judgetwopoints2, b.judgethreepoints2};
    static const char* const headings[] = {"Judge 1 Scores the bout ", "Judge 2 Scores the bout ",
                                           "Judge 3 Scores the bout "};
    QString* texts[3] = {&b.judgeonetext, &b.judgetwotext, &b.judgethreetext};
    int* verdicts[3] = {&b.judgeoneverdict, &b.judgetwoverdict, &b.judgethreeverdict};
    int level = 0;
    for (int j = 0; j < 3; ++j) {
        const int d = red[j] - blue[j];
        *texts[j] =
            QString::fromLatin1(headings[j]) + QLatin1Char(' ') + CStr(red[j]) + QStringLiteral(" To ") + CStr(blue[j]);
        *verdicts[j] = 0;
        if (d >= -100 && d <= -1) *verdicts[j] = 1;
        if (d >= 1 && d <= 100) *verdicts[j] = -1;
        if (d == 0) ++level;
    }
    // Two level cards make the bout a draw whatever the third says.
    if (level >= 2)
        for (int* v : verdicts) *v = 0;
    b.verdictsum = b.judgeoneverdict + b.judgetwoverdict + b.judgethreeverdict;

    ERL(2);
    // rank1 of 1 makes red the champion. A red win reads "STILL" and a blue win reads "NEW", both
    // using weight1.
    const bool title = b.rank1 == 1;
    if (b.verdictsum < 0) {
        b.decisiontext = title ? QStringLiteral("STILL ") + kCrLf + b.weight1 + kCrLf +
                                     QStringLiteral(" Champion of the World...") + kCrLf + kCrLf + b.firstname1 +
                                     QLatin1Char(' ') + b.surname1
                               : QStringLiteral("The Winner is ") + b.firstname1 + QLatin1Char(' ') + b.surname1;
        b.resultcode = QStringLiteral(" W PTS ");
        redwins();
    } else if (b.verdictsum == 0) {
        b.decisiontext = QStringLiteral("The Result is a draw");
        b.resultcode = QStringLiteral(" Draw ");
        nowins();
    } else {
        b.decisiontext = title ? QStringLiteral("NEW ") + kCrLf + b.weight1 + kCrLf +
                                     QStringLiteral(" Champion of the World...") + kCrLf + kCrLf + b.firstname2 +
                                     QLatin1Char(' ') + b.surname2
                               : QStringLiteral("The Winner is ") + b.firstname2 + QLatin1Char(' ') + b.surname2;
        b.resultcode = QStringLiteral(" W PTS ");
        bluewins();
    }
    TRAIL_END("frmFights.judgeresult")
}

int landedpercent(int landed, int thrown)
{
    // The quotient as text, cut to four characters, then rounded halves to even.
    const QString text = CStr(static_cast<double>(landed) / thrown * 100).left(4);
    // Example: a text of "66.6" rounds to 67.
    return static_cast<int>(CRound(text.toDouble()));
}

// "pre" folds the round's counts into the bout totals and sets percentages with a "+" when they
// rose. "post" clears the round counts and keeps the current percentages as the last ones for the
// next comparison. "pre" must come before "post" each round, or the round is lost from the totals.
void updatestats(const QString& stage)
{
    TRAIL_BEGIN
    ERL(1);
    BoutState& b = state();
    if (stage == QLatin1String("pre")) {
        for (int c = 1; c <= 2; ++c) {
            for (int category : {0, 1, 2, 3, 4}) {
                StatGroup g = statgroup(b, c, category);
                g.thrown = g.landed + g.missed;
                g.thrownbout += g.thrown;
                g.landedbout += g.landed;
                g.missedbout += g.missed;
                // With nothing thrown, the percentage keeps its earlier value.
                if (g.thrown > 0) g.pct = landedpercent(g.landed, g.landed + g.missed);
                g.up = g.pct > g.lastpct ? QStringLiteral("+") : QStringLiteral(" ");
                if (g.thrownbout > 0) g.pctbout = landedpercent(g.landedbout, g.landedbout + g.missedbout);
                g.upbout = g.pctbout > g.lastpctbout ? QStringLiteral("+") : QStringLiteral(" ");
            }
            Corner k = corner(b, c);
            // Round hits join the bout total here, before "post" zeroes them.
            k.bouthits += k.roundhits;
        }
        b.timeinsidebout += b.timeinside;
        b.timeinrangebout += b.timeinrange;
        b.timeoutsidebout += b.timeoutside;
    } else if (stage == QLatin1String("post")) {
        b.timeinside = b.timeinrange = b.timeoutside = 0;
        for (int c = 1; c <= 2; ++c) {
            Corner k = corner(b, c);
            k.scorehits = k.roundknockdowns = k.headstreak = k.bodystreak = k.roundhits = 0;
            for (int category : {0, 1, 2, 3, 4}) {
                StatGroup g = statgroup(b, c, category);
                g.thrown = g.landed = g.missed = 0;
                g.lastpct = g.pct;
                g.lastpctbout = g.pctbout;
            }
        }
    }
    TRAIL_END("frmFights.updatestats")
}

// Numbers the round as currentround - 1. It reads the round's times, which "post" clears, so it
// must be built before that.
QString timepage()
{
    const BoutState& b = state();
    return kCrLf + kCrLf + QStringLiteral("Round ") + CStr(b.currentround - 1) + QStringLiteral(" Statistics:") +
           kCrLf + kCrLf + QStringLiteral("Time Inside: ") + CStr(b.timeinside) + QStringLiteral(" seconds") + kCrLf +
           QStringLiteral("Time Inrange: ") + CStr(b.timeinrange) + QStringLiteral(" seconds") + kCrLf +
           QStringLiteral("Time Outside: ") + CStr(b.timeoutside) + QStringLiteral(" seconds") + kCrLf +
           QStringLiteral("Knockdowns: ") + CStr(b.roundknockdowns2 + b.roundknockdowns1) + kCrLf + kCrLf +
           QStringLiteral("Total Fight Statistics:") + kCrLf + kCrLf + QStringLiteral("Total Inside: ") +
           CStr(b.timeinsidebout) + QStringLiteral(" seconds") + kCrLf + QStringLiteral("Total Inrange: ") +
           CStr(b.timeinrangebout) + QStringLiteral(" seconds") + kCrLf + QStringLiteral("Total Outside: ") +
           CStr(b.timeoutsidebout) + QStringLiteral(" seconds") + kCrLf + QStringLiteral("Knockdowns: ") +
           CStr(b.knockdowns2 + b.knockdowns1);
}

namespace {

// Lines run overall, head, body, points, then power. The first line shows the stored thrown count,
// and the others show landed plus missed. The change is pct minus last, marked "+" when it rose
// and a space otherwise.
QString block(int c, bool bout)
{
    BoutState& b = state();
    const Corner k = corner(b, c);
    QString text = k.firstname + QLatin1Char(' ') + k.surname + QLatin1Char(':') + kCrLf;
    static const char* const captions[] = {"Thrown: ", "Head: ", "Body: ", "Points Punches: ", "Power Punches: "};
    static const int categories[] = {0, 4, 3, 1, 2};
    for (int line = 0; line < 5; ++line) {
        const StatGroup g = statgroup(b, c, categories[line]);
        const int landed = bout ? g.landedbout : g.landed;
        const int missed = bout ? g.missedbout : g.missed;
        const int first = line == 0 ? (bout ? g.thrownbout : g.thrown) : landed + missed;
        const int pct = bout ? g.pctbout : g.pct;
        const int last = bout ? g.lastpctbout : g.lastpct;
        text += QString::fromLatin1(captions[line]) + CStr(first) + QStringLiteral(" - ") + QStringLiteral("Landed: ") +
                CStr(landed) + QStringLiteral(" - ") + QStringLiteral("Missed: ") + CStr(missed) +
                QStringLiteral(" (") + CStr(pct) + QStringLiteral("%)") + (bout ? g.upbout : g.up) + CStr(pct - last) +
                QStringLiteral("%") + kCrLf;
    }
    return text;
}

}  // namespace

QString roundpage()
{
    return QStringLiteral("Round ") + CStr(state().currentround - 1) + QStringLiteral(" Statistics:") + kCrLf + kCrLf +
           block(1, false) + kCrLf + kCrLf + block(2, false);
}

QString boutpage()
{
    return QStringLiteral("Total Fight Statistics:") + kCrLf + kCrLf + block(1, true) + kCrLf + kCrLf + block(2, true);
}

}  // namespace ModFightNight
