#pragma once
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace dao {
class Recordset;
}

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

// The weekly turn of the cards: for each class 1-15 in turn, `beforeClass`
// runs with its code, `visit` sees every row of the class's table in stored
// order and may change it, and then the class gets its card for `bookweeks`
// (by the UBC ranking when `useUBC`) unless it already holds one; the draw
// reads the rows as the visit left them.
void weekturn(int bookweeks, bool useUBC, const std::function<void(int)>& beforeClass,
              const std::function<void(dao::Recordset&)>& visit);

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

// ---------------------------------------------------------------------------
// The fight bill: the coming cards of one weight class at a time, the class the
// player watches tonight and the class his assistant watches every night.

// The colours of the card's names and detail lines.
enum class BillColour { Red, DarkBlue, Black };

// What the card view draws: slot 1 (the main event) in entries 0 and 1, down
// to slot 4 in entries 6 and 7.
struct BillCard {
    // The poster, the title, the date line, the names, details and "Vs" show.
    bool shown = false;
    // The title picture: 0 the UBC's, 1 the DOD's.
    int title = 0;
    QString date2;
    std::array<QString, 8> names;
    std::array<QString, 8> details;
    std::array<BillColour, 8> nameColours{};
    std::array<BillColour, 8> detailColours{};
};

// The bill as the screen shows it.
struct FightBill {
    // The entry selected in each list; -1 before the lists are filled.
    int playerlist = -1;
    int assistantlist = -1;
    // The screen's choices and the list clicked last ("player", "assistant" or "").
    int playerchoice = 0;
    int assistantchoice = 0;
    QString billmode;
    // The week caption under "Week:".
    QString lblWeek;
    BillCard card;
};
// The bill now; a fresh one after Confirm (the screen is closed for good).
FightBill& bill();
void resetbill();
// The sixteen entries of both lists: "None" and the classes' display names.
const std::array<QString, 16>& watchlist();

// Prepares the bill for a week (1 = this week's fight night): both lists
// filled, the player's on None, the assistant's on his standing class, and
// that class's card, or a blank bill.
void fightbill(int week);
// One week later (at most the fifth) or earlier (at least this week's), redrawn
// by the list clicked last.
void billplus(int& playerchoice, int& assistantchoice, QString& billmode);
void billminus(int& playerchoice, int& assistantchoice, QString& billmode);
// The blank bill: both lists on None, no card, no poster.
void resetfightbill();
// The card view of a class for the previewed week; with class 0 (None) the
// class of the other list, and nothing while both lists stand on None.
void playerfixtures(int weight);
void assistantfixtures(int weight);
// A click on an entry of the player's or the assistant's list.
void playerwatch(int index);
void assistantwatch(int index);
// Confirm: stores both choices, closes the bill and starts the night.
void confirmbill();

}  // namespace ModFightbill
