// The magazine: one index link listing all 1,500 boxers, and one weight link
// (the fight bills and the top twenty of a class), both through the screen.
#include "BenchSupport.h"

#include "frame/GameState.h"
#include "magazine/screens/frmBoxmag.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"
#include "platform/qt/ListClick.h"

#include <benchmark/benchmark.h>

namespace {

frmBoxmag* openMagazine()
{
    benchWorld().restore();
    frmBoxmag* mag = Screens::get<frmBoxmag>();
    EventScope(QStringLiteral("bench.open")).run([&] { mag->setdisplay(); });
    return mag;
}

void clicks(benchmark::State& state, QListWidget* (*list)(frmBoxmag*), int rows)
{
    frmBoxmag* mag = openMagazine();
    // The game's file is open, as it is during play (the floor's is too).
    auto open = dao::EngineDb::open(benchWorld().gameFile());
    int next = 0;
    for (auto _ : state) {
        clickRow(list(mag), next);
        next = (next + 1) % rows;
    }
    open.reset();
}

void index_list(benchmark::State& state)
{
    clicks(
        state, [](frmBoxmag* m) { return m->lstIndex; }, 9);
}

void weight_link(benchmark::State& state)
{
    clicks(
        state, [](frmBoxmag* m) { return m->lstWeights; }, 15);
}

}  // namespace

BENCHMARK(index_list)->Repetitions(5)->Iterations(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(weight_link)->Repetitions(5)->Iterations(50)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
