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
// The boxers booked on this week's fight night, over every class.
int bookedtonight(const QString& path);
// The UBC ranks of the computer's boxers of a class who are out of contract.
std::vector<int> freeboxers(const QString& path, int weight);

}  // namespace SoakCheck
