// Daily training: injuries heal, programmes move on a day, each finished week
// raises the attributes and costs its fee, and hard programmes may injure.
// Every piece of news reaches the player by telephone.
#include "calendar/ModCalendar.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <algorithm>
#include <array>

namespace ModCalendar {

namespace {

// One row per ability: the programme level field, the attribute field and its cap, and the text
// pieces of its injury call.
struct Ability {
    const char* level;
    const char* attribute;
    int maximum;
    const char* happened;
    const char* showed;
    const char* rest;
    const char* title;
};

// In the order of the injury kinds 1 to 6.
const std::array<Ability, 6> kAbilities = {{
    {"trainendurance", "endurance", 1000, " has twisted his ankle during training.", " His Endurance has dropped.",
     " He will be unable to train for ", "Twisted ankle."},
    {"trainpower", "power", 100, " pulled a muscle lifting weights.", " He's not as powerful as before.",
     " He had better not train for ", "Pulled muscle."},
    {"traindefence", "defence", 100, " was unable to avoid the slipbag and got hurt.",
     " Defence did not look good today.", " I think he needs a rest for at least ", "Slipbag injury."},
    {"trainspeed", "speed", 100, " is not very well at the moment with a cold.",
     " His Speed was much worse than usual.", " Hopefully he will be better in ", "Cold illness."},
    {"trainaccuracy", "accuracy", 100, " is suffering from a thumbed eye.", " The Accuracy was way off.",
     " I told him to rest for ", "Eye problem."},
    {"trainresistance", "resistance", 100, " got KO'd during sparring!", " His Resistance looked very fragile.",
     " I doubt he will return to the gym for ", "Training concussion."},
}};

QString field(const char* name) { return QString::fromLatin1(name); }

int getInt(const dao::Recordset& rs, const char* name) { return rs.get(field(name)).toInt(); }

// The message is only set here, so the caller must already have Edit open and must call Update
// afterwards.
void telephoneNews(dao::Recordset& rs, const QString& message)
{
    rs.set(QStringLiteral("injurymessage"), message);
    ringphone();
    stopauto();
}

// The duration, all six levels and the weekly fee are cleared together, which ends any fee and
// gain on later days.
void endProgramme(dao::Recordset& rs)
{
    rs.set(QStringLiteral("traindays"), 0);
    for (const Ability& a : kAbilities) rs.set(field(a.level), 0);
    rs.set(QStringLiteral("traincost"), 0);
}

// Example: a draw of 12 days out and kind 4 lowers speed through injuredvalue, sets traininjury to
// 12, ends the programme and phones "<Fname> <Sname> is not very well… Hopefully he will be better
// in 12 days."
void trainingInjury(dao::Recordset& rs)
{
    // Days out run from 1 to 20, and the kind from 1 to 6, which picks the kAbilities row by index
    // kind - 1.
    const int daysout = static_cast<int>(Int(Rnd() * 20 + 1));
    Randomize();
    const int kind = static_cast<int>(Int(Rnd() * 6 + 1));
    const Ability& a = kAbilities[static_cast<std::size_t>(kind - 1)];
    rs.set(field(a.attribute), injuredvalue(kind, getInt(rs, a.level), getInt(rs, a.attribute), Rnd()));
    rs.set(QStringLiteral("injurytext"), field(a.title));
    rs.set(QStringLiteral("traininjury"), daysout);
    endProgramme(rs);
    telephoneNews(rs, rs.get(QStringLiteral("Fname")).toString() + QStringLiteral(" ") +
                          rs.get(QStringLiteral("Sname")).toString() + field(a.happened) + field(a.showed) +
                          field(a.rest) + CStr(daysout) + QStringLiteral(" days."));
}

// One boxer of the stable; returns the fee that fell due today.
int trainBoxer(dao::Recordset& rs)
{
    int fee = 0;
    // One Edit/Update pair covers every change of the day, including the telephone message that
    // telephoneNews sets.
    rs.Edit();
    const int injury = getInt(rs, "traininjury");
    // An injured boxer counts down one day and also gains an idle day; the day the count reaches 0
    // clears the injury title and phones the news.
    if (injury > 0) {
        rs.set(QStringLiteral("traininjury"), injury - 1);
        rs.set(QStringLiteral("lastaction"), getInt(rs, "lastaction") + 1);
        if (injury - 1 == 0) {
            rs.set(QStringLiteral("injurytext"), QStringLiteral(" "));
            telephoneNews(rs, rs.get(QStringLiteral("Sname")).toString() + QStringLiteral("'s injury has cleared!"));
        }
    }
    const int traindays = getInt(rs, "traindays");
    if (traindays > 0) {
        int levels[6];
        for (std::size_t i = 0; i < kAbilities.size(); ++i) levels[i] = getInt(rs, kAbilities[i].level);
        Randomize();
        // Example: all six levels at 3 give a range of 18 × 6 = 108, so the draw is 0 to 107 and 8
        // of those values injure (35 and 101 to 107); levels {1,1,0,0,0,0} give a range of 4, so
        // the draw is 0 to 3 and can never injure.
        const long long draw = Int(Rnd() * injuryrange(levels));
        if (injures(draw)) {
            trainingInjury(rs);
        } else {
            // A training day without injury uses up a day and resets the idle count to 0.
            rs.set(QStringLiteral("traindays"), traindays - 1);
            rs.set(QStringLiteral("lastaction"), 0);
            const int left = traindays - 1;
            // Gains and the fee come on the three days that leave 14, 7 or 0 days.
            if (left == 14 || left == 7 || left == 0) {
                for (const Ability& a : kAbilities) {
                    // Endurance, capped at 1000, gains 100 per level; every other attribute gains
                    // 1 per level up to 100. Example: endurance 950 at level 2 would reach 1150
                    // and is held at 1000.
                    const int step = a.maximum == 1000 ? 100 : 1;
                    rs.set(field(a.attribute),
                           std::min(a.maximum, getInt(rs, a.attribute) + step * getInt(rs, a.level)));
                }
                // The fee is the stored weekly traincost, read before a finishing day clears it.
                fee = getInt(rs, "traincost");
                if (left == 0) {
                    endProgramme(rs);
                    rs.set(QStringLiteral("injurytext"), QStringLiteral(" "));
                    telephoneNews(
                        rs, rs.get(QStringLiteral("Sname")).toString() + QStringLiteral(" has finished his training!"));
                }
            }
        }
    }
    rs.Update();
    return fee;
}

}  // namespace

// The sum of the levels times the number of nonzero levels: {2,1,0,0,0,0} gives 3 × 2 = 6.
int injuryrange(const int (&levels)[6])
{
    int total = 0, count = 0;
    for (int level : levels) {
        total += level;
        count += level > 0;
    }
    return total * count;
}

// Draw 35 or any draw above 100 injures.
bool injures(long long draw) { return draw == 35 || draw > 100; }

// Other levels lose 100 to 199 endurance (kind 1) or 1 to 9 points (other kinds); the result never
// goes below 0. Example: speed 50 at level 1 with r 0.5 loses Int(5.5) = 5 and ends at 45.
int injuredvalue(int kind, int level, int value, double r)
{
    int loss;
    if (level == 3)
        loss = static_cast<int>(Int(r * value));  // Advanced: up to all but one point
    else if (kind == 1)
        loss = static_cast<int>(Int(r * 100 + 100));
    else
        loss = static_cast<int>(Int(r * 9 + 1));
    return std::max(0, value - loss);
}

void trainingupdate()
{
    TRAIL_BEGIN
    ERL(1);
    GameState& g = gs();
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        g.cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }
    // The fees of every class are summed here and charged once after the loop.
    double bill = 0;
    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        ERL(2);
        ModWeightCount::weightcounter(g.currentweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + g.weighttable);
        // Only the player's boxers train; the others are passed over untouched.
        for (rs->FindFirst(QStringLiteral("player=true")); !rs->NoMatch();
             rs->FindNext(QStringLiteral("player=true"))) {
            ERL(3);
            bill += trainBoxer(*rs);
        }
    }
    ERL(4);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    // The score is written back only when a fee fell due, but the kudos signal is sent on every
    // pass.
    double playerscore = career->get(QStringLiteral("playerscore")).toDouble();
    if (bill != 0) {
        // The fees are charged whatever the balance: it may fall below 0.
        playerscore -= bill;
        career->Edit();
        career->set(QStringLiteral("playerscore"), playerscore);
        career->set(QStringLiteral("currentexpense"), career->get(QStringLiteral("currentexpense")).toDouble() + bill);
        career->Update();
    }
    emit OfficeEvents::instance().kudosChanged(QStringLiteral("Kudos: ") + CStr(playerscore));
    TRAIL_END("ModCalendar.trainingupdate")
}

}  // namespace ModCalendar
