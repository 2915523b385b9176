#include "frame/ModSetup.h"

namespace ModSetup {
// The world of boxers arrives with world generation.
void loadboxers() {}
}  // namespace ModSetup
