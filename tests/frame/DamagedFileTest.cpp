#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

// A disk that fills up: while `full`, every file the engine opens from now on
// refuses to grow or to be written, as a full disk does.
class FullDisk {
public:
    FullDisk()
    {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "ringwright-full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = real_;
        vfs_.xOpen = &FullDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk()
    {
        full = false;
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    static inline bool full = false;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* f = of(file);
        f->base.pMethods = nullptr;
        const int rc = real->xOpen(real, name, f->real(), flags, outFlags);
        if (rc == SQLITE_OK) f->base.pMethods = methods();
        return rc;
    }
    static const sqlite3_io_methods* methods()
    {
        static const sqlite3_io_methods m = [] {
            sqlite3_io_methods io{};
            io.iVersion = 2;
            io.xClose = [](sqlite3_file* f) { return of(f)->real()->pMethods->xClose(of(f)->real()); };
            io.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
                return of(f)->real()->pMethods->xRead(of(f)->real(), b, n, o);
            };
            io.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
            };
            io.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xTruncate(of(f)->real(), n);
            };
            io.xSync = [](sqlite3_file* f, int fl) { return of(f)->real()->pMethods->xSync(of(f)->real(), fl); };
            io.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
                return of(f)->real()->pMethods->xFileSize(of(f)->real(), n);
            };
            io.xLock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xLock(of(f)->real(), l); };
            io.xUnlock = [](sqlite3_file* f, int l) { return of(f)->real()->pMethods->xUnlock(of(f)->real(), l); };
            io.xCheckReservedLock = [](sqlite3_file* f, int* r) {
                return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), r);
            };
            io.xFileControl = [](sqlite3_file* f, int op, void* a) {
                return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, a);
            };
            io.xSectorSize = [](sqlite3_file* f) { return of(f)->real()->pMethods->xSectorSize(of(f)->real()); };
            io.xDeviceCharacteristics = [](sqlite3_file* f) {
                return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
            };
            io.xShmMap = [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
                return full ? SQLITE_FULL : of(f)->real()->pMethods->xShmMap(of(f)->real(), pg, sz, extend, p);
            };
            io.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
                return of(f)->real()->pMethods->xShmLock(of(f)->real(), o, n, fl);
            };
            io.xShmBarrier = [](sqlite3_file* f) { of(f)->real()->pMethods->xShmBarrier(of(f)->real()); };
            io.xShmUnmap = [](sqlite3_file* f, int d) { return of(f)->real()->pMethods->xShmUnmap(of(f)->real(), d); };
            return io;
        }();
        return &m;
    }
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

// A game file damaged on disk meets the start and the next day step: each
// damage gets a message that names the file and says what the player can do,
// and the damaged file is never quietly replaced.
class FrameDamagedFile : public GameFixture {
protected:
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // What the game said, but for the sound it cannot play here.
    std::vector<ScriptedDialogs::Shown> said() const
    {
        std::vector<ScriptedDialogs::Shown> all;
        for (const auto& m : dlg->shown)
            if (!m.text.startsWith(QStringLiteral("Could Not initialize sound"))) all.push_back(m);
        return all;
    }
    // The game date a file holds, read through a connection of its own.
    static QDate dateOf(const QString& file)
    {
        sqlite3* db = nullptr;
        QDate date;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT datecount FROM GameData", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            date = QDate::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                                     Qt::ISODate);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return date;
    }
    static void exec(const QString& file, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
};

TEST_F(FrameDamagedFile, EachDamageGetsAClearMessageAndTheFileIsKept)
{
    startGame();
    dao::closeConnection(path(kGameFile));
    const QByteArray whole = read(path(kGameFile));
    ASSERT_GT(whole.size(), 4096);
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator gen(7);
    for (char& b : noise) b = static_cast<char>(gen.bounded(256));

    enum Damage {
        Truncated,
        Noise,
        Empty,
        NoTable,
        NoColumn,
        NoMagazineColumn,
        NoMailColumn,
        TwoCareers,
        ShortClass,
        RankTwice,
        DodRankOutside,
        TextForANumber,
        ReadOnlyFile,
        ReadOnlyFolder
    };
    const struct {
        Damage damage;
        const char* what;
        // The file stays as the damage left it (never quietly replaced).
        bool kept;
    } cases[] = {
        {Truncated, "truncated", true},
        {Noise, "random bytes", true},
        {Empty, "empty", false},
        {NoTable, "a class table missing", false},
        {NoColumn, "a column missing", true},
        {NoMagazineColumn, "a magazine column missing", true},
        {NoMailColumn, "a mail column missing", true},
        {TwoCareers, "two career records", true},
        {ShortClass, "a class of 99", true},
        {RankTwice, "a rank held twice", true},
        {DodRankOutside, "a DOD rank outside 1 to 100", true},
        {TextForANumber, "text where a number belongs", true},
        {ReadOnlyFile, "read-only file", true},
        {ReadOnlyFolder, "read-only folder", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = path(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        QDir().mkpath(folder);
        write(file, whole);
        switch (c.damage) {
            case Truncated: write(file, whole.left(whole.size() / 2)); break;
            case Noise: write(file, noise); break;
            case Empty: write(file, QByteArray()); break;
            case NoTable: exec(file, "DROP TABLE \"Heavyweights\""); break;
            case NoColumn: exec(file, "ALTER TABLE \"Flyweights\" DROP COLUMN \"kos\""); break;
            case NoMagazineColumn: exec(file, "ALTER TABLE BoxMag DROP COLUMN Heavyweight3"); break;
            case NoMailColumn: exec(file, "ALTER TABLE Email DROP COLUMN Saved"); break;
            case TwoCareers: exec(file, "INSERT INTO GameData SELECT * FROM GameData"); break;
            case ShortClass: exec(file, "DELETE FROM Middleweights WHERE rank = 50"); break;
            case RankTwice: exec(file, "UPDATE Featherweights SET rank = 1 WHERE rank = 2"); break;
            case DodRankOutside: exec(file, "UPDATE Lightweights SET gbfrank = 101 WHERE gbfrank = 100"); break;
            case TextForANumber: exec(file, "UPDATE Welterweights SET wins = 'many' WHERE rank = 7"); break;
            case ReadOnlyFile: QFile::setPermissions(file, QFileDevice::ReadOwner); break;
            case ReadOnlyFolder: QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner); break;
        }
        const QByteArray damaged = read(file);
        dlg->shown.clear();
        dlg->answerInput(QStringLiteral("Frank"));
        MDIForm1::setDataFolder(folder);
        const bool started = MDIForm1::instance()->MDIForm_Load();
        if (started)
            EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); });
        ModSetup::releasefolder();
        dao::closeConnection(file);
        // The game goes on only where nothing is lost: an empty file gets a
        // new career, a lost table is built again.
        EXPECT_EQ(started, !c.kept);
        if (c.kept) {
            ASSERT_EQ(dlg->shown.size(), 1u);
            const QString said = dlg->shown.front().text;
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder))) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("Please"))) << said.toStdString();
            EXPECT_EQ(read(file), damaged);
        } else {
            EXPECT_TRUE(ModSetup::isgamefile(file));
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// With a whole backup beside the damaged file the start offers the rollback:
// Yes puts the backup in place and keeps the damaged file aside, No leaves
// both as they are and says what to do.
TEST_F(FrameDamagedFile, AWholeBackupIsOfferedInPlaceOfTheDamagedFile)
{
    startGame();
    dao::closeConnection(path(kGameFile));
    const QByteArray whole = read(path(kGameFile));
    const QByteArray damaged(8192, 'z');
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer);
        const QString folder = path(QStringLiteral("answer%1").arg(answer));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        QDir().mkpath(folder);
        write(file, damaged);
        write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        dlg->shown.clear();
        dlg->answerMsg(answer);
        MDIForm1::setDataFolder(folder);
        const bool started = MDIForm1::instance()->MDIForm_Load();
        ModSetup::releasefolder();
        dao::closeConnection(file);
        ASSERT_FALSE(dlg->shown.empty());
        EXPECT_EQ(dlg->shown.front().title, QStringLiteral("Database Rollback"));
        EXPECT_TRUE(dlg->shown.front().text.contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(started, answer == vb::vbYes);
        if (answer == vb::vbYes) {
            EXPECT_TRUE(ModSetup::isgamefile(file));
            EXPECT_EQ(read(file + QStringLiteral(".damaged")), damaged);
            EXPECT_EQ(read(folder + QStringLiteral("/zarvoBUP.mdb")), whole);
        } else {
            EXPECT_EQ(read(file), damaged);
            EXPECT_EQ(dlg->shown.size(), 2u);
            EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("Its backup")));
        }
    }
}

// A file another program holds is in use, not damaged: the start says so,
// offers no rollback and leaves every file as it was; once the other program
// lets go, the same career starts.
TEST_F(FrameDamagedFile, AFileInUseIsNotCalledDamaged)
{
    startGame();
    dao::closeConnection(path(kGameFile));
    dao::copyDatabase(path(kGameFile), path(kBackupFile));
    dao::closeConnection(path(kGameFile));
    dao::setLockWait(50);
    const char* holds[] = {"PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM GameData;",
                           "BEGIN IMMEDIATE; UPDATE GameData SET playerscore = playerscore;"};
    for (const char* hold : holds) {
        SCOPED_TRACE(hold);
        const QByteArray before = read(path(kGameFile));
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path(kGameFile).toUtf8().constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, hold, nullptr, nullptr, nullptr), SQLITE_OK);
        dlg->shown.clear();
        MDIForm1::setDataFolder(dir.path());
        EXPECT_FALSE(MDIForm1::instance()->MDIForm_Load());
        ModSetup::releasefolder();
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_TRUE(dlg->shown.front().text.startsWith(QStringLiteral("The game file is in use by another program:")))
            << dlg->shown.front().text.toStdString();
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("zarvo.mdb.damaged"))));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(read(path(kGameFile)), before);
        dlg->shown.clear();
        EXPECT_TRUE(MDIForm1::instance()->MDIForm_Load());
        EXPECT_TRUE(said().empty());
        ModSetup::releasefolder();
        dao::closeConnection(path(kGameFile));
    }
    dao::setLockWait(5000);
}

// A write lock taken by another program while the game runs: the day step
// waits, then says plainly that the file is in use, offers no rollback and
// loses nothing; the next step plays the day.
TEST_F(FrameDamagedFile, TheFirstWriteWaitsForALockAndSaysSo)
{
    startGame();
    dao::copyDatabase(path(kGameFile), path(kBackupFile));
    dao::setLockWait(50);
    const QDate day = dateOf(path(kGameFile));
    ASSERT_TRUE(day.isValid());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path(kGameFile).toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE GameData SET playerscore = playerscore;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    dlg->shown.clear();
    EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); });
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(dlg->shown.front().text.startsWith(QStringLiteral("The game file is in use by another program:")))
        << dlg->shown.front().text.toStdString();
    EXPECT_NE(dlg->shown.front().title, QStringLiteral("Database Rollback"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    dlg->shown.clear();
    EXPECT_TRUE(
        EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); }));
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(dateOf(path(kGameFile)), day.addDays(1));
    dao::setLockWait(5000);
}

// A career saved before the game kept a field it appends starts through the
// real start, and gets the field.
TEST_F(FrameDamagedFile, AnOlderSaveStartsAndGetsTheNewField)
{
    startGame();
    dao::closeConnection(path(kGameFile));
    exec(path(kGameFile), "ALTER TABLE GameData DROP COLUMN nightincome");
    dlg->shown.clear();
    MDIForm1::setDataFolder(dir.path());
    EXPECT_TRUE(MDIForm1::instance()->MDIForm_Load());
    EXPECT_TRUE(said().empty());
    auto db = dao::EngineDb::open(path(kGameFile));
    EXPECT_TRUE(db->hasField(QStringLiteral("GameData"), QStringLiteral("nightincome")));
}

// The start-up rollback stopped between any two of its steps: the next start
// finds a career, the backup's, and the damaged file is kept.
TEST_F(FrameDamagedFile, ARollbackStoppedAtAnyStepLeavesACareer)
{
    startGame(QStringLiteral("Backup Manager"));
    dao::closeConnection(path(kGameFile));
    const QByteArray whole = read(path(kGameFile));
    static QByteArray stopAt;
    struct Stopped {};
    dao::setStepHook([](const char* step) {
        if (stopAt == step) throw Stopped{};
    });
    for (const char* step : {"rollback-copied", "rollback-chosen", "rollback-kept", "rollback-companions", ""}) {
        SCOPED_TRACE(step);
        stopAt = step;
        const QString folder = path(QStringLiteral("stop-") + QString::fromLatin1(step));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        QDir().mkpath(folder);
        write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        write(file, whole);
        exec(file, "UPDATE GameData SET playername = 'Damaged Manager'; ALTER TABLE Email DROP COLUMN Saved;");
        const QByteArray damaged = read(file);
        dlg->answerMsg(vb::vbYes);
        bool stopped = false;
        try {
            ModSetup::preparefolder(folder);
        } catch (const Stopped&) {
            stopped = true;
        }
        EXPECT_EQ(stopped, *step != '\0');
        ModSetup::releasefolder();
        dao::closeConnection(file);
        // The next start: a choice made before the stop stands, one not made yet is asked again.
        stopAt.clear();
        dlg->shown.clear();
        dlg->answerMsg(vb::vbYes);
        MDIForm1::setDataFolder(folder);
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
        ModSetup::releasefolder();
        dao::closeConnection(file);
        for (const auto& shown : said()) EXPECT_EQ(shown.title, QStringLiteral("Database Rollback"));
        EXPECT_EQ(said().size(), QByteArray(step) == "rollback-copied" ? 1u : 0u);
        EXPECT_TRUE(ModSetup::isgamefile(file));
        auto db = dao::EngineDb::open(file);
        EXPECT_EQ(db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("playername")).toString(),
                  QStringLiteral("Backup Manager"));
        db->Close();
        dao::closeConnection(file);
        EXPECT_EQ(read(file + QStringLiteral(".damaged")), damaged);
        EXPECT_EQ(read(folder + QStringLiteral("/zarvoBUP.mdb")), whole);
    }
    dao::setStepHook(nullptr);
}

// With the game file gone, a backup or a kept damaged file is never passed
// over for a new career: a whole backup is offered, anything else is named.
TEST_F(FrameDamagedFile, NoNewCareerBesideABackupOrAKeptFile)
{
    startGame(QStringLiteral("Backup Manager"));
    dao::closeConnection(path(kGameFile));
    const QByteArray whole = read(path(kGameFile));
    const struct {
        const char* name;
        bool backup, aside;
        int answer;
        bool starts;
    } cases[] = {
        {"backup-yes", true, false, vb::vbYes, true},
        {"backup-no", true, false, vb::vbNo, false},
        {"kept-only", false, true, vb::vbYes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString::fromLatin1(c.name));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        QDir().mkpath(folder);
        if (c.backup) write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        if (c.aside) write(file + QStringLiteral(".damaged"), QByteArray(8192, 'z'));
        dlg->shown.clear();
        dlg->answerMsg(c.answer);
        MDIForm1::setDataFolder(folder);
        EXPECT_EQ(MDIForm1::instance()->MDIForm_Load(), c.starts);
        ModSetup::releasefolder();
        dao::closeConnection(file);
        ASSERT_FALSE(dlg->shown.empty());
        EXPECT_TRUE(dlg->shown.front().text.startsWith(QStringLiteral("The game file is missing:")));
        if (c.starts) {
            auto db = dao::EngineDb::open(file);
            EXPECT_EQ(db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("playername")).toString(),
                      QStringLiteral("Backup Manager"));
            db->Close();
            dao::closeConnection(file);
        } else {
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("Please move")) ||
                        dlg->shown.back().text.contains(QStringLiteral("move them out")));
        }
    }
}

// Between two events (the program idle) the game file alone is the whole
// career: a copy of it without its companion files opens at the same day.
TEST_F(FrameDamagedFile, TheGameFileAloneIsTheCareerBetweenEvents)
{
    startGame();
    for (int day = 0; day < 3; ++day)
        EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); });
    QCoreApplication::processEvents();
    const QString copy = path(QStringLiteral("copy.mdb"));
    ASSERT_TRUE(QFile::copy(path(kGameFile), copy));
    EXPECT_TRUE(ModSetup::isgamefile(copy));
    const QDate day = dateOf(path(kGameFile));
    EXPECT_TRUE(day.isValid());
    EXPECT_EQ(dateOf(copy), day);
}

// A full disk is a full disk, not damage: the game file cannot be opened at
// the start (its log's index cannot be made), a day step cannot be written
// during play; each time the player reads that the disk is full, no rollback is
// offered and nothing is renamed; with room again the career goes on.
TEST_F(FrameDamagedFile, AFullDiskIsNotCalledDamaged)
{
    startGame();
    dao::copyDatabase(path(kGameFile), path(kBackupFile));
    dao::closeConnection(path(kGameFile));
    const QByteArray before = read(path(kGameFile));
    FullDisk disk;
    FullDisk::full = true;
    dlg->shown.clear();
    MDIForm1::setDataFolder(dir.path());
    EXPECT_FALSE(MDIForm1::instance()->MDIForm_Load());
    ModSetup::releasefolder();
    ASSERT_EQ(said().size(), 1u);
    EXPECT_TRUE(
        said().front().text.startsWith(QStringLiteral("The game file cannot be opened because the disk is full:")))
        << said().front().text.toStdString();
    EXPECT_EQ(read(path(kGameFile)), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("zarvo.mdb.damaged"))));

    FullDisk::full = false;
    EXPECT_TRUE(MDIForm1::instance()->MDIForm_Load());
    const QDate day = dateOf(path(kGameFile));
    FullDisk::full = true;
    dlg->shown.clear();
    EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); });
    ASSERT_EQ(said().size(), 1u);
    EXPECT_TRUE(
        said().front().text.startsWith(QStringLiteral("The game file cannot be written because the disk is full:")))
        << said().front().text.toStdString();
    FullDisk::full = false;
    EXPECT_EQ(dateOf(path(kGameFile)), day);
    EXPECT_TRUE(
        EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); }));
    EXPECT_EQ(dateOf(path(kGameFile)), day.addDays(1));
    ModSetup::releasefolder();
    dao::closeConnection(path(kGameFile));
}

}  // namespace
