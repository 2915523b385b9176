// One automatic fight night on a new world: sixty bouts settled by the quick
// simulation, with every result booked and every report stored.
#include "BenchSupport.h"

#include "fightnight/ModFightNight.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>

namespace {

void fight_night(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        benchWorld().restore();
        // The game's file is open, as it is during play (the floor's is too).
        auto open = dao::EngineDb::open(benchWorld().gameFile());
        state.ResumeTiming();
        EventScope(QStringLiteral("bench.fight_night")).run([] { ModFightNight::init(true); });
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(fight_night)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
