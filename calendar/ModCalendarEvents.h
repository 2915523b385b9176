#pragma once
// The day's random events: money that comes and goes, accidents of the
// player's boxers, the form of the other boxers, fight offers from their
// managers and free agents re-signing. `ModCalendar::randomevent()` runs them
// all; the steps below are its parts, each on one row of a class table.
#include <QString>

#include <functional>

namespace dao {
class Recordset;
}

namespace ModCalendar {

// Where the random events take their chances from: a re-seed (mixing a fresh
// reading into the generator, never restarting it) and a fresh number in
// [0, 1). The game uses Randomize() and Rnd(); tests put a script here.
struct EventDraws {
    std::function<void()> reseed;
    std::function<double()> r;
};
EventDraws& eventdraws();
// Back to the game's own generator.
void reseteventdraws();

// The notice of a money event of kind 1 to 10 (1 to 5 gains, 6 to 10 costs)
// and `amount` Kudos: its text, a line break, the sign, the amount and
// " Kudos! A".
QString moneynotice(int kind, int amount);
// The change of the balance that the kind brings.
int moneychange(int kind, int amount);

// What the fight-offer step knows of a class: whether the player's boxer of
// the class can take an offer today, and his UBC and DOD ranks (0 without one).
struct ClassOffer {
    bool ready = false;
    int rank = 0;
    int gbfrank = 0;
};

// The row steps. Each works on the current row of an open class table, writes
// the row only when its event happens, and never moves the recordset.
// A boxer of the player's stable who is fit may meet with an accident.
void accident(dao::Recordset& rs, int stablecount);
// A boxer outside the stable may improve, then decline.
void form(dao::Recordset& rs);
// His manager may offer the player's boxer of the class a fight; an offer
// rings the telephone and closes the class's readiness for the day.
void fightoffer(dao::Recordset& rs, ClassOffer& offer, int stablecount);
// A boxer out of contract may re-sign with his manager (class `weight`).
void freeagent(dao::Recordset& rs, int weight, int stablecount);

// An attribute after an accident lowers it: a whole number from 1 to x - 1
// (1 stays 1, 0 stays 0).
int accidentloss(int x, double r);
}  // namespace ModCalendar
