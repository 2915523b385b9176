#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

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

    enum Damage { Truncated, Noise, Empty, NoTable, NoColumn, ReadOnlyFile, ReadOnlyFolder };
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
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/zarvoBUP.mdb")));
        } else {
            EXPECT_EQ(read(file), damaged);
            EXPECT_EQ(dlg->shown.size(), 2u);
            EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("Its backup")));
        }
    }
}

}  // namespace
