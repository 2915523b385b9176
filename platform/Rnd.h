#pragma once
#include <cstdint>

// The game's one random generator. Every draw in the game goes through Rnd().
double Rnd();  // uniform in [0, 1)

// "Re-seed from the clock": mixes a high-resolution clock reading into the state.
// Consecutive re-seeds never restart the sequence. While a test seed is set, a
// counter is mixed in instead of the clock, so every rule replays exactly.
void Randomize();

// Fixes the sequence for tests (and turns clock mixing into counter mixing).
void SetTestSeed(std::uint64_t seed);
// Back to clock mixing; the sequence runs on from where it is.
void ClearTestSeed();

// The whole part of Rnd() * scale + offset: the game's usual draw of a whole number.
int IntRnd(double scale, double offset = 0);
