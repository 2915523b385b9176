/*
 * Serves a training screen for the player's stable: stablelist builds one line per class for the
 * player's boxer who still has contract fights, with the weekly cost total and current kudos. Each
 * line keeps its class and the row's position in stored table order. showboxer and storeprogramme
 * open the class table again and step to that position to read or write the boxer, and both check
 * the player flag again on that row. confirmrefusal vets a chosen programme before storeprogramme
 * writes it, and the caption, padding and chart helpers turn the values into screen text and chart
 * heights.
 */
#include "calendar/ModGym.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModGym {

const QString kUnavailable = QStringLiteral("Boxer is no longer available for training!");

namespace {

// Index i matches the Six arrays in both tables; index 0, endurance, is scaled apart from the rest
// in contribution and charty.
const char* const kAttributes[Abilities] = {"endurance", "power", "defence", "speed", "accuracy", "resistance"};
const char* const kLevels[Abilities] = {"trainendurance", "trainpower",    "traindefence",
                                        "trainspeed",     "trainaccuracy", "trainresistance"};

QString f(const char* name) { return QString::fromLatin1(name); }

int getInt(const dao::Recordset& rs, const char* name) { return rs.get(f(name)).toInt(); }

// The class table in stored order, on the row at `position`; null when the table has no such row.
std::shared_ptr<dao::Recordset> rowAt(Database& db, int weight, int position)
{
    // weightcounter runs before gs().weighttable is read for the table name.
    ModWeightCount::weightcounter(weight);
    auto rs = db.OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    // An out-of-range position yields null instead of stepping past the end.
    if (position < 0 || position >= rs->RecordCount()) return nullptr;
    for (int p = 0; p < position; ++p) rs->MoveNext();
    return rs;
}

// Trainable means a player's boxer whose contract still has fights.
bool trainable(const dao::Recordset& rs) { return rs.get(f("player")).toBool() && getInt(rs, "contractfights") > 0; }

}  // namespace

Stable stablelist()
{
    TRAIL_BEGIN
    ERL(1);
    Stable stable;
    GameState& g = gs();
    // g.currentweight is shared state and is left at ClassCount + 1 after the loop.
    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        ERL(2);
        ModWeightCount::weightcounter(g.currentweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(g.weighttable, dao::dbOpenDynaset);
        // Only the first player row of each class is looked at.
        rs->FindFirst(f("player=true"));
        if (rs->NoMatch() || !trainable(*rs)) continue;
        stable.stablecost += getInt(*rs, "traincost");
        StableLine line;
        line.text = rs->get(f("Fname")).toString() + QStringLiteral(" ") + rs->get(f("Sname")).toString() +
                    QStringLiteral(" - [") + g.weighttable + QStringLiteral("]");
        line.weight = g.currentweight;
        // The position is the number of rows before the found one. Example: 10 rows with the match
        // fourth gives after = 7 and position 10 - 7 = 3, the number of MoveNext steps rowAt takes
        // from the first row.
        int after = 0;
        for (; !rs->eof(); rs->MoveNext()) ++after;
        line.position = rs->RecordCount() - after;
        stable.lines.push_back(line);
    }
    ERL(3);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = db->OpenRecordset(f("GameData"), dao::dbOpenDynaset);
    stable.playerkudos = career->get(f("playerscore")).toDouble();
    return stable;
    TRAIL_END("ModGym.stablelist")
}

Boxer showboxer(const StableLine& line)
{
    TRAIL_BEGIN
    ERL(1);
    Boxer b;
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = rowAt(*db, line.weight, line.position);
    // Without a matching row, b comes back with found left unset; the ERL 2 block is what fills
    // it.
    if (!rs || !rs->get(f("player")).toBool()) return b;
    ERL(2);
    b.found = true;
    b.rank = getInt(*rs, "rank");
    b.gbfrank = getInt(*rs, "gbfrank");
    for (int i = 0; i < Abilities; ++i) {
        b.attributes[i] = getInt(*rs, kAttributes[i]);
        b.levels[i] = getInt(*rs, kLevels[i]);
    }
    b.traininjury = getInt(*rs, "traininjury");
    b.injurytext = rs->get(f("injurytext")).toString();
    b.traindays = getInt(*rs, "traindays");
    b.traincost = getInt(*rs, "traincost");
    const QString ranks = QStringLiteral("UBC:") + CStr(b.rank) + QStringLiteral(" / DOD:") + CStr(b.gbfrank);
    b.details = ranks + QStringLiteral(" - Record:") + CStr(getInt(*rs, "wins")) + QStringLiteral("W / ") +
                CStr(getInt(*rs, "losses")) + QStringLiteral("L / ") + CStr(getInt(*rs, "draws")) +
                QStringLiteral("D / (") + CStr(getInt(*rs, "kos")) + QStringLiteral("KOs)");
    // A booked boxer's details are replaced by his next fight when an opponent is found; otherwise
    // the record line stays.
    const int booked = getInt(*rs, "booked");
    if (booked > 0) {
        ERL(3);
        // His opponent: the other boxer of the class on the same card and slot.
        const int fightno = getInt(*rs, "fightno");
        const QString sname = rs->get(f("Sname")).toString();
        const QString criterion = QStringLiteral("booked=") + CStr(booked);
        // The opponent is a row with the same booked count and fightno whose surname differs,
        // ignoring case; the first such row wins.
        for (rs->FindFirst(criterion); !rs->NoMatch(); rs->FindNext(criterion)) {
            if (getInt(*rs, "fightno") != fightno ||
                rs->get(f("Sname")).toString().compare(sname, Qt::CaseInsensitive) == 0)
                continue;
            b.details = ranks + QStringLiteral(" - Next Fight: ") + rs->get(f("Sname")).toString() +
                        QStringLiteral(". ") +
                        (booked > 1 ? CStr(booked) + QStringLiteral(" weeks time.") : QStringLiteral("This Friday."));
            break;
        }
    }
    return b;
    TRAIL_END("ModGym.showboxer")
}

// Non-negative numbers get a leading space and negative ones keep their sign: 5 gives " 5" and -5
// gives "-5".
QString padded(int n) { return n >= 0 ? QStringLiteral(" ") + CStr(n) : CStr(n); }

// Endurance contributes a tenth, truncated, of value × level (150 at level 3 gives 45); the other
// abilities contribute value × level.
int contribution(int ability, int value, int level)
{
    return ability == 0 ? static_cast<int>(Int(value * level / 10.0)) : value * level;
}

QString costcaption(int trainingcost)
{
    return QStringLiteral("Total Training Cost: ") + padded(trainingcost) + QStringLiteral(" (Per Week)");
}

QString stablecaption(int stablecost)
{
    return QStringLiteral("Current Training Costs: ") + padded(stablecost) + QStringLiteral(" per week.");
}

QString injuredtext(const QString& injurytext, int traininjury)
{
    return QStringLiteral("Boxer is injured: ") + injurytext + QStringLiteral(" ") + CStr(traininjury) +
           QStringLiteral(" days remaining.");
}

QString trainingtext(int traindays, int traincost)
{
    return QStringLiteral("Boxer is training. ") + CStr(traindays) + QStringLiteral(" days remaining. Cost: ") +
           CStr(traincost) + QStringLiteral(" per week.");
}

Six charty(const Six& attributes)
{
    Six y{};
    // Each cap maps to 0 and a value of 0 maps to 2000: endurance 1000 × 2 and power 100 × 20 both
    // give 0.
    for (int i = 0; i < Abilities; ++i) y[i] = 2000 - (i == 0 ? 2 : 20) * attributes[i];
    return y;
}

// An empty string means the programme may be stored.
QString confirmrefusal(const Six& levels, double playerkudos, int trainingcost)
{
    bool any = false;
    for (int level : levels) any = any || level > 0;
    if (!any) return QStringLiteral("Select minimum of 1 training option to proceed.");
    // One week's fee must leave something over.
    if (!(playerkudos > trainingcost)) return QStringLiteral("Not enough Kudos to pay for training!");
    return {};
}

bool storeprogramme(const StableLine& line, const Six& levels, int trainingdays, int trainingcost)
{
    TRAIL_BEGIN
    ERL(1);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = rowAt(*db, line.weight, line.position);
    // The row is refused if it has gone, is no longer a trainable player's boxer, or is injured or
    // already training; nothing is charged here, since trainBoxer takes traincost as its fee as
    // training runs.
    if (!rs || !trainable(*rs) || getInt(*rs, "traininjury") > 0 || getInt(*rs, "traindays") > 0) return false;
    ERL(2);
    rs->Edit();
    for (int i = 0; i < Abilities; ++i) rs->set(f(kLevels[i]), levels[i]);
    rs->set(f("traindays"), trainingdays);
    rs->set(f("traincost"), trainingcost);
    rs->Update();
    return true;
    TRAIL_END("ModGym.storeprogramme")
}

}  // namespace ModGym
