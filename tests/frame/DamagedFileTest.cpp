#include "support/FullDisk.h"
#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/ModSetupKeep.h"
#include "frame/ModWeightCount.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// A game file damaged on disk meets the start and the next day step: each
// damage gets a message that names the file and says what the player can do,
// and the damaged file is never quietly replaced.
class FrameDamagedFile : public GameFixture {
protected:
    // A kill at a named step of the start's copies and swaps: once stopping()
    // is called, the start throws Stopped when it reaches the step stopAt()
    // names (none while it is empty).
    struct Stopped {};
    static QByteArray& stopAt()
    {
        static QByteArray step;
        return step;
    }
    static void stopping(const char* step = "")
    {
        stopAt() = step;
        dao::setStepHook([](const char* reached) {
            if (stopAt() == reached) throw Stopped{};
        });
    }
    void TearDown() override
    {
        dao::setStepHook(nullptr);
        stopAt().clear();
        GameFixture::TearDown();
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A game folder of its own for one case of a table, named after it.
    QString caseFolder(QString name)
    {
        const QString folder = path(name.replace(QLatin1Char(' '), QLatin1Char('-')));
        QDir().mkpath(folder);
        return folder;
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
    // One text field of the career record a file holds, read through a
    // connection of its own; empty when there is none.
    static QString careerText(const QString& file, const char* sql)
    {
        sqlite3* db = nullptr;
        QString text;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return text;
    }
    // The game date a file holds.
    static QDate dateOf(const QString& file)
    {
        return QDate::fromString(careerText(file, "SELECT datecount FROM GameData"), Qt::ISODate);
    }
    // The manager's name a file holds.
    static QString managerOf(const QString& file) { return careerText(file, "SELECT playername FROM GameData"); }
    // The start as the main window runs it, in `folder`; whether the game goes on.
    bool start(const QString& folder)
    {
        MDIForm1::setDataFolder(folder);
        const bool started = MDIForm1::instance()->MDIForm_Load();
        ModSetup::releasefolder();
        dao::closeConnection(folder + QStringLiteral("/zarvo.mdb"));
        return started;
    }
    static void exec(const QString& file, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    // A new career, played by startGame and closed: its file's bytes.
    QByteArray playedCareer(const QString& manager = QStringLiteral("Test Manager"))
    {
        startGame(manager);
        dao::closeConnection(path(kGameFile));
        return read(path(kGameFile));
    }
    // A case's game file in `folder`: the career `whole` under the name
    // "Damaged Manager", then `damage` done to it (none when null).
    static QString damagedCareer(const QString& folder, const QByteArray& whole, const char* damage)
    {
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        write(file, whole);
        exec(file, "UPDATE GameData SET playername = 'Damaged Manager'");
        if (damage) exec(file, damage);
        return file;
    }
};

TEST_F(FrameDamagedFile, EachDamageGetsAClearMessageAndTheFileIsKept)
{
    const QByteArray whole = playedCareer();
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
        ReadOnlyFolder,
        FolderInPlace
    };
    const struct {
        Damage damage;
        const char* what;
        // The file stays as the damage left it (never quietly replaced).
        bool kept;
        // How the message begins, where it says more than "Please".
        const char* begins = "";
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
        {FolderInPlace, "a folder in its place", true, "A folder stands where the game file belongs:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = caseFolder(QString::fromLatin1(c.what));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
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
            case FolderInPlace:
                QFile::remove(file);
                QDir().mkpath(file);
                break;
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
            EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.begins))) << said.toStdString();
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
    const QByteArray whole = playedCareer();
    const QByteArray damaged(8192, 'z');
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer);
        const QString folder = caseFolder(QStringLiteral("answer%1").arg(answer));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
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

// Values no rule can use, each in a copy of a career beside its whole backup:
// the start names the table, the field and the row, and offers the backup;
// Yes puts it in place and keeps the damaged file under a name no earlier
// kept file holds.
TEST_F(FrameDamagedFile, EveryUnusableValueIsNamedAndTheRollbackKeepsEachFile)
{
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    const QByteArray earlier(8192, 'e');
    const struct {
        const char* what;
        const char* damage;
        const char* named;
        bool earlierKept;  // a file kept by an earlier rollback lies in the folder
    } cases[] = {
        {"date as text", "UPDATE GameData SET datecount = 'Sunday'",
         "the field datecount of row 1 of the table GameData does not hold a date", false},
        {"date empty", "UPDATE GameData SET datecount = NULL", "the field datecount of row 1 of the table GameData",
         true},
        {"date out of the calendar", "UPDATE GameData SET aSCOUTmissioncomplete = '2007-02-30'",
         "the field aSCOUTmissioncomplete of row 1 of the table GameData does not hold a date", false},
        {"a boxer's number empty", "UPDATE Welterweights SET wins = NULL WHERE rowid = 7",
         "the field wins of row 7 of the table Welterweights does not hold a whole number from -32768 to 32767", true},
        {"a number beyond its field", "UPDATE Middleweights SET kos = 40000 WHERE rowid = 12",
         "the field kos of row 12 of the table Middleweights", false},
        {"a value beyond its field", "UPDATE Flyweights SET value = 3000000000 WHERE rowid = 3",
         "the field value of row 3 of the table Flyweights does not hold a whole number from -2147483648 to "
         "2147483647",
         false},
        {"an endless balance", "UPDATE GameData SET playerscore = 9e999",
         "the field playerscore of row 1 of the table GameData does not hold a number", true},
        {"a career figure empty", "UPDATE GameData SET weekcount = NULL",
         "the field weekcount of row 1 of the table GameData", false},
        {"half a win", "UPDATE Welterweights SET wins = 2.5 WHERE rowid = 7",
         "the field wins of row 7 of the table Welterweights does not hold a whole number from -32768 to 32767", false},
        {"a yes-or-no value between", "UPDATE Email SET Saved = 0.5",
         "the field Saved of row 1 of the table Email does not hold a yes-or-no value", true},
        {"bytes for a name", "UPDATE GameData SET playername = x'00ff'",
         "the field playername of row 1 of the table GameData does not hold text", false},
        {"a view for a class", "DROP TABLE Heavyweights; CREATE VIEW Heavyweights AS SELECT * FROM Middleweights",
         "a view named Heavyweights stands where the table Heavyweights belongs", true},
        {"an index for the mails", "DROP TABLE Email; CREATE INDEX email ON Flyweights(rank)",
         "an index named email stands where the table Email belongs", false},
        {"a trigger of its own",
         "CREATE TRIGGER halfawin AFTER UPDATE ON GameData BEGIN UPDATE Heavyweights SET wins = wins + 0.5; END",
         "a trigger named halfawin has been added to it", true},
        {"the mails rebuilt with other types",
         "ALTER TABLE Email RENAME TO Mails; CREATE TABLE Email AS SELECT * FROM Mails; DROP TABLE Mails",
         "the field Saved of the table Email is declared NUM, not BOOLEAN", false},
        {"a date declared without a type",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '\"datecount\" DATE', "
         "'\"datecount\"') WHERE name = 'GameData'",
         "the field datecount of the table GameData is declared without a type, not DATE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = caseFolder(QString::fromLatin1(c.what));
        const QString file = damagedCareer(folder, whole, c.damage);
        const QByteArray damaged = read(file);
        write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        if (c.earlierKept) write(file + QStringLiteral(".damaged"), earlier);
        const QString keptAs = file + (c.earlierKept ? QStringLiteral(".damaged-2") : QStringLiteral(".damaged"));
        dlg->shown.clear();
        dlg->answerMsg(vb::vbYes);
        ASSERT_TRUE(start(folder));
        ASSERT_EQ(said().size(), 1u);
        const QString question = said().front().text;
        EXPECT_EQ(said().front().title, QStringLiteral("Database Rollback"));
        EXPECT_TRUE(question.contains(QString::fromLatin1(c.named))) << question.toStdString();
        EXPECT_TRUE(question.contains(QFileInfo(keptAs).fileName())) << question.toStdString();
        EXPECT_EQ(managerOf(file), QStringLiteral("Backup Manager"));
        EXPECT_TRUE(ModSetup::isgamefile(file));
        EXPECT_EQ(read(keptAs), damaged);
        if (c.earlierKept) {
            EXPECT_EQ(read(file + QStringLiteral(".damaged")), earlier);
        }
        EXPECT_FALSE(ModSetup::isgamefile(keptAs));
    }
}

// A trigger, or a game field declared with a type of its own, goes the way of
// other damage in the game file and in its backup alike: a whole backup is
// offered first and No leaves both files as they were; a backup that carries
// such damage is never offered. The player then moves the game file out of
// the folder, and the next start goes on with the backup only where it is
// whole, else with a new career beside it, and a day is played.
TEST_F(FrameDamagedFile, ATriggerOrATypeOfItsOwnIsDamageInTheFileAndInItsBackup)
{
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    const char* trigger =
        "CREATE TRIGGER halfawin AFTER UPDATE ON GameData BEGIN UPDATE Heavyweights SET wins = wins + 0.5; END";
    const char* rebuilt =
        "ALTER TABLE Email RENAME TO Mails; CREATE TABLE Email AS SELECT * FROM Mails; DROP TABLE Mails";
    const struct {
        const char* name;
        const char* game;    // damage done to the game file; null: the file is missing
        const char* backup;  // damage done to the backup; null: it is whole
        const char* named;   // what the first message names
    } cases[] = {
        {"trigger-whole-backup", trigger, nullptr, "a trigger named halfawin"},
        {"types-whole-backup", rebuilt, nullptr, "the field Saved of the table Email is declared NUM"},
        {"half-a-win-trigger-in-backup", "UPDATE Welterweights SET wins = 2.5 WHERE rowid = 7", trigger,
         "the field wins of row 7 of the table Welterweights"},
        {"trigger-types-in-backup", trigger, rebuilt, "a trigger named halfawin"},
        {"missing-trigger-in-backup", nullptr, trigger, "cannot be used as they are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(QString::fromLatin1(c.name));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
        if (c.game) damagedCareer(folder, whole, c.game);
        write(backup, whole);
        if (c.backup) exec(backup, c.backup);
        const QByteArray gameBytes = read(file), backupBytes = read(backup);

        dlg->shown.clear();
        dlg->defaultYes = false;
        // A name for a new career that must not begin: a start that asks still ends.
        dlg->answerInput(QStringLiteral("Unasked Manager"));
        EXPECT_FALSE(start(folder));
        ASSERT_FALSE(said().empty());
        EXPECT_TRUE(said().front().text.contains(QString::fromLatin1(c.named))) << said().front().text.toStdString();
        // Offered only when whole; No then refuses the start. A missing file
        // beside a backup that cannot be used asks for a new career instead.
        const bool offered = c.game && !c.backup;
        ASSERT_EQ(said().size(), c.game && c.backup ? 1u : 2u);
        EXPECT_EQ(said().front().text.contains(QStringLiteral("Restore this database backup")), offered);
        EXPECT_EQ(said().back().text.contains(QStringLiteral("Its backup")), offered);
        EXPECT_EQ(read(file), gameBytes);
        EXPECT_EQ(read(backup), backupBytes);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".damaged")));

        // The player moves the game file away and starts again, saying Yes.
        if (c.game) {
            ASSERT_TRUE(QFile::rename(file, folder + QStringLiteral("/moved.mdb")));
        }
        dlg->shown.clear();
        dlg->defaultYes = true;
        dlg->inputAnswers.clear();
        dlg->answerInput(QStringLiteral("New Manager"));
        MDIForm1::setDataFolder(folder);
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
        EXPECT_TRUE(
            EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); }));
        ModSetup::releasefolder();
        dao::closeConnection(file);
        EXPECT_EQ(managerOf(file), c.backup ? QStringLiteral("New Manager") : QStringLiteral("Backup Manager"));
        EXPECT_EQ(dateOf(file), QDate(2007, 1, 2));
        EXPECT_TRUE(ModSetup::damagedfile(file).isEmpty()) << ModSetup::damagedfile(file).toStdString();
        if (c.backup) {
            EXPECT_EQ(read(backup + QStringLiteral(".kept")), backupBytes);
        }
    }
}

// A folder where the backup belongs is told as a folder where the game file
// belongs, and the start ends with the folder and the game file untouched.
// Once the player has moved it, the next start plays on: a day goes by and
// the backup a booking makes is written.
TEST_F(FrameDamagedFile, AFolderWhereTheBackupBelongsIsToldAndLeftAlone)
{
    const QByteArray whole = playedCareer(QStringLiteral("Career Manager"));
    for (const bool gameFile : {true, false}) {
        SCOPED_TRACE(gameFile);
        const QString folder = caseFolder(gameFile ? QStringLiteral("beside-a-career") : QStringLiteral("alone"));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
        if (gameFile) write(file, whole);
        ASSERT_TRUE(QDir().mkpath(backup + QStringLiteral("/inside")));

        dlg->shown.clear();
        dlg->defaultYes = true;
        // A name for a new career that must not begin: a start that asks still ends.
        dlg->answerInput(QStringLiteral("Unasked Manager"));
        EXPECT_FALSE(start(folder));
        ASSERT_EQ(said().size(), 1u);
        const QString told = said().front().text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("A folder stands where the backup belongs:\r\n") +
                                    QDir::toNativeSeparators(backup)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Please move or rename that folder"))) << told.toStdString();
        EXPECT_TRUE(QFileInfo(backup + QStringLiteral("/inside")).isDir());
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  gameFile ? QStringList({QStringLiteral("zarvo.mdb"), QStringLiteral("zarvoBUP.mdb")})
                           : QStringList({QStringLiteral("zarvoBUP.mdb")}));
        EXPECT_EQ(read(file), gameFile ? whole : QByteArray());

        ASSERT_TRUE(QDir(folder).rename(QStringLiteral("zarvoBUP.mdb"), QStringLiteral("old backups")));
        dlg->shown.clear();
        dlg->inputAnswers.clear();
        dlg->answerInput(QStringLiteral("New Manager"));
        MDIForm1::setDataFolder(folder);
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
        EXPECT_TRUE(EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] {
            ModCalendar::updatecalendar(false);
            ModCalendar::databasebackup();
        }));
        ModSetup::releasefolder();
        dao::closeConnection(file);
        dao::closeConnection(backup);
        EXPECT_EQ(managerOf(file), gameFile ? QStringLiteral("Career Manager") : QStringLiteral("New Manager"));
        EXPECT_EQ(managerOf(backup), managerOf(file));
        EXPECT_EQ(dateOf(backup), QDate(2007, 1, 2));
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/old backups/inside")).isDir());
    }
}

// A rollback left half done whose copy is not a whole game file (its bytes
// damaged, or its contents unusable) is never finished over a whole career:
// the copy is put aside under a name of its own, the player is told where,
// and the career plays on unchanged.
TEST_F(FrameDamagedFile, AnUnfinishedRollbackOfADamagedCopyIsPutAside)
{
    startGame(QStringLiteral("Career Manager"));
    dao::closeConnection(path(kGameFile));
    dao::copyDatabase(path(kGameFile), path(kBackupFile));
    dao::closeConnection(path(kGameFile));
    const QByteArray backup = read(path(kBackupFile));
    const QString restoring = path(QStringLiteral("zarvo.mdb.restoring"));
    const struct {
        const char* what;
        const char* keptAs;
        bool noise;
    } cases[] = {{"random bytes", "zarvo.mdb.unfinished", true}, {"a date as text", "zarvo.mdb.unfinished-2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noise) {
            write(restoring, QByteArray(64 * 1024, 'x'));
        } else {
            write(restoring, backup);
            exec(restoring, "UPDATE GameData SET datecount = 'soon'");
        }
        const QByteArray left = read(restoring);
        dlg->shown.clear();
        ASSERT_TRUE(start(dir.path()));
        ASSERT_EQ(said().size(), 1u);
        EXPECT_TRUE(said().front().text.contains(QDir::toNativeSeparators(path(QLatin1String(c.keptAs)))))
            << said().front().text.toStdString();
        EXPECT_EQ(managerOf(path(kGameFile)), QStringLiteral("Career Manager"));
        EXPECT_FALSE(QFile::exists(restoring));
        EXPECT_EQ(read(path(QLatin1String(c.keptAs))), left);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("zarvo.mdb.damaged"))));
    }
    EXPECT_EQ(read(path(kBackupFile)), backup);
}

// A full disk while the backup is being put in place is reported as a full
// disk; nothing is lost and, with room again, the rollback goes through.
TEST_F(FrameDamagedFile, AFullDiskDuringTheRollbackIsCalledFull)
{
    // Asked the rollback question, the disk fills up: the copy of the backup
    // finds no room.
    class FillingDialogs : public ScriptedDialogs {
    public:
        QString copying;
        int msgBox(const QString& text, int style, const QString& title) override
        {
            if (!copying.isEmpty() && (style & 0x7) == vb::vbYesNo) QFile::link(QStringLiteral("/dev/full"), copying);
            return ScriptedDialogs::msgBox(text, style, title);
        }
    };
    auto filling = std::make_shared<FillingDialogs>();
    filling->copying = path(QStringLiteral("zarvo.mdb.copying"));
    dlg = filling;
    setDialogs(dlg);
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    write(path(kBackupFile), whole);
    exec(path(kGameFile), "UPDATE GameData SET datecount = NULL");
    const QByteArray damaged = read(path(kGameFile));

    dlg->shown.clear();
    dlg->answerMsg(vb::vbYes);
    EXPECT_FALSE(start(dir.path()));
    ASSERT_FALSE(said().empty());
    // Where the backup lies, told before the new career's first question.
    EXPECT_TRUE(said().back().text.contains(QStringLiteral("make room on the disk")));
    EXPECT_EQ(read(path(kGameFile)), damaged);
    EXPECT_FALSE(QFileInfo(filling->copying).isSymLink());

    filling->copying.clear();
    dlg->shown.clear();
    dlg->answerMsg(vb::vbYes);
    EXPECT_TRUE(start(dir.path()));
    EXPECT_EQ(managerOf(path(kGameFile)), QStringLiteral("Backup Manager"));
    EXPECT_EQ(read(path(QStringLiteral("zarvo.mdb.damaged"))), damaged);
}

// What copies cut short or checked leave in the folder is cleared by the
// start: the companions of a rollback's copy of a backup kept in WAL mode, and
// the backup's temporary file after a stop inside the backup copy.
TEST_F(FrameDamagedFile, TheStartClearsWhatCopiesLeftBehind)
{
    startGame(QStringLiteral("Backup Manager"));
    dao::closeConnection(path(kGameFile));
    write(path(kBackupFile), read(path(kGameFile)));
    exec(path(kBackupFile), "PRAGMA journal_mode=WAL");
    exec(path(kGameFile), "UPDATE GameData SET datecount = 'never'");
    dlg->answerMsg(vb::vbYes);
    ASSERT_TRUE(start(dir.path()));
    EXPECT_EQ(managerOf(path(kGameFile)), QStringLiteral("Backup Manager"));
    const QStringList left = QDir(dir.path()).entryList({QStringLiteral("zarvo.mdb.*")}, QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("zarvo.mdb.damaged")});

    // A stop inside the backup copy, once the copy is written and before it
    // takes the backup's name.
    stopping("backup-written");
    MDIForm1::setDataFolder(dir.path());
    EXPECT_ANY_THROW(ModCalendar::databasebackup());
    dao::setStepHook(nullptr);
    dao::closeConnection(path(kGameFile));
    const QString tmp = path(QStringLiteral("zarvoBUP.mdb.tmp"));
    ASSERT_TRUE(QFile::exists(tmp));
    ASSERT_TRUE(start(dir.path()));
    EXPECT_FALSE(QFile::exists(tmp));
    EXPECT_EQ(managerOf(path(kGameFile)), QStringLiteral("Backup Manager"));

    // A copy of a backup that is no longer there may be all that is left of
    // it: it stays.
    const QString copying = path(QStringLiteral("zarvo.mdb.copying"));
    ASSERT_TRUE(QFile::rename(path(kBackupFile), copying));
    ASSERT_TRUE(start(dir.path()));
    EXPECT_TRUE(QFile::exists(copying));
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
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    stopping();
    for (const char* step : {"rollback-copied", "rollback-chosen", "keep-written", "keep-named", "rollback-kept", ""}) {
        SCOPED_TRACE(step);
        stopAt() = step;
        const QString folder = path(QStringLiteral("stop-") + QString::fromLatin1(step));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        QDir().mkpath(folder);
        write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        damagedCareer(folder, whole, "ALTER TABLE Email DROP COLUMN Saved");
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
        stopAt().clear();
        dlg->shown.clear();
        dlg->answerMsg(vb::vbYes);
        MDIForm1::setDataFolder(folder);
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
        ModSetup::releasefolder();
        dao::closeConnection(file);
        for (const auto& shown : said()) EXPECT_EQ(shown.title, QStringLiteral("Database Rollback"));
        // Asked again before the choice was made; once it was, the rollback
        // is finished and the player told the day and the kept file.
        ASSERT_EQ(said().size(), *step == '\0' ? 0u : 1u);
        if (*step != '\0' && QByteArray(step) != "rollback-copied") {
            const QString told = said().front().text;
            EXPECT_TRUE(told.contains(QStringLiteral("1 January 2007"))) << told.toStdString();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file + QStringLiteral(".damaged"))))
                << told.toStdString();
        }
        EXPECT_TRUE(ModSetup::isgamefile(file));
        auto db = dao::EngineDb::open(file);
        EXPECT_EQ(db->OpenRecordset(QStringLiteral("GameData"))->get(QStringLiteral("playername")).toString(),
                  QStringLiteral("Backup Manager"));
        db->Close();
        dao::closeConnection(file);
        EXPECT_EQ(read(file + QStringLiteral(".damaged")), damaged);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".damaged-2")));
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.keeping*")}, QDir::Files), QStringList());
        EXPECT_EQ(read(folder + QStringLiteral("/zarvoBUP.mdb")), whole);
    }
    dao::setStepHook(nullptr);
}

// With no career in the folder's game file (the file gone, or its career
// record empty) beside a whole backup, the player chooses: Yes puts the backup
// in place, No starts a new career and first keeps the backup under a name of
// its own, which the new career's backups never replace and the player is
// told. A kept damaged file alone is never passed over for a new career.
TEST_F(FrameDamagedFile, NoCareerBesideABackupAsksAndNoStartsANewCareer)
{
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    const struct {
        const char* name;
        bool gameFile, backup, aside;
        int answer;
        const char* manager;  // the career played; empty: the start refuses
        bool damagedBackup = false;
        const char* stop = "";  // a stop after this step, then the start again
    } cases[] = {
        {"missing-yes", false, true, false, vb::vbYes, "Backup Manager"},
        {"missing-no", false, true, false, vb::vbNo, "New Manager"},
        {"missing-no-beside-kept", false, true, true, vb::vbNo, "New Manager"},
        {"no-row-yes", true, true, false, vb::vbYes, "Backup Manager"},
        {"no-row-no", true, true, false, vb::vbNo, "New Manager"},
        // Nothing to restore: Yes starts anew beside what is kept, No leaves
        // the folder as it was.
        {"kept-only-yes", false, false, true, vb::vbYes, "New Manager"},
        {"kept-only-no", false, false, true, vb::vbNo, ""},
        {"damaged-backup-yes", false, true, false, vb::vbYes, "New Manager", true},
        // The career record gone beside the mails and fights of a career: a
        // new career starts on the file only once a copy of it is kept.
        {"no-row-no-backup", true, false, false, vb::vbYes, "New Manager"},
        {"no-row-no-beside-kept", true, true, true, vb::vbNo, "New Manager"},
        {"no-row-no-stopped-after-the-copy", true, true, false, vb::vbNo, "New Manager", false, "copy-kept"},
    };
    stopping();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString::fromLatin1(c.name));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
        const QString keptBackup = backup + QStringLiteral(".kept");
        QDir().mkpath(folder);
        if (c.gameFile) {
            write(file, whole);
            exec(file, "DELETE FROM GameData");
        }
        const QByteArray before = read(file);
        const QByteArray backupBytes = c.damagedBackup ? QByteArray(8192, 'b') : whole;
        if (c.backup) write(backup, backupBytes);
        if (c.aside) write(file + QStringLiteral(".damaged"), QByteArray(8192, 'z'));
        if (*c.stop) {
            stopAt() = c.stop;
            dlg->answerMsg(c.answer);
            EXPECT_THROW(ModSetup::preparefolder(folder), Stopped);
            stopAt().clear();
            ModSetup::releasefolder();
            dao::closeConnection(file);
            EXPECT_EQ(read(file), before);
        }
        dlg->shown.clear();
        dlg->answerMsg(c.answer);
        dlg->answerInput(QStringLiteral("New Manager"));
        EXPECT_EQ(start(folder), *c.manager != '\0');
        // The start's first word on the file: its question, or, with nothing
        // to ask, what it kept, told once the new career is whole.
        const auto first = std::find_if(dlg->shown.begin(), dlg->shown.end(), [](const auto& m) { return !m.input; });
        ASSERT_NE(first, dlg->shown.end());
        EXPECT_TRUE(first->text.startsWith(c.gameFile ? QStringLiteral("The game file holds no career:")
                                                      : QStringLiteral("The game file is missing:")) ||
                    (c.gameFile && first->text.startsWith(QStringLiteral("The game file held no career record"))))
            << first->text.toStdString();
        EXPECT_EQ(managerOf(file), QString::fromLatin1(c.manager));
        if (c.aside) {
            EXPECT_EQ(read(file + QStringLiteral(".damaged")), QByteArray(8192, 'z'));
        }
        // The file that held no career record but a career's mails is kept
        // whatever the answer, under a name no kept file holds.
        if (c.gameFile) {
            const QString keptAs = file + (c.aside ? QStringLiteral(".damaged-2") : QStringLiteral(".damaged"));
            EXPECT_EQ(read(keptAs), before);
            EXPECT_FALSE(QFile::exists(file + (c.aside ? QStringLiteral(".damaged-3") : QStringLiteral(".damaged-2"))));
            EXPECT_TRUE(dlg->texts().join('|').contains(QFileInfo(keptAs).fileName()))
                << dlg->texts().join('|').toStdString();
        }
        if (!*c.manager) {
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("answer Yes to begin a new career")));
        } else if (QString::fromLatin1(c.manager) == QStringLiteral("Backup Manager")) {
            EXPECT_EQ(read(backup), whole);
            if (c.gameFile) {
                EXPECT_EQ(read(file + QStringLiteral(".damaged")), before);
            }
        } else if (c.backup) {
            EXPECT_FALSE(QFile::exists(backup));
            EXPECT_EQ(read(keptBackup), backupBytes);
            const QStringList texts = dlg->texts();
            EXPECT_TRUE(texts.filter(QDir::toNativeSeparators(keptBackup)).size() == 1)
                << texts.join('|').toStdString();
            // The new career's first backup lands beside the kept one.
            MDIForm1::setDataFolder(folder);
            ModCalendar::databasebackup();
            dao::closeConnection(backup);
            EXPECT_EQ(read(keptBackup), backupBytes);
            EXPECT_EQ(managerOf(backup), QStringLiteral("New Manager"));
        }
    }
    dao::setStepHook(nullptr);
}

// The program stopped after the backup was kept aside and before the new
// career was written: the next start begins the new career and says where
// the backup lies; a second "No" keeps the next backup under a name of its own.
TEST_F(FrameDamagedFile, AStopBeforeTheNewCareerKeepsTheBackupAndTellsWhere)
{
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    const QString folder = path(QStringLiteral("stopped"));
    const QString file = folder + QStringLiteral("/zarvo.mdb");
    const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
    QDir().mkpath(folder);
    write(backup, whole);
    stopping("backup-kept");
    dlg->answerMsg(vb::vbNo);
    EXPECT_THROW(ModSetup::preparefolder(folder), Stopped);
    dao::setStepHook(nullptr);
    ModSetup::releasefolder();
    EXPECT_EQ(read(backup + QStringLiteral(".kept")), whole);

    dlg->shown.clear();
    dlg->answerInput(QStringLiteral("New Manager"));
    ASSERT_TRUE(start(folder));
    EXPECT_EQ(managerOf(file), QStringLiteral("New Manager"));
    // Where the backup lies, told once the new career is on file.
    ASSERT_FALSE(said().empty());
    EXPECT_TRUE(said().front().input);
    EXPECT_EQ(dlg->texts().filter(QDir::toNativeSeparators(backup + QStringLiteral(".kept"))).size(), 1);

    // The new career's file goes, its backup stays: "No" again.
    QFile::remove(file);
    write(backup, read(backup + QStringLiteral(".kept")));
    exec(backup, "UPDATE GameData SET playername = 'Second Manager'");
    const QByteArray second = read(backup);
    dlg->shown.clear();
    dlg->answerMsg(vb::vbNo);
    dlg->answerInput(QStringLiteral("Third Manager"));
    ASSERT_TRUE(start(folder));
    EXPECT_EQ(managerOf(file), QStringLiteral("Third Manager"));
    EXPECT_EQ(read(backup + QStringLiteral(".kept")), whole);
    EXPECT_EQ(read(backup + QStringLiteral(".kept-2")), second);
}

// A career's file that has lost a whole game table: the backup is offered
// first; No, or no whole backup, builds the table again once a copy of the
// file as it was is kept beside it, never over an earlier kept file. A stop
// after the copy keeps one copy, and the career goes on.
TEST_F(FrameDamagedFile, ALostTableIsBuiltAgainOnlyOnceTheFileIsKept)
{
    const QByteArray whole = playedCareer(QStringLiteral("Backup Manager"));
    stopping();
    const struct {
        const char* name;
        const char* damage;
        bool backup;
        int answer;
        bool earlierKept;
        const char* stop;  // a stop after this step, then the start again
        const char* manager;
    } cases[] = {
        {"class-no-backup", "DROP TABLE Heavyweights", false, vb::vbYes, false, "", "Damaged Manager"},
        {"mail-backup-no", "DROP TABLE Email", true, vb::vbNo, true, "", "Damaged Manager"},
        {"magazine-backup-yes", "DROP TABLE BoxMag", true, vb::vbYes, false, "", "Backup Manager"},
        {"class-stopped-after-copy", "DROP TABLE Flyweights", false, vb::vbYes, false, "copy-kept", "Damaged Manager"},
        {"class-backup-no-stopped", "DROP TABLE Lightweights", true, vb::vbNo, true, "copy-kept", "Damaged Manager"},
        // Stopped while the copy is made: one whole copy is kept in the end,
        // never one cut short.
        {"class-stopped-mid-copy", "DROP TABLE Welterweights", false, vb::vbYes, false, "copy-under-way",
         "Damaged Manager"},
        {"class-stopped-before-named", "DROP TABLE Middleweights", false, vb::vbYes, true, "keep-written",
         "Damaged Manager"},
        {"mail-backup-no-stopped-once-named", "DROP TABLE Email", true, vb::vbNo, false, "keep-named",
         "Damaged Manager"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(QString::fromLatin1(c.name));
        const QString file = damagedCareer(folder, whole, c.damage);
        const QByteArray damaged = read(file);
        if (c.backup) write(folder + QStringLiteral("/zarvoBUP.mdb"), whole);
        if (c.earlierKept) write(file + QStringLiteral(".damaged"), QByteArray(8192, 'e'));
        const QString keptAs = file + (c.earlierKept ? QStringLiteral(".damaged-2") : QStringLiteral(".damaged"));
        dlg->shown.clear();
        if (*c.stop) {
            stopAt() = c.stop;
            if (c.backup) dlg->answerMsg(c.answer);
            EXPECT_THROW(ModSetup::preparefolder(folder), Stopped);
            ModSetup::releasefolder();
            dao::closeConnection(file);
            stopAt().clear();
            EXPECT_EQ(read(file), damaged);
            dlg->shown.clear();
        }
        if (c.backup) dlg->answerMsg(c.answer);
        ASSERT_TRUE(start(folder));
        ASSERT_FALSE(said().empty());
        const QString told = said().front().text;
        EXPECT_EQ(said().front().title, QStringLiteral("Database Rollback"));
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file))) << told.toStdString();
        EXPECT_TRUE(told.contains(QFileInfo(keptAs).fileName())) << told.toStdString();
        EXPECT_EQ(managerOf(file), QString::fromLatin1(c.manager));
        EXPECT_TRUE(ModSetup::isgamefile(file));
        EXPECT_TRUE(ModSetup::damagedfile(file).isEmpty());
        EXPECT_EQ(read(keptAs), damaged);
        EXPECT_FALSE(QFile::exists(keptAs + QStringLiteral("-2")));
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.keeping*")}, QDir::Files), QStringList());
        if (c.earlierKept) {
            EXPECT_EQ(read(file + QStringLiteral(".damaged")), QByteArray(8192, 'e'));
        }
        // The player goes on: a day later the career stands.
        MDIForm1::setDataFolder(folder);
        ASSERT_TRUE(MDIForm1::instance()->MDIForm_Load());
        const QDate day = dateOf(file);
        EXPECT_TRUE(
            EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { ModCalendar::updatecalendar(false); }));
        ModSetup::releasefolder();
        dao::closeConnection(file);
        EXPECT_EQ(dateOf(file), day.addDays(1));
    }
    dao::setStepHook(nullptr);
}

// Keeping a file stopped at any step (a kill) leaves the kept name on the
// whole file with its log, or on nothing: the next start clears a copy cut
// short, names a whole one (or one whose file is gone: it may be all that is
// left), and keeping the file again makes no second copy.
TEST_F(FrameDamagedFile, AKeepingStoppedAtAnyStepLeavesTheFileWholeOrNotAtAll)
{
    QByteArray bytes(200 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919) % 251);
    const QByteArray log(4096, 'w');
    using ModSetup::Keep;
    const struct {
        const char* what;
        Keep how;
        const char* stop;
        bool earlierKept;
        bool fileGone;
    } cases[] = {
        {"copy cut short", Keep::Copy, "copy-under-way", false, false},
        {"copy written not named", Keep::Copy, "keep-written", false, false},
        {"copy named its log not", Keep::Copy, "keep-named", true, false},
        {"second name written not named", Keep::Link, "keep-written", true, false},
        {"second name named its log not", Keep::Link, "keep-named", false, false},
        {"copy cut short the file gone", Keep::Copy, "copy-under-way", false, true},
    };
    stopping();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = caseFolder(QString::fromLatin1(c.what));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString base = file + QStringLiteral(".damaged");
        write(file, bytes);
        write(file + QStringLiteral("-wal"), log);
        if (c.earlierKept) write(base, QByteArray(4096, 'e'));
        const QString keptAs = c.earlierKept ? base + QStringLiteral("-2") : base;
        int why = 0;
        stopAt() = c.stop;
        EXPECT_THROW(ModSetup::keepfile(file, base, c.how, &why), Stopped);
        stopAt().clear();
        const QByteArray left = read(keptAs + QStringLiteral(".keeping"));
        if (c.fileGone) dao::removeDatabaseFiles(file);

        // The next start.
        ModSetup::finishkeeping(file);
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.keeping*")}, QDir::Files), QStringList());
        if (c.fileGone) {
            EXPECT_EQ(read(keptAs), left);
            EXPECT_LT(left.size(), bytes.size());
            continue;
        }
        const bool whole = QByteArray(c.stop) != "copy-under-way";
        EXPECT_EQ(QFile::exists(keptAs), whole);
        if (whole) {
            EXPECT_EQ(read(keptAs), bytes);
            EXPECT_EQ(read(keptAs + QStringLiteral("-wal")), log);
        }
        // Kept again: one kept file, whole, the earlier one as it was.
        EXPECT_EQ(ModSetup::keepfile(file, base, c.how, &why), keptAs);
        EXPECT_EQ(read(keptAs), bytes);
        EXPECT_EQ(read(keptAs + QStringLiteral("-wal")), log);
        EXPECT_EQ(ModSetup::keptFiles(base).size(), c.earlierKept ? 2 : 1);
        if (c.earlierKept) {
            EXPECT_EQ(read(base), QByteArray(4096, 'e'));
        }
        EXPECT_EQ(read(file), bytes);
        EXPECT_EQ(read(file + QStringLiteral("-wal")), log);
    }
}

// With the game file gone and no whole backup, the start lists what is kept
// beside it before a new career: a kept file its check finds sound (the
// career the error report's rollback replaced, or a whole copy left under
// its working name) as a kept earlier game file, and only a damaged one as
// unusable.
TEST_F(FrameDamagedFile, AKeptFileIsCalledUnusableOnlyWhenItIsDamaged)
{
    const QByteArray whole = playedCareer(QStringLiteral("Kept Manager"));
    const QByteArray damaged(8192, 'z');
    const struct {
        const char* name;
        const char* sound;    // where the sound career lies
        const char* damaged;  // where a damaged file lies; empty: none
        const char* told;
    } cases[] = {
        {"sound", "zarvo.mdb.damaged", "", "An earlier game file is kept beside it: %1."},
        {"both", "zarvo.mdb.damaged", "zarvo.mdb.damaged-2",
         "An earlier game file is kept beside it: %1. Another lies beside it and cannot be used as it is: %2."},
        {"left-under-its-working-name", "zarvo.mdb.damaged.keeping", "", "An earlier game file is kept beside it: %1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(QString::fromLatin1(c.name));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString soundAt = folder + QLatin1Char('/') + QLatin1String(c.sound);
        const QString keptAs = file + QStringLiteral(".damaged");
        const QString damagedAt = folder + QLatin1Char('/') + QLatin1String(c.damaged);
        write(soundAt, whole);
        if (*c.damaged) write(damagedAt, damaged);
        dlg->shown.clear();
        dlg->answerMsg(vb::vbYes);
        dlg->answerInput(QStringLiteral("New Manager"));
        ASSERT_TRUE(start(folder));
        ASSERT_FALSE(said().empty());
        const QString told = said().front().text;
        EXPECT_EQ(said().front().title, QStringLiteral("Database Rollback"));
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.told)
                                      .replace(QStringLiteral("%1"), QDir::toNativeSeparators(keptAs))
                                      .replace(QStringLiteral("%2"), QDir::toNativeSeparators(damagedAt))))
            << told.toStdString();
        EXPECT_EQ(managerOf(file), QStringLiteral("New Manager"));
        EXPECT_EQ(read(keptAs), whole);
        EXPECT_EQ(managerOf(keptAs), QStringLiteral("Kept Manager"));
        if (*c.damaged) {
            EXPECT_EQ(read(damagedAt), damaged);
        }
    }
}

// The disk fills at each step of making a new career, for each way the start
// comes to one: a first start, "No" to the backup of a missing game file, a
// file that holds a played career's mails without its career record. Each
// time the player reads one message (the disk full, nothing lost, where the
// kept file lies) and the game ends with no career open; a start on the disk
// still full does the same; with room again the next start plays a new
// career and says where the kept file lies, once that career is on file.
TEST_F(FrameDamagedFile, ANewCareerThatCannotBeMadeIsToldOnce)
{
    const QByteArray played = playedCareer(QStringLiteral("Backup Manager"));
    enum Way { FirstStart, No, Traces };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"first start", FirstStart}, {"no", No}, {"traces", Traces}};
    // What the start told, but for its question and the name it asked.
    const auto told = [this] {
        QStringList texts;
        for (const auto& m : said())
            if (!m.input && (m.style & 0x7) != vb::vbYesNo) texts << m.text;
        return texts;
    };
    for (const auto& w : ways)
        for (const CareerStep& step : kCareerSteps) {
            SCOPED_TRACE(std::string(w.name) + ", " + step.name);
            const QString folder = caseFolder(QString::fromLatin1(w.name) + QLatin1Char(' ') + step.name);
            const QString file = folder + QStringLiteral("/zarvo.mdb");
            const QString backup = folder + QStringLiteral("/zarvoBUP.mdb");
            QString kept;
            if (w.way == No) {
                write(backup, played);
                exec(backup, "PRAGMA journal_mode=DELETE");
                kept = backup + QStringLiteral(".kept");
            } else if (w.way == Traces) {
                write(file, played);
                exec(file, "DELETE FROM GameData");
                exec(file, "PRAGMA journal_mode=DELETE");
                kept = file + QStringLiteral(".damaged");
            }
            const QByteArray keptBytes = read(w.way == No ? backup : file);
            {
                FullDisk disk;
                FillsAt fill(step, *dlg);
                for (int start = 0; start < 2; ++start) {
                    SCOPED_TRACE(start == 0 ? "the disk fills" : "the disk still full");
                    dlg->shown.clear();
                    if (w.way == No && start == 0) dlg->answerMsg(vb::vbNo);
                    dlg->defaultYes = true;
                    dlg->answerInput(QStringLiteral("New Manager"));
                    EXPECT_FALSE(this->start(folder));
                    dlg->inputAnswers.clear();
                    const QStringList texts = told();
                    EXPECT_EQ(texts.size(), 1) << texts.join('|').toStdString();
                    const QString text = texts.value(0);
                    EXPECT_TRUE(text.contains(QStringLiteral("disk is full"))) << text.toStdString();
                    EXPECT_TRUE(
                        text.endsWith(QStringLiteral("Please make room on the disk, then start the game again.")));
                    if (start == 0) {
                        EXPECT_TRUE(text.startsWith(
                            QStringLiteral("A new career could not be made because the disk is full:")));
                        EXPECT_TRUE(text.contains(QStringLiteral("Nothing was lost.")));
                        if (!kept.isEmpty()) {
                            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(kept)));
                        }
                    }
                    EXPECT_TRUE(managerOf(file).isEmpty());
                    FullDisk::full = true;
                }
            }
            dlg->shown.clear();
            dlg->answerInput(QStringLiteral("New Manager"));
            ASSERT_TRUE(start(folder));
            dlg->defaultYes = false;
            EXPECT_EQ(managerOf(file), QStringLiteral("New Manager"));
            EXPECT_TRUE(ModSetup::isgamefile(file));
            // Nothing lost: the kept file as it was, under one name. The kept
            // backup is named once more: in the start's question, or once the
            // new career is on file (after its name was asked); the copy of the
            // file was named where the career could not be made.
            if (!kept.isEmpty()) {
                EXPECT_EQ(read(kept), keptBytes);
                EXPECT_FALSE(QFile::exists(kept + QStringLiteral("-2")));
                const auto all = said();
                const auto naming = std::find_if(all.begin(), all.end(), [&](const auto& m) {
                    return m.text.contains(QDir::toNativeSeparators(kept));
                });
                EXPECT_LE(dlg->texts().filter(QDir::toNativeSeparators(kept)).size(), 1);
                EXPECT_TRUE(w.way != No || naming != all.end());
                if (naming != all.end() && (naming->style & 0x7) != vb::vbYesNo) {
                    EXPECT_TRUE(std::any_of(all.begin(), naming, [](const auto& m) { return m.input; }));
                }
            }
            EXPECT_TRUE(dlg->texts().filter(QStringLiteral("could not be made")).isEmpty());
        }
}

// A career record gone beside what a played career leaves (its mails, its
// bookings, the player's boxers still training): the file is kept, and the
// new career starts on a fresh world, as Start New Game makes one; a stop
// once the file is emptied leaves the copy, and the next start makes the new
// career. A file with no such trace keeps its world for the new career.
TEST_F(FrameDamagedFile, ANewCareerBesideAPlayedCareersTracesStartsOnAFreshWorld)
{
    const QByteArray played = playedCareer(QStringLiteral("Old Manager"));
    const char* const stable =
        "UPDATE Heavyweights SET player = 1, manager = 'Old Manager', traindays = 5 WHERE rank <= 10";
    const struct {
        const char* name;
        std::vector<const char*> sql;  // what the file holds besides its empty career record
        bool cards;                    // the fight cards drawn for it
        bool traces;
        const char* stop = "";
    } cases[] = {
        {"mails and the stable", {stable}, true, true},
        {"the stable alone", {"DELETE FROM Email", stable}, false, true},
        {"its fight cards alone", {"DELETE FROM Email"}, true, true},
        {"stopped once emptied", {stable}, true, true, "traces-emptied"},
        {"no trace", {"DELETE FROM Email"}, false, false},
    };
    const auto names = [](const QString& file) {
        return careerText(file, "SELECT group_concat(name) FROM (SELECT name FROM Middleweights ORDER BY rowid)");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = caseFolder(QString::fromLatin1(c.name));
        const QString file = folder + QStringLiteral("/zarvo.mdb");
        const QString copy = file + QStringLiteral(".damaged");
        write(file, played);
        exec(file, "DELETE FROM GameData");
        for (const char* sql : c.sql) exec(file, sql);
        for (int w = 1; w <= 15 && !c.cards; ++w)
            exec(file,
                 ("UPDATE " + QByteArray(ModWeightCount::names(w).table) + " SET booked = 0, fightno = 0").constData());
        exec(file, "PRAGMA journal_mode=DELETE");
        const QByteArray before = read(file);
        const QString world = names(file);
        if (*c.stop) {
            stopping(c.stop);
            EXPECT_THROW(ModSetup::preparefolder(folder), Stopped);
            stopping();
            ModSetup::releasefolder();
            EXPECT_EQ(QFileInfo(file).size(), 0);
        }
        dlg->shown.clear();
        // A start after the stop finds the file emptied beside its copy.
        dlg->answerMsg(vb::vbYes);
        dlg->answerInput(QStringLiteral("New Manager"));
        ASSERT_TRUE(start(folder));
        dlg->msgAnswers.clear();
        EXPECT_EQ(managerOf(file), QStringLiteral("New Manager"));
        EXPECT_EQ(QFile::exists(copy), c.traces);
        EXPECT_FALSE(QFile::exists(copy + QStringLiteral("-2")));
        EXPECT_EQ(careerText(file, "SELECT count(*) FROM Email"), QStringLiteral("1"));
        EXPECT_EQ(careerText(file, "SELECT count(*) FROM Heavyweights WHERE player <> 0 OR traindays <> 0"),
                  QStringLiteral("0"));
        EXPECT_EQ(names(file) == world, !c.traces);
        if (c.traces) {
            EXPECT_EQ(read(copy), before);
            EXPECT_EQ(dlg->texts().filter(QDir::toNativeSeparators(copy)).size(), 1)
                << dlg->texts().join('|').toStdString();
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
