// World generation: the 1,500 boxers of a new file.
#include "BenchSupport.h"
#include "frame/GameState.h"

#include "frame/ModSetup.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/GameFolder.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

void world_generation(benchmark::State& state)
{
    BenchWorld& world = benchWorld();
    QTemporaryDir dir;
    SetGameFolder(dir.path());
    const QString file = GamePath(kGameFile);
    std::shared_ptr<dao::EngineDb> startup;
    for (auto _ : state) {
        state.PauseTiming();
        startup.reset();
        dao::closeConnection(file);
        dao::removeDatabaseFiles(file);
        // A new file, held open as the start-up step holds it while the world is generated.
        startup = dao::EngineDb::create(file);
        state.ResumeTiming();
        EventScope(QStringLiteral("bench.world_generation")).run([] { ModSetup::loadboxers(); });
    }
    startup.reset();
    dao::closeConnection(file);
    SetGameFolder(world.folder());
}

}  // namespace

BENCHMARK(world_generation)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
