#pragma once

// Fight night: the week's cards fought, class by class.
namespace ModFightNight {
// Starts the night; `automatic` when no bout is watched (the calendar's
// automatic advance).
void init(bool automatic);
}  // namespace ModFightNight
