/*
 * Tests the main MDI window. It covers start-up through MDIForm_Load (the caption, the game file
 * and the refusal of unusable game folders), the menu bar order, mailto link building and the
 * About box. It also covers the messages shown when a link cannot open, the rebuilt quick guide,
 * restoring the display mode on unload, and where the manuals are looked for. The fixture replaces
 * MDIForm1's URL opener with a recorder so no outside program starts, and dialogs are read back
 * from dlg->shown.
 */
#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "BuildSettings.h"
#include "app/MDIForm1.h"
#include "frame/ModSetup.h"
#include "frame/ModSystem.h"
#include "frame/screens/Screens.h"
#include "frame/screens/frmGuide.h"
#include "frame/screens/frmOffice.h"
#include "platform/Dao.h"
#include "platform/GameFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>
#include <QMenuBar>
#include <QSysInfo>

namespace {

class FrameMainWindow : public GameFixture {
protected:
    // Every URL the window tries to open is recorded, and the opener returns opens. A test sets
    // opens to false to reach the error messages.
    void SetUp() override
    {
        GameFixture::SetUp();
        opened.clear();
        MDIForm1::urlOpener() = [this](const QUrl& url) {
            opened << url.toString();
            return opens;
        };
    }
    void TearDown() override
    {
        // The opener is static on MDIForm1 and its lambda captures this fixture, so it is replaced
        // with one that captures nothing before the fixture is destroyed.
        MDIForm1::urlOpener() = [](const QUrl&) { return false; };
        GameFixture::TearDown();
    }
    QStringList opened;
    bool opens = true;
};

TEST_F(FrameMainWindow, LoadSetsTheCaptionAndCreatesTheGameFile)
{
    MDIForm1::setDataFolder(path(QStringLiteral("data")));
    dlg->answerInput(QStringLiteral("Frank"));
    // With a data folder set and a name answered, the load creates the game file in that folder
    // and loads the office.
    MDIForm1::instance()->MDIForm_Load();
    EXPECT_EQ(MDIForm1::instance()->windowTitle(),
              QString::fromUtf8(BuildSettings::ProductTitle) + QStringLiteral(": V1.0.0"));
    EXPECT_TRUE(MDIForm1::instance()->windowTitle().startsWith(QStringLiteral("Ringwright")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/zarvo.mdb"))));
    EXPECT_TRUE(Screens::isLoaded<frmOffice>());
}

// A game folder the game cannot use is named in a clear message and the game
// ends there: nothing is read or written anywhere else.
TEST_F(FrameMainWindow, AFolderTheGameCannotUseEndsTheStartWithAClearMessage)
{
    // A plain file named blocked makes the folder blocked/ringwright impossible to create.
    QFile blocker(path(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString stale = path(QStringLiteral("stale"));
    QDir().mkpath(stale);
    {
        // A copy of the game that crashed left its lock behind.
        QFile lock(stale + QStringLiteral("/ringwright.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\nringwright\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // A folder of that name is not a running copy.
    const QString lockFolder = path(QStringLiteral("lockfolder"));
    QDir().mkpath(lockFolder + QStringLiteral("/ringwright.lock"));
    // Another copy plays the same save, reached through a second folder.
    const QString running = path(QStringLiteral("running"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QDir().mkpath(running);
    QDir().mkpath(elsewhere);
    // otherCopy holds the game file in elsewhere, and a hard link makes the same file appear in
    // running. The refusal therefore has to come from the hold on the file itself, since the path
    // in running is a different one.
    dao::FileHold otherCopy;
    ASSERT_EQ(otherCopy.take(elsewhere + QStringLiteral("/zarvo.mdb")), dao::FileHold::Held);
    ASSERT_EQ(::link(QFile::encodeName(elsewhere + QStringLiteral("/zarvo.mdb")).constData(),
                     QFile::encodeName(running + QStringLiteral("/zarvo.mdb")).constData()),
              0);
    const QString readOnly = path(QStringLiteral("readonly"));
    QDir().mkpath(readOnly);
    {
        QFile file(readOnly + QStringLiteral("/zarvo.mdb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The empty game file is made read-only, so it can be read but not written. Write
        // permission is given back at the end so the temporary folder can be removed.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // Records whether a game file already lies in the current directory, so the final check shows
    // no case created one there.
    const QString strayGame = QDir::current().filePath(QStringLiteral("zarvo.mdb"));
    const bool strayBefore = QFile::exists(strayGame);

    const struct {
        QString folder;
        bool starts;
        QString says;
        QString names;
    } cases[] = {
        {path(QStringLiteral("blocked/ringwright")), false,
         QStringLiteral("The game folder cannot be created or written:"), path(QStringLiteral("blocked/ringwright"))},
        {running, false, QStringLiteral("Ringwright is already running with this game file:"), running},
        {readOnly, false, QStringLiteral("The game file cannot be written:"), readOnly + QStringLiteral("/zarvo.mdb")},
        {stale, true, QString(), QString()},
        {lockFolder, true, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        dlg->shown.clear();
        dlg->answerInput(QStringLiteral("Frank"));
        MDIForm1::setDataFolder(c.folder);
        EXPECT_EQ(MDIForm1::instance()->MDIForm_Load(), c.starts);
        if (c.starts) {
            EXPECT_TRUE(QFile::exists(c.folder + QStringLiteral("/zarvo.mdb")));
            // A folder that started holds the game file, so it is released before the next case
            // sets another folder.
            ModSetup::releasefolder();
            continue;
        }
        ASSERT_EQ(dlg->shown.size(), 1u);  // the message alone: no report, no name asked
        EXPECT_TRUE(dlg->shown[0].text.startsWith(c.says)) << dlg->shown[0].text.toStdString();
        // Paths in the message use native separators, so the expected path is converted the same
        // way.
        EXPECT_TRUE(dlg->shown[0].text.contains(QDir::toNativeSeparators(c.names)));
        EXPECT_EQ(dlg->shown[0].style, vb::vbCritical);
    }
    EXPECT_EQ(QFile::exists(strayGame), strayBefore);
    QFile::setPermissions(readOnly + QStringLiteral("/zarvo.mdb"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(FrameMainWindow, MenusInOrder)
{
    QStringList captions;
    for (QAction* a : MDIForm1::instance()->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"About", "Manual", "Website", "Email", "Visit Gloveline Website"}));
    QStringList manual;
    // Manual is the second top-level entry, so its submenu is taken from index 1.
    for (QAction* a : MDIForm1::instance()->menuBar()->actions()[1]->menu()->actions()) manual << a->text();
    EXPECT_EQ(manual,
              (QStringList{"Quick Start Guide", "Web Version (IE Required)", "Text Version (Notepad Required)"}));
}

TEST_F(FrameMainWindow, MailLinks)
{
    const struct {
        const char* address;
        const char* subject;
        const char* body;
        const char* link;
    } cases[] = {
        {"a@example.org", "", "", "mailto:a@example.org"},
        {"a@example.org", "Hi", "There", "mailto:a@example.org?subject=Hi&body=There"},
        {"a@example.org", "", "There", "mailto:a@example.org?body=There"},
        {"a@example.org", "Hi", "", "mailto:a@example.org?subject=Hi"},
        {"MAILTO:a@example.org", "", "", "MAILTO:a@example.org"},
    };
    // Subject and body are added only when non-empty, the first after ? and a second after &. An
    // address that already carries the mailto scheme, in either letter case, gets no second one.
    for (const auto& c : cases)
        EXPECT_EQ(MDIForm1::EmailLink(QString::fromLatin1(c.address), QString::fromLatin1(c.subject),
                                      QString::fromLatin1(c.body))
                      .toStdString(),
                  c.link);
}

TEST_F(FrameMainWindow, AboutShowsTitleAndVersion)
{
    MDIForm1::instance()->about_Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text,
              QString::fromUtf8(BuildSettings::ProductTitle) + QStringLiteral("\r\nVersion: 1.0.0"));
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("About"));
    EXPECT_EQ(dlg->shown[0].style, vb::vbInformation);
}

TEST_F(FrameMainWindow, LinksThatCannotOpenSayWhereToGo)
{
    opens = false;
    MDIForm1* w = MDIForm1::instance();
    w->web_Click();
    w->glevinweb_Click();
    w->email_Click();
    w->webmanual_Click();
    w->txtmanual_Click();
    // Each failed open adds exactly one dialog, in the order of the clicks.
    const QStringList texts = dlg->texts();
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("Error opening default webbrowser. Browse to ") +
                            QString::fromUtf8(BuildSettings::MakerWeb));
    EXPECT_EQ(texts[1], QStringLiteral("Error opening default webbrowser. Browse to ") +
                            QString::fromUtf8(BuildSettings::MagazineWeb));
    EXPECT_EQ(texts[2],
              QStringLiteral("Error opening default Email Program. Send Email manually to 'support@example.org'"));
    // Both manuals name the folder they lie in, installed or beside the program.
    EXPECT_EQ(texts[3], QStringLiteral("Error opening Manual. Browse to '") +
                            QDir::toNativeSeparators(
                                QFileInfo(MDIForm1::manualPath(QStringLiteral("manual.htm"))).absolutePath()) +
                            QStringLiteral("' and double-click 'manual.htm' file."));
    // A plain message naming the file, never the error report with its rollback offer.
    EXPECT_EQ(texts[4], QStringLiteral("Error opening the text manual. Open '") +
                            QDir::toNativeSeparators(MDIForm1::manualPath(QStringLiteral("manual.txt"))) +
                            QStringLiteral("' with a text viewer."));
    // The mail link was still tried, as the third recorded URL, before its failure message
    // appeared.
    EXPECT_EQ(opened[2], QStringLiteral("mailto:support@example.org"));
}

TEST_F(FrameMainWindow, QuickGuideIsMadeAfreshOnEveryClick)
{
    MDIForm1::instance()->quickguide_Click();
    frmGuide* first = Screens::get<frmGuide>();
    EXPECT_TRUE(Screens::isShown(first));
    QPointer<frmGuide> watch(first);
    MDIForm1::instance()->quickguide_Click();
    // The first guide is deleted by the second click, which the QPointer shows by turning null.
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(Screens::isShown(Screens::get<frmGuide>()));
}

TEST_F(FrameMainWindow, UnloadPutsBackTheMeasuredDesktopOnly)
{
    // A zero width and height mean no desktop size was measured, so unload must ask for no display
    // mode change. The request counter shows whether a change was asked for.
    gs().screenwidth = 0;
    gs().screenheight = 0;
    const int before = ModSystem::lastModeRequest().count;
    MDIForm1::instance()->MDIForm_Unload();
    EXPECT_EQ(ModSystem::lastModeRequest().count, before);
    gs().screenwidth = 1024;
    gs().screenheight = 768;
    MDIForm1::instance()->MDIForm_Unload();
    EXPECT_EQ(ModSystem::lastModeRequest().count, before + 1);
    EXPECT_EQ(ModSystem::lastModeRequest().width, 1024);
    EXPECT_EQ(ModSystem::lastModeRequest().height, 768);
    // GameState outlives this test, so the screen size is cleared again.
    gs().screenwidth = gs().screenheight = 0;
}

// The manuals are found beside the program, as in the build folder, or where
// an install puts them; a manual found nowhere is named beside the program.
TEST_F(FrameMainWindow, TheManualsAreFoundBesideTheProgramOrWhereTheInstallPutsThem)
{
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    const QString program = root.filePath(QStringLiteral("bin"));
    // bin is passed as the program folder. The install location is bin joined with the relative
    // path from BuildSettings, then cleaned of its dot segments.
    const QString installed =
        QDir::cleanPath(program + QLatin1Char('/') + QString::fromUtf8(BuildSettings::ManualsFromProgram));
    EXPECT_TRUE(installed.endsWith(QStringLiteral("/share/doc/ringwright")));
    ASSERT_TRUE(QDir().mkpath(installed));
    auto touch = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // With no manual anywhere, the lookup returns the name beside the program.
    EXPECT_EQ(MDIForm1::manualPath(QStringLiteral("manual.htm"), program), program + QStringLiteral("/manual.htm"));
    touch(installed + QStringLiteral("/manual.htm"));
    touch(installed + QStringLiteral("/manual.txt"));
    for (const char* manual : {"manual.htm", "manual.txt"}) {
        const QString name = QString::fromLatin1(manual);
        EXPECT_EQ(MDIForm1::manualPath(name, program), installed + QLatin1Char('/') + name);
    }
    // Once a copy lies beside the program, it is preferred over the installed one.
    touch(program + QStringLiteral("/manual.txt"));
    EXPECT_EQ(MDIForm1::manualPath(QStringLiteral("manual.txt"), program), program + QStringLiteral("/manual.txt"));
}

}  // namespace
