// A click in the magazine's detail list: a fight report, or a boxer's profile
// with the magazine's rating and notes.
#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "magazine/ModBoxmag.h"
#include "platform/Dao.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModBoxmag {

namespace {

// Reads a field as a number.
int number(const dao::Recordset& rs, const char* name) { return rs.get(QString::fromLatin1(name)).toInt(); }
// Reads a field as text.
QString text(const dao::Recordset& rs, const char* name) { return rs.get(QString::fromLatin1(name)).toString(); }

// The report of class `weight` whose first 14 characters are the entry; when
// two reports start alike, the later week's.
std::optional<QString> report(int weight, const QString& entry)
{
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
    std::optional<QString> shown;
    // The fields are named by the class's singular name plus the week number 1 to 4; weeks are
    // checked in order, so a later match overwrites an earlier one, and empty fields never match.
    for (int week = 1; week <= 4; ++week) {
        const QString stored =
            rs->get(QString::fromLatin1(ModWeightCount::names(weight).singular) + CStr(week)).toString();
        if (!stored.isEmpty() && stored.left(14) == entry) shown = stored;
    }
    return shown;
}

// The boxer an index entry stands for, read afresh; nothing when his row is
// gone or holds someone else now (renamed, or replaced at the retirements).
std::optional<Profile> indexed(const IndexedBoxer& boxer)
{
    // Selects the class's table in gs().weighttable before it is opened.
    ModWeightCount::weightcounter(boxer.weight);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
    // The row is matched by its stored row id; the name must still equal the full name remembered
    // when the index was built.
    for (; !rs->eof(); rs->MoveNext()) {
        if (rs->rowId() != boxer.row) continue;
        if (rs->get(QStringLiteral("name")).toString() != boxer.name) return std::nullopt;
        return profilefields(*rs);
    }
    return std::nullopt;
}

// Maps 1–20 to the first note up to 81–100 to the fifth: power 55 gives ", average power". A value
// of 0 or below, or over 100, gives an empty text, so that attribute adds no note.
QString band(int value, const char* const notes[5])
{
    if (value >= 1 && value <= 20) return QString::fromLatin1(notes[0]);
    if (value > 20 && value <= 40) return QString::fromLatin1(notes[1]);
    if (value > 40 && value <= 60) return QString::fromLatin1(notes[2]);
    if (value > 60 && value <= 80) return QString::fromLatin1(notes[3]);
    if (value > 80 && value <= 100) return QString::fromLatin1(notes[4]);
    return QString();
}

// Bands the sum of the five attributes in steps of 100: 60 + 70 + 50 + 80 + 45 = 305 gives "Top
// Flight boxer". A sum of 0 or less, or over 500, gives no rating.
QString rating(int sum)
{
    if (sum >= 1 && sum <= 100) return QStringLiteral("Journeyman fighter");
    if (sum > 100 && sum <= 200) return QStringLiteral("Solid fighter");
    if (sum > 200 && sum <= 300) return QStringLiteral("Good Professional");
    if (sum > 300 && sum <= 400) return QStringLiteral("Top Flight boxer");
    if (sum > 400 && sum <= 500) return QStringLiteral("World Class fighter");
    return QString();
}

// The note on a record: the last of the five rules that holds decides.
QString recordnote(int fights, int wins, int losses, int kos, const QString& where)
{
    // Each rule that holds overwrites the note. With 0 fights, "Yet to win" is set and then
    // replaced by "Yet to fight". With 3 fights, 3 wins, 3 KOs and no losses, "Undefeated" is
    // replaced by "Has won every fight by KO".
    QString note;
    if (fights > 0 && losses == 0) note = QStringLiteral(" Undefeated ") + where;
    if (wins < losses) note = QStringLiteral(" Has lost more fights than won ") + where;
    if (wins == 0) note = QStringLiteral(" Yet to win ") + where;
    if (fights > 0 && kos == fights) note = QStringLiteral(" Has won every fight by KO ") + where;
    if (fights == 0) note = QStringLiteral(" Yet to fight ") + where;
    return note;
}

}  // namespace

// Copies the profile fields of the recordset's current row, using the field names as they are
// spelled in the table.
Profile profilefields(const dao::Recordset& rs)
{
    Profile p;
    p.fname = text(rs, "Fname");
    p.sname = text(rs, "sName");
    p.nation = text(rs, "nation");
    p.weight = text(rs, "Weight");
    p.manager = text(rs, "manager");
    p.rhistory = text(rs, "rhistory");
    p.age = number(rs, "age");
    p.rank = number(rs, "rank");
    p.gbfrank = number(rs, "gbfrank");
    p.fights = number(rs, "fights");
    p.wins = number(rs, "wins");
    p.losses = number(rs, "losses");
    p.draws = number(rs, "draws");
    p.kos = number(rs, "kos");
    p.rfights = number(rs, "rfights");
    p.rwins = number(rs, "rwins");
    p.rlosses = number(rs, "rlosses");
    p.rdraws = number(rs, "rdraws");
    p.rkos = number(rs, "rkos");
    p.power = number(rs, "power");
    p.defence = number(rs, "defence");
    p.speed = number(rs, "speed");
    p.accuracy = number(rs, "accuracy");
    p.resistance = number(rs, "resistance");
    return p;
}

// Builds the profile as lines joined by CRLF; each empty QString in the list becomes a blank line.
QString profiletext(const Profile& p)
{
    static const char* const power[] = {", very poor power", ", poor power", ", average power", ", good power",
                                        ", very good power"};
    static const char* const defence[] = {", very bad defence", ", bad defence", ", average defence", ", tight defence",
                                          ", very tight defence"};
    static const char* const speed[] = {", very slow speed", ", slow speed", ", average speed", ", quick speed",
                                        ", very quick speed"};
    static const char* const accuracy[] = {", very bad accuracy", ", bad accuracy", ", average accuracy",
                                           ", good accuracy", ", very good accuracy"};
    static const char* const resistance[] = {", very weak resistance", ", weak resistance", ", average resistance",
                                             ", tough resistance", ", very tough resistance"};
    const QString dash = QStringLiteral(" - ");
    auto record = [&](int fights, int wins, int losses, int draws, int kos) {
        return QStringLiteral("Fights: ") + CStr(fights) + dash + QStringLiteral("Wins: ") + CStr(wins) + dash +
               QStringLiteral("Losses: ") + CStr(losses) + dash + QStringLiteral("Draws: ") + CStr(draws) + dash +
               QStringLiteral("KOs: ") + CStr(kos);
    };

    QStringList lines;
    lines << QStringLiteral("Name: ") + p.fname + QStringLiteral(" ") + p.sname
          << QStringLiteral("Nationality: ") + p.nation << QStringLiteral("Weight: ") + p.weight
          << QStringLiteral("Age: ") + CStr(p.age) << QString() << QStringLiteral("UBC Rank: ") + CStr(p.rank)
          << QStringLiteral("DOD Rank: ") + CStr(p.gbfrank) << QString() << QStringLiteral("Manager: ") + p.manager
          << QString() << QStringLiteral("Professional Record: ") + record(p.fights, p.wins, p.losses, p.draws, p.kos)
          << QString()
          << QStringLiteral("Recent fight history: ") + record(p.rfights, p.rwins, p.rlosses, p.rdraws, p.rkos)
          << QString() << QStringLiteral("Last Action: ") + p.rhistory << QString();

    const int sum = p.power + p.defence + p.speed + p.accuracy + p.resistance;
    lines << QStringLiteral("Gloveline Rating: ") + rating(sum) + band(p.power, power) + band(p.defence, defence) +
                 band(p.speed, speed) + band(p.accuracy, accuracy) + band(p.resistance, resistance);

    // Later lines override earlier ones, so a boxer ranked 1 by both federations ends as
    // undisputed champion.
    QString champion;
    if (p.rank == 1) champion = QStringLiteral(" Current UBC World ") + p.weight + QStringLiteral(" Champion.");
    if (p.gbfrank == 1) champion = QStringLiteral(" Current DOD World ") + p.weight + QStringLiteral(" Champion.");
    if (p.rank == 1 && p.gbfrank == 1)
        champion = QStringLiteral(" Current UNDISPUTED World ") + p.weight + QStringLiteral(" Champion.");
    const QString notes = champion +
                          recordnote(p.fights, p.wins, p.losses, p.kos, QStringLiteral("as a professional.")) +
                          recordnote(p.rfights, p.rwins, p.rlosses, p.rkos, QStringLiteral("in recent history."));
    // The notes line and the blank line before it appear only when there is a champion title or a
    // record note.
    if (!notes.isEmpty()) lines << QString() << QStringLiteral("Gloveline Notes: ") + notes;
    return lines.join(QStringLiteral("\r\n"));
}

// Index mode 0 means the list shows reports of class magweight, and the entry is matched against
// their first 14 characters. In modes 1 to 9, row r stands for boxers[r - 1] as indexlist ordered
// them.
std::optional<QString> detailclick(Magazine& mag, int row, const QString& entry)
{
    TRAIL_BEGIN
    // The header row (and no row at all) is never acted on.
    if (row < 1) return std::nullopt;
    ERL(1);
    if (mag.indexmode == 0) return report(mag.magweight, entry);
    if (mag.indexmode < 1 || mag.indexmode > 9) return std::nullopt;
    ERL(2);
    // A row past the boxer list gives nothing.
    if (static_cast<std::size_t>(row) > mag.boxers.size()) return std::nullopt;
    const IndexedBoxer& boxer = mag.boxers[static_cast<std::size_t>(row) - 1];
    // The search over the classes leaves the class counter past the last class.
    mag.magweight = ModWeightCount::ClassCount + 1;
    ERL(3);
    const std::optional<Profile> found = indexed(boxer);
    // When the boxer's row is gone or holds another name, the user is told to reload the list, and
    // nothing is shown.
    if (!found) {
        MsgBox(QStringLiteral("This list is out of date. Please select it again."));
        return std::nullopt;
    }
    ERL(4);
    return profiletext(*found);
    TRAIL_END("ModBoxmag.detailclick")
}

}  // namespace ModBoxmag
