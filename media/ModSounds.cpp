/*
 * Defines the two sound entry points declared in ModSounds.h.
 */
#include "media/ModSounds.h"

namespace ModSounds {
void loadsounds() {}
void setsounds(int) {}
}  // namespace ModSounds
