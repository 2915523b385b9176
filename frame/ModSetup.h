#pragma once
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"

#include <QString>
#include <memory>

namespace ModSetup {
// The game's folder made ready for this run: created if missing, writable,
// not in use by another running copy of the game (a lock held until the
// program ends, and given up by a copy that crashed), and its game file, if
// there is one, writable. Answers what the player must be told when the
// folder cannot be used; empty when all is well. The game does not go on
// after such a message, and it never touches a file elsewhere.
QString preparefolder(const QString& folder);
// What the player must be told about a game file that is there but cannot be
// played: it does not read as a sound database, it holds a trigger (the game
// makes none), a table the game keeps has lost one of its fields or declares
// one with a type other than the game's, or what every rule relies on does
// not hold (one career record, 100 boxers a class with each place of both
// rankings held once, numbers where numbers are kept); or it cannot be
// opened right now (in use by another program, the disk full, unreadable for
// now). Names the file and what the player can do; empty for a sound file, a
// missing or empty one (a new career starts there) and one that only lacks
// whole tables or fields the start adds (they are built again).
QString damagedfile(const QString& path);
// Gives the folder up (the end of the run; tests).
void releasefolder();
// The name the game file is kept under beside it: zarvo.mdb.damaged, or the
// first of zarvo.mdb.damaged-2, -3 ... that no file holds (a kept file that
// already holds the game file as it is: that one).
QString keptgamename(const QString& game);
// Keeps the game file under keptgamename() before something replaces it (a
// second name of it, made whole before it is given). The name, or empty when
// it could not be kept (`systemError` then tells why).
QString keepreplaced(const QString& game, int* systemError);
// Whether the game file holds a career record; never fails.
bool hascareer();
// Tells where the files the start kept aside for the new career it begins
// lie (the earlier career's backup, a copy of the file as it was): said once
// that career is whole on disk, never before. Nothing when nothing was kept.
void tellkept();
// What the player reads when the start's new career could not be made: why,
// that nothing was lost, where the files kept aside lie and what to do. The
// game does not go on: nothing is left open on no career.
QString careernotmade(const GameError& failure);
// Start New Game: a new career made whole beside the game file, then put in
// its place (the old backup removed first). Empty when done; when the disk is
// full, what the player must be told (the old career and its backup stay as
// they were, and the old career is taken up again). Any other failure passes
// on, the old career still in place.
QString newgame();
// Whether the file is a whole game file: a sound database holding the career
// record and the fifteen weight-class tables.
bool isgamefile(const QString& path);

// Start-up: the database step, then the Kudos label and the e-mail icon.
void setup();
// Opens or creates zarvo.mdb, builds every missing table, and starts a new
// career when the career record is empty.
void setup2();
// The magazine reports table with its one row of blanks, when missing.
void BoxMag();
// The fifteen weight-class tables with their generated boxers, when missing.
void loadboxers();
// A new career on the empty career record (the open GameData recordset).
void newcareer(dao::Recordset& gamedata);
// The ranking shuffles of a new career: UBC (`rank`), then DOD (`gbfrank`), in
// every class a walk of local swaps down the ranking.
void ubcrandomround();
void gbfrandomround();
// Both shuffles as a new career runs them, UBC then DOD with their captions,
// each boxer's two new places written at once.
void randomrounds();
// The cards of the first five fight nights of a new career, every class.
void firstfightsetup();
// The yearly retirements (1 January): the unbooked boxers aged 36 or more make
// way for rookies, everybody else gets a year older.
void retirements();

// Draws a nation and a name for a new boxer of the weight class (1-15) and
// leaves them in the four texts below; callers copy them at once.
void namesets(int weightcode);

// Sets managername to the name of computer manager 1-100; any other number
// leaves it as it was.
void getmanager(int managerno);

// The loading text of world generation's step for a weight class on the
// office's notice board; 15 empties and hides the board, codes outside 1-15
// change nothing.
void credits(int weightcode);

// The career record's fields, in the order they are created.
struct FieldSpec {
    const char* name;
    dao::FieldType type;
    // Added after the first careers were saved: the start adds it to a file
    // that lacks it (and its rows hold no value there until a rule writes one).
    bool appended = false;
    // May hold no value: a field a new career leaves empty.
    bool mayBeEmpty = false;
};
const std::vector<FieldSpec>& gameDataFields();
// The mail table's fields and the magazine table's (a text for each class's four reports).
const std::vector<FieldSpec>& emailFields();
const std::vector<FieldSpec>& boxMagFields();
}  // namespace ModSetup
