/*
 * Keeps one generator state, built on first use from a clock reading, that Rnd steps with
 * xoshiro256**. Randomize and SetTestSeed reshape that same state through splitmix64. The test
 * flag and counter decide whether Randomize mixes in the clock or a count that replays.
 */
#include "platform/Rnd.h"

#include "platform/VbText.h"

#include <chrono>

namespace {
struct Generator {
    std::uint64_t s[4];
    bool testSeed = false;
    std::uint64_t counter = 0;
};

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void seedState(Generator& g, std::uint64_t seed)
{
    // Each word takes the next splitmix64 output from the advancing seed, which spreads one 64-bit
    // value over all 256 bits of state.
    for (auto& word : g.s) word = splitmix(seed);
}

Generator& gen()
{
    static Generator g = [] {
        Generator init;
        seedState(init,
                  static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        return init;
    }();
    return g;
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256**
std::uint64_t next(Generator& g)
{
    const std::uint64_t result = rotl(g.s[1] * 5, 7) * 9;
    const std::uint64_t t = g.s[1] << 17;
    g.s[2] ^= g.s[0];
    g.s[3] ^= g.s[1];
    g.s[1] ^= g.s[2];
    g.s[0] ^= g.s[3];
    g.s[2] ^= t;
    g.s[3] = rotl(g.s[3], 45);
    return result;
}
}  // namespace

// The top 53 bits fill a double's mantissa exactly and are scaled by 2^-53, so the largest draw is
// just under 1 and 1 itself never comes.
double Rnd() { return static_cast<double>(next(gen()) >> 11) * 0x1.0p-53; }

void Randomize()
{
    Generator& g = gen();
    std::uint64_t mix =
        g.testSeed ? ++g.counter
                   : static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Mix into the running state rather than replacing it, so two re-seeds within
    // one clock tick still give different sequences.
    std::uint64_t x = mix ^ next(g);
    for (auto& word : g.s) word ^= splitmix(x);
    // xoshiro256** stays at zero for ever once its state is all zero, so that one case is nudged
    // out.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.s[0] = 1;
}

void SetTestSeed(std::uint64_t seed)
{
    Generator& g = gen();
    seedState(g, seed);
    g.testSeed = true;
    g.counter = 0;
}

void ClearTestSeed() { gen().testSeed = false; }

int IntRnd(double scale, double offset) { return static_cast<int>(Int(Rnd() * scale + offset)); }
