// The database files as files: copies and swaps that are whole or not at all
// (a temporary file renamed over the old one, companion files going with their
// database, each step made to last before the next), read-only looks at a file
// that tell damage from a file in use or a full disk, and the game's hold on
// its own file.

#include "platform/DaoInternal.h"

#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

namespace dao {

using namespace detail;

// Copies the database through the engine's online backup into a temporary file, then renames that
// over the destination, so the destination holds either its old content or a complete copy. Every
// failure after the temporary is opened removes it with its companions before raising. stepDone
// marks the two points where a stop leaves a finished temporary or a finished rename.
void copyDatabase(const QString& sourcePath, const QString& destinationPath)
{
    unit::commitRunning();
    auto source = connect(sourcePath, false);
    // The temporary sits beside the canonical destination, e.g. save.db gives save.db.tmp;
    // leftovers of an earlier try are removed first so the backup starts on an empty file.
    const QString temp = canonical(destinationPath) + QStringLiteral(".tmp");
    removeDatabaseFiles(temp);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(temp.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A handle that exists carries a specific message; without one only the generic text for
        // the code is available.
        const QString message = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(dest);
        // rc & 0xff keeps the primary result code, so extended codes add the same offset to
        // EngineFailure as their primary code.
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", message);
    }
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source->db, "main");
    if (!backup) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(dest));
        sqlite3_close_v2(dest);
        removeDatabaseFiles(temp);
        fail(err::EngineFailure, "DAO.DBEngine", message);
    }
    // A step of -1 copies every page in one call, and SQLITE_DONE means the copy is complete;
    // finish runs either way to free the backup object before the handle closes.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        removeDatabaseFiles(temp);
        fail(err::EngineFailure + (rc & 0xff), "DAO.DBEngine", QString::fromUtf8(sqlite3_errstr(rc)));
    }
    stepDone("backup-written");
    // renameDatabase also clears the destination's stale companions and syncs the folder.
    if (!renameDatabase(temp, destinationPath)) {
        removeDatabaseFiles(temp);
        fail(vberr::PathFileAccessError, "DAO.DBEngine", QStringLiteral("Could not write '%1'.").arg(destinationPath));
    }
    stepDone("backup-renamed");
}

// Read-only test that is true only for a regular file that passes the full integrity check and
// holds every listed table, with names matched without case. An empty list leaves only the
// integrity check. An open or prepare failure gives false, not an error.
bool isWholeDatabase(const QString& path, const QStringList& tables)
{
    if (!QFileInfo(path).isFile()) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, lockWait());
    bool whole = false;
    sqlite3_stmt* stmt = nullptr;
    // The check's first row reads ok when sound and describes a problem otherwise; no row at all
    // leaves whole false.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        whole = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
    for (const QString& table : tables) {
        // Once one table is missing, whole stays false and the rest are not looked up.
        if (!whole) break;
        stmt = nullptr;
        whole = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", -1,
                                   &stmt, nullptr) == SQLITE_OK;
        if (whole) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            whole = sqlite3_step(stmt) == SQLITE_ROW;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return whole;
}

// Only the low byte is switched on, so extended codes fold into their primary code. Codes not
// listed fall back to the system error, e.g. an I/O error with ENOSPC gives DiskFull, while one
// with any other errno gives Unreadable.
FileState fileStateOf(int resultCode, int systemError)
{
    switch (resultCode & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return FileState::Sound;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FileState::InUse;
        case SQLITE_FULL: return FileState::DiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a schema the engine cannot make sense of
            return FileState::Damaged;
        default: break;
    }
    if (systemError == ENOSPC || systemError == EDQUOT) return FileState::DiskFull;
    return FileState::Unreadable;
}

// Opens the file, runs quick_check and, only when that passes, reads each table's column names and
// declared types and every other schema object by name and type. Failures are recorded in state_
// and detail_ through failed, never thrown.
FileLook::FileLook(const QString& path)
{
    // Read-write where the file allows it, so that what a crash left (a cut
    // off commit, a log without its index) is recovered as the game's own
    // connection would; nothing else is written.
    const int mode = QFileInfo(path).isWritable() ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, mode, nullptr);
    if (rc != SQLITE_OK) {
        failed(rc);
        return;
    }
    // Extended codes give fileStateOf and sqlite3_system_errno more to go on; the busy timeout
    // makes a file held by another writer wait before it counts as InUse.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, lockWait());
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    // A first row other than ok marks the file Damaged with that row's text; failed then changes
    // nothing, since it acts only while the state is Sound.
    if (rc == SQLITE_ROW &&
        QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != QByteArrayLiteral("ok")) {
        state_ = FileState::Damaged;
        detail_ = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    // A quick_check that yields no row returns SQLITE_DONE, which fileStateOf calls Sound; failed
    // turns that into Unreadable.
    if (rc != SQLITE_ROW) failed(rc);
    if (state_ != FileState::Sound) return;
    stmt = nullptr;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
                            "WHERE m.type = 'table'",
                            -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            columns_[table] << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            types_[table] << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
        }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) {
        stmt = nullptr;
        rc = sqlite3_prepare_v2(db_, "SELECT name, type FROM sqlite_master WHERE type <> 'table'", -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                others_[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
    }
    // Any read error empties all three maps, so a caller never sees a partial schema.
    if (rc != SQLITE_DONE) {
        columns_.clear();
        types_.clear();
        others_.clear();
        failed(rc);
    }
}

FileLook::~FileLook() { sqlite3_close_v2(db_); }

// Keeps the first failure only: once the state is not Sound, later calls change nothing.
void FileLook::failed(int rc)
{
    if (state_ != FileState::Sound) return;
    state_ = fileStateOf(rc, db_ ? sqlite3_system_errno(db_) : 0);
    // A code reached here always means something went wrong, so a code that maps to Sound is
    // recorded as Unreadable.
    if (state_ == FileState::Sound) state_ = FileState::Unreadable;
    detail_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// Returns the first row of the query as doubles, with NULL columns as NaN; a query with no rows
// gives an empty vector. nullopt means the look was not Sound or the query failed, and that
// failure also sets the state.
std::optional<std::vector<double>> FileLook::numbers(const QString& sql)
{
    if (state_ != FileState::Sound) return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr);
    std::vector<double> row;
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            row.push_back(sqlite3_column_type(stmt, i) == SQLITE_NULL ? std::nan("") : sqlite3_column_double(stmt, i));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        failed(rc);
        return std::nullopt;
    }
    return row;
}

// Tests whether the file can be written now: it opens read-write without create, so a missing file
// fails, and takes the write lock with BEGIN IMMEDIATE. The rollback that follows means nothing is
// written.
FileState probeWrite(const QString& path, QString* detail)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, lockWait());
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The rollback's result is ignored; rc stays that of BEGIN.
        if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    const FileState state = fileStateOf(rc, db ? sqlite3_system_errno(db) : 0);
    // detail is written only when the state is not Sound.
    if (detail && state != FileState::Sound)
        *detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return state;
}

// Failures on the companions are ignored. The result speaks for the main file only: true when it
// is gone or was never there.
bool removeDatabaseFiles(const QString& path)
{
    // An idle connection lets go of the file first, so it is not left holding a deleted file.
    releaseIdle(path);
    bool ok = true;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(path + QString::fromLatin1(suffix));
    if (QFileInfo::exists(path)) ok = QFile::remove(path);
    return ok;
}

bool renameDatabase(const QString& from, const QString& to)
{
    releaseIdle(from);
    releaseIdle(to);
    // Stale companions beside the target would otherwise sit next to the new file; the source's
    // own companions are not carried over.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(to + QString::fromLatin1(suffix));
    // rename(2) replaces the target in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return false;
    // Syncing the folder makes the rename itself last through a crash.
    syncFolderOf(to);
    // The game's hold still has the replaced file open; follow moves its lock onto the file now
    // under that name.
    if (gameHold().path() == canonical(to)) gameHold().follow();
    return true;
}

namespace {
bool syncFile(int fd) { return ::fsync(fd) == 0; }
StepHook g_stepHook = nullptr;
}  // namespace

// A file descriptor closed on every way out, a stop at a step included.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes it now; false when the close fails.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Copies in 64 KiB chunks, fsyncs the copy, closes it and then syncs its folder. It returns true
// only if every step succeeded, and otherwise stores the errno in *systemError when given. A
// partly written destination is left in place. Reads and writes cut short by a signal are retried.
bool copyFileDurably(const QString& from, const QString& to, int* systemError)
{
    const auto failed = [systemError](int why) {
        if (systemError) *systemError = why;
        return false;
    };
    Fd in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return failed(errno);
    Fd out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) return failed(errno);
    std::vector<char> chunk(1 << 16);
    int why = 0;
    int chunks = 0;
    for (;;) {
        const ssize_t got = ::read(in.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) why = errno;
            break;
        }
        // Part of the file is written and more follows: a stop now leaves a
        // copy cut short under the new name.
        if (chunks == 1) stepDone("copy-under-way");
        for (ssize_t done = 0; done < got && why == 0;) {
            const ssize_t put = ::write(out.get(), chunk.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            // A write that puts nothing makes no progress; treating it as ENOSPC keeps the loop
            // from spinning.
            if (put <= 0)
                why = put < 0 ? errno : ENOSPC;
            else
                done += put;
        }
        if (why != 0) break;
        ++chunks;
    }
    if (why == 0 && !syncFile(out.get())) why = errno;
    // close runs even after an earlier failure, but its error is kept only when nothing failed
    // before it.
    if (!out.close() && why == 0) why = errno;
    if (why != 0) return failed(why);
    syncFolderOf(to);
    return true;
}

// Keeps from's content under to: a hard link when the file system allows one, so both names share
// one file, and a durable copy otherwise. An existing to is removed first because link refuses an
// existing target.
bool keepFileAs(const QString& from, const QString& to, int* systemError)
{
    QFile::remove(to);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        syncFolderOf(to);
        return true;
    }
    return copyFileDurably(from, to, systemError);
}

// fsync on the directory makes entries created or renamed in it last; a folder that cannot be
// opened is skipped without error.
void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    syncFile(fd);
    ::close(fd);
}

// Compares device and inode; a path that cannot be identified makes the answer false, so two
// missing paths are not the same file.
bool sameFile(const QString& a, const QString& b)
{
    dev_t da = 0, db = 0;
    ino_t ia = 0, ib = 0;
    return identify(a, da, ia) && identify(b, db, ib) && da == db && ia == ib;
}

namespace {
// A byte far beyond what the engine locks in a file of its own.
constexpr off_t kHoldByte = 0x30000000;

// An exclusive, non-blocking open-file-description lock on that one byte. Such a lock belongs to
// the descriptor, so two descriptors in the same process conflict over it, and closing one does
// not drop a lock held through the other.
bool lockHoldByte(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHoldByte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
}  // namespace

FileHold::Result FileHold::take(const QString& path)
{
    // Any earlier hold goes first, so a failure here leaves nothing held.
    release();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Failed;
    if (!lockHoldByte(fd)) {
        const int why = errno;
        ::close(fd);
        // EAGAIN or EACCES means another descriptor holds the byte; any other error is a plain
        // failure.
        return why == EAGAIN || why == EACCES ? HeldElsewhere : Failed;
    }
    fd_ = fd;
    // The canonical path is stored so that renameDatabase's comparison with canonical(to) can
    // match.
    path_ = canonical(path);
    return Held;
}

void FileHold::release()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

// When the held path has been replaced, the descriptor still points at the old file. The new file
// is opened and locked before the old descriptor closes, so one of the two is held at every
// moment. If the new lock cannot be taken, the old hold stays. Nothing happens when nothing is
// held or the file is unchanged.
void FileHold::follow()
{
    if (fd_ < 0) return;
    struct stat held {};
    dev_t device = 0;
    ino_t inode = 0;
    if (::fstat(fd_, &held) != 0 || !identify(path_, device, inode)) return;
    if (held.st_dev == device && held.st_ino == inode) return;
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    if (!lockHoldByte(fd)) {
        ::close(fd);
        return;
    }
    ::close(fd_);
    fd_ = fd;
}

FileHold& gameHold()
{
    // A function-local static: one hold for the process, built on first use.
    static FileHold hold;
    return hold;
}

void setStepHook(StepHook hook) { g_stepHook = hook; }

void stepDone(const char* step)
{
    // Steps are reported only while a hook is set; setStepHook(nullptr) turns reporting off.
    if (g_stepHook) g_stepHook(step);
}

}  // namespace dao
