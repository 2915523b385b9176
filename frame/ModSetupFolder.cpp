// The game's folder at start: usable, ours alone, its file writable.
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupBoxerRecord.h"
#include "frame/ModWeightCount.h"
#include "platform/Dao.h"
#include "platform/Dialogs.h"
#include "platform/GameFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace ModSetup {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A folder the player made read-only stays read-only, also for a user the
// system would let write it anyway.
bool writableFolder(const QDir& dir)
{
    if (!dir.mkpath(QStringLiteral("."))) return false;
    if (!(QFileInfo(dir.absolutePath()).permissions() & kAnyWrite)) return false;
    QFile probe(dir.filePath(QStringLiteral(".ringwright-write-test")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

// A file the player made read-only stays read-only, also for a user the
// system would let write it anyway.
bool writableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isWritable() && (info.permissions() & kAnyWrite);
}

QString folderAdvice()
{
    return QStringLiteral("Please check that the game folder can be written, then start the game again.");
}

enum class Verdict { Sound, Damaged, NotNow };

struct Finding {
    Verdict verdict = Verdict::Sound;
    QString message;
};

QString numeric(const FieldSpec& f)
{
    return QStringLiteral("\"") + QString::fromLatin1(f.name) + QStringLiteral("\"");
}

bool isNumber(dao::FieldType t) { return t != dao::dbText && t != dao::dbMemo && t != dao::dbDate; }

// The sum over the rows of the fields that hold text where a number belongs.
QString wrongNumbers(const std::vector<FieldSpec>& fields)
{
    QStringList terms;
    for (const FieldSpec& f : fields)
        if (isNumber(f.type)) terms << QStringLiteral("typeof(%1) IN ('text','blob')").arg(numeric(f));
    return terms.isEmpty() ? QStringLiteral("0") : QStringLiteral("total(") + terms.join(QStringLiteral(" OR ")) + ')';
}

// What every rule relies on in a table that is there: the reason it fails, or empty.
QString contentFault(dao::FileLook& look, const QString& table, const std::vector<FieldSpec>& fields, int rowsLow,
                     int rowsHigh, bool ranked)
{
    const QString q = QStringLiteral("\"") + table + QStringLiteral("\"");
    QString sql = QStringLiteral("SELECT count(*), ") + wrongNumbers(fields);
    if (ranked)
        for (const char* place : {"rank", "gbfrank"})
            sql +=
                QStringLiteral(", count(DISTINCT \"%1\"), min(\"%1\"), max(\"%1\"), total(typeof(\"%1\") <> 'integer')")
                    .arg(QLatin1String(place));
    sql += QStringLiteral(" FROM ") + q;
    const auto row = look.numbers(sql);
    if (!row || row->size() < 2) return QString();  // the look's state tells why
    const double count = (*row)[0];
    if (count < rowsLow || count > rowsHigh)
        return QStringLiteral("the table ") + table + QStringLiteral(" holds %1 rows").arg(count);
    if ((*row)[1] > 0) return QStringLiteral("the table ") + table + QStringLiteral(" holds text where numbers belong");
    if (ranked) {
        const char* places[] = {"rank", "gbfrank"};
        for (int p = 0; p < 2; ++p) {
            const std::size_t at = 2 + static_cast<std::size_t>(p) * 4;
            if ((*row)[at] != 100 || (*row)[at + 1] != 1 || (*row)[at + 2] != 100 || (*row)[at + 3] != 0)
                return QStringLiteral("the table ") + table + QStringLiteral(" does not hold each ") +
                       QLatin1String(places[p]) + QStringLiteral(" from 1 to 100 once");
        }
    }
    return QString();
}

Finding inspect(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0) return {};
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
    if (look.state() != dao::FileState::Sound && look.state() != dao::FileState::Damaged)
        return notNow(look.state(), look.detail());

    auto damaged = [&](const QString& what) -> Finding {
        // Looked at only when needed: the whole backup is read through.
        const QString backup = info.dir().filePath(kBackupFile);
        QString advice = QStringLiteral(
            "Please move it out of the game folder to start a new career, or put an undamaged "
            "copy in its place, then start the game again.");
        if (isgamefile(backup))
            advice += QStringLiteral(" Its backup ") + QDir::toNativeSeparators(backup) +
                      QStringLiteral(" is whole: renamed to ") + kGameFile +
                      QStringLiteral(", it takes the damaged file's place.");
        return {Verdict::Damaged, QStringLiteral("The game file is damaged") + what + QStringLiteral(":") + kCrLf +
                                      shown + kCrLf + kCrLf + advice};
    };
    if (look.state() == dao::FileState::Damaged) return damaged(QStringLiteral(" and cannot be read"));

    struct Kept {
        QString table;
        const std::vector<FieldSpec>* fields;
        int rowsLow, rowsHigh;
        bool ranked;
    };
    std::vector<Kept> kept = {{QStringLiteral("GameData"), &gameDataFields(), 0, 1, false},
                              {QStringLiteral("BoxMag"), &boxMagFields(), 1, 1, false},
                              {QStringLiteral("Email"), &emailFields(), 0, 1 << 30, false}};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c)
        kept.push_back({QString::fromLatin1(ModWeightCount::names(c).table), &boxerFields(), 100, 100, true});
    for (const Kept& k : kept) {
        const auto found = std::find_if(look.columns().begin(), look.columns().end(), [&](const auto& t) {
            return t.first.compare(k.table, Qt::CaseInsensitive) == 0;
        });
        if (found == look.columns().end()) continue;  // built again by the start
        for (const FieldSpec& f : *k.fields)
            if (!f.appended && !found->second.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive))
                return damaged(QStringLiteral(": the table ") + k.table + QStringLiteral(" has lost its field ") +
                               QString::fromLatin1(f.name));
        // The fields the start adds are left out of the look at the rows.
        std::vector<FieldSpec> present;
        for (const FieldSpec& f : *k.fields)
            if (found->second.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive)) present.push_back(f);
        const QString fault = contentFault(look, found->first, present, k.rowsLow, k.rowsHigh, k.ranked);
        if (look.state() == dao::FileState::Damaged) return damaged(QStringLiteral(" and cannot be read"));
        if (look.state() != dao::FileState::Sound) return notNow(look.state(), look.detail());
        if (!fault.isEmpty()) return damaged(QStringLiteral(": ") + fault);
    }
    // The first write of the session waits for a lock another program holds,
    // and is told apart as well.
    QString detail;
    const dao::FileState write = dao::probeWrite(path, &detail);
    if (write == dao::FileState::Sound) return {};
    return notNow(write, detail);
}

// The rollback puts the backup in place in steps, each made to last before
// the next, so that a program stopped between any two of them leaves a career
// that the next start finds:
//   1. the backup is copied to zarvo.mdb.copying, which becomes zarvo.mdb.restoring
//      once whole (from then on the player's choice stands);
//   2. the damaged file gets the second name zarvo.mdb.damaged, and its
//      companion files follow it;
//   3. zarvo.mdb.restoring is renamed over zarvo.mdb.
// The backup itself stays where it is. A start that finds zarvo.mdb.restoring
// does 2 and 3 again before anything else.
const QString kCopying = QStringLiteral(".copying");
const QString kRestoring = QStringLiteral(".restoring");

bool finishrollback(const QString& game)
{
    const QString aside = game + QStringLiteral(".damaged");
    // An empty game file is only this start's own (a career missing).
    if (QFileInfo(game).size() > 0 && !dao::sameFile(game, aside)) {
        dao::removeDatabaseFiles(aside);
        if (!dao::keepFileAs(game, aside)) return false;
    }
    dao::stepDone("rollback-kept");
    for (const char* suffix : {"-wal", "-journal"}) {
        const QString from = game + QString::fromLatin1(suffix);
        if (QFileInfo::exists(from) && !QFile::rename(from, aside + QString::fromLatin1(suffix))) return false;
    }
    QFile::remove(game + QStringLiteral("-shm"));
    dao::syncFolderOf(game);
    dao::stepDone("rollback-companions");
    return dao::renameDatabase(game + kRestoring, game);
}

bool rollback(const QString& game, const QString& backup)
{
    dao::closeConnection(game);
    const QString copying = game + kCopying;
    if (!dao::copyFileDurably(backup, copying) || !isgamefile(copying)) {
        QFile::remove(copying);
        return false;
    }
    dao::stepDone("rollback-copied");
    if (!dao::renameDatabase(copying, game + kRestoring)) return false;
    dao::stepDone("rollback-chosen");
    return finishrollback(game);
}

QString cannotRestore(const QString& game)
{
    return QStringLiteral("The backup could not be put in place of the game file:") + kCrLf +
           QDir::toNativeSeparators(game) + kCrLf + kCrLf + folderAdvice();
}

// The game file made ready to play, or what the player must be told.
QString settle(const QString& game, const QString& backup)
{
    const QString aside = game + QStringLiteral(".damaged");
    // A rollback the player agreed to that did not finish is finished first.
    if (QFileInfo::exists(game + kRestoring) && !finishrollback(game)) return cannotRestore(game);
    QFile::remove(game + kCopying);

    if (!writableFile(game))
        return QStringLiteral("The game file cannot be written:") + kCrLf + QDir::toNativeSeparators(game) + kCrLf +
               kCrLf + QStringLiteral("Please make the file writable, then start the game again.");

    // A new career never begins quietly beside the career's backup or a kept
    // damaged file: the player says which career to play.
    const QString shown = QDir::toNativeSeparators(game);
    if (QFileInfo(game).size() == 0 && (QFileInfo::exists(backup) || QFileInfo::exists(aside))) {
        if (!isgamefile(backup)) {
            QStringList kept;
            if (QFileInfo::exists(backup)) kept << QDir::toNativeSeparators(backup);
            if (QFileInfo::exists(aside)) kept << QDir::toNativeSeparators(aside);
            return QStringLiteral("The game file is missing:") + kCrLf + shown + kCrLf + kCrLf +
                   QStringLiteral("Earlier game files lie beside it and cannot be used as they are: ") +
                   kept.join(QStringLiteral(", ")) + QStringLiteral(".") + kCrLf + kCrLf +
                   QStringLiteral(
                       "Please put an undamaged copy of the game file in its place, or move them out of "
                       "the game folder to start a new career, then start the game again.");
        }
        const QString question = QStringLiteral("The game file is missing:") + kCrLf + shown + kCrLf + kCrLf +
                                 QStringLiteral("Its backup ") + QDir::toNativeSeparators(backup) +
                                 QStringLiteral(" is whole.") + kCrLf + kCrLf +
                                 QStringLiteral("Restore this database backup & attempt restart?");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) != vb::vbYes)
            return QStringLiteral("The game file is missing:") + kCrLf + shown + kCrLf + kCrLf +
                   QStringLiteral("Please move its backup ") + QDir::toNativeSeparators(backup) +
                   QStringLiteral(" out of the game folder to start a new career, then start the game again.");
        if (!rollback(game, backup)) return cannotRestore(game);
    }

    Finding found = inspect(game);
    if (found.verdict == Verdict::Damaged && isgamefile(backup)) {
        // The rollback offer: the whole backup takes the damaged file's place,
        // which is kept beside it (with its companions) as zarvo.mdb.damaged.
        const QString question = found.message.left(found.message.indexOf(kCrLf + kCrLf)) + kCrLf + kCrLf +
                                 QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf +
                                 QStringLiteral("The damaged file is kept beside it as ") + kGameFile +
                                 QStringLiteral(".damaged.");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes)
            found = rollback(game, backup) ? inspect(game) : Finding{Verdict::NotNow, cannotRestore(game)};
    }
    return found.message;
}

}  // namespace

QString preparefolder(const QString& folder)
{
    const QDir dir(folder);
    if (!writableFolder(dir))
        return QStringLiteral("The game folder cannot be created or written:") + kCrLf +
               QDir::toNativeSeparators(folder) + kCrLf + kCrLf +
               QStringLiteral("Please check that this folder can be written, then start the game again.");

    const QString game = dir.filePath(kGameFile);
    const bool existed = QFileInfo::exists(game);
    if (existed && !writableFile(game))
        return QStringLiteral("The game file cannot be written:") + kCrLf + QDir::toNativeSeparators(game) + kCrLf +
               kCrLf + QStringLiteral("Please make the file writable, then start the game again.");
    // One running copy of the game per game file, by the file itself: a save
    // reached through a second folder or name is the same save.
    switch (dao::gameHold().take(game)) {
        case dao::FileHold::Held: break;
        case dao::FileHold::HeldElsewhere:
            return QStringLiteral("Ringwright is already running with this game file:") + kCrLf +
                   QDir::toNativeSeparators(game) + kCrLf + kCrLf +
                   QStringLiteral("Please use the game that is running, or close it and start again.");
        case dao::FileHold::Failed:
            return QStringLiteral("The game file cannot be locked for this game:") + kCrLf +
                   QDir::toNativeSeparators(game) + kCrLf + kCrLf + folderAdvice();
    }
    const QString refusal = settle(game, dir.filePath(kBackupFile));
    if (!refusal.isEmpty()) {
        dao::gameHold().release();
        // The hold's empty file goes again: the folder stays as the player left it.
        if (!existed && QFileInfo(game).size() == 0) QFile::remove(game);
        return refusal;
    }
    SetGameFolder(folder);
    return QString();
}

QString damagedfile(const QString& path) { return inspect(path).message; }

void releasefolder() { dao::gameHold().release(); }

bool isgamefile(const QString& path)
{
    QStringList tables = {QStringLiteral("GameData")};
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) tables << QString::fromLatin1(ModWeightCount::names(c).table);
    return dao::isWholeDatabase(path, tables);
}

}  // namespace ModSetup
