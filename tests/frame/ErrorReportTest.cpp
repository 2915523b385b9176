/*
 * Tests the error report built by modErrorLog and the rollback offered when a failure happens
 * while a backup exists. A failure thrown three calls deep through TRAIL_BEGIN/TRAIL_END blocks
 * must appear with one procedure and its ERL line per line, be copied to the clipboard, and then
 * be cleared. ReportText, the operation names carried by raised GameErrors, ReplaceChars, and
 * SaveError/RestoreError are each checked. FrameRollback starts a game, copies the game file to a
 * backup and then changes BoxMag, so that a rollback shows as the change going away. Its tests
 * cover answering yes or no, a backup that is not whole, where the replaced game file is kept, and
 * stops partway through keeping it.
 */
#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "frame/ModNames.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/OfficeEvents.h"
#include "frame/modDatabase.h"
#include "frame/modErrorLog.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmOffice.h"
#include "media/ResourceData.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/VbText.h"

#include <sqlite3.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <functional>

namespace {

// Each level records its line with ERL and names itself in TRAIL_END, so the report lists outer to
// inner: frmCalendar.advance(12), ModCalendar.updatecalendar(20), ModCalendar.dayupdate(30), then
// the thrown error's own source.
void innermost()
{
    TRAIL_BEGIN
    ERL(30);
    throw GameError(3021, QStringLiteral("DAO.Recordset"), QStringLiteral("No current record."));
    TRAIL_END("ModCalendar.dayupdate")
}
void middle()
{
    TRAIL_BEGIN
    ERL(20);
    innermost();
    TRAIL_END("ModCalendar.updatecalendar")
}
void outer()
{
    TRAIL_BEGIN
    ERL(12);
    middle();
    TRAIL_END("frmCalendar.advance")
}

class FrameErrorReport : public GameFixture {};

TEST_F(FrameErrorReport, ThreeDeepFailureShowsTheTrailOneProcedureALine)
{
    // This note appears as the report's Additional Information.
    gs().errorinfo = QStringLiteral("Training");
    // The scope catches the failure and shows the report; its name becomes the Function line.
    EventScope(QStringLiteral("frmCalendar.cmdAdvance_Click")).run([] { outer(); });

    ASSERT_EQ(dlg->shown.size(), 1u);
    // The last known line number is 12, the outermost level's ERL, not the innermost 30.
    const QString expected = QStringLiteral(
        "An error has occurred.  Contact support@example.org with the following information:"
        "\r\n\r\n\tVersion: 1.0.0"
        "\r\n\r\n\tFunction: frmCalendar.cmdAdvance_Click"
        "\r\n\r\n\tError Source: \r\n\t\tfrmCalendar.advance(12)\r\n\t\tModCalendar.updatecalendar(20)"
        "\r\n\t\tModCalendar.dayupdate(30)\r\n\t\tDAO.Recordset"
        "\r\n\r\n\tError Number: 3021"
        "\r\n\r\n\tError Description: No current record."
        "\r\n\r\n\tAdditional Information: Training\r\n\r\n"
        "\tLast known line number: 12"
        "\r\n\r\nTHIS INFORMATION HAS BEEN COPIED TO THE CLIPBOARD. PASTE IT INTO A SUPPORT REQUEST EMAIL.");
    EXPECT_EQ(dlg->shown[0].text.toStdString(), expected.toStdString());
    EXPECT_EQ(dlg->shown[0].style, vb::vbCritical);
    // The clipboard holds exactly the shown text, as the report's last sentence says.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(modErrorLog::Err().Number, 0);  // the report clears the failure
}

TEST_F(FrameErrorReport, LineZeroAndEmptyNoteLeaveTheirPiecesOut)
{
    modErrorLog::ErrObject e;
    e.Number = 5;
    e.Source = QStringLiteral("Database.OpenRecordset(0):DAO.Database");
    e.Description = QStringLiteral("Invalid argument.");
    const QString text = modErrorLog::ReportText(QStringLiteral("MDIForm1.about_Click"), e);
    EXPECT_TRUE(text.contains(QStringLiteral("Additional Information: \r\n\r\n\r\n\r\nTHIS INFORMATION")));
    EXPECT_FALSE(text.contains(QStringLiteral("Last known line number")));
}

// Every failure the game raises itself names the operation that failed, so
// that the report's source block never ends in an empty line.
TEST_F(FrameErrorReport, EveryRaisedFailureNamesItsOperation)
{
    // Each lambda must throw a GameError whose source is exactly the given name.
    const struct {
        const char* source;
        std::function<void()> raise;
    } cases[] = {
        {"ModNames.band", [] { ModNames::band(16, 50); }},
        {"ModNames.band", [] { ModNames::band(1, 0); }},
        {"ModNames.names", [] { ModNames::names(QStringLiteral("NOWHEREFNAMES")); }},
        {"ModWeightCount.names", [] { ModWeightCount::names(0); }},
        {"IntDiv", [] { IntDiv(7, 0.2); }},
        {"ResourceData.read", [] { ResourceData::read(QStringLiteral("NOTHING"), QStringLiteral("JPG")); }},
        {"DAO.Field",
         [] {
             // An integer field given text, so the DAO field layer raises.
             auto db = dao::EngineDb::create(GamePath(kGameFile));
             dao::TableDef def(QStringLiteral("T"));
             def.CreateField(QStringLiteral("n"), dao::dbInteger);
             db->append(def);
             auto rs = db->OpenRecordset(QStringLiteral("T"), dao::dbOpenDynaset);
             rs->AddNew();
             rs->set(QStringLiteral("n"), QStringLiteral("not a number"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            c.raise();
            ADD_FAILURE() << "no failure";
        } catch (const GameError& e) {
            EXPECT_EQ(e.source, QString::fromLatin1(c.source));
            modErrorLog::ErrObject err;
            err.Source = QStringLiteral("Mod.proc(3):") + e.source;
            const QString text = modErrorLog::ReportText(QStringLiteral("frmX.y"), err);
            EXPECT_TRUE(text.contains(QStringLiteral("\t\tMod.proc(3)\r\n\t\t") + e.source +
                                      QStringLiteral("\r\n\r\n\tError Number")));
        }
    }
    // A trail whose innermost source is empty ends at its last procedure.
    modErrorLog::ErrObject err;
    // The trail ends with the colon and no innermost source.
    err.Source = QStringLiteral("Mod.proc(3):");
    EXPECT_TRUE(modErrorLog::ReportText(QStringLiteral("frmX.y"), err)
                    .contains(QStringLiteral("\t\tMod.proc(3)\r\n\r\n\tError Number")));
}

TEST_F(FrameErrorReport, ReplaceCharsReplacesLeftToRight)
{
    // Compare 1 matches regardless of case ("aXbx" gives "a_b_"), and compare 0 matches exactly
    // ("aXb_"); "::" gives "::::" because the search resumes after each inserted replacement.
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        int compare;
        const char* result;
    } cases[] = {
        {"a::b", ":", "-", 1, "a--b"}, {"no colon", ":", "-", 1, "no colon"},
        {"", ":", "-", 1, ""},         {"aXbx", "x", "_", 1, "a_b_"},
        {"aXbx", "x", "_", 0, "aXb_"}, {"::", ":", "::", 1, "::::"},  // the replacement is never searched again
    };
    for (const auto& c : cases)
        EXPECT_EQ(modErrorLog::ReplaceChars(QString::fromLatin1(c.text), QString::fromLatin1(c.find),
                                            QString::fromLatin1(c.replacement), c.compare)
                      .toStdString(),
                  c.result)
            << c.text;
}

TEST_F(FrameErrorReport, SaveAndRestoreCarryTheErrorAcross)
{
    modErrorLog::Err().Number = 94;
    modErrorLog::Err().Source = QStringLiteral("src");
    modErrorLog::Err().Description = QStringLiteral("Invalid use of Null");
    // The saved copy survives Clear, and RestoreError puts all three fields back.
    modErrorLog::SaveError();
    modErrorLog::Err().Clear();
    modErrorLog::RestoreError();
    EXPECT_EQ(modErrorLog::Err().Number, 94);
    EXPECT_EQ(modErrorLog::Err().Source, QStringLiteral("src"));
    EXPECT_EQ(modErrorLog::Err().Description, QStringLiteral("Invalid use of Null"));
}

class FrameRollback : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startGame();
        // The backup is taken before the change below, so it still holds the value the start
        // wrote.
        dao::copyDatabase(path(kGameFile), path(kBackupFile));
        // Something happens after the backup: it is what the rollback undoes.
        EventScope(QStringLiteral("test.change")).run([] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
            rs->Edit();
            rs->set(QStringLiteral("Heavyweight1"), QStringLiteral("after the backup"));
            rs->Update();
        });
    }
    void setHeavyweight1(const QString& text)
    {
        EventScope(QStringLiteral("test.change")).run([&] {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QStringLiteral("BoxMag"), dao::dbOpenDynaset);
            rs->Edit();
            rs->set(QStringLiteral("Heavyweight1"), text);
            rs->Update();
        });
    }
    // Reads the value a test uses to tell which version of the game file is in place.
    QString heavyweight1()
    {
        auto db = modDatabase::OpenDatabase(kGameFile);
        return db->OpenRecordset(QStringLiteral("BoxMag"), 2)->get(QStringLiteral("Heavyweight1")).toString();
    }
    // A failure inside an event scope; each test sets its answer to the rollback question before
    // calling this.
    void fail()
    {
        EventScope(QStringLiteral("frmTelephone.cmdYes_Click")).run([] {
            throw GameError(3021, QStringLiteral("DAO.Recordset"), QStringLiteral("No current record."));
        });
    }
};

TEST_F(FrameRollback, YesPutsTheBackupInPlaceAndShowsNoReport)
{
    // The answer is queued before the failure, since the question is asked while handling it.
    dlg->answerMsg(vb::vbYes);
    fail();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("Database Rollback"));
    EXPECT_EQ(dlg->shown[0].style, vb::vbYesNo + vb::vbCritical);
    EXPECT_TRUE(
        dlg->shown[0].text.startsWith(QStringLiteral("An error has occurred. \r\n\r\nA backup of the database")));
    // A used backup is removed, which is why the next failure below gets no question.
    EXPECT_FALSE(QFile::exists(path(kBackupFile)));
    // The value the start wrote, from before the fixture's change.
    EXPECT_EQ(heavyweight1(), QStringLiteral(" "));

    // The backup is used up: the next failure goes straight to the report.
    fail();
    ASSERT_EQ(dlg->shown.size(), 2u);
    EXPECT_TRUE(dlg->shown[1].text.contains(QStringLiteral("Function: frmTelephone.cmdYes_Click")));
}

// The game file the rollback replaces is kept beside it, never over an
// earlier kept file, and the question says where; a swap that cannot be made
// is told, the report follows and the game file is unchanged; a stop at any
// step of the keeping (a kill) leaves the career as it was with nothing
// kept, and the next rollback goes through.
TEST_F(FrameRollback, TheFileItReplacesIsKept)
{
    // Statics, so that the captureless step hooks below can read them.
    static QString backupPath;
    static QByteArray stopAt;
    // Thrown from a hook to stop the rollback at that step.
    struct Stopped {};
    const struct {
        const char* what;
        bool earlierKept;
        // "" runs through; "refused": the backup goes before the swap; a
        // step: a stop there, then a new start
        const char* stop;
        const char* keptAs;
    } cases[] = {
        {"kept", false, "", "zarvo.mdb.damaged"},
        {"beside an earlier kept file", true, "", "zarvo.mdb.damaged-2"},
        {"the swap refused", false, "refused", ""},
        {"stopped once written", false, "keep-written", "zarvo.mdb.damaged"},
        {"stopped once named", true, "keep-named", "zarvo.mdb.damaged-2"},
        {"stopped once the file is kept", false, "replaced-kept", "zarvo.mdb.damaged"},
    };
    backupPath = path(kBackupFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes files kept by earlier passes, so each case starts with none unless it writes
        // one.
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("zarvo.mdb.*")}, QDir::Files))
            QFile::remove(path(name));
        setHeavyweight1(QStringLiteral("after the backup"));
        // Each pass takes a fresh backup holding "after the backup", and then the game file is set
        // to "replaced": a swapped-in backup reads the first value, and the kept file reads the
        // second.
        dao::copyDatabase(path(kGameFile), path(kBackupFile));
        if (c.earlierKept) {
            // An earlier kept file of 4096 'e' bytes takes the plain name, so the new one must go
            // to "-2" and leave this file untouched.
            QFile earlier(path(QStringLiteral("zarvo.mdb.damaged")));
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(QByteArray(4096, 'e'));
        }
        setHeavyweight1(QStringLiteral("replaced"));
        dlg->shown.clear();
        dlg->answerMsg(vb::vbYes);
        if (QByteArray(c.stop) == "refused") {
            // The backup is taken away once the file is kept: the rename fails.
            dao::setStepHook([](const char* step) {
                if (QByteArray(step) == "replaced-kept")
                    QFile::rename(backupPath, backupPath + QStringLiteral(".away"));
            });
            fail();
            dao::setStepHook(nullptr);
            // The dialogs are the question, the message naming the game file that could not be
            // replaced, and then the report.
            ASSERT_EQ(dlg->shown.size(), 3u);
            EXPECT_TRUE(
                dlg->shown[1].text.startsWith(QStringLiteral("The backup could not be put in place of the game file:")))
                << dlg->shown[1].text.toStdString();
            EXPECT_TRUE(dlg->shown[1].text.contains(QDir::toNativeSeparators(path(kGameFile))));
            EXPECT_TRUE(dlg->shown[2].text.contains(QStringLiteral("Function: frmTelephone.cmdYes_Click")));
            EXPECT_EQ(heavyweight1(), QStringLiteral("replaced"));
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("zarvo.mdb.damaged"))));
            // Puts the backup back under its own name.
            QFile::rename(backupPath + QStringLiteral(".away"), backupPath);
            continue;
        }
        if (*c.stop) {
            // The program stops at the step: the files stay as that step
            // left them.
            stopAt = c.stop;
            dao::setStepHook([](const char* step) {
                if (stopAt == step) throw Stopped{};
            });
            fail();
            dao::setStepHook(nullptr);
            // Closes the connection, so the following start opens the file again.
            dao::closeConnection(path(kGameFile));
            // The next start: the career as it was, the backup still there,
            // nothing kept.
            ASSERT_EQ(ModSetup::preparefolder(dir.path()), QString());
            ModSetup::setup();
            EXPECT_EQ(heavyweight1(), QStringLiteral("replaced"));
            EXPECT_TRUE(QFile::exists(path(kBackupFile)));
            EXPECT_FALSE(QFile::exists(path(QLatin1String(c.keptAs))));
            // No temporary keeping files may be left after a stop.
            EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.keeping*")}, QDir::Files), QStringList());
            dlg->shown.clear();
            // Answers yes again, so that the rollback after this new start goes through.
            dlg->answerMsg(vb::vbYes);
        }
        fail();
        ASSERT_EQ(dlg->shown.size(), 1u);
        // The question ends by naming where the present game file will be kept.
        EXPECT_TRUE(dlg->shown[0].text.endsWith(QStringLiteral("\r\n\r\nYes keeps the present game file as ") +
                                                QDir::toNativeSeparators(path(QLatin1String(c.keptAs))) +
                                                QStringLiteral(".")))
            << dlg->shown[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(path(kBackupFile)));
        EXPECT_EQ(heavyweight1(), QStringLiteral("after the backup"));
        const QString kept = path(QLatin1String(c.keptAs));
        // The kept file is a whole game file that holds the value the rollback replaced.
        ASSERT_TRUE(ModSetup::isgamefile(kept));
        auto db = dao::EngineDb::open(kept);
        EXPECT_EQ(db->OpenRecordset(QStringLiteral("BoxMag"))->get(QStringLiteral("Heavyweight1")).toString(),
                  QStringLiteral("replaced"));
        db->Close();
        // Closes the kept file, so that the next pass can remove it.
        dao::closeConnection(kept);
        if (c.earlierKept) {
            QFile earlier(path(QStringLiteral("zarvo.mdb.damaged")));
            ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
            EXPECT_EQ(earlier.readAll(), QByteArray(4096, 'e'));
        }
        ModSetup::releasefolder();
    }
    dao::setStepHook(nullptr);
}

// A backup that is not a whole game file is never swapped in: the game file
// stays as it was, the player is told, and the report follows.
TEST_F(FrameRollback, ABackupThatIsNotWholeIsNotUsed)
{
    const struct {
        const char* what;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"random bytes",
         [](const QString& f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // Writes 8192 bytes of a fixed pattern in place of the database.
             for (int i = 0; i < 8192; ++i) file.putChar(char((i * 7919) % 251));
         }},
        {"an empty file",
         [](const QString& f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         }},
        {"a class table missing",
         [](const QString& f) {
             // Drops a class table with raw SQLite, so the file still opens but is not whole.
             sqlite3* raw = nullptr;
             sqlite3_open_v2(f.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
             sqlite3_exec(raw, "DROP TABLE \"Flyweights\"", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         }},
        {"a truncated file",
         [](const QString& f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Keeps only the first third of the file.
             file.resize(file.size() / 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dlg->shown.clear();
        dao::copyDatabase(path(kGameFile), path(kBackupFile));
        c.spoil(path(kBackupFile));
        dlg->answerMsg(vb::vbYes);
        fail();
        // The dialogs are the question, the message that the backup could not be used, and then
        // the report.
        ASSERT_EQ(dlg->shown.size(), 3u);
        EXPECT_EQ(dlg->shown[1].text,
                  QStringLiteral("The backup could not be used: it is damaged or incomplete.\r\n\r\n"
                                 "Your game file has not been changed."));
        EXPECT_TRUE(dlg->shown[2].text.contains(QStringLiteral("Function: frmTelephone.cmdYes_Click")));
        EXPECT_EQ(heavyweight1(), QStringLiteral("after the backup"));
        // The game file is still whole and still holds the change made after the backup.
        EXPECT_TRUE(ModSetup::isgamefile(path(kGameFile)));
    }
}

// After a good rollback the office shows the Kudos of the restored career.
TEST_F(FrameRollback, TheOfficeShowsTheRestoredKudos)
{
    // Kudos spent after the backup was taken, shown in the office by the signal below.
    EventScope(QStringLiteral("test.spend")).run([] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->Edit();
        rs->set(QStringLiteral("playerscore"), 1234.0);
        rs->Update();
    });
    emit OfficeEvents::instance().kudosChanged(QStringLiteral("Kudos: 1234"));
    dlg->answerMsg(vb::vbYes);
    fail();
    // After the rollback, the label shows the Kudos from the backup rather than the 1234 spent.
    EXPECT_EQ(Screens::get<frmOffice>()->lblPoints->text(), QStringLiteral("Kudos: 50000"));
}

TEST_F(FrameRollback, NoShowsTheReportAndKeepsTheBackup)
{
    dlg->answerMsg(vb::vbNo);
    fail();
    // Answering no leads straight to the report as the second dialog.
    ASSERT_EQ(dlg->shown.size(), 2u);
    EXPECT_EQ(dlg->shown[1].style, vb::vbCritical);
    // The backup stays for a later failure, and the change made after it remains.
    EXPECT_TRUE(QFile::exists(path(kBackupFile)));
    EXPECT_EQ(heavyweight1(), QStringLiteral("after the backup"));
}

}  // namespace
