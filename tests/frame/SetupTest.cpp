/*
 * Checks how ModSetup handles the game file at start. A new file gets the career table GameData
 * and the magazine table BoxMag with their exact field layouts. A complete file keeps its schema
 * and rows unchanged. Older or partly missing files are completed while the data they hold stays.
 * Unreadable or misshaped files end in an error report rather than a crash. Tests reach the file
 * both through the game's dao layer and through raw sqlite3, and they call dao::closeConnection
 * before any raw access.
 */
#include "support/GameFixture.h"

#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <sqlite3.h>
#include <QFile>

namespace {

// Every table and every row of a game file, as text: two equal dumps mean
// nothing was created or changed.
QString dump(const QString& file)
{
    // The file is opened read-only so the dump itself cannot change the file it describes.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString out;
    sqlite3_stmt* tables = nullptr;
    // Objects are ordered by name so two dumps list them the same way, and each object's CREATE
    // text is included so a changed schema also shows as a difference.
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master ORDER BY name", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 1))) + QLatin1Char('\n');
        sqlite3_stmt* rows = nullptr;
        // rowid is included so rows rewritten under new ids count as changes. Every value ends
        // with |, and one newline closes each object.
        sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + name + "\"").toUtf8().constData(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(rows); ++i)
                out +=
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, i))) + QLatin1Char('|');
        sqlite3_finalize(rows);
        out += QLatin1Char('\n');
    }
    sqlite3_finalize(tables);
    sqlite3_close_v2(db);
    return out;
}

class FrameSetup : public GameFixture {};

TEST_F(FrameSetup, ANewFileHasTheCareerRecordAndTheMagazineTable)
{
    startGame();
    auto db = dao::EngineDb::open(path(kGameFile));
    EXPECT_TRUE(modDatabase::TableExists(*db, QStringLiteral("GameData")));

    // The 81 fields are: playername first, balance1 to balance12 at 19 to 30, income and expense
    // pairs at 31 to 54 (incomek at 29 + 2k, so expense12 sits at 30 + 24 = 54), the history pairs
    // at 55 to 78, and finally nightincome and awardsheld.
    auto career = db->OpenRecordset(QStringLiteral("GameData"), 2);
    const QStringList fields = career->fieldNames();
    ASSERT_EQ(fields.size(), 81);
    EXPECT_EQ(fields[0], QStringLiteral("playername"));
    EXPECT_EQ(fields[13], QStringLiteral("aSCOUTmissioncomplete"));
    EXPECT_EQ(fields[18], QStringLiteral("currentexpense"));
    EXPECT_EQ(fields[19], QStringLiteral("balance1"));
    EXPECT_EQ(fields[31], QStringLiteral("income1"));
    EXPECT_EQ(fields[32], QStringLiteral("expense1"));
    EXPECT_EQ(fields[54], QStringLiteral("expense12"));
    EXPECT_EQ(fields[55], QStringLiteral("historyincome1"));
    EXPECT_EQ(fields[78], QStringLiteral("historyexpense12"));
    EXPECT_EQ(fields[79], QStringLiteral("nightincome"));
    EXPECT_EQ(fields[80], QStringLiteral("awardsheld"));

    auto mag = db->OpenRecordset(QStringLiteral("BoxMag"), 2);
    EXPECT_EQ(mag->RecordCount(), 1);
    const QStringList magFields = mag->fieldNames();
    // There are 60 fields, four per class across fifteen classes; LightHeavyweight2 at 9 puts
    // LightHeavyweight at 8 to 11.
    ASSERT_EQ(magFields.size(), 60);
    EXPECT_EQ(magFields[0], QStringLiteral("Heavyweight1"));
    EXPECT_EQ(magFields[9], QStringLiteral("LightHeavyweight2"));
    EXPECT_EQ(magFields[59], QStringLiteral("Flyweight4"));
    for (const QString& f : magFields) EXPECT_EQ(mag->get(f).toString(), QStringLiteral(" ")) << f.toStdString();
    // A lower-case lookup still finds Heavyweight3, so field names are matched regardless of case.
    EXPECT_EQ(mag->get(QStringLiteral("heavyweight3")).toString(), QStringLiteral(" "));
}

TEST_F(FrameSetup, AStartOnACompleteFileChangesNothingAndAsksNothing)
{
    startGame();
    // The game's connection is closed so that the raw dump reads the file on its own.
    dao::closeConnection(path(kGameFile));
    const QString before = dump(path(kGameFile));
    // Counting dialogs before and after the restart shows that it asked the player nothing.
    const std::size_t asked = dlg->shown.size();

    EventScope(QStringLiteral("test.restart")).run([] { ModSetup::setup2(); });
    dao::closeConnection(path(kGameFile));
    EXPECT_EQ(dump(path(kGameFile)), before);
    EXPECT_EQ(dlg->shown.size(), asked);
}

// A career record from before the night's share and the ceremony's day were
// kept is whole, and gets the fields at the next start, with everything else
// as it was.
TEST_F(FrameSetup, AnOlderCareerRecordGainsTheNightsShareAndTheAwardsDay)
{
    startGame();
    dao::closeConnection(path(kGameFile));
    {
        // Raw sqlite drops the two newest columns to give the career record its older shape.
        sqlite3* raw = nullptr;
        sqlite3_open(path(kGameFile).toUtf8().constData(), &raw);
        for (const char* sql :
             {"ALTER TABLE GameData DROP COLUMN nightincome", "ALTER TABLE GameData DROP COLUMN awardsheld"})
            ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    // damagedfile returns an empty string here, so the older shape is not treated as damage.
    EXPECT_EQ(ModSetup::damagedfile(path(kGameFile)), QString());
    const std::size_t asked = dlg->shown.size();
    EventScope(QStringLiteral("test.restart")).run([] { ModSetup::setup2(); });
    EXPECT_EQ(dlg->shown.size(), asked);
    auto db = modDatabase::OpenDatabase(kGameFile);
    auto rs = db->OpenRecordset(QStringLiteral("GameData"), 2);
    EXPECT_EQ(rs->fieldNames().size(), 81);
    // The added fields start at 0 and an invalid date, while playername keeps its value.
    EXPECT_EQ(rs->get(QStringLiteral("nightincome")).toDouble(), 0);
    EXPECT_FALSE(rs->get(QStringLiteral("awardsheld")).toDate().isValid());
    EXPECT_EQ(rs->get(QStringLiteral("playername")).toString(), QStringLiteral("Test Manager"));
}

TEST_F(FrameSetup, AMissingTableIsBuiltAgainAndTheRestStays)
{
    startGame();
    // This value, written before the drop, shows that rebuilding GameData leaves BoxMag's row
    // alone.
    EventScope(QStringLiteral("test.edit")).run([] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), 2);
        rs->Edit();
        rs->set(QStringLiteral("Flyweight2"), QStringLiteral("kept"));
        rs->Update();
    });
    dao::closeConnection(path(kGameFile));
    {
        sqlite3* raw = nullptr;
        sqlite3_open(path(kGameFile).toUtf8().constData(), &raw);
        sqlite3_exec(raw, "DROP TABLE GameData", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    // An answer is queued so that any input prompt during the restart gets one.
    dlg->answerInput(QStringLiteral("Second"));
    EventScope(QStringLiteral("test.restart")).run([] { ModSetup::setup2(); });
    auto db = modDatabase::OpenDatabase(kGameFile);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("GameData"), 2)->fieldNames().size(), 81);
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("BoxMag"), 2)->get(QStringLiteral("Flyweight2")).toString(),
              QStringLiteral("kept"));
}

TEST_F(FrameSetup, AMissingFileWithABackupMakesANewFileAndLeavesTheBackup)
{
    // The backup holds plain bytes that are not a database and must read back unchanged after the
    // start.
    QFile backup(path(kBackupFile));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.write("an older game");
    backup.close();
    startGame();
    EXPECT_TRUE(QFile::exists(path(kGameFile)));
    QFile again(path(kBackupFile));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("an older game"));
}

TEST_F(FrameSetup, BadGameFilesReachTheReportWithoutACrash)
{
    // The two cases are 8192 bytes that are no database, and a valid 16-byte SQLite header
    // followed only by zeros.
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"not a database", QByteArray(8192, 'z')},
        {"truncated", QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\0')},
    };
    for (const auto& c : cases) {
        // The cached connection is closed before the file is overwritten so the next setup opens
        // the new bytes.
        dao::closeConnection(path(kGameFile));
        QFile f(path(kGameFile));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        // The dialog list is cleared for each case so that exactly one report is counted per case.
        dlg->shown.clear();
        const bool ok = EventScope(QStringLiteral("MDIForm1.MDIForm_Load")).run([] { ModSetup::setup(); });
        EXPECT_FALSE(ok) << c.what;
        ASSERT_EQ(dlg->shown.size(), 1u) << c.what;
        // The trail shows the error passing from setup2 up through setup, each on its own line.
        EXPECT_TRUE(dlg->shown[0].text.contains(QStringLiteral("ModSetup.setup(1)\r\n\t\tModSetup.setup2(2)")))
            << c.what;
    }
}

TEST_F(FrameSetup, TablesOfTheWrongShapeReachTheReport)
{
    {
        // GameData exists here but holds only one unrelated text column and one row, so the file
        // is neither new nor of the expected shape.
        auto db = dao::EngineDb::create(path(kGameFile));
        dao::TableDef def(QStringLiteral("GameData"));
        def.CreateField(QStringLiteral("something"), dao::dbText);
        db->append(def);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), 2);
        rs->AddNew();
        rs->set(QStringLiteral("something"), QStringLiteral("else"));
        rs->Update();
    }
    const bool ok = EventScope(QStringLiteral("MDIForm1.MDIForm_Load")).run([] { ModSetup::setup(); });
    EXPECT_FALSE(ok);
    ASSERT_FALSE(dlg->shown.empty());
    EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("ModSetup.setup(")));
    EXPECT_TRUE(dlg->shown.back().text.contains(QStringLiteral("Item not found")));
}

}  // namespace
