/*
 * Stands in for a display-mode change: each request's rounded size is kept, with a running count,
 * for lastModeRequest to report.
 */
#include "frame/ModSystem.h"

#include "platform/ErrorTrail.h"
#include "platform/VbText.h"

namespace ModSystem {

namespace {
ModeRequest g_last;
}

void ChangeRes(float width, float height)
{
    TRAIL_BEGIN
    ERL(1);
    g_last.width = static_cast<int>(CRound(width));
    g_last.height = static_cast<int>(CRound(height));
    ++g_last.count;
    TRAIL_END("ModSystem.ChangeRes")
}

const ModeRequest& lastModeRequest() { return g_last; }

}  // namespace ModSystem
