#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

// The Gloveline magazine: the boxer score, the magazine's ratings of a class,
// the index lists of all boxers, the fight reports and the boxer profiles.
// The magazine only reads the game file.
namespace ModBoxmag {

// ---------------------------------------------------------------------------
// Sorting buffer: lines of text kept in the game's case-insensitive order and
// read from either end. Lines that compare equal keep the order they were added
// in (read from the end, that order reverses). Each line may carry a tag.
class SortBuffer {
public:
    void clear();
    void add(const QString& line, int tag = 0);
    int count() const { return static_cast<int>(lines_.size()); }
    // Position 0 is the first line in ascending order.
    const QString& line(int position) const;
    int tag(int position) const;

private:
    void sort() const;
    struct Line {
        QString text;
        QString folded;
        int tag;
    };
    mutable std::vector<Line> lines_;
    mutable bool sorted_ = true;
};

// ---------------------------------------------------------------------------
// Boxer score: the magazine's one number for a boxer, from his record, both
// federation ranks and a fifth of his five attributes, rounded to the nearest
// whole number (the fifth makes a half impossible); never below 0.
struct ScoreFields {
    int wins = 0, losses = 0, draws = 0, kos = 0;
    int rank = 100, gbfrank = 100;
    int power = 0, defence = 0, speed = 0, accuracy = 0, resistance = 0;
};
ScoreFields scorefields(const dao::Recordset& rs);
int boxerscore(const ScoreFields& f);
// A whole number with at least `width` digits, filled with leading zeros.
QString zerofilled(long long value, int width);
// The score as a sorting key of at least `width` digits.
inline QString scorekey(int score, int width) { return zerofilled(score, width); }
// A text left-aligned in exactly `width` characters: filled with blanks or cut.
QString column(const QString& text, int width);

// ---------------------------------------------------------------------------
// The magazine screen's state: the weight link last clicked (also the loop
// variable of the passes over the classes), what the detail list holds (0 the
// fight bills of a class, 1 to 9 an index list), the sorting buffer, and for an
// index list the boxer behind each entry (entry row r is boxers[r - 1]).
struct IndexedBoxer {
    int weight = 0;
    std::int64_t row = 0;
    QString name;  // his full name as it was read
};
struct Magazine {
    int magweight = 0;
    int indexmode = 0;
    SortBuffer lstTemp;
    std::vector<IndexedBoxer> boxers;
};

// ---------------------------------------------------------------------------
// The screen's fixed texts.
const QStringList& weightlinks();
const QStringList& indexlinks();
QString welcometext();

// The masthead: the date of the issue (weekday, month and day, year on three
// lines) and the issue's month and year.
struct Masthead {
    QString date;
    QString issue;
};
Masthead masthead(const QDate& date);
// The masthead of the current game date.
Masthead currentissue();

// ---------------------------------------------------------------------------
// Fight bills: the header and the first 14 characters of each stored report of
// class `magweight`, in text order. Sets indexmode to 0.
QStringList details(Magazine& mag);
// The magazine's top twenty of class `magweight`.
QString weightrankings(Magazine& mag);
// One boxer's line in the ratings: score key, tab, name, nation, record, champion mark.
QString ratingrow(const dao::Recordset& rs);
QString championmark(int rank, int gbfrank);
// A line of the ratings text in its columns: a numbered line gives its number
// with the parenthesis, the name, the nation, the record and the champion mark,
// each without the blanks that fill it to its width; any other line (the
// heading, the empty line) is one column, as it stands.
QStringList ratingcolumns(const QString& line);

// ---------------------------------------------------------------------------
// Index lists: the header and one entry for every boxer of the game, sorted by
// the key of `mode` (1 to 9). Sets indexmode and the boxers behind the entries;
// for any other mode both lists stay empty and indexmode is 0.
QStringList indexlist(Magazine& mag, int mode);
// The header row of an index list.
QString indexheader(int mode);

// ---------------------------------------------------------------------------
// A click on row `row` of the detail list holding `entry`: the new text of the
// text box, or nothing when the text box keeps its text (the header row, a
// report that is no longer stored, an index entry whose boxer is no longer
// there: the player is told the list is out of date).
std::optional<QString> detailclick(Magazine& mag, int row, const QString& entry);

// The boxer's profile, from the fields of his record.
struct Profile {
    QString fname, sname, nation, weight, manager, rhistory;
    int age = 0, rank = 0, gbfrank = 0;
    int fights = 0, wins = 0, losses = 0, draws = 0, kos = 0;
    int rfights = 0, rwins = 0, rlosses = 0, rdraws = 0, rkos = 0;
    int power = 0, defence = 0, speed = 0, accuracy = 0, resistance = 0;
};
Profile profilefields(const dao::Recordset& rs);
QString profiletext(const Profile& p);

}  // namespace ModBoxmag
