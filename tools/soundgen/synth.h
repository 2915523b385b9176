// Small synthesis kit of the sound generator: buffers, oscillators, filters, envelopes,
// a formant voice and a WAV writer. Everything is deterministic.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sg {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline std::size_t samples(double seconds) { return std::size_t(seconds * kRate + 0.5); }

class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next();
    double uniform();  // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    double noise() { return uniform() * 2.0 - 1.0; }
    double gauss();

private:
    std::uint32_t s_;
};

// Biquad filter (RBJ cookbook), processed sample by sample.
class Biquad {
public:
    static Biquad lowpass(double freq, double q = 0.7071);
    static Biquad highpass(double freq, double q = 0.7071);
    static Biquad bandpass(double freq, double q);  // peak gain 1
    static Biquad peaking(double freq, double q, double gainDb);
    double process(double x);
    // take another filter's coefficients and keep this one's state (for sweeps)
    void retune(const Biquad& o)
    {
        b0 = o.b0;
        b1 = o.b1;
        b2 = o.b2;
        a1 = o.a1;
        a2 = o.a2;
    }
    void reset() { x1 = x2 = y1 = y2 = 0; }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Klatt-style resonator with coefficients that may change every sample.
class Resonator {
public:
    double process(double x, double freq, double bandwidth);

private:
    double y1 = 0, y2 = 0;
};

// Buffer helpers.
void mixInto(Buffer& dst, const Buffer& src, double at, double gain = 1.0);
void normalize(Buffer& b, double peak = 0.89);
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
void softClip(Buffer& b, double drive = 1.0);
void applyFilter(Buffer& b, Biquad f);
Buffer fitLength(const Buffer& b, double seconds);  // pad with silence or cut (with a short fade)

// Loudness: the RMS, in dB of full scale, of the sound's sounding part, that is of its 10 ms
// windows whose own RMS lies within 40 dB of its loudest window (the silence before, between
// and after the sounds counts for nothing). -inf for a silent buffer.
double loudnessDb(const Buffer& b);
// Scales the sound to `targetDb` of loudness, or as near to it as its peak allows without
// passing `ceiling`.
void level(Buffer& b, double targetDb, double ceiling = 0.89);

// Simple room: Schroeder reverb; `wet` 0..1.
void reverb(Buffer& b, double roomSize, double damping, double wet);

// Envelopes.
double adsr(double t, double dur, double a, double d, double s, double r);
double expDecay(double t, double tau);

// A polyBLEP sawtooth with a running phase.
class Saw {
public:
    double next(double freq);

private:
    double phase = 0;
};

// Formant voice: pitch and formant contours are functions of time in seconds.
struct VoiceParams {
    double duration = 0.4;
    std::function<double(double)> pitch;                    // Hz; <= 0 means unvoiced
    std::function<double(double)> amp;                      // voiced amplitude 0..1
    std::function<double(double)> breath;                   // aspiration amplitude 0..1
    std::function<std::array<double, 4>(double)> formants;  // F1..F4 in Hz
    std::array<double, 4> bandwidths{80, 100, 140, 200};
    double jitter = 0.01;   // pitch wobble
    double shimmer = 0.05;  // amplitude wobble
    std::uint32_t seed = 1;
};
Buffer voice(const VoiceParams& params);

// 16-bit mono PCM WAV.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace sg
