// The whole-file check of the start: whether a game file holds a career the
// rules can use, and if not, what the player must be told.
#include "frame/ModSetupCheck.h"

#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "platform/Dao.h"
#include "platform/GameFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ModSetup {

namespace {

// Line breaks in the player's messages use the CR LF pair.
const QString kCrLf = QStringLiteral("\r\n");

// Double quotes make a field name read as a column in SQLite, including names such as name or
// value.
QString quoted(const FieldSpec& f) { return QStringLiteral("\"") + QString::fromLatin1(f.name) + QStringLiteral("\""); }

// Inclusive bounds of a whole-number field type.
struct Range {
    double low, high;
};

// Gives bounds only for the whole-number types. Yes-or-no spans -1 to 1, so 0 and both forms of
// true pass; any other type gets no range.
std::optional<Range> wholeRange(dao::FieldType t)
{
    switch (t) {
        case dao::dbBoolean: return Range{-1, 1};
        case dao::dbByte: return Range{0, 255};
        case dao::dbInteger: return Range{-32768, 32767};
        case dao::dbLong: return Range{-2147483648.0, 2147483647.0};
        default: return std::nullopt;
    }
}

// The condition under which a row's field holds what the rules cannot use.
QString unusable(const FieldSpec& f)
{
    // Builds a SQL condition that is true for a row whose value the rules cannot use. Every %1
    // stands for the quoted field name until the arg() after the branches.
    QString bad;
    // Text and memo return at once: any text, or no value, is accepted whatever the field's flags.
    if (f.type == dao::dbText || f.type == dao::dbMemo)
        return QStringLiteral("typeof(%1) NOT IN ('text','null')").arg(quoted(f));
    // A date is kept as text and must come back unchanged through date(), so only text SQLite
    // reads as a date and writes back the same way passes; dates before the year 100 fail too.
    if (f.type == dao::dbDate)
        bad = QStringLiteral("typeof(%1) <> 'text' OR date(%1, '+0 days') IS NOT %1 OR %1 < '0100-01-01'");
    else if (const auto r = wholeRange(f.type))
        bad = QStringLiteral("typeof(%1) NOT IN ('integer','real') OR %1 NOT BETWEEN %2 AND %3 OR %1 <> round(%1)")
                  .arg(QStringLiteral("%1"), QString::number(r->low, 'f', 0), QString::number(r->high, 'f', 0));
    else
        bad = QStringLiteral("typeof(%1) NOT IN ('integer','real') OR abs(%1) > 1.7976931348623157e308");
    bad = bad.arg(quoted(f));
    // Only appended or mayBeEmpty fields may hold no value. Elsewhere a NULL fails, because its
    // typeof is 'null'.
    if (f.appended || f.mayBeEmpty) bad = quoted(f) + QStringLiteral(" IS NOT NULL AND (") + bad + ')';
    return bad;
}

// Describes, in the player's words, what unusable() tests for. Yes-or-no is checked before the
// range, so it never reads as a number from -1 to 1.
QString expected(const FieldSpec& f)
{
    if (f.type == dao::dbText || f.type == dao::dbMemo) return QStringLiteral("text");
    if (f.type == dao::dbDate) return QStringLiteral("a date");
    if (f.type == dao::dbBoolean) return QStringLiteral("a yes-or-no value");
    if (const auto r = wholeRange(f.type))
        return QStringLiteral("a whole number from %1 to %2")
            .arg(QString::number(r->low, 'f', 0), QString::number(r->high, 'f', 0));
    return QStringLiteral("a number");
}

// An empty fault means the table can be used. rows is the row count, read as a number.
struct Content {
    QString fault;
    double rows = 0;
};

// What every rule relies on in a table that is there, read in one query: the
// reason it fails (empty when it does not) and its number of rows.
Content contentOf(dao::FileLook& look, const QString& table, const std::vector<FieldSpec>& fields, int rowsLow,
                  int rowsHigh, bool ranked)
{
    const QString q = QStringLiteral("\"") + table + QStringLiteral("\"");
    // Column 0 is the row count. A ranked table adds four columns per place: distinct values, min,
    // max and how many values are not integers. That puts rank in columns 1 to 4, gbfrank in 5 to
    // 8, and the first field's check at 9.
    QString sql = QStringLiteral("SELECT count(*)");
    if (ranked)
        for (const char* place : {"rank", "gbfrank"})
            sql +=
                QStringLiteral(", count(DISTINCT \"%1\"), min(\"%1\"), max(\"%1\"), total(typeof(\"%1\") <> 'integer')")
                    .arg(QLatin1String(place));
    // For each field, the first row whose value cannot be used there.
    std::vector<const FieldSpec*> checked;
    for (const FieldSpec& f : fields) {
        const QString bad = unusable(f);
        if (bad.isEmpty()) continue;
        checked.push_back(&f);
        // Gives the lowest rowid failing this field's condition, or NULL when no row fails.
        sql += QStringLiteral(", min(CASE WHEN ") + bad + QStringLiteral(" THEN rowid END)");
    }
    sql += QStringLiteral(" FROM ") + q;
    const auto row = look.numbers(sql);
    const std::size_t firstField = ranked ? 9 : 1;
    // A failed query, or a row of the wrong width, returns an empty Content. The caller reads
    // look.state() next to learn why.
    if (!row || row->size() != firstField + checked.size()) return {};  // the look's state tells why
    const double count = (*row)[0];
    // The count must lie within the table's bounds; a class table holding 99 rows fails, since
    // both bounds are 100.
    if (count < rowsLow || count > rowsHigh)
        return {QStringLiteral("the table ") + table + QStringLiteral(" holds %1 rows").arg(count), count};
    // Faults are reported in the order of the field list. The first field with a failing row wins,
    // named with its lowest failing rowid.
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const double at = (*row)[firstField + i];
        if (std::isnan(at)) continue;
        return {QStringLiteral("the field ") + QString::fromLatin1(checked[i]->name) +
                    QStringLiteral(" of row %1 of the table ").arg(at, 0, 'f', 0) + table +
                    QStringLiteral(" does not hold ") + expected(*checked[i]),
                count};
    }
    // With exactly 100 rows already checked, 100 distinct whole values from 1 to 100 mean each
    // place is held once. Two boxers on place 5 leave 99 distinct values and fail.
    if (ranked) {
        const char* places[] = {"rank", "gbfrank"};
        for (int p = 0; p < 2; ++p) {
            const std::size_t at = 1 + static_cast<std::size_t>(p) * 4;
            if ((*row)[at] != 100 || (*row)[at + 1] != 1 || (*row)[at + 2] != 100 || (*row)[at + 3] != 0)
                return {QStringLiteral("the table ") + table + QStringLiteral(" does not hold each ") +
                            QLatin1String(places[p]) + QStringLiteral(" from 1 to 100 once"),
                        count};
        }
    }
    return {QString(), count};
}

}  // namespace

// Reads the whole file and returns a verdict, a message and what the start needs to know: whether
// a career is there, signs of play, and the tables to build again.
Finding inspect(const QString& path, Look purpose)
{
    const QFileInfo info(path);
    // A missing or empty file is sound and holds no career: a new one starts there.
    if (!info.isFile() || info.size() == 0) return {Verdict::Sound, QString(), true};
    const QString shown = QDir::toNativeSeparators(path);
    dao::FileLook look(path);
    auto notNow = [&](dao::FileState state, const QString& detail) -> Finding {
        switch (state) {
            case dao::FileState::InUse:
                return {Verdict::NotNow,
                        QStringLiteral("The game file is in use by another program:") + kCrLf + shown + kCrLf + kCrLf +
                            QStringLiteral("Please close the other program, then start the game again.")};
            case dao::FileState::DiskFull:
                return {Verdict::NotNow,
                        QStringLiteral("The game file cannot be opened because the disk is full:") + kCrLf + shown +
                            kCrLf + kCrLf + QStringLiteral("Please make room on the disk, then start the game again.")};
            default:
                return {Verdict::NotNow, QStringLiteral("The game file cannot be read just now (") + detail +
                                             QStringLiteral("):") + kCrLf + shown + kCrLf + kCrLf +
                                             QStringLiteral("Please check that the file and its disk can be read, then "
                                                            "start the game again.")};
        }
    };
    // A state other than Sound or Damaged means the file cannot be opened now, not that it is bad.
    if (look.state() != dao::FileState::Sound && look.state() != dao::FileState::Damaged)
        return notNow(look.state(), look.detail());

    // A copy's check gets the bare message. Because of this early return, the isgamefile() call on
    // the backup, which checks it as a copy, never looks at a further backup.
    auto damaged = [&](const QString& what) -> Finding {
        const QString said = QStringLiteral("The game file is damaged") + what + QStringLiteral(":") + kCrLf + shown;
        if (purpose == Look::Copy) return {Verdict::Damaged, said};
        // Looked at only when needed: the whole backup is read through.
        const QString backup = info.dir().filePath(kBackupFile);
        QString advice = QStringLiteral(
            "Please move it out of the game folder to start a new career, or put an undamaged "
            "copy in its place, then start the game again.");
        // The backup is offered only when it is itself a whole, sound game file.
        if (isgamefile(backup))
            advice += QStringLiteral(" Its backup ") + QDir::toNativeSeparators(backup) +
                      QStringLiteral(" is whole: renamed to ") + kGameFile +
                      QStringLiteral(", it takes the damaged file's place.");
        return {Verdict::Damaged, said + kCrLf + kCrLf + advice};
    };
    if (look.state() == dao::FileState::Damaged) return damaged(QStringLiteral(" and cannot be read"));

    struct Kept {
        QString table;
        const std::vector<FieldSpec>* fields;
        int rowsLow, rowsHigh;
        bool ranked;
    };
    // GameData holds at most one row and BoxMag exactly one. Email may hold any number of rows.
    // Each weight-class table holds exactly 100 ranked rows. GameData comes first so that noCareer
    // is known before the class tables are read.
    std::vector<Kept> kept = {{QStringLiteral("GameData"), &gameDataFields(), 0, 1, false},
                              {QStringLiteral("BoxMag"), &boxMagFields(), 1, 1, false},
                              {QStringLiteral("Email"), &emailFields(), 0, 1 << 30, false}};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c)
        kept.push_back({QString::fromLatin1(ModWeightCount::names(c).table), &boxerFields(), 100, 100, true});
    // A game table's name held by anything else (a view, an index, a trigger)
    // leaves the start no way to build the table again.
    for (const Kept& k : kept)
        for (const auto& [name, kind] : look.others())
            if (name.compare(k.table, Qt::CaseInsensitive) == 0)
                return damaged(QStringLiteral(": ") +
                               (kind == QLatin1String("index") ? QStringLiteral("an ") : QStringLiteral("a ")) + kind +
                               QStringLiteral(" named ") + name + QStringLiteral(" stands where the table ") + k.table +
                               QStringLiteral(" belongs"));
    // The game makes no trigger: one in the file changes what the rules write.
    for (const auto& [name, kind] : look.others())
        if (kind == QLatin1String("trigger"))
            return damaged(QStringLiteral(": a trigger named ") + name + QStringLiteral(" has been added to it"));
    // Stays true when GameData is missing, since the start builds it anew.
    bool noCareer = true;
    // What only a played career leaves in a file: mails, booked fights, the
    // player's boxers.
    bool traces = false;
    // Missing tables the start rebuilds; handed back only when a career exists.
    QStringList lost;
    for (const Kept& k : kept) {
        // Table names are matched without regard to case, and the file's own spelling is used from
        // here on.
        const auto found = std::find_if(look.columns().begin(), look.columns().end(), [&](const auto& t) {
            return t.first.compare(k.table, Qt::CaseInsensitive) == 0;
        });
        if (found == look.columns().end()) {
            // Built again by the start.
            if (k.table != QLatin1String("GameData")) lost << k.table;
            continue;
        }
        // Only an appended field may be absent; any other missing field marks the file damaged.
        for (const FieldSpec& f : *k.fields)
            if (!f.appended && !found->second.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive))
                return damaged(QStringLiteral(": the table ") + k.table + QStringLiteral(" has lost its field ") +
                               QString::fromLatin1(f.name));
        // Only the fields the table has are read: a field the start adds
        // later (an older save) is not there yet.
        std::vector<FieldSpec> present;
        // Declared types are listed in the same order as the table's column names.
        const QStringList& types = look.declaredTypes().at(found->first);
        for (const FieldSpec& f : *k.fields)
            for (qsizetype at = 0; at < found->second.size(); ++at) {
                if (found->second[at].compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0) continue;
                // The rules write each field by the type it is declared with:
                // declared otherwise, it takes their values in another form.
                const QString game = dao::declaredTypeName(f.type);
                if (types.value(at).compare(game, Qt::CaseInsensitive) != 0)
                    return damaged(QStringLiteral(": the field ") + QString::fromLatin1(f.name) +
                                   QStringLiteral(" of the table ") + k.table + QStringLiteral(" is declared ") +
                                   (types.value(at).isEmpty() ? QStringLiteral("without a type") : types.value(at)) +
                                   QStringLiteral(", not ") + game);
                // present keeps the field list's order, holding only the columns the table has.
                present.push_back(f);
            }
        const Content content = contentOf(look, found->first, present, k.rowsLow, k.rowsHigh, k.ranked);
        // The state after the query tells a read failure apart from a missing file or a lock.
        if (look.state() == dao::FileState::Damaged) return damaged(QStringLiteral(" and cannot be read"));
        if (look.state() != dao::FileState::Sound) return notNow(look.state(), look.detail());
        if (!content.fault.isEmpty()) return damaged(QStringLiteral(": ") + content.fault);
        if (k.table == QLatin1String("GameData")) noCareer = content.rows == 0;
        if (k.table == QLatin1String("Email") && content.rows > 0) traces = true;
        // While there is no career and no trace yet, each class table is asked for booked or
        // player boxers. Once one is found, the remaining tables are skipped.
        if (k.ranked && noCareer && !traces) {
            const auto booked = look.numbers(QStringLiteral("SELECT count(*) FROM \"") + found->first +
                                             QStringLiteral("\" WHERE booked <> 0 OR player <> 0"));
            if (!booked) return notNow(look.state(), look.detail());
            traces = (*booked)[0] > 0;
        }
    }
    // Traces matter only when no career is there, and lost tables only when one is.
    Finding sound{Verdict::Sound, QString(), noCareer};
    if (noCareer)
        sound.traces = traces;
    else
        sound.lost = lost;
    // A copy's check ends before the write probe, so checking a copy never writes to it.
    if (purpose == Look::Copy) return sound;
    // The first write of the session waits for a lock another program holds,
    // and is told apart as well.
    QString detail;
    const dao::FileState write = dao::probeWrite(path, &detail);
    if (write == dao::FileState::Sound) return sound;
    return notNow(write, detail);
}

// Gives the career's current day, or a null date when it cannot be read. Only the first row is
// used.
QDate careerday(const QString& path)
{
    dao::FileLook look(path);
    const auto day = look.numbers(QStringLiteral("SELECT julianday(datecount) FROM GameData"));
    if (!day || std::isnan((*day)[0])) return QDate();
    // julianday() counts days from noon, so adding 0.5 and flooring gives the day number QDate
    // uses. For example, 2007-01-01 reads as 2454101.5 and becomes 2454102.
    return QDate::fromJulianDay(static_cast<qint64>(std::floor((*day)[0] + 0.5)));
}

// The full check, with the start's purpose and the write probe; the message alone is handed back.
QString damagedfile(const QString& path) { return inspect(path).message; }

bool isgamefile(const QString& path)
{
    QStringList tables = {QStringLiteral("GameData")};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) tables << QString::fromLatin1(ModWeightCount::names(c).table);
    // The tables must be there, and the check runs as for a copy: no write probe and no look at a
    // backup.
    return dao::isWholeDatabase(path, tables) && inspect(path, Look::Copy).verdict == Verdict::Sound;
}

}  // namespace ModSetup
