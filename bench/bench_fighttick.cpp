// One second of a watched bout at the fastest speed: a round-clock tick and an
// animation tick showing a hook, with one paint of the ring view.
#include "BenchSupport.h"

#include "fightnight/ModFightNight.h"
#include "fightnight/screens/frmFights.h"
#include "frame/OfficeEvents.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>
#include <QPixmap>

namespace {

void fight_tick(benchmark::State& state)
{
    frmFights* screen = Screens::get<frmFights>();
    QObject receiver;
    QObject::connect(&OfficeEvents::instance(), &OfficeEvents::fightFrame, &receiver,
                     [screen](int code, int sub) { screen->Fightsgraphics(code, sub); });
    BoutState& b = ModFightNight::state();
    b = BoutState{};
    ModFightNight::reset();
    b.endurance1 = b.endurance2 = 1000;
    b.boxerx = 222;
    b.boxery = 184;
    b.turnamount = 30;
    screen->Fightsgraphics(0, 0);
    for (auto _ : state) {
        // A hook to the head on its second picture: the clock waits for it.
        b.animhookleft1 = true;
        b.animkey = QStringLiteral("inrangehitheadpowerleft");
        b.frame = 1;
        b.roundclock = 200;
        EventScope(QStringLiteral("bench.Timer1_Timer")).run([] { ModFightNight::roundtick(); });
        EventScope(QStringLiteral("bench.TimerAnim_Timer")).run([] { ModFightNight::animtick(); });
        benchmark::DoNotOptimize(screen->picRing->grab());
    }
    b = BoutState{};
}

}  // namespace

BENCHMARK(fight_tick)->Repetitions(5)->Iterations(200)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
