// The day's random events: the money draw, then one pass over every class
// table in which each boxer's row meets the steps that concern him.
#include "calendar/ModCalendarEvents.h"

#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <vector>

namespace ModCalendar {

namespace {

EventDraws gameDraws()
{
    return {[] { Randomize(); }, [] { return Rnd(); }};
}

int draw(double scale, double offset = 0) { return static_cast<int>(Int(eventdraws().r() * scale + offset)); }

const char* const kMoneyTexts[] = {"You had a loan repaid!",           "You had a competition win!",
                                   "You sold some business shares!",   "The bank refunded your money!",
                                   "You have inherited some money!",   "The rent has been paid!",
                                   "The Utility bills have come out!", "You brought new gym equipment!",
                                   "You paid the travel expenses!",    "You paid the staff some wages!"};

// Now and then money comes in or goes out: one chance in 125 a day, a little
// less with every boxer in the stable.
void moneyevent(int stablecount)
{
    eventdraws().reseed();
    if (draw(stablecount + 125) != 0) return;
    eventdraws().reseed();
    const int kind = draw(10, 1);
    const int amount = draw(1000);

    auto db = modDatabase::OpenDatabase(kGameFile);
    auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
    career->Edit();
    career->set(QStringLiteral("playerscore"),
                career->get(QStringLiteral("playerscore")).toDouble() + moneychange(kind, amount));
    career->Update();
    emit OfficeEvents::instance().kudosChanged(QStringLiteral("Kudos: ") +
                                               CStr(career->get(QStringLiteral("playerscore")).toDouble()));
    postnotice(moneynotice(kind, amount));
}

}  // namespace

EventDraws& eventdraws()
{
    static EventDraws d = gameDraws();
    return d;
}

void reseteventdraws() { eventdraws() = gameDraws(); }

QString moneynotice(int kind, int amount)
{
    return QString::fromLatin1(kMoneyTexts[kind - 1]) + QStringLiteral("\r\n") +
           (kind <= 5 ? QStringLiteral("+") : QStringLiteral("-")) + CStr(amount) + QStringLiteral(" Kudos! A");
}

int moneychange(int kind, int amount) { return kind <= 5 ? amount : -amount; }

void randomevent()
{
    TRAIL_BEGIN
    ERL(1);
    GameState& g = gs();
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto career = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        g.cycleweek = career->get(QStringLiteral("weekcount")).toInt();
    }
    ERL(2);
    const int stablecount = g.stablecount;
    moneyevent(stablecount);

    for (g.currentweight = 1; g.currentweight <= ModWeightCount::ClassCount; ++g.currentweight) {
        ERL(3);
        const int weight = g.currentweight;
        ModWeightCount::weightcounter(weight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * From ") + g.weighttable);

        // The player's boxer of the class (a class holds at most one): his
        // ranks, and whether he is free to take a fight offer today. Only his
        // row is read here; the other rows are read when an event needs them.
        ERL(4);
        ClassOffer offer;
        std::vector<std::int64_t> stable;
        const QString isPlayer = QStringLiteral("player=true");
        for (rs->FindFirst(isPlayer); !rs->NoMatch(); rs->FindNext(isPlayer)) {
            if (stable.empty()) {
                offer.ready = true;
                offer.rank = rs->get(QStringLiteral("rank")).toInt();
                offer.gbfrank = rs->get(QStringLiteral("gbfrank")).toInt();
                if (rs->get(QStringLiteral("booked")).toInt() > 0 ||
                    rs->get(QStringLiteral("contractfights")).toInt() == 0)
                    offer.ready = false;
            }
            stable.push_back(rs->rowId());
        }

        ERL(5);
        if (rs->RecordCount() == 0) continue;
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
            bool player = false;
            for (std::int64_t id : stable) player = player || id == rs->rowId();
            if (player) {
                ERL(6);
                if (rs->get(QStringLiteral("traininjury")).toInt() == 0) accident(*rs, stablecount);
                continue;
            }
            ERL(7);
            form(*rs);
            ERL(8);
            fightoffer(*rs, offer, stablecount);
            ERL(9);
            freeagent(*rs, weight, stablecount);
        }
    }
    TRAIL_END("ModCalendar.randomevent")
}

}  // namespace ModCalendar
