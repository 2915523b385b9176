// The year-end awards: the standings of all seventeen awards on a full world,
// each of which the ceremony computes within one timer tick.
#include "BenchSupport.h"

#include "frame/ModWeightCount.h"
#include "magazine/ModAwards.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>

namespace {

void awards_standings(benchmark::State& state)
{
    benchWorld().restore();
    auto open = dao::EngineDb::open(benchWorld().gameFile());
    for (auto _ : state) {
        for (int w = ModWeightCount::ClassCount; w >= 1; --w)
            EventScope(QStringLiteral("bench.awards")).run([w] {
                benchmark::DoNotOptimize(ModAwards::classstandings(w));
            });
        EventScope(QStringLiteral("bench.awards")).run([] { benchmark::DoNotOptimize(ModAwards::poundforpound()); });
        EventScope(QStringLiteral("bench.awards")).run([] { benchmark::DoNotOptimize(ModAwards::managerstandings()); });
    }
}

}  // namespace

BENCHMARK(awards_standings)->Repetitions(5)->Iterations(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
