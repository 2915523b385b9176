#pragma once
#include <memory>

// The weekly fight cards: four bouts per weight class and fight night, drawn
// from the rank bands of the card slots by the federation of the week.
namespace ModFightbill {

// Draws the cards of the fight night `bookweeks` weeks ahead (this week's is 1)
// by the UBC ranking (`useUBC`) or the DOD ranking, for every class 1-15 that
// has no card for that week yet, leaving out `skipweight` (0 = none). With
// `onlyweight` (a class code) only that class is handled, and the player's
// boxer of the class is booked first against the boxer ranked `opprank`, in the
// slot of his own rank band. A class that already has a card for the week is
// left as it is, the player's bout included.
// Returns true when the player's bout was written.
bool fightsetup(int bookweeks, bool useUBC, int skipweight, int onlyweight, int opprank);

// The cards of several weeks in turn, each drawn exactly as
// fightsetup(week, useUBC, 0, 0, 0) would draw it, with each class's table read
// once for all of them.
struct Week {
    int bookweeks;
    bool useUBC;
};
class CardDrawer {
public:
    CardDrawer();
    ~CardDrawer();
    CardDrawer(const CardDrawer&) = delete;
    CardDrawer& operator=(const CardDrawer&) = delete;
    // The cards of every class for one week.
    void draw(const Week& week);

private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
};

// The bounds of the draw: the attempts at one slot within a pass, and the
// passes that look for a card of eight different ranks. When one is reached the
// open slots are filled from the free boxers of the class that are not yet on
// the card; a slot for which fewer than two remain stays empty.
constexpr int MaxAttempts = 1000;
constexpr int MaxPasses = 200;

}  // namespace ModFightbill
