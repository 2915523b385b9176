// The passes of a new career and of 1 January on a full world: both ranking
// shuffles, the first five weeks of cards, and the yearly retirements.
#include "BenchSupport.h"

#include "calendar/ModCalendar.h"
#include "frame/ModSetup.h"
#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>

namespace {

// A fresh copy of the new world, optionally without its fight cards.
void freshWorld(bool withoutCards)
{
    benchWorld().restore();
    if (!withoutCards) return;
    EventScope(QStringLiteral("bench.clearcards")).run([] {
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QString::fromLatin1(ModWeightCount::names(c).table), dao::dbOpenDynaset);
            for (; !rs->eof(); rs->MoveNext()) {
                if (rs->get(QStringLiteral("booked")).toInt() == 0) continue;
                rs->Edit();
                rs->set(QStringLiteral("booked"), 0);
                rs->set(QStringLiteral("fightno"), 0);
                rs->Update();
            }
        }
    });
}

void readClassTables()
{
    EventScope(QStringLiteral("bench.read")).run([] {
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
            auto db = modDatabase::OpenDatabase(kGameFile);
            auto rs = db->OpenRecordset(QString::fromLatin1(ModWeightCount::names(c).table), dao::dbOpenDynaset);
            if (!rs->eof()) rs->get(QStringLiteral("rank"));
        }
    });
}

void run(benchmark::State& state, bool withoutCards, const char* name, void (*pass)())
{
    for (auto _ : state) {
        state.PauseTiming();
        freshWorld(withoutCards);
        // The game's file is open, as it is during play (the floor's is too),
        // and its class tables have been read, as any day of play reads them.
        auto open = dao::EngineDb::open(benchWorld().gameFile());
        readClassTables();
        state.ResumeTiming();
        EventScope(QString::fromLatin1(name)).run(pass);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

void shuffles(benchmark::State& state)
{
    run(state, false, "bench.shuffles", [] { ModSetup::randomrounds(); });
}

void first_cards(benchmark::State& state)
{
    run(state, true, "bench.first_cards", [] { ModSetup::firstfightsetup(); });
}

void retirements(benchmark::State& state)
{
    run(state, false, "bench.retirements", [] { ModSetup::retirements(); });
}

// The daily career passes of a quiet day: contracts, idle days and training.
void career_day(benchmark::State& state)
{
    run(state, false, "bench.career_day", [] {
        ModCalendar::contracts();
        ModCalendar::dayupdate();
        ModCalendar::trainingupdate();
    });
}

}  // namespace

BENCHMARK(shuffles)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(first_cards)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(career_day)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(retirements)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
