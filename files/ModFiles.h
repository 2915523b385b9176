#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The management files: the boxer lists, the file card, the manager's history,
// the financial charts, the game options and the developer panel's test
// helpers. The files screen and the panel show what these rules answer.
namespace ModFiles {

// The file menu and its entries.
QStringList filemenu();
// The data list of a file-menu choice (1 Boxer Information, 3 Financial
// Statistics, 4 Game Options); empty for any other choice.
QStringList datalist(int filechoice);

// One entry of a boxer list: its text (surname, a blank, first name; or the
// stored full name in the rename list) and the row it was read from, so that
// a click finds that very boxer again and not a namesake.
struct BoxerEntry {
    QString text;
    int weight = 0;  // class code 1-15
    int row = -1;    // place in the class table's stored order
};
// Sorts entries by their text without regard to case (namesakes keep their order).
void sortentries(std::vector<BoxerEntry>& entries);

// The player's boxers of every class (currentweight ends at 16).
std::vector<BoxerEntry> stablelist();
// The boxers of a class who are on the player's file.
std::vector<BoxerEntry> classlist(int weight);
// Those of them who are out of contract. A row that cannot be read is skipped.
std::vector<BoxerEntry> outofcontract(int weight);
// Every boxer of the world by his stored full name (currentweight ends at 16).
std::vector<BoxerEntry> renamelist();
// The header of the rename list, always its first entry.
QString renameheader();

// The notice of an entry that no longer holds the boxer it was read for.
QString staletext();
// True when the entry's row still holds the boxer the entry names.
bool stillholds(const BoxerEntry& entry, bool fullname);

// A straight line of a chart in the chart's own units, in a colour written
// &HBBGGRR.
struct ChartLine {
    double x1, y1, x2, y2;
    int colour;
};
// What the card window shows: its title, text, the picture's scale (left, top,
// right, bottom) and lines, and the six labels under the picture.
struct CardView {
    QString title;
    QString text;
    bool scaled = false;  // false: the picture's own twips
    double left = 0, top = 0, right = 0, bottom = 0;
    std::vector<ChartLine> lines;
    QStringList labels;  // six captions; empty: leave them as they are
    // Financial charts: the scale's two bounds as shown beside the picture.
    bool bounds = false;
    QString maxtext, mintext;
};

// The file card of the boxer the entry was read for, or nothing when the
// entry is out of date. Sets currentweight and the class names to his class,
// and offerrank to his rank when he is out of contract.
struct Card {
    CardView view;
    bool offer = false;  // out of contract: a contract may be offered
    int weight = 0;
    int row = -1;
    QString entrytext;
};
std::optional<Card> card(const BoxerEntry& entry);
// The card's lines for a boxer's fields and the opponent's surname (empty:
// no opponent).
struct CardFields {
    QString fname, sname, nation, weight, manager, history;
    double age = 0, rank = 0, gbfrank = 0, value = 0, previousvalue = 0;
    double contractfights = 0, contractrank = 0, contractvalue = 0, contractpercent = 0;
    double fights = 0, wins = 0, losses = 0, draws = 0, kos = 0;
    double rfights = 0, rwins = 0, rlosses = 0, rdraws = 0, rkos = 0;
    int booked = 0;
};
QString cardtext(const CardFields& f, const QString& opponent);
// The ability chart: endurance, power, defence, speed, accuracy, resistance.
void abilitychart(CardView& view, const double abilities[6]);

// "Offer Contract" for the boxer on the card: his class and his rank now go
// to the offer composer; false (nothing started) when his row no longer holds him.
bool offercontract(int weight, int row, const QString& entrytext);

// The manager's history.
CardView history();

// The bounds of every financial chart: the smallest multiple of 1000 above
// the largest month figure of the five series (at least 1000).
struct Scale {
    double scalemax = 1000;
    double scalemin = -1000;
    QString maxtext, mintext;
};
Scale maxmin(int entry);
double scalefor(double largest);
// Chart 1-7 of the Financial Statistics file.
CardView financechart(int entry);
// The year the Financial Statistics entries start from.
int gameyear();

// Game options. Start New Game: asks first when `ask`; then stops automatic
// advance and makes a new career in place of the game file and its backup.
// False when the player answered No, or when the disk had no room for the
// new career (he is told so, and the old career goes on as it was).
bool startnewgame(bool ask);
// The rename dialog for the boxer of the entry; false when the entry is out of
// date (nothing asked, nothing written).
bool renameboxer(const BoxerEntry& entry);
// How an answer of the rename box is taken.
enum class NameAnswer { Empty, BadCharacters, NoBlank, Unchanged, Accepted };
NameAnswer checkname(const QString& answer, const QString& current);
// Splits an accepted answer into surname and first name.
void splitname(const QString& answer, QString& sname, QString& fname);

// The developer panel. Each answers the status line's new text.
QStringList quantities();
QStringList rankbands();
QString removestable();
// Empties the stable, then adds boxers of the band; `done` hears each "Done: k".
QString addboxers(int quantityrow, int bandrow, const std::function<void(const QString&)>& done = {});
QString resetfinance();
QString createfinance();
QString createhistory();
QString createbalance();
// Cuts the Kudos text to its first 15 characters.
QString kudostext(const QString& text);
QString changekudos(const QString& text);
QString allonfile();
QString backup();
void testemail();
void forceerror();
void awards();

}  // namespace ModFiles
