// The game's folder at start: usable, ours alone, its file writable.
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupCheck.h"
#include "frame/ModSetupKeep.h"
#include "platform/Dao.h"
#include "platform/Dialogs.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

// A folder where the start needs a file of the game's: the player moves it.
QString folderInPlace(const QString& what, const QString& path)
{
    return QStringLiteral("A folder stands where the ") + what + QStringLiteral(" belongs:") + kCrLf +
           QDir::toNativeSeparators(path) + kCrLf + kCrLf +
           QStringLiteral("Please move or rename that folder, then start the game again.");
}

bool fullDisk(int systemError) { return systemError == ENOSPC || systemError == EDQUOT; }

// Moves a file and its companions to a name of their own; the name, or empty
// when the move failed.
QString putAside(const QString& file, const QString& base, int* systemError)
{
    const QString aside = asideName(base);
    dao::closeConnection(file);
    // The file is moved first: a stop before its companions follow leaves the
    // file itself under the name the player is told.
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0) {
        *systemError = errno;
        return QString();
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const QString from = file + QLatin1String(suffix);
        if (QFileInfo::exists(from) && std::rename(QFile::encodeName(from).constData(),
                                                   QFile::encodeName(aside + QLatin1String(suffix)).constData()) != 0) {
            *systemError = errno;
            return QString();
        }
    }
    QFile::remove(file + QStringLiteral("-shm"));
    dao::syncFolderOf(aside);
    return aside;
}

// The rollback puts the backup in place in steps, each made to last before
// the next, so that a program stopped between any two of them leaves a career
// that the next start finds:
//   1. the backup is copied to zarvo.mdb.copying, which becomes zarvo.mdb.restoring
//      once whole (from then on the player's choice stands);
//   2. the game file is kept under a second name, zarvo.mdb.damaged (or the
//      first of zarvo.mdb.damaged-2, -3 ... that is free), with copies of its
//      companion files (keepfile: whole before it is named);
//   3. zarvo.mdb.restoring is renamed over zarvo.mdb.
// The backup itself stays where it is. A start that finds a whole
// zarvo.mdb.restoring does 2 and 3 again before anything else.
const QString kCopying = QStringLiteral(".copying");
const QString kRestoring = QStringLiteral(".restoring");
const QString kDamaged = QStringLiteral(".damaged");
const QString kUnfinished = QStringLiteral(".unfinished");
const QString kKeptBackup = QStringLiteral(".kept");
// Start New Game makes the new career in a folder of its own beside the game
// file, and puts it in the game file's place only once it is whole.
const QString kNewGame = QStringLiteral("zarvo.mdb.new");

// What the start kept aside for the new career it begins. Each kept file as
// the player reads of it ("... is kept as:" and the names), and the messages
// told once that career is whole on disk; until then nothing is said of it.
struct NewCareerNote {
    QStringList kept;
    struct Told {
        QString text;
        int style;
    };
    std::vector<Told> told;
};
NewCareerNote& note()
{
    static NewCareerNote n;
    return n;
}

QString keptAs(const QString& what, const QStringList& files) { return what + kCrLf + files.join(kCrLf); }

// A new game's folder, with what is in it: a new game that never took the
// game file's place is no career of the player's.
void dropnewgame(const QString& folder)
{
    dao::removeDatabaseFiles(QDir(folder).filePath(kGameFile));
    QDir().rmdir(folder);
}

// The game file emptied, so that a new career starts there on a fresh world;
// false when it could not be. Its companions go first: a log left beside the
// emptied file would bring its pages back.
bool emptyfile(const QString& game)
{
    dao::closeConnection(game);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = game + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion)) return false;
    }
    if (::truncate(QFile::encodeName(game).constData(), 0) != 0) return false;
    dao::syncFolderOf(game);
    return true;
}

bool finishrollback(const QString& game, int* systemError, QString* kept = nullptr)
{
    // An empty game file was made by this start's own hold on the name (the
    // career was missing): there is nothing in it to keep.
    QString aside;
    if (QFileInfo(game).size() > 0) {
        aside = keepfile(game, game + kDamaged, Keep::Link, systemError);
        if (aside.isEmpty()) return false;
    }
    if (kept) *kept = aside;
    dao::stepDone("rollback-kept");
    // The companions beside zarvo.mdb.restoring were left by our own checks
    // of it and hold nothing of the career: they go before the rename, and
    // the game file's own go with the rename (the kept file has copies).
    const QString restoring = game + kRestoring;
    dao::closeConnection(restoring);
    for (const char* suffix : {"-wal", "-shm"}) QFile::remove(restoring + QLatin1String(suffix));
    if (!dao::renameDatabase(restoring, game)) {
        *systemError = errno;
        return false;
    }
    return true;
}

bool rollback(const QString& game, const QString& backup, int* systemError)
{
    dao::closeConnection(game);
    const QString copying = game + kCopying;
    const bool copied = dao::copyFileDurably(backup, copying, systemError) && isgamefile(copying);
    dao::closeConnection(copying);
    // The copy's companions come from the check alone: the backup is still there.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(copying + QLatin1String(suffix));
    if (!copied) {
        QFile::remove(copying);
        return false;
    }
    dao::stepDone("rollback-copied");
    if (!dao::renameDatabase(copying, game + kRestoring)) {
        *systemError = errno;
        return false;
    }
    dao::stepDone("rollback-chosen");
    return finishrollback(game, systemError);
}

QString cannotRestore(const QString& game, int systemError)
{
    if (fullDisk(systemError))
        return QStringLiteral("The backup could not be put in place of the game file because the disk is full:") +
               kCrLf + QDir::toNativeSeparators(game) + kCrLf + kCrLf +
               QStringLiteral("Please make room on the disk, then start the game again.");
    return QStringLiteral("The backup could not be put in place of the game file:") + kCrLf +
           QDir::toNativeSeparators(game) + kCrLf + kCrLf + folderAdvice();
}

QString cannotKeep(const QString& file, int systemError)
{
    return QStringLiteral("The file could not be kept under a name of its own:") + kCrLf +
           QDir::toNativeSeparators(file) + kCrLf + kCrLf +
           (fullDisk(systemError) ? QStringLiteral("Please make room on the disk, then start the game again.")
                                  : folderAdvice());
}

// A copy of the game file as it is (with its log), kept beside it before the
// start changes it: the name, or empty when it could not be made. A copy kept
// by a start that was stopped before it changed the file is the copy, and is
// not made twice.
QString keepcopy(const QString& game, int* systemError)
{
    const QString kept = keepfile(game, game + kDamaged, Keep::Copy, systemError);
    if (!kept.isEmpty()) dao::stepDone("copy-kept");
    return kept;
}

// A game file with no career in it (missing, or its career record empty):
// the player says which career to play. Answers what he must be told when
// the start cannot go on, else empty; `found` then tells what the game file
// holds.
QString startwithoutcareer(const QString& game, const QString& backup, Finding& found)
{
    const QString shown = QDir::toNativeSeparators(game);
    int why = 0;
    // A new career never begins quietly beside the career's backup: the
    // player says which career to play, and the backup of the one he
    // leaves is kept under a name of its own, out of reach of the new
    // career's backups.
    const bool missing = QFileInfo(game).size() == 0;
    const QString header =
        missing ? QStringLiteral("The game file is missing:") : QStringLiteral("The game file holds no career:");
    const bool haveBackup = QFileInfo::exists(backup);
    const bool wholeBackup = haveBackup && isgamefile(backup);
    const QStringList aside = keptFiles(game + kDamaged);
    if (missing && !wholeBackup && (haveBackup || !aside.isEmpty())) {
        // Nothing here can be restored, and nothing kept aside is ever
        // replaced: the player may start anew beside them. A kept file is
        // called unusable only when the start's own check finds it damaged:
        // the error report's rollback keeps the career it replaces, which is
        // usually sound.
        QStringList sound, unusable;
        if (haveBackup) unusable << QDir::toNativeSeparators(backup);
        for (const QString& name : aside)
            (inspect(name, Look::Copy).verdict == Verdict::Damaged ? unusable : sound) << name;
        QString told = header + kCrLf + shown + kCrLf + kCrLf;
        if (!sound.isEmpty())
            told += (sound.size() == 1 ? QStringLiteral("An earlier game file is kept beside it: ")
                                       : QStringLiteral("Earlier game files are kept beside it: ")) +
                    sound.join(QStringLiteral(", ")) + QStringLiteral(".");
        if (sound.isEmpty())
            told += QStringLiteral("Earlier game files lie beside it and cannot be used as they are: ");
        else if (unusable.size() == 1)
            told += QStringLiteral(" Another lies beside it and cannot be used as it is: ");
        else if (!unusable.isEmpty())
            told += QStringLiteral(" Others lie beside it and cannot be used as they are: ");
        if (!unusable.isEmpty()) told += unusable.join(QStringLiteral(", ")) + QStringLiteral(".");
        if (MsgBox(told + kCrLf + kCrLf +
                       QStringLiteral("Start a new career? Those files stay kept beside it and are never "
                                      "replaced."),
                   vb::vbYesNo + vb::vbExclamation, QStringLiteral("Database Rollback")) != vb::vbYes)
            return told + kCrLf + kCrLf +
                   QStringLiteral(
                       "Please put an undamaged copy of the game file in its place, then start the "
                       "game again, or start it again and answer Yes to begin a new career.");
    }
    bool restored = false;
    if (wholeBackup) {
        QString question = header + kCrLf + shown + kCrLf + kCrLf + QStringLiteral("Its backup ") +
                           QDir::toNativeSeparators(backup) + QStringLiteral(" is whole.") + kCrLf + kCrLf +
                           QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf;
        if (!missing)
            question += QStringLiteral("Yes keeps the present game file as ") +
                        QFileInfo(keptgamename(game)).fileName() + QStringLiteral(". ");
        question += QStringLiteral("No starts a new career and keeps the backup as ") +
                    QFileInfo(asideName(backup + kKeptBackup)).fileName();
        if (found.traces)
            question +=
                QStringLiteral(" and a copy of the present game file as ") + QFileInfo(keptgamename(game)).fileName();
        question += QStringLiteral(".");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes) {
            if (!rollback(game, backup, &why)) return cannotRestore(game, why);
            restored = true;
            found = inspect(game);
        }
    }
    if (haveBackup && !restored) {
        if (putAside(backup, backup + kKeptBackup, &why).isEmpty()) return cannotKeep(backup, why);
        dao::stepDone("backup-kept");
    }
    // Mails, booked fights or the player's boxers without a career record are
    // what is left of a played career: the file as it is is kept, then the
    // new career starts on a fresh world, as Start New Game makes one.
    QString copy;
    if (!restored && found.traces) {
        copy = keepcopy(game, &why);
        if (copy.isEmpty()) return cannotKeep(game, why);
        if (!emptyfile(game))
            return QStringLiteral("The game file could not be emptied for a new career:") + kCrLf + shown + kCrLf +
                   kCrLf + QStringLiteral("The file as it was is kept as:") + kCrLf + QDir::toNativeSeparators(copy) +
                   kCrLf + kCrLf + folderAdvice();
        dao::stepDone("traces-emptied");
        found = inspect(game);
    }
    // Where the earlier careers' backups lie, and the file as it was: told
    // once the new career is whole on disk.
    const QStringList backups = keptFiles(backup + kKeptBackup);
    if (found.verdict == Verdict::Sound && found.noCareer && !backups.isEmpty()) {
        note().kept << keptAs(backups.size() == 1 ? QStringLiteral("The backup of the earlier career is kept as:")
                                                  : QStringLiteral("The backups of earlier careers are kept as:"),
                              backups);
        note().told.push_back({QStringLiteral("A new career starts. ") + note().kept.back() + kCrLf + kCrLf +
                                   QStringLiteral("The new career's backups never replace a kept backup."),
                               vb::vbInformation});
    }
    if (!copy.isEmpty()) {
        note().kept << keptAs(QStringLiteral("The file as it was is kept as:"), {QDir::toNativeSeparators(copy)});
        // The question has already named the copy.
        if (!wholeBackup)
            note().told.insert(note().told.begin(),
                               {QStringLiteral("The game file held no career record, but still the mails, "
                                               "booked fights or boxers of a played career:") +
                                    kCrLf + shown + kCrLf + kCrLf +
                                    QStringLiteral("A new career has started on a fresh world. ") + note().kept.back(),
                                vb::vbExclamation});
    }
    return QString();
}

// A career's file that has lost whole game tables: the whole backup is
// offered first; otherwise the tables are built again, a copy of the file as
// it was kept beside it. Answers what the player must be told when the start
// cannot go on, else empty.
QString rebuildlost(const QString& game, const QString& backup, Finding& found)
{
    int why = 0;
    const QString header = QStringLiteral("The game file holds a career but has lost ") +
                           (found.lost.size() == 1 ? QStringLiteral("the table ") : QStringLiteral("the tables ")) +
                           found.lost.join(QStringLiteral(", ")) + QStringLiteral(":") + kCrLf +
                           QDir::toNativeSeparators(game);
    const QString keptAs = QFileInfo(keptgamename(game)).fileName();
    if (isgamefile(backup)) {
        const QString question = header + kCrLf + kCrLf + QStringLiteral("Its backup ") +
                                 QDir::toNativeSeparators(backup) + QStringLiteral(" is whole.") + kCrLf + kCrLf +
                                 QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf +
                                 QStringLiteral("Yes keeps the present game file as ") + keptAs +
                                 QStringLiteral(
                                     ". No builds what was lost again and keeps a copy of the file as "
                                     "it is now as ") +
                                 QFileInfo(keptgamename(game)).fileName() + QStringLiteral(".");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes) {
            if (!rollback(game, backup, &why)) return cannotRestore(game, why);
            found = inspect(game);
            return QString();
        }
        const QString kept = keepcopy(game, &why);
        if (kept.isEmpty()) return cannotKeep(game, why);
        return QString();
    }
    const QString kept = keepcopy(game, &why);
    if (kept.isEmpty()) return cannotKeep(game, why);
    MsgBox(header + kCrLf + kCrLf +
               (found.lost.size() == 1 ? QStringLiteral("The lost table is built again.")
                                       : QStringLiteral("The lost tables are built again.")) +
               QStringLiteral(" The file as it was is kept as:") + kCrLf + QDir::toNativeSeparators(kept),
           vb::vbExclamation, QStringLiteral("Database Rollback"));
    return QString();
}

// The game file made ready to play, or what the player must be told.
QString settle(const QString& game, const QString& backup)
{
    int why = 0;
    finishkeeping(game);
    // A rollback the player agreed to that did not finish is finished first,
    // provided what it puts in place is whole; anything else there is put
    // aside and the start goes on without it.
    const QString restoring = game + kRestoring;
    if (QFileInfo::exists(restoring)) {
        if (isgamefile(restoring)) {
            QString kept;
            if (!finishrollback(game, &why, &kept)) return cannotRestore(game, why);
            // The player said Yes before the stop; he is told where the career
            // now stands and where the file it replaced lies.
            const QDate day = careerday(game);
            QString told = QStringLiteral("The backup you chose to restore has been put in place of the game file:") +
                           kCrLf + QDir::toNativeSeparators(game) + kCrLf + kCrLf;
            if (day.isValid())
                told += QStringLiteral("Your career now stands on ") + day.toString(QStringLiteral("d MMMM yyyy")) +
                        QStringLiteral(". ");
            if (!kept.isEmpty())
                told +=
                    QStringLiteral("The game file it replaced is kept as:") + kCrLf + QDir::toNativeSeparators(kept);
            MsgBox(told, vb::vbInformation, QStringLiteral("Database Rollback"));
        } else {
            const QString aside = putAside(restoring, game + kUnfinished, &why);
            if (aside.isEmpty()) return cannotKeep(restoring, why);
            MsgBox(QStringLiteral("A backup that was being put in place of the game file was found unfinished and "
                                  "cannot be used. It is kept as:") +
                       kCrLf + QDir::toNativeSeparators(aside) + kCrLf + kCrLf +
                       QStringLiteral("The game file has not been changed."),
                   vb::vbExclamation, QStringLiteral("Database Rollback"));
        }
    }
    // Two leftovers of a copy cut short are cleared, each only while the file
    // it was copied from is still there (otherwise it may be all that is left):
    // zarvo.mdb.copying, a copy of the backup, and zarvoBUP.mdb.tmp, a backup
    // being written from the game file.
    if (QFileInfo(backup).size() > 0) {
        dao::closeConnection(game + kCopying);
        dao::removeDatabaseFiles(game + kCopying);
    }
    if (QFileInfo(game).size() > 0) dao::removeDatabaseFiles(backup + QStringLiteral(".tmp"));
    // A new game stopped before it took the game file's place: the career it
    // was to replace is still the game file.
    dropnewgame(QFileInfo(game).dir().filePath(kNewGame));

    // A second name of the game file itself is a keeping cut short before
    // the file was replaced: the file is still the career, not a kept one.
    for (const QString& name : keptFiles(game + kDamaged))
        if (dao::sameFile(game, name)) dao::removeDatabaseFiles(name);

    if (!writableFile(game))
        return QStringLiteral("The game file cannot be written:") + kCrLf + QDir::toNativeSeparators(game) + kCrLf +
               kCrLf + QStringLiteral("Please make the file writable, then start the game again.");

    Finding found = inspect(game);
    if (found.verdict == Verdict::Sound && found.noCareer) {
        const QString refusal = startwithoutcareer(game, backup, found);
        if (!refusal.isEmpty()) return refusal;
    } else if (found.verdict == Verdict::Sound && !found.lost.isEmpty()) {
        const QString refusal = rebuildlost(game, backup, found);
        if (!refusal.isEmpty()) return refusal;
    }
    if (found.verdict == Verdict::Damaged && isgamefile(backup)) {
        // The rollback offer: the whole backup takes the damaged file's place,
        // which is kept beside it (with its companions) under a name of its own.
        const QString question = found.message.left(found.message.indexOf(kCrLf + kCrLf)) + kCrLf + kCrLf +
                                 QStringLiteral("Restore this database backup & attempt restart?") + kCrLf + kCrLf +
                                 QStringLiteral("The damaged file is kept beside it as ") +
                                 QFileInfo(keptgamename(game)).fileName() + QStringLiteral(".");
        if (MsgBox(question, vb::vbYesNo + vb::vbCritical, QStringLiteral("Database Rollback")) == vb::vbYes)
            found = rollback(game, backup, &why) ? inspect(game) : Finding{Verdict::NotNow, cannotRestore(game, why)};
    }
    return found.message;
}

}  // namespace

QString preparefolder(const QString& folder)
{
    note() = {};
    const QDir dir(folder);
    if (!writableFolder(dir))
        return QStringLiteral("The game folder cannot be created or written:") + kCrLf +
               QDir::toNativeSeparators(folder) + kCrLf + kCrLf +
               QStringLiteral("Please check that this folder can be written, then start the game again.");

    const QString game = dir.filePath(kGameFile);
    if (QFileInfo(game).isDir()) return folderInPlace(QStringLiteral("game file"), game);
    // Taken for a backup, it would be offered in place of the career, and no
    // backup could be written.
    const QString backup = dir.filePath(kBackupFile);
    if (QFileInfo(backup).isDir()) return folderInPlace(QStringLiteral("backup"), backup);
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
    const QString refusal = settle(game, backup);
    if (!refusal.isEmpty()) {
        dao::gameHold().release();
        // The hold's empty file goes again: the folder stays as the player left it.
        if (!existed && QFileInfo(game).size() == 0) QFile::remove(game);
        return refusal;
    }
    SetGameFolder(folder);
    return QString();
}

void releasefolder() { dao::gameHold().release(); }

QString keptgamename(const QString& game) { return keptname(game, game + kDamaged); }

QString keepreplaced(const QString& game, int* systemError)
{
    const QString kept = keepfile(game, game + kDamaged, Keep::Link, systemError);
    if (!kept.isEmpty()) dao::stepDone("replaced-kept");
    return kept;
}

void tellkept()
{
    const std::vector<NewCareerNote::Told> told = std::move(note().told);
    note() = {};
    for (const auto& t : told) MsgBox(t.text, t.style, QStringLiteral("Database Rollback"));
}

QString careernotmade(const GameError& failure)
{
    QString why = QStringLiteral(":");
    QString detail;
    QString advice = folderAdvice();
    if (failure.number == dao::err::DiskFull) {
        why = QStringLiteral(" because the disk is full:");
        advice = QStringLiteral("Please make room on the disk, then start the game again.");
    } else if (failure.number == dao::err::FileBusy || failure.number == dao::err::FileLocked) {
        why = QStringLiteral(" because the game file is in use by another program:");
        advice = QStringLiteral("Please close the other program, then start the game again.");
    } else {
        detail = failure.description + kCrLf + kCrLf;
    }
    QString told = QStringLiteral("A new career could not be made") + why + kCrLf +
                   QDir::toNativeSeparators(GamePath(kGameFile)) + kCrLf + kCrLf + detail +
                   QStringLiteral("Nothing was lost.");
    if (!note().kept.isEmpty()) told += QLatin1Char(' ') + note().kept.join(kCrLf + kCrLf);
    note() = {};
    return told + kCrLf + kCrLf + advice;
}

QString newgame()
{
    const QString game = GamePath(kGameFile);
    const QString backup = GamePath(kBackupFile);
    const QString folder = GamePath(kNewGame);
    const QString made = QDir(folder).filePath(kGameFile);
    note() = {};
    // The new career is made beside the old one, which stays open and as it
    // is until the new one is whole: should it fail, the old career is taken
    // up again as it was.
    dao::unit::commitRunning();
    std::shared_ptr<dao::EngineDb> old;
    if (QFileInfo::exists(game)) old = dao::EngineDb::open(game);
    dropnewgame(folder);
    if (!QDir().mkpath(folder))
        throw GameError(vberr::PathFileAccessError, QStringLiteral("ModSetup"),
                        QStringLiteral("Could not create '") + QDir::toNativeSeparators(folder) + QStringLiteral("'."));
    const QString played = GameFolder();
    SetGameFolder(folder);
    std::optional<GameError> failure = EventScope(QStringLiteral("ModSetup.newgame")).attempt([&] {
        setup2();
        // The file alone holds the new career: it is moved without a log.
        dao::closeWhole(made);
    });
    SetGameFolder(played);
    if (failure) {
        dropnewgame(folder);
        // The old career is taken up again as it was, not as the new one had
        // begun to show it, while its file is still open.
        if (failure->number != dao::err::DiskFull) {
            try {
                ModCalendar::loadcareer();
            } catch (...) {
            }
            throw *failure;
        }
        ModCalendar::loadcareer();
        return QStringLiteral("A new career could not be made because the disk is full:") + kCrLf +
               QDir::toNativeSeparators(game) + kCrLf + kCrLf +
               QStringLiteral("Nothing was lost: your career and its backup are as they were.") + kCrLf + kCrLf +
               QStringLiteral("Please make room on the disk, then start a new game again.");
    }
    dao::stepDone("newgame-made");
    // Nothing holds the old files open once they are replaced.
    old.reset();
    dao::closeConnection(game);
    dao::closeConnection(backup);
    // The old backup goes first: a stop before the new career takes the game
    // file's place leaves the old career, never the new one beside the old
    // career's backup.
    if (!dao::removeDatabaseFiles(backup)) {
        dropnewgame(folder);
        throw GameError(vberr::FileNotFound, QStringLiteral("ModSetup"),
                        QStringLiteral("Could not delete '") + kBackupFile + QStringLiteral("'."));
    }
    dao::stepDone("newgame-backup-removed");
    if (!dao::renameDatabase(made, game)) {
        dropnewgame(folder);
        throw GameError(
            vberr::PathFileAccessError, QStringLiteral("ModSetup"),
            QStringLiteral("Could not put the new career in place of '") + kGameFile + QStringLiteral("'."));
    }
    dao::stepDone("newgame-in-place");
    dropnewgame(folder);
    return QString();
}

bool hascareer()
{
    try {
        dao::FileLook look(GamePath(kGameFile));
        const auto rows = look.numbers(QStringLiteral("SELECT count(*) FROM GameData"));
        return rows && (*rows)[0] > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace ModSetup
