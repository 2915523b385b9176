#pragma once
#include "frame/GameState.h"

namespace ModWeightCount {
constexpr int ClassCount = 15;
// Sets weighttable, weightshort and weightsingular from a class code 1-15;
// any other value leaves them as they were.
void weightcounter(double code);
// The three names of a class without touching the globals (code 1-15).
struct Names {
    const char* table;
    const char* shortName;
    const char* singular;
};
const Names& names(int code);
}  // namespace ModWeightCount
