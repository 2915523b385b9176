#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Nations and names of the computer boxers: the nation table, the percentage
// bands of each weight class, and the built-in name lists (":/names/<list>.txt",
// plain ASCII, one name per line), each read once per run and kept in memory.
// The drawing itself is ModSetup::namesets.
namespace ModNames {

struct Nation {
    int code;
    const char* display;  // what the boxer record stores in `nation`
    const char* key;      // the lists are <key>FNAMES and <key>SNAMES
};
// Every nation that can be drawn, by code.
const std::vector<Nation>& nations();
// The nation of a code; nullptr when no nation has it.
const Nation* nation(int code);
QString firstNameList(const Nation& n);  // "USFNAMES"
QString surnameList(const Nation& n);    // "USSNAMES"

// What a percentage 1-100 yields in a weight class's band table: a run of
// consecutive nation codes drawn with equal chances (count 1: one nation).
struct Pick {
    int first;
    int count;
    bool operator==(const Pick&) const = default;
};
Pick band(int weightcode, int percent);

// The names of a list text: one a line, LF or CR LF, blank lines and padding
// ignored, a missing last line break tolerated.
QStringList parseList(const QByteArray& text);
// A built-in list by name ("USFNAMES"), read on first use; fails when it is
// missing or empty.
const QStringList& names(const QString& listName);
// The nation's name count: the number of names in each of its two lists.
int nameCount(const Nation& n);

}  // namespace ModNames
