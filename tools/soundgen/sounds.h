// The catalogue of the game's sound effects: resource name, playing time, maker.
#pragma once

#include "synth.h"

#include <vector>

namespace sg {

struct SoundEntry {
    const char* name;
    double seconds;
    Buffer (*make)();
};

const std::vector<SoundEntry>& soundCatalogue();

}  // namespace sg
