#include "fightnight/ModFightNight.h"

namespace ModFightNight {

// The night's rules are not written yet: the cards stay as they are.
void init(bool) {}

}  // namespace ModFightNight
