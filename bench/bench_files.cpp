// The files screen's big passes on a full world: the rename list of every
// boxer's name, and the developer panel putting every boxer on file.
#include "BenchSupport.h"

#include "files/ModFiles.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>

namespace {

void rename_list(benchmark::State& state)
{
    benchWorld().restore();
    auto open = dao::EngineDb::open(benchWorld().gameFile());
    for (auto _ : state) {
        std::size_t names = 0;
        EventScope(QStringLiteral("bench.rename_list")).run([&] { names = ModFiles::renamelist().size(); });
        benchmark::DoNotOptimize(names);
    }
}

void all_on_file(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        benchWorld().restore();
        auto open = dao::EngineDb::open(benchWorld().gameFile());
        state.ResumeTiming();
        EventScope(QStringLiteral("bench.all_on_file")).run([] { ModFiles::allonfile(); });
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(rename_list)->Repetitions(5)->Iterations(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(all_on_file)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
