#pragma once
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What must hold in a game file between two events: the file is sound, every
// class is whole with both rankings in order, the cards are whole, the records
// add up, the game date is one of the expected ones, no name holds a control
// character and the finances are plain figures. The file is read through its
// own connection, not through the game's layer.
namespace SoakCheck {

struct Broken {
    QString rule;
    QString rows;
};

// The first broken rule, if any. `dates` are the game dates the career record
// may hold (empty: any date).
std::optional<Broken> check(const QString& path, const std::vector<QDate>& dates);

// The career record's game date (invalid when it cannot be read).
QDate gamedate(const QString& path);
// The Kudos balance (0 when it cannot be read).
double kudos(const QString& path);
// The boxers booked on this week's fight night, over every class.
int bookedtonight(const QString& path);
// The boxers of the player's stable booked on this week's fight night.
int playerbookedtonight(const QString& path);
// The UBC ranks of the boxers of a class whom an offer may sign: the
// computer's boxers out of contract whose average rank is no better than the
// best rank of the stable (the contract talks send a better one away for
// want of experience), and the player's own boxer when he is out of contract.
// Each with his UBC rank and his demands (0: none).
struct FreeBoxer {
    int rank = 0;
    int wantfights = 0;
    int wantrank = 0;
    long long wantvalue = 0;
    int wantpercent = 0;
};
std::vector<FreeBoxer> freeboxers(const QString& path, int weight);

// What the player reads off the rankings before he calls about a bout in a
// class: his boxer there, and for each manager the boxer a call to him about
// this class is answered for (his last in the order of the week's ranking).
struct Ranked {
    QString manager;
    int rank = 0;
    int gbfrank = 0;
    int booked = 0;
    int contractfights = 0;
    int lastaction = 0;  // his idle days
};
struct ClassView {
    bool stable = false;  // the player has a boxer in the class
    Ranked player;
    std::vector<Ranked> answered;
};
ClassView classview(const QString& path, int weight, int cycleweek);

}  // namespace SoakCheck
