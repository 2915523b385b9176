// The fight reports for the magazine: every bout's header, events, result and
// cards, and the four reports of a class stored together, main event first.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <map>

namespace ModFightNight {

using detail::kCrLf;

namespace {

// The event lines: giver, the middle text, receiver, the end text.
struct EventLine {
    const char* middle;
    const char* end;
};

const std::map<QString, EventLine>& eventlines()
{
    static const std::map<QString, EventLine> lines = {
        {QStringLiteral("combohead1"), {" lands a quick combo to the head of ", ""}},
        {QStringLiteral("combohead2"), {" lands a great combo to the head of ", ""}},
        {QStringLiteral("combobody1"), {" lands a hard combo to ", "'s body"}},
        {QStringLiteral("combobody2"), {" lands a crunching combo to ", "'s body"}},
        {QStringLiteral("cut1"), {" cuts ", ""}},
        {QStringLiteral("cut2"), {" cuts ", " badly"}},
        {QStringLiteral("hurt1"), {" stuns ", " with a combination"}},
        {QStringLiteral("hurt2"), {" rocks ", ""}},
        {QStringLiteral("playerkd1"), {" straight punch floors ", ""}},
        {QStringLiteral("playerkd2"), {" powerful hook flattens ", ""}},
        {QStringLiteral("headko1"), {" solid punch to the head flattens ", ""}},
        {QStringLiteral("headko2"), {" strong hit to the head flattens ", ""}},
        {QStringLiteral("bodyko1"), {" hard blow to the body floors ", ""}},
        {QStringLiteral("bodyko2"), {" crunching dig to the body floors ", ""}},
    };
    return lines;
}

QString card(int a, int b) { return QLatin1Char('(') + CStr(a) + QLatin1Char('/') + CStr(b) + QLatin1Char(')'); }

// Closes the bout's report and keeps it in its slot's store; at the main event
// the class's four reports go into the magazine.
void writedata(BoutState& b)
{
    b.fightreport += kCrLf + QStringLiteral("--------------------") + kCrLf + kCrLf;
    if (gs().currentweight < 1 || gs().currentweight > ModWeightCount::ClassCount) return;
    switch (b.fightslot) {
        case 2: b.slotreport2 = b.fightreport; break;
        case 3: b.slotreport3 = b.fightreport; break;
        case 4: b.slotreport4 = b.fightreport; break;
        case 1: {
            // Only the main event changes the magazine's record.
            b.slotreport1 = b.fightreport;
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
            rs->Edit();
            detail::storeclassfield(*rs);
            rs->Update();
            break;
        }
        default: break;
    }
}

}  // namespace

void detail::storeclassfield(dao::Recordset& boxmag)
{
    const BoutState& b = state();
    if (b.weekcount < 1 || b.weekcount > 4) return;
    if (gs().currentweight < 1 || gs().currentweight > ModWeightCount::ClassCount) return;
    const QString field = QString::fromLatin1(ModWeightCount::names(gs().currentweight).singular) + CStr(b.weekcount);
    boxmag.set(field, b.slotreport1 + b.slotreport2 + b.slotreport3 + b.slotreport4);
}

void highlights(const QString& hightype, const QString& giver, const QString& receiver)
{
    TRAIL_BEGIN
    BoutState& b = state();
    ERL(1);
    const QString roundline = QStringLiteral("Round ") + CStr(b.currentround) + QLatin1Char(':') + kCrLf;
    if (hightype == QLatin1String("highheader")) {
        b.fightreport += DateText(b.datecount) + QLatin1Char(' ') + b.org + kCrLf;
        b.fightreport += giver + QStringLiteral(" Vs ") + receiver + kCrLf;
        b.fightreport +=
            QStringLiteral(" (") + CStr(b.scheduledrounds - 1) + QStringLiteral(" Rounds) ") + b.weight1 + kCrLf;
    } else if (auto it = eventlines().find(hightype); it != eventlines().end()) {
        b.fightreport += roundline + giver + QString::fromLatin1(it->second.middle) + receiver +
                         QString::fromLatin1(it->second.end) + kCrLf;
    } else if (hightype == QLatin1String("redwins") || hightype == QLatin1String("bluewins") ||
               hightype == QLatin1String("nowins")) {
        b.fightreport += roundline + giver + b.resultcode + CStr(b.currentround) + QLatin1Char(' ') + receiver + kCrLf;
    } else if (hightype == QLatin1String("redwinpoints")) {
        b.fightreport += card(b.autowinpoints1, b.autolosepoints1) + card(b.autowinpoints2, b.autolosepoints2) +
                         card(b.autowinpoints3, b.autolosepoints3) + kCrLf;
    } else if (hightype == QLatin1String("bluewinpoints")) {
        b.fightreport += card(b.autolosepoints1, b.autowinpoints1) + card(b.autolosepoints2, b.autowinpoints2) +
                         card(b.autolosepoints3, b.autowinpoints3) + kCrLf;
    } else if (hightype == QLatin1String("realpoints")) {
        b.fightreport += card(b.judgeonepoints1, b.judgeonepoints2) + card(b.judgetwopoints1, b.judgetwopoints2) +
                         card(b.judgethreepoints1, b.judgethreepoints2) + kCrLf;
    } else if (hightype == QLatin1String("writedata")) {
        ERL(2);
        writedata(b);
    }
    TRAIL_END("frmFights.highlights")
}

}  // namespace ModFightNight
