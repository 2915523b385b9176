/*
 * Builds one shared bench world, created on first use of benchWorld: a temporary game folder where
 * setup2 runs with a fixed seed and a scripted manager name, and whose new game file is copied
 * aside so restore can close, delete and recopy it.
 */
#include "BenchSupport.h"
#include "frame/GameState.h"

#include "frame/ModSetup.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"
#include "platform/Rnd.h"
#include "support/ScriptedDialogs.h"

#include <QFile>

BenchWorld::BenchWorld()
{
    SetGameFolder(dir.path());
    SetTestSeed(1);
    auto dlg = std::make_shared<ScriptedDialogs>();
    dlg->answerInput(QStringLiteral("Bench Manager"));
    setDialogs(dlg);
    EventScope(QStringLiteral("bench.setup")).run([] { ModSetup::setup2(); });
    pristine = dir.filePath(QStringLiteral("pristine.mdb"));
    dao::copyDatabase(gameFile(), pristine);
}

QString BenchWorld::gameFile() const { return dir.filePath(kGameFile); }

void BenchWorld::restore()
{
    // The connection to the game file is closed before its files are removed and the pristine copy
    // takes their place.
    dao::closeConnection(gameFile());
    dao::removeDatabaseFiles(gameFile());
    QFile::copy(pristine, gameFile());
}

BenchWorld& benchWorld()
{
    static BenchWorld world;
    return world;
}
