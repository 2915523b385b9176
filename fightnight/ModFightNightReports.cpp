// The fight reports for the magazine: every bout's header, events, result and
// cards, and the four reports of a class stored together, main event first.
#include "fightnight/ModFightNight.h"
#include "fightnight/ModFightNightParts.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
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

const QString& closing()
{
    static const QString text = kCrLf + QStringLiteral("--------------------") + kCrLf + kCrLf;
    return text;
}

// The reports of tonight's bouts that a class's field holds, by card slot.
// Reports of an earlier night in the same week of the cycle are left out.
std::array<QString, 4> tonightsreports(const QString& field, const BoutState& b)
{
    return nightreports(field, b.datecount, b.org);
}

// Puts a closed report of tonight's bout in card slot `slot` into the class's
// field of the magazine.
void storebout(int slot, const QString& report)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
    rs->Edit();
    detail::storeclassfield(*rs, slot, &report);
    rs->Update();
}

// Closes the bout's report and puts it into the magazine at once, in its
// slot's place, so that a night taken up again after a cut keeps every bout
// fought before it.
void writedata(BoutState& b)
{
    b.fightreport += closing();
    if (gs().currentweight < 1 || gs().currentweight > ModWeightCount::ClassCount) return;
    if (b.fightslot < 1 || b.fightslot > 4) return;
    storebout(b.fightslot, b.fightreport);
}

// A watched bout's result waits on screen for Next, which closes its report:
// the report so far goes into the magazine with the result, and again with the
// judges' line of a skipped bout decided on points, so that a night cut short
// before Next keeps it whole.
void keepwatched(const BoutState& b)
{
    if (b.unwatched || b.fightslot < 1 || b.fightslot > 4) return;
    if (gs().currentweight < 1 || gs().currentweight > ModWeightCount::ClassCount) return;
    storebout(b.fightslot, b.fightreport + closing());
}

}  // namespace

void detail::storeclassfield(dao::Recordset& boxmag, int slot, const QString* report)
{
    const BoutState& b = state();
    if (b.weekcount < 1 || b.weekcount > 4) return;
    if (gs().currentweight < 1 || gs().currentweight > ModWeightCount::ClassCount) return;
    const QString field = QString::fromLatin1(ModWeightCount::names(gs().currentweight).singular) + CStr(b.weekcount);
    const QString stored = boxmag.get(field).toString();
    std::array<QString, 4> reports = tonightsreports(stored, b);
    if (report && slot >= 1 && slot <= 4) reports[static_cast<std::size_t>(slot - 1)] = *report;
    const QString joined = reports[0] + reports[1] + reports[2] + reports[3];
    if (joined != stored) boxmag.set(field, joined);
}

std::array<QString, 4> nightreports(const QString& field, const QDate& night, const QString& org)
{
    // A report's rounds line, its third, names its slot.
    std::array<QString, 4> out;
    const QString first = DateText(night) + QLatin1Char(' ') + org + kCrLf;
    qsizetype from = 0;
    for (qsizetype end = field.indexOf(closing()); end >= 0; end = field.indexOf(closing(), from)) {
        const QString report = field.mid(from, end + closing().size() - from);
        from = end + closing().size();
        if (!report.startsWith(first)) continue;
        const qsizetype line3 = report.indexOf(kCrLf, first.size());
        if (line3 < 0) continue;
        for (int slot = 1; slot <= 4; ++slot) {
            const QString rounds =
                QStringLiteral(" (") + CStr(scheduledroundsof(slot) - 1) + QStringLiteral(" Rounds) ");
            if (QStringView(report).mid(line3 + kCrLf.size()).startsWith(rounds)) {
                out[static_cast<std::size_t>(slot - 1)] = report;
                break;
            }
        }
    }
    return out;
}

ReportedBout reportedbout(const QString& report)
{
    ReportedBout bout;
    const QStringList lines = report.split(kCrLf);
    if (lines.size() < 3) return bout;
    const qsizetype vs = lines[1].indexOf(QStringLiteral(" Vs "));
    if (vs < 0) return bout;
    bout.name1 = lines[1].left(vs);
    bout.name2 = lines[1].mid(vs + 4);
    // The result line: the winner (or the red corner in a draw), the result
    // and its round, and the other corner.
    static const QRegularExpression result(QStringLiteral("^ (W [A-Z]+|DRAW|Draw) [0-9]+$"));
    for (qsizetype i = lines.size() - 1; i >= 3; --i) {
        const QString& line = lines[i];
        for (const bool redfirst : {true, false}) {
            const QString& giver = redfirst ? bout.name1 : bout.name2;
            const QString& receiver = redfirst ? bout.name2 : bout.name1;
            if (!line.startsWith(giver) || !line.endsWith(QLatin1Char(' ') + receiver)) continue;
            const QString code = line.mid(giver.size(), line.size() - giver.size() - receiver.size() - 1);
            if (!result.match(code).hasMatch()) continue;
            const QString given = code.trimmed();
            const QString received = given.startsWith(QLatin1String("W ")) ? QStringLiteral("L") + given.mid(1) : given;
            bout.result1 = redfirst ? given : received;
            bout.result2 = redfirst ? received : given;
            return bout;
        }
    }
    return bout;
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
        ERL(3);
        keepwatched(b);
    } else if (hightype == QLatin1String("redwinpoints")) {
        b.fightreport += card(b.autowinpoints1, b.autolosepoints1) + card(b.autowinpoints2, b.autolosepoints2) +
                         card(b.autowinpoints3, b.autolosepoints3) + kCrLf;
        ERL(4);
        keepwatched(b);
    } else if (hightype == QLatin1String("bluewinpoints")) {
        b.fightreport += card(b.autolosepoints1, b.autowinpoints1) + card(b.autolosepoints2, b.autowinpoints2) +
                         card(b.autolosepoints3, b.autowinpoints3) + kCrLf;
        ERL(5);
        keepwatched(b);
    } else if (hightype == QLatin1String("realpoints")) {
        b.fightreport += card(b.judgeonepoints1, b.judgeonepoints2) + card(b.judgetwopoints1, b.judgetwopoints2) +
                         card(b.judgethreepoints1, b.judgethreepoints2) + kCrLf;
        ERL(6);
        keepwatched(b);
    } else if (hightype == QLatin1String("writedata")) {
        ERL(2);
        writedata(b);
    }
    TRAIL_END("frmFights.highlights")
}

}  // namespace ModFightNight
