// Ringwright sound generator: synthesizes every sound effect of the game and writes it as
// a 16-bit mono PCM WAV file (22050 samples a second) into the folder given.
//
//   ringwright_soundgen <sounds-folder> [name ...]
#include "sounds.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Every effect plays at the same loudness, so that no ring drowns a click: this level leaves the
// effects with the sharpest peaks (the computer's click, the receiver, the drum roll) room enough
// to come within 2 dB of it without clipping.
constexpr double kLoudnessDb = -21.0;

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ringwright_soundgen <sounds-folder> [name ...]\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> only(argv + 2, argv + argc);
    int written = 0, failed = 0;
    std::size_t bytes = 0;
    for (const sg::SoundEntry& e : sg::soundCatalogue()) {
        if (!only.empty() && !only.count(e.name)) continue;
        sg::Buffer b = e.make();
        sg::level(b, kLoudnessDb);
        if (b.size() != sg::samples(e.seconds)) {
            std::fprintf(stderr, "%s: %zu samples, expected %zu\n", e.name, b.size(), sg::samples(e.seconds));
            ++failed;
            continue;
        }
        const std::filesystem::path file = folder / (std::string(e.name) + ".wav");
        if (!sg::writeWav(file.string(), b)) {
            std::fprintf(stderr, "%s: cannot write %s\n", e.name, file.string().c_str());
            ++failed;
            continue;
        }
        bytes += 44 + b.size() * 2;
        ++written;
    }
    std::printf("sounds written: %d (%zu bytes), failed: %d\n", written, bytes, failed);
    return failed == 0 ? 0 : 1;
}
