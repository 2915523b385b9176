/*
 * Forwards progress calls as office signals and keeps the last stepped fraction for shownFraction;
 * finish leaves that value unchanged.
 */
#include "frame/Progress.h"

#include "frame/OfficeEvents.h"

#include <algorithm>

namespace Progress {

namespace {
double g_fraction = 0;
}  // namespace

void start(const QString& caption) { emit OfficeEvents::instance().progressStarted(caption); }

void step(double done, double total)
{
    // 30 of 120 gives 0.25, 150 of 100 clamps to 1, and a zero or negative total gives 0.
    const double fraction = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
    g_fraction = fraction;
    emit OfficeEvents::instance().progressStepped(fraction);
}

void clear()
{
    g_fraction = 0;
    emit OfficeEvents::instance().progressCleared();
}

void finish() { emit OfficeEvents::instance().progressFinished(); }

double shownFraction() { return g_fraction; }

}  // namespace Progress
