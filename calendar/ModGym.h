#pragma once
#include <QString>

#include <array>
#include <vector>

// The gym's rules: which boxers may train, what a programme costs, what the
// screen tells about a boxer, and the storing of a programme.
namespace ModGym {

// The six abilities in the gym's order: endurance, power, defence, speed,
// accuracy, resistance.
constexpr int Abilities = 6;
using Six = std::array<int, Abilities>;

// A line of the stable list and the row it was made from: the class and the
// row's place in the class table's stored order (rows are never added or removed).
struct StableLine {
    QString text;
    int weight = 0;
    int position = -1;
};

// The stable as the gym lists it: one line for each class whose boxer of the
// player's stable has fights left on his contract, in class order; the sum of
// their weekly fees; and the Kudos balance.
struct Stable {
    std::vector<StableLine> lines;
    int stablecost = 0;
    double playerkudos = 0;
};
Stable stablelist();

// A boxer as the gym shows him, read from his line's row.
struct Boxer {
    bool found = false;
    int rank = 0;
    int gbfrank = 0;
    Six attributes{};
    Six levels{};
    int traininjury = 0;
    QString injurytext;
    int traindays = 0;
    int traincost = 0;
    QString details;  // rankings with the record, or with the next fight
};
// The boxer of the line; not found when the row no longer belongs to the
// player's stable.
Boxer showboxer(const StableLine& line);

// A number with one blank in front when it is not negative.
QString padded(int n);
// The weekly cost of one ability trained at `level` (0 None to 3 Advanced);
// endurance counts a tenth of its value.
int contribution(int ability, int value, int level);
QString costcaption(int trainingcost);
QString stablecaption(int stablecost);
QString injuredtext(const QString& injurytext, int traininjury);
QString trainingtext(int traindays, int traincost);
// The chart's height in twips above which each ability's point lies (the
// chart is 2000 twips high; endurance is scaled to its maximum of 1000).
Six charty(const Six& attributes);

// Confirm: the reason a programme is refused, or empty when it may be stored.
QString confirmrefusal(const Six& levels, double playerkudos, int trainingcost);
// Stores the programme on the line's row when that row is still the player's,
// under contract, fit and not training; false (nothing written) otherwise.
bool storeprogramme(const StableLine& line, const Six& levels, int trainingdays, int trainingcost);
extern const QString kUnavailable;

}  // namespace ModGym
