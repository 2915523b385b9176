#include "support/GameFixture.h"

#include "app/MDIForm1.h"
#include "app/OfficeView.h"
#include "frame/GameState.h"
#include "frame/ModSetup.h"
#include "frame/modErrorLog.h"
#include "frame/screens/Screens.h"
#include "media/screens/ModSounds.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"

void GameFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    SetGameFolder(dir.path());
    // A folder an earlier test gave the main window is gone with that test:
    // its start would find no career there and ask for a name no script answers.
    MDIForm1::setDataFolder(QString());
    SetTestSeed(20070101);
    dlg = std::make_shared<ScriptedDialogs>();
    previousDialogs = setDialogs(dlg);
    resetGameState();
    modErrorLog::Err().Clear();
    modErrorLog::install();
    OfficeView::connect();
    ModSounds::resetEngine();
}

void GameFixture::TearDown()
{
    ModSetup::releasefolder();
    Screens::unloadAll();
    dao::closeConnection(path(kGameFile));
    dao::closeConnection(path(kBackupFile));
    setDialogs(previousDialogs);
}

QString GameFixture::path(const QString& fileName) const { return dir.filePath(fileName); }

void GameFixture::startGame(const QString& managerName)
{
    dlg->answerInput(managerName);
    EventScope(QStringLiteral("test.startGame")).run([] { ModSetup::setup2(); });
    dlg->shown.clear();  // the new career's own questions are not what a test looks at
}
