// The day step on a full world: a quiet day, a Monday, the step onto
// 1 January, and a whole year in automatic advance.
#include "BenchSupport.h"

#include "calendar/ModCalendar.h"
#include "frame/GameState.h"
#include "frame/modDatabase.h"
#include "platform/Dao.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>

namespace {

// Sets the game date (the step goes on to the day after). The year's awards
// count as held, as the ceremony leaves them before its own step onto
// 1 January, so that step runs the new year's rules.
void setDate(const QDate& date)
{
    resetGameState();
    EventScope(QStringLiteral("bench.date")).run([&] {
        auto db = modDatabase::OpenDatabase(kGameFile);
        auto rs = db->OpenRecordset(QStringLiteral("GameData"), dao::dbOpenDynaset);
        rs->Edit();
        rs->set(QStringLiteral("datecount"), date);
        rs->set(QStringLiteral("awardsheld"), QDate(date.year(), 12, 31));
        rs->Update();
    });
}

// `days` day steps from `from`, each as the office's automatic tick makes it.
void steps(benchmark::State& state, const QDate& from, int days)
{
    for (auto _ : state) {
        state.PauseTiming();
        benchWorld().restore();
        // The game's file is open, as it is during play, and the day before has
        // been stepped: the connection is as warm as after any day of play.
        auto open = dao::EngineDb::open(benchWorld().gameFile());
        setDate(from.addDays(-1));
        EventScope(QStringLiteral("bench.Timer1_Timer")).run([] { ModCalendar::updatecalendar(true); });
        setDate(from);
        state.ResumeTiming();
        for (int d = 0; d < days; ++d)
            EventScope(QStringLiteral("bench.Timer1_Timer")).run([] { ModCalendar::updatecalendar(true); });
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

void quiet_day(benchmark::State& state) { steps(state, QDate(2007, 1, 9), 1); }
void monday(benchmark::State& state) { steps(state, QDate(2007, 1, 7), 1); }
void new_year(benchmark::State& state) { steps(state, QDate(2007, 12, 31), 1); }
void game_year(benchmark::State& state) { steps(state, QDate(2007, 1, 1), 365); }

}  // namespace

BENCHMARK(quiet_day)->Repetitions(5)->Iterations(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(monday)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(new_year)->Repetitions(5)->Iterations(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(game_year)->Repetitions(5)->Iterations(1)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
