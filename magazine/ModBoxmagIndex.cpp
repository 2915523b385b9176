// The magazine's nine index lists of every boxer of the game.
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "magazine/ModBoxmag.h"
#include "platform/Dao.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModBoxmag {

namespace {

// One index mode: the header row shown above the list, and whether the sorted buffer is read back
// from its end so that the largest key comes first.
struct IndexMode {
    const char* header;
    bool descending;
};

// Modes 1 to 9, in the order of the index links.
const IndexMode kModes[] = {
    {"- Name\t\tNationality\tWeight", false}, {"- Nationality\tName\t\tWeight", false},
    {"- Age\tName\t\tWeight", true},          {"- Combined Rank\tName\t\tWeight", false},
    {"- Wins\tName\t\tWeight", true},         {"- Losses\tName\t\tWeight", true},
    {"- Draws\tName\t\tWeight", true},        {"- KOs\tName\t\tWeight", true},
    {"- Score\tName\t\tWeight", true},
};

int number(const dao::Recordset& rs, const char* name) { return rs.get(QString::fromLatin1(name)).toInt(); }

// The nation as a three-letter code: "South Korea" gives SOU.
QString nationcode(const QString& nation) { return column(nation.trimmed().toUpper(), 3); }

// The key that starts an entry of modes 3 to 9.
QString key(int mode, const dao::Recordset& rs)
{
    // Keys are zero-filled so that the text sort of the buffer matches the numeric order: rank 2
    // and gbfrank 10 give "012", 7 wins gives "07". Mode 9 falls to the default and keys by the
    // boxer's score.
    switch (mode) {
        case 3: return CStr(number(rs, "age"));
        case 4: return zerofilled(number(rs, "rank") + number(rs, "gbfrank"), 3);
        case 5: return zerofilled(number(rs, "wins"), 2);
        case 6: return zerofilled(number(rs, "losses"), 2);
        case 7: return zerofilled(number(rs, "draws"), 2);
        case 8: return zerofilled(number(rs, "kos"), 2);
        default: return scorekey(boxerscore(scorefields(rs)), 4);
    }
}

// Every entry begins with the text it sorts by: the name in mode 1, the nation code in mode 2, the
// key in the other modes. The weight column is gs().weighttable, the table of the class that
// weightcounter last selected.
QString entry(int mode, const dao::Recordset& rs, const QString& name)
{
    const QString tab = QStringLiteral("\t");
    const QString namefield = column(name, 25);
    const QString weight = gs().weighttable;
    switch (mode) {
        case 1: return namefield + tab + tab + nationcode(rs.get(QStringLiteral("nation")).toString()) + tab + weight;
        case 2: return nationcode(rs.get(QStringLiteral("nation")).toString()) + tab + namefield + tab + tab + weight;
        default: return key(mode, rs) + tab + namefield + tab + weight;
    }
}

}  // namespace

QString indexheader(int mode)
{
    // A mode outside 1 to 9 gives an empty header.
    if (mode < 1 || mode > 9) return QString();
    return QString::fromLatin1(kModes[mode - 1].header);
}

// Clears the buffer and the boxer list, adds one entry per boxer of every class, and then reads
// the sorted buffer back in order or in reverse. An invalid mode sets indexmode to 0 and returns
// an empty list.
QStringList indexlist(Magazine& mag, int mode)
{
    TRAIL_BEGIN
    ERL(1);
    mag.lstTemp.clear();
    mag.boxers.clear();
    mag.indexmode = mode;
    if (mode < 1 || mode > 9) {
        mag.indexmode = 0;
        return {};
    }
    const IndexMode& m = kModes[mode - 1];
    ERL(2);
    // weightcounter switches gs().weighttable to class magweight before its table is opened; the
    // loop leaves magweight at ClassCount + 1.
    for (mag.magweight = 1; mag.magweight <= ModWeightCount::ClassCount; ++mag.magweight) {
        ModWeightCount::weightcounter(mag.magweight);
        auto db = modDatabase::OpenDatabase(kGameFile);
        // The buffer sorts; the rows are read as they are stored.
        auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
            // Each entry remembers its boxer's row and full name, so that a
            // click finds exactly him again.
            const QString name = rs->get(QStringLiteral("name")).toString();
            // The tag is the index the boxer is about to get in mag.boxers, so that after sorting
            // each tag still finds its boxer.
            mag.lstTemp.add(entry(mode, *rs, name), static_cast<int>(mag.boxers.size()));
            mag.boxers.push_back({mag.magweight, rs->rowId(), name});
        }
    }
    ERL(3);
    QStringList rows{QString::fromLatin1(m.header)};
    std::vector<IndexedBoxer> ordered;
    const int n = mag.lstTemp.count();
    ordered.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // In a descending mode with n = 3, i = 0 reads position 2, the largest key.
        const int position = m.descending ? n - 1 - i : i;
        rows << mag.lstTemp.line(position);
        ordered.push_back(mag.boxers[static_cast<std::size_t>(mag.lstTemp.tag(position))]);
    }
    // From here boxers[i] is the boxer on row i + 1 of the returned list, because row 0 is the
    // header; detailclick relies on this.
    mag.boxers = std::move(ordered);
    return rows;
    TRAIL_END("ModBoxmag.indexlist")
}

}  // namespace ModBoxmag
