// The game's sound effects, each synthesized from scratch at its playing time.
#include "sounds.h"

#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sg {
namespace {

// Converts a MIDI note number to hertz in equal temperament, with note 69 at 440 Hz and each step
// of 12 doubling; for example 81 gives 880 Hz, 88 about 1318.5 Hz and 95 about 1975.5 Hz.
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }

// ---- percussion and impacts ------------------------------------------------------------

// A struck bell: inharmonic partials, each a slowly beating pair, over a metallic tick.
Buffer bellStrike(double prime, double seconds, std::uint32_t seed, double brightness = 1.0)
{
    Buffer b(samples(seconds), 0.0f);
    Rng rng(seed);
    struct Partial {
        double ratio, amp, tau;
    };
    // Each partial's ratio multiplies the prime frequency; amp and tau feed its level and the
    // decay passed to expDecay. Lower ratios get longer taus, so the higher partials die away
    // first and the hum at ratio 0.5 lingers longest.
    const Partial partials[] = {{0.5, 0.25, 1.4},   {1.0, 0.55, 1.1},   {1.19, 0.35, 0.8}, {1.5, 0.3, 0.7},
                                {2.0, 0.6, 0.6},    {2.52, 0.28, 0.45}, {2.66, 0.22, 0.4}, {3.01, 0.2, 0.35},
                                {4.07, 0.16, 0.25}, {5.4, 0.1, 0.15}};
    for (const Partial& pt : partials) {
        const double f = prime * pt.ratio;
        // 0.45 of the sample rate sits below the Nyquist limit with some margin, so partials that
        // would alias are dropped. With prime 720 the highest ratio gives 3888 Hz. A skipped
        // partial draws no random numbers.
        if (f > kRate * 0.45) continue;
        // The second sine of each pair runs 0.4 to 1.6 Hz above the first, and the two beat slowly
        // against each other. All draws come in order from one generator, so adding, removing or
        // reordering partials shifts every later draw, the clapper's noise included.
        const double beat = rng.range(0.4, 1.6);
        const double ph1 = rng.range(0, 2 * kPi), ph2 = rng.range(0, 2 * kPi);
        // Only partials above ratio 2 are scaled by brightness, so the default of 1.0 leaves the
        // whole set unchanged.
        const double amp = pt.amp * (pt.ratio > 2.0 ? brightness : 1.0);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / kRate;
            // The min term ramps each partial in over the first 1.5 ms, which keeps the strike
            // from starting with a step.
            const double env = expDecay(t, pt.tau) * std::min(1.0, t / 0.0015);
            // The 0.5 averages the two sines of the pair, so the pair's peak equals amp times the
            // envelope.
            b[i] +=
                float(amp * env * 0.5 * (std::sin(2 * kPi * f * t + ph1) + std::sin(2 * kPi * (f + beat) * t + ph2)));
        }
    }
    // the clapper's tick
    Biquad hp = Biquad::highpass(3000);
    // The tick covers only the first 20 ms, or the whole buffer if that is shorter.
    for (std::size_t i = 0; i < std::min(b.size(), samples(0.02)); ++i) {
        const double t = double(i) / kRate;
        b[i] += float(hp.process(rng.noise()) * 0.5 * expDecay(t, 0.003));
    }
    return b;
}

// Tone settings for one punch: a sine thump that sweeps from thumpFrom to thumpTo Hz, a filtered
// noise layer, and a high-passed slap. Calls fill it by aggregate initialization in declaration
// order, so reordering the fields would silently remap every call.
struct PunchParams {
    double length;
    double thumpFrom, thumpTo, thumpTau, thumpAmp;
    double noiseFreq, noiseQ, noiseTau, noiseAmp;
    bool noiseLowpass;
    double slapTau, slapAmp;
    std::uint32_t seed;
};

// A punch is a short silence, then three layers that share one attack ramp, summed through a
// peaking filter at 250 Hz and soft-clipped.
Buffer punch(const PunchParams& s)
{
    Buffer b(samples(s.length), 0.0f);
    Rng rng(s.seed);
    // noiseLowpass picks a low-pass noise layer for the duller body blows and a band-pass one for
    // the sharper blows.
    Biquad nf = s.noiseLowpass ? Biquad::lowpass(s.noiseFreq, s.noiseQ) : Biquad::bandpass(s.noiseFreq, s.noiseQ);
    Biquad hp = Biquad::highpass(2400);
    Biquad body = Biquad::peaking(250, 1.0, 4.0);
    double phase = 0;
    // The first 2 ms stay silent. The filters are not run over those samples, so their state
    // starts fresh at the onset.
    const double onset = 0.002;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate - onset;
        if (t < 0) continue;
        // The thump glides from thumpFrom down toward thumpTo; with 120 to 48 Hz, it is near 74.5
        // Hz after 25 ms.
        const double f = s.thumpTo + (s.thumpFrom - s.thumpTo) * std::exp(-t / 0.025);
        // The phase is accumulated rather than computed as f times t, because the frequency
        // changes every sample and the sine has to stay continuous.
        phase += 2 * kPi * f / kRate;
        const double attack = std::min(1.0, t / 0.001);
        double v = std::sin(phase) * s.thumpAmp * expDecay(t, s.thumpTau) * attack;
        // The factor 3 is applied to noiseAmp on top of the value each call passes in.
        v += nf.process(rng.noise()) * s.noiseAmp * 3.0 * expDecay(t, s.noiseTau) * attack;
        v += hp.process(rng.noise()) * s.slapAmp * expDecay(t, s.slapTau) * attack;
        b[i] = float(body.process(v));
    }
    softClip(b, 1.6);
    return b;
}

// A snare is the drum head at tone and 1.6 times tone, each with a short decay, plus a band-passed
// noise crack and a longer high-passed rattle of the wires. The whole hit ramps in over 0.8 ms.
Buffer snareHit(double amp, std::uint32_t seed, double tone = 190, double length = 0.25)
{
    Buffer b(samples(length), 0.0f);
    Rng rng(seed);
    Biquad bp = Biquad::bandpass(3200, 0.9);
    Biquad wires = Biquad::highpass(1800);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        double v = std::sin(2 * kPi * tone * t) * expDecay(t, 0.018) * 0.6;
        v += std::sin(2 * kPi * tone * 1.6 * t) * expDecay(t, 0.012) * 0.3;
        v += bp.process(rng.noise()) * expDecay(t, 0.03) * 1.2;
        v += wires.process(rng.noise()) * expDecay(t, 0.07) * 0.45;
        b[i] = float(v * amp * std::min(1.0, t / 0.0008));
    }
    return b;
}

// The pitch starts at 130 Hz (45 plus 85) and falls toward 45 Hz; after 30 ms it is about 76 Hz.
Buffer kick(double amp, double length = 0.35)
{
    Buffer b(samples(length), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = 45 + 85 * std::exp(-t / 0.03);
        phase += 2 * kPi * f / kRate;
        b[i] = float(std::sin(phase) * expDecay(t, 0.16) * amp * std::min(1.0, t / 0.001));
    }
    return b;
}

// The buffer lasts five times tau, so a hat of tau 0.025 is 0.125 s long and one of tau 0.08 is
// 0.4 s.
Buffer hat(double amp, double tau, std::uint32_t seed)
{
    Buffer b(samples(tau * 5), 0.0f);
    Rng rng(seed);
    Biquad hp = Biquad::highpass(7000, 0.8);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        b[i] = float(hp.process(rng.noise()) * expDecay(t, tau) * amp);
    }
    return b;
}

// The decay is fixed at 0.7 whatever length is asked, so length only decides where the cymbal is
// cut off.
Buffer crash(double amp, double length, std::uint32_t seed)
{
    Buffer b(samples(length), 0.0f);
    Rng rng(seed);
    Biquad hp = Biquad::highpass(3500, 0.7);
    Biquad hp2 = Biquad::highpass(5000, 0.7);
    const double metal[] = {3120, 4470, 5230, 6890, 7760, 8810};
    double ph[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        double m = 0;
        for (int k = 0; k < 6; ++k) {
            ph[k] += 2 * kPi * metal[k] / kRate;
            // Six square waves at fixed inharmonic frequencies, each ±0.08, sum to within ±0.48.
            // Their high-passed sum adds the metallic clang to the noise.
            m += (std::sin(ph[k]) > 0 ? 1 : -1) * 0.08;
        }
        const double v = hp.process(rng.noise()) * 0.9 + hp2.process(m) * 0.8;
        b[i] = float(v * amp * expDecay(t, 0.7) * std::min(1.0, t / 0.002));
    }
    return b;
}

// The buffer is always 0.5 s long. The pitch starts at 1.5 times freq and drops to freq with a 40
// ms time constant, under a short low-passed noise hit.
Buffer tom(double freq, double amp, std::uint32_t seed)
{
    Buffer b(samples(0.5), 0.0f);
    Rng rng(seed);
    Biquad lp = Biquad::lowpass(900);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = freq * (1 + 0.5 * std::exp(-t / 0.04));
        phase += 2 * kPi * f / kRate;
        b[i] = float((std::sin(phase) * expDecay(t, 0.22) + lp.process(rng.noise()) * expDecay(t, 0.03) * 0.6) * amp);
    }
    return b;
}

// ---- voices --------------------------------------------------------------------------

std::function<double(double)> constant(double v)
{
    // Gives a contour that ignores time; the cheers, boos and babble use it for a steady breath
    // level.
    return [v](double) { return v; };
}

// Piecewise-linear contour through (time, value) points.
std::function<double(double)> contour(std::vector<std::pair<double, double>> pts)
{
    // The points need at least one entry and ascending times. Before the first point and after the
    // last, the end values hold. Two points at the same time act as a step, because the earlier
    // index returns first and the zero-width segment is never divided. For example, the pitch in
    // makeAhem at t 0.065 lies halfway between 135 and 118, so it is 126.5.
    return [pts](double t) {
        if (t <= pts.front().first) return pts.front().second;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            if (t <= pts[i].first) {
                const double u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
                return pts[i - 1].second + (pts[i].second - pts[i - 1].second) * u;
            }
        }
        return pts.back().second;
    };
}

using Formants = std::array<double, 4>;

// Works like contour, with each of the four formant frequencies interpolated separately.
std::function<Formants(double)> formantPath(std::vector<std::pair<double, Formants>> pts)
{
    return [pts](double t) {
        if (t <= pts.front().first) return pts.front().second;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            if (t <= pts[i].first) {
                const double u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
                Formants f;
                for (int k = 0; k < 4; ++k) f[k] = pts[i - 1].second[k] + (pts[i].second[k] - pts[i - 1].second[k]) * u;
                return f;
            }
        }
        return pts.back().second;
    };
}

// Vowels (male voice), F1..F4.
const Formants kUh{640, 1190, 2390, 3400};  // as in "cut"
// Each set lists F1 to F4 in hertz. The two nasal sets close the "m" of "hem" and the "n" of
// "one".
const Formants kSchwa{500, 1500, 2500, 3500};
const Formants kOo{320, 800, 2240, 3300};
const Formants kFoot{440, 1020, 2240, 3300};
const Formants kEh{560, 1800, 2550, 3500};
const Formants kAh{730, 1090, 2440, 3400};
const Formants kEe{280, 2250, 2890, 3600};
const Formants kOh{500, 900, 2400, 3300};
const Formants kAe{660, 1720, 2410, 3400};
const Formants kNasalM{260, 1000, 2200, 3300};
const Formants kNasalN{280, 1600, 2500, 3400};

// ---- the sounds ----------------------------------------------------------------------

Buffer makeEmail()
{
    // The notification sound is two sine chimes a fifth apart, the second 85 ms later and a little
    // louder.
    Buffer b(samples(0.31), 0.0f);
    auto chime = [&](double f, double at, double amp) {
        // Each chime's buffer is 0.31 s minus its start time, so it ends where the mix ends.
        Buffer n(samples(0.31 - at), 0.0f);
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double t = double(i) / kRate;
            const double env = expDecay(t, 0.11) * std::min(1.0, t / 0.002);
            // The partials at 2 and 2.76 times the fundamental decay faster than the fundamental,
            // which leaves a plain tone behind the bright strike.
            n[i] = float(amp * env *
                         (std::sin(2 * kPi * f * t) + 0.25 * std::sin(2 * kPi * f * 2.0 * t) * expDecay(t, 0.04) +
                          0.12 * std::sin(2 * kPi * f * 2.76 * t) * expDecay(t, 0.03)));
        }
        mixInto(b, n, at);
    };
    chime(midiHz(88), 0.0, 0.7);    // E6
    chime(midiHz(95), 0.085, 0.8);  // B6
    b = fitLength(b, 0.31);
    fadeEdges(b, 0.001, 0.03);
    normalize(b, 0.7);
    return b;
}

Buffer makeBoxBell()
{
    // A single strike of the bell at prime 720 Hz, with seed 301.
    Buffer b = bellStrike(720, 0.94, 301);
    reverb(b, 0.5, 0.4, 0.18);
    fadeEdges(b, 0.0, 0.12);
    normalize(b);
    return b;
}

Buffer makeEndBell()
{
    Buffer b(samples(1.47), 0.0f);
    // Three strikes 0.26 s apart, each shortened so it ends at 1.47 s. The third is at full gain,
    // the first two at 0.85. They use seeds 310 to 312.
    for (int k = 0; k < 3; ++k) mixInto(b, bellStrike(720, 1.47 - k * 0.26, 310 + k), k * 0.26, k == 2 ? 1.0 : 0.85);
    b = fitLength(b, 1.47);
    reverb(b, 0.5, 0.4, 0.18);
    fadeEdges(b, 0.0, 0.15);
    normalize(b);
    return b;
}

Buffer makeHookPunch()
{
    // Positional fields: length 0.28, thump 120 to 48 Hz, thump tau 0.07 and gain 1.0, band-passed
    // noise at 700 Hz with Q 0.8, tau 0.045 and gain 0.8, slap tau 0.009 and gain 0.45, seed 501.
    Buffer b = punch({0.28, 120, 48, 0.07, 1.0, 700, 0.8, 0.045, 0.8, false, 0.009, 0.45, 501});
    reverb(b, 0.3, 0.5, 0.12);
    fadeEdges(b, 0.0, 0.04);
    normalize(b);
    return b;
}

Buffer makeBodyHookPunch()
{
    // This one is a low-pass noise body blow: lower thump, weaker slap, and no reverb, unlike the
    // hook.
    Buffer b = punch({0.21, 95, 40, 0.065, 1.2, 420, 0.7, 0.05, 0.7, true, 0.006, 0.15, 502});
    fadeEdges(b, 0.0, 0.04);
    normalize(b);
    return b;
}

Buffer makeHeadPunch()
{
    Buffer b = punch({0.24, 150, 62, 0.045, 0.7, 1300, 0.9, 0.03, 0.9, false, 0.006, 0.7, 503});
    reverb(b, 0.3, 0.5, 0.1);
    fadeEdges(b, 0.0, 0.04);
    normalize(b);
    return b;
}

Buffer makeBodyPunch()
{
    Buffer b = punch({0.24, 105, 50, 0.05, 1.0, 520, 0.7, 0.04, 0.7, true, 0.005, 0.22, 504});
    fadeEdges(b, 0.0, 0.04);
    normalize(b);
    return b;
}

Buffer makeBlockPunch()
{
    // The block is the shortest punch at 0.10 s. Its thump is high and barely sweeps (190 to 130
    // Hz), and it decays fast, so it sounds like a glove taking the blow.
    Buffer b = punch({0.10, 190, 130, 0.02, 0.45, 950, 1.4, 0.016, 0.9, false, 0.004, 0.3, 505});
    fadeEdges(b, 0.0, 0.02);
    normalize(b, 0.75);
    return b;
}

Buffer makeBloodPunch()
{
    Buffer b = punch({0.37, 130, 50, 0.07, 1.0, 800, 0.8, 0.05, 0.8, false, 0.008, 0.5, 506});
    // the wet part: a squelch and a spray of small droplets
    Rng rng(507);
    // The wet layer matches the punch's size, so the sample-by-sample sum below stays in range.
    Buffer wet(b.size(), 0.0f);
    Biquad sq = Biquad::bandpass(900, 2.5);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        // The squelch starts 10 ms after the buffer begins.
        const double t = double(i) / kRate - 0.01;
        if (t < 0) continue;
        // The squelch is amplitude-modulated with a rate term of 38 minus 60t inside the sine, so
        // the gurgle changes speed as the sound goes on.
        const double mod = 0.5 + 0.5 * std::sin(2 * kPi * (38 - 60 * t) * t);
        wet[i] = float(sq.process(rng.noise()) * mod * expDecay(t, 0.06) * 1.6);
    }
    // Fourteen droplets are scattered from 0.02 to 0.2 s, each a 30 ms ping of narrow band-passed
    // noise between 1.5 and 4.2 kHz.
    for (int k = 0; k < 14; ++k) {
        const double at = rng.range(0.02, 0.2);
        const double f = rng.range(1500, 4200);
        Biquad bp = Biquad::bandpass(f, 4);
        Buffer d(samples(0.03), 0.0f);
        for (std::size_t i = 0; i < d.size(); ++i)
            d[i] = float(bp.process(rng.noise()) * expDecay(double(i) / kRate, 0.005));
        // The factor 1 minus three times at makes later drops quieter: a drop at 0.02 s keeps 0.94
        // of its random gain, and one at 0.2 s keeps 0.4.
        mixInto(wet, d, at, rng.range(0.6, 1.6) * (1.0 - at * 3));
    }
    for (std::size_t i = 0; i < b.size(); ++i) b[i] += wet[i];
    b = fitLength(b, 0.37);
    fadeEdges(b, 0.0, 0.05);
    normalize(b);
    return b;
}

Buffer makeAhem()
{
    VoiceParams v;
    v.duration = 0.43;
    v.seed = 1001;
    // "a" (0.02-0.13), a breath, "hem" (0.17-0.41): the "m" closes it
    v.pitch = contour({{0, 135}, {0.13, 118}, {0.16, 128}, {0.3, 112}, {0.43, 98}});
    // Two separate points at 0.13 and 0.19 s hold the amplitude at zero between the syllables,
    // while the breath contour peaks near 0.15 s for the intake.
    v.amp = contour({{0, 0},
                     {0.015, 1.0},
                     {0.1, 0.85},
                     {0.13, 0.0},
                     {0.19, 0.0},
                     {0.22, 1.0},
                     {0.31, 0.9},
                     {0.34, 0.45},
                     {0.39, 0.35},
                     {0.43, 0.0}});
    v.breath = contour({{0, 0.2}, {0.05, 0.08}, {0.13, 0.1}, {0.15, 0.5}, {0.2, 0.45}, {0.23, 0.08}, {0.43, 0.02}});
    v.formants = formantPath({{0, kUh}, {0.13, kSchwa}, {0.16, kEh}, {0.3, kEh}, {0.34, kNasalM}, {0.43, kNasalM}});
    v.jitter = 0.03;
    v.shimmer = 0.25;
    Buffer b = voice(v);
    // the nasal murmur is dull: roll its highs off toward the end
    Biquad lp = Biquad::lowpass(1400, 0.7);
    // The low-pass runs over every sample, not only the blended ones, so its state is settled when
    // the blend starts. m climbs from 0 at 0.31 s to 1 at 0.35 s, and the filtered signal is
    // boosted by 1.6 there.
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double m = std::clamp((t - 0.31) / 0.04, 0.0, 1.0);
        const double filtered = lp.process(b[i]);
        b[i] = float(b[i] * (1 - m) + filtered * m * 1.6);
    }
    reverb(b, 0.2, 0.6, 0.08);
    fadeEdges(b, 0.002, 0.03);
    normalize(b, 0.85);
    return b;
}

Buffer makeHurtHead()
{
    VoiceParams v;
    v.duration = 0.55;
    v.seed = 1201;
    v.pitch = contour({{0, 165}, {0.06, 150}, {0.3, 118}, {0.55, 88}});
    // The cry rises to full level in 25 ms and fades over half a second, while the formants slide
    // from "ah" through "uh" to a schwa.
    v.amp = contour({{0, 0}, {0.025, 1.0}, {0.3, 0.8}, {0.5, 0.25}, {0.55, 0}});
    v.breath = contour({{0, 0.5}, {0.05, 0.2}, {0.55, 0.25}});
    v.formants = formantPath({{0, kAh}, {0.15, kUh}, {0.55, kSchwa}});
    v.jitter = 0.05;
    v.shimmer = 0.3;
    Buffer b = voice(v);
    reverb(b, 0.3, 0.5, 0.1);
    fadeEdges(b, 0.002, 0.05);
    normalize(b, 0.85);
    return b;
}

Buffer makeHurtBody()
{
    VoiceParams v;
    v.duration = 0.50;
    v.seed = 1301;
    // a breath knocked out, then "oof"
    v.pitch = contour({{0, 150}, {0.08, 145}, {0.3, 110}, {0.5, 85}});
    // The voiced level stays at zero until 0.05 s, while the breath peaks at 0.01 s. The
    // knocked-out gasp therefore comes before the voiced "oof".
    v.amp = contour({{0, 0}, {0.05, 0.0}, {0.08, 1.0}, {0.25, 0.7}, {0.45, 0.15}, {0.5, 0}});
    v.breath = contour({{0, 0.0}, {0.01, 0.9}, {0.07, 0.6}, {0.12, 0.25}, {0.5, 0.2}});
    v.formants = formantPath({{0, kFoot}, {0.1, kOo}, {0.35, kFoot}, {0.5, kSchwa}});
    v.jitter = 0.04;
    v.shimmer = 0.25;
    Buffer b = voice(v);
    reverb(b, 0.3, 0.5, 0.1);
    fadeEdges(b, 0.002, 0.05);
    normalize(b, 0.85);
    return b;
}

Buffer makeCount()
{
    // the referee calls the count: "one!"
    VoiceParams v;
    v.duration = 0.39;
    v.seed = 2101;
    v.pitch = contour({{0, 175}, {0.08, 200}, {0.22, 178}, {0.39, 140}});
    v.amp = contour({{0, 0}, {0.02, 0.6}, {0.07, 1.0}, {0.22, 0.9}, {0.27, 0.45}, {0.36, 0.3}, {0.39, 0}});
    v.breath = contour({{0, 0.1}, {0.39, 0.08}});
    v.formants = formantPath({{0, kOo}, {0.06, kFoot}, {0.1, kUh}, {0.22, kUh}, {0.27, kNasalN}, {0.39, kNasalN}});
    // Sets the formant bandwidths in hertz for this voice.
    v.bandwidths = {90, 110, 150, 220};
    v.jitter = 0.02;
    v.shimmer = 0.1;
    Buffer b = voice(v);
    reverb(b, 0.55, 0.4, 0.22);
    fadeEdges(b, 0.002, 0.04);
    normalize(b, 0.85);
    return b;
}

Buffer makeFile()
{
    // a filing-cabinet drawer rolls out on its runners and stops with a clunk
    const double len = 0.68;
    Buffer b(samples(len), 0.0f);
    Rng rng(2201);
    Biquad roll = Biquad::bandpass(320, 0.8), rattle = Biquad::bandpass(1900, 3.0), lp = Biquad::lowpass(3000);
    double tickPhase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // speed follows half a sine over the first 0.5 s: it peaks at 0.25 s and is zero from 0.5
        // s on, when the drawer has stopped.
        const double speed = t < 0.5 ? std::sin(kPi * std::min(1.0, t / 0.5)) : 0.0;
        const double env = std::min(1.0, t / 0.05) * (t < 0.5 ? 1.0 : expDecay(t - 0.5, 0.02));
        // tickPhase counts runner ticks. Their rate runs from 20 per second at rest to 60 at full
        // speed.
        tickPhase += (20 + 40 * speed) / kRate;
        // Raising the raised cosine to the 8th power narrows it into one short pulse per tick, and
        // that pulse gates the rattle.
        const double tick = std::pow(0.5 + 0.5 * std::cos(2 * kPi * tickPhase), 8);
        const double n = rng.noise();
        b[i] = float(lp.process(roll.process(n) * 2.2 * (0.6 + 0.4 * speed) + rattle.process(n) * tick * 1.2) * env);
    }
    // the stop: a dull thump and a short ring of sheet metal
    Buffer stop(samples(0.18), 0.0f);
    const double ring[] = {610, 1130, 1720, 2650};
    for (std::size_t i = 0; i < stop.size(); ++i) {
        const double t = double(i) / kRate;
        // The thump's pitch falls from 170 Hz toward 90 Hz. Each ring partial's decay is 8 ms
        // shorter than the one before (0.05 down to 0.026), so the higher ones die first.
        double v = std::sin(2 * kPi * (90 + 80 * std::exp(-t / 0.02)) * t) * expDecay(t, 0.05);
        for (int k = 0; k < 4; ++k) v += 0.18 * std::sin(2 * kPi * ring[k] * t) * expDecay(t, 0.05 - k * 0.008);
        stop[i] = float(v * std::min(1.0, t / 0.001));
    }
    // The stop lands at 0.5 s, the moment speed reaches zero and the rolling envelope starts to
    // decay.
    mixInto(b, stop, 0.5, 0.9);
    b = fitLength(b, len);
    fadeEdges(b, 0.005, 0.04);
    normalize(b, 0.8);
    return b;
}

Buffer makePaper()
{
    // the calendar's page is lifted, flips and settles: rustle and crackle
    const double len = 0.71;
    Buffer b(samples(len), 0.0f);
    Rng rng(2301);
    Biquad hp = Biquad::highpass(1200, 0.7), lp = Biquad::lowpass(7000);
    double crackle = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // A half-sine over the whole length, wobbled with a 0.3 s period. The wobble factor stays
        // between 0.2 and 1, so env never goes negative.
        const double env = std::sin(kPi * std::min(1.0, t / len)) * (0.6 + 0.4 * std::sin(2 * kPi * t / 0.3));
        // Each sample has a chance of 0.004 plus 0.01 times env of starting a crackle. A new
        // crackle replaces the current level rather than adding to it.
        if (rng.uniform() < 0.004 + 0.01 * env) crackle = rng.range(0.5, 1.0);
        // Each crackle fades by a factor of 0.985 per sample, so it lasts only a few milliseconds.
        crackle *= 0.985;
        // The swish is a triangle that peaks at 0.38 s and is zero outside 0.24 to 0.52 s: the
        // page's flip.
        const double swish = std::clamp(1 - std::abs(t - 0.38) / 0.14, 0.0, 1.0);
        const double n = hp.process(rng.noise());
        b[i] = float(lp.process(n * (0.15 * env + crackle * 0.9 + swish * 0.6)));
    }
    fadeEdges(b, 0.01, 0.05);
    normalize(b, 0.7);
    return b;
}

Buffer makePc()
{
    // a mouse click (press and release), then the computer's soft answer
    Buffer b(samples(0.40), 0.0f);
    Rng rng(2401);
    // Each click builds its own band-pass, so every click starts from fresh filter state. Both
    // clicks draw from the shared rng in turn.
    auto click = [&](double at, double amp) {
        Buffer c(samples(0.02), 0.0f);
        Biquad bp = Biquad::bandpass(3200, 3);
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double t = double(i) / kRate;
            c[i] =
                float((bp.process(rng.noise()) * 3 + std::sin(2 * kPi * 2100 * t) * 0.5) * expDecay(t, 0.0025) * amp);
        }
        mixInto(b, c, at);
    };
    click(0.0, 1.0);
    click(0.075, 0.6);
    Buffer blip(samples(0.26), 0.0f);
    for (std::size_t i = 0; i < blip.size(); ++i) {
        const double t = double(i) / kRate;
        // The blip plays 660 Hz for 80 ms, then 990 Hz, a fifth higher. local restarts the
        // envelope at the switch, and the second tone gets its own 4 ms attack.
        const double f = t < 0.08 ? 660 : 990;
        const double local = t < 0.08 ? t : t - 0.08;
        const double env = expDecay(local, t < 0.08 ? 0.05 : 0.07) * std::min(1.0, local / 0.004);
        blip[i] = float((std::sin(2 * kPi * f * t) + 0.2 * std::sin(4 * kPi * f * t)) * env * 0.35);
    }
    mixInto(b, blip, 0.12);
    b = fitLength(b, 0.40);
    fadeEdges(b, 0.0, 0.03);
    normalize(b, 0.7);
    return b;
}

Buffer makePhoneRing()
{
    // an office telephone's electronic warble
    const double len = 1.10;
    Buffer b(samples(len), 0.0f);
    double phase = 0, sel = 0;
    Biquad lp = Biquad::lowpass(3500);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // This is a 17 Hz square wave of 0 and 1 that chooses between the two tones.
        const double square = std::sin(2 * kPi * 17 * t) > 0 ? 1.0 : 0.0;
        sel += (square - sel) * 0.02;  // a few milliseconds' glide between the two tones
        // The frequency moves between 1020 and 1280 Hz as sel glides from 0 to 1.
        const double f = 1020 + 260 * sel;
        phase += 2 * kPi * f / kRate;
        const double env = adsr(t, 0.98, 0.01, 0.05, 0.9, 0.08);
        // Only odd harmonics (3 and 5) are added, which gives the buzzy, square-like tone of an
        // electronic ringer.
        const double v = std::sin(phase) + 0.35 * std::sin(3 * phase) + 0.15 * std::sin(5 * phase);
        b[i] = float(lp.process(v) * env);
    }
    fadeEdges(b, 0.002, 0.02);
    normalize(b, 0.75);
    return b;
}

Buffer makePhoneUp()
{
    // the handset is lifted off its cradle: a plastic knock, the cord's rattle, the hook switch
    const double len = 0.87;
    Buffer b(samples(len), 0.0f);
    Rng rng(2601);
    auto knock = [&](double at, double freq, double amp, double tau) {
        Buffer k(samples(0.12), 0.0f);
        Biquad bp = Biquad::bandpass(freq, 2.0);
        for (std::size_t i = 0; i < k.size(); ++i) {
            const double t = double(i) / kRate;
            k[i] = float((bp.process(rng.noise()) * 2.5 + std::sin(2 * kPi * freq * 0.35 * t) * 0.6) *
                         expDecay(t, tau) * amp);
        }
        mixInto(b, k, at);
    };
    // The four handset knocks fall in pitch order 900, 1400, 1100 and 1700 Hz, and each is quieter
    // and shorter than the one before.
    knock(0.0, 900, 1.0, 0.02);
    knock(0.05, 1400, 0.5, 0.012);
    knock(0.11, 1100, 0.35, 0.01);
    knock(0.17, 1700, 0.25, 0.008);
    // the hook switch springs up
    knock(0.26, 2600, 0.6, 0.006);
    Buffer spring(samples(0.25), 0.0f);
    for (std::size_t i = 0; i < spring.size(); ++i) {
        const double t = double(i) / kRate;
        spring[i] = float(std::sin(2 * kPi * 1850 * t) * expDecay(t, 0.05) * 0.12);
    }
    mixInto(b, spring, 0.26);
    // handling: cloth-soft rustle as it is raised to the ear
    Biquad bp = Biquad::bandpass(700, 0.6);
    // The loop starts at 0.3 s, so the clamp only cuts the rustle off at its end, 0.8 s, where the
    // half-sine returns to zero.
    for (std::size_t i = samples(0.3); i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::sin(kPi * std::clamp((t - 0.3) / 0.5, 0.0, 1.0));
        b[i] += float(bp.process(rng.noise()) * env * 0.25);
    }
    b = fitLength(b, len);
    fadeEdges(b, 0.0, 0.05);
    normalize(b, 0.8);
    return b;
}

Buffer makeApplause()
{
    const double len = 2.65;
    Buffer b(samples(len), 0.0f);
    Rng rng(201);
    // many hands: each clap a short burst of band-passed noise
    double t = 0;
    while (t < len) {
        // The clap rate climbs from 3 to 73 a second over the first 0.25 s. After 1.6 s it falls,
        // down to 5% of 70 by 2.55 s. The constant 3 keeps it above zero for the division below.
        // At t 2.1 s it is 38 a second.
        const double density = 70 * std::min(1.0, t / 0.25) * (t > 1.6 ? std::max(0.05, 1 - (t - 1.6) / 1.0) : 1.0) + 3;
        // The gaps between claps are drawn from an exponential distribution with mean 1 over
        // density. The 0.999 keeps the logarithm's argument at 0.001 or more.
        t += -std::log(1 - rng.uniform() * 0.999) / density;
        if (t >= len) break;
        Biquad bp = Biquad::bandpass(rng.range(700, 2600), rng.range(1.2, 3.0));
        Buffer c(samples(0.04), 0.0f);
        const double tau = rng.range(0.004, 0.01);
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = float(bp.process(rng.noise()) * expDecay(double(i) / kRate, tau));
        mixInto(b, c, t, rng.range(0.4, 1.0));
    }
    b = fitLength(b, len);
    // the crowd's voices under the clapping
    Biquad roar = Biquad::bandpass(600, 0.5);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double tt = double(i) / kRate;
        // The crowd noise rises over 0.3 s and, after 1.5 s, falls linearly to zero at 2.65 s, the
        // end of the sound.
        const double env = std::min(1.0, tt / 0.3) * (tt > 1.5 ? std::max(0.0, 1 - (tt - 1.5) / 1.15) : 1.0);
        b[i] += float(roar.process(rng.noise()) * env * 0.25);
    }
    // a few cheers
    for (int k = 0; k < 4; ++k) {
        VoiceParams v;
        // A cheer lasts at most 0.9 s and starts by 1.0 s, so every cheer ends before 1.9 s, well
        // inside the length.
        v.duration = rng.range(0.5, 0.9);
        v.seed = 210 + k;
        const double f = rng.range(170, 300);
        v.pitch = contour({{0, f}, {0.15, f * 1.25}, {v.duration, f * 0.8}});
        v.amp = contour({{0, 0}, {0.06, 0.7}, {v.duration * 0.6, 0.5}, {v.duration, 0}});
        v.breath = constant(0.2);
        v.formants = formantPath({{0, kOo}, {0.12, kOo}, {0.25, kOh}});
        Buffer vb = voice(v);
        normalize(vb, 0.12);
        mixInto(b, vb, rng.range(0.1, 1.0));
    }
    b = fitLength(b, len);
    reverb(b, 0.7, 0.4, 0.25);
    fadeEdges(b, 0.01, 0.3);
    normalize(b, 0.85);
    return b;
}

Buffer makeBoos()
{
    const double len = 2.45;
    Buffer b(samples(len), 0.0f);
    Rng rng(2801);
    for (int k = 0; k < 16; ++k) {
        VoiceParams v;
        const double start = rng.range(0.0, 0.35);
        // The min keeps each boo from running past the end of the mix. A voice starting at 0.35 s
        // can last at most 2.1 s.
        v.duration = std::min(len - start, rng.range(1.5, 2.1));
        v.seed = 2810 + k;
        const double f = rng.range(95, 200);
        const double rate = rng.range(4.5, 6.5), depth = rng.range(0.01, 0.03);
        const double dur = v.duration;
        // Each booer has vibrato at 4.5 to 6.5 Hz and 1 to 3% depth, and the pitch sags by 18%
        // over the voice's duration.
        v.pitch = [=](double t) { return f * (1 + depth * std::sin(2 * kPi * rate * t)) * (1 - 0.18 * t / dur); };
        v.amp = contour({{0, 0}, {0.15, 0.9}, {dur * 0.7, 0.8}, {dur, 0}});
        v.breath = constant(0.15);
        const double vf = rng.range(0.9, 1.1);
        // vf scales only F1 and F2, which gives each booer a slightly different vocal tract while
        // the higher formants stay put.
        v.formants = formantPath({{0, {kOo[0] * vf, kOo[1] * vf, kOo[2], kOo[3]}},
                                  {dur, {kFoot[0] * vf, kFoot[1] * vf, kFoot[2], kFoot[3]}}});
        v.jitter = 0.03;
        Buffer vb = voice(v);
        normalize(vb, rng.range(0.25, 0.5));
        mixInto(b, vb, start);
    }
    b = fitLength(b, len);
    Biquad roar = Biquad::bandpass(400, 0.6);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // The crowd noise rises over 0.2 s and, after 1.6 s, falls to zero at 2.45 s, the end of
        // the sound.
        const double env = std::min(1.0, t / 0.2) * std::max(0.0, 1 - std::max(0.0, t - 1.6) / 0.85);
        b[i] += float(roar.process(rng.noise()) * env * 0.12);
    }
    reverb(b, 0.75, 0.4, 0.3);
    fadeEdges(b, 0.01, 0.3);
    normalize(b, 0.85);
    return b;
}

Buffer makeDrumroll()
{
    const double len = 4.05, rollEnd = 3.32;
    Buffer b(samples(len), 0.0f);
    Rng rng(2901);
    int stroke = 0;
    // Strokes come every 1/26 s until 3.32 s, about 87 in all. The stroke count alternates the
    // hands and sets each snare's seed.
    for (double t = 0.0; t < rollEnd; t += 1.0 / 26.0, ++stroke) {
        // The crescendo rises from 0.3 to 1.0. The 1.4 exponent holds the swell back early:
        // halfway through it is about 0.57.
        const double crescendo = 0.3 + 0.7 * std::pow(t / rollEnd, 1.4);
        const double hand = stroke % 2 ? 0.9 : 1.0;
        const double jitter = rng.range(-0.003, 0.003);
        mixInto(b, snareHit(crescendo * hand * rng.range(0.85, 1.0), 2910 + stroke, 185, 0.12),
                std::max(0.0, t + jitter));
    }
    // the reveal: snare, bass drum and cymbal together
    mixInto(b, snareHit(1.3, 2990, 180, 0.3), rollEnd);
    mixInto(b, kick(1.2, 0.6), rollEnd);
    // The crash is len minus rollEnd long, 0.73 s, so it ends with the buffer.
    mixInto(b, crash(0.7, len - rollEnd, 2991), rollEnd);
    b = fitLength(b, len);
    reverb(b, 0.6, 0.4, 0.2);
    fadeEdges(b, 0.005, 0.25);
    normalize(b, 0.9);
    return b;
}

Buffer makeAmbience()
{
    // The crowd under a fight: a babble of many voices, murmur and now and then a shout.
    // Made a little longer than its playing time and folded over, so that the end runs
    // straight into the beginning when copies are chained.
    const double len = 14.87, fold = 0.6, total = len + fold;
    // The buffer is 15.47 s long: the 14.87 s that is played plus a 0.6 s tail for the fold.
    Buffer b(samples(total), 0.0f);
    Rng rng(401);
    // murmur: band-limited noise swelling and ebbing
    Biquad m1 = Biquad::bandpass(450, 0.7), m2 = Biquad::bandpass(1100, 1.0), low = Biquad::lowpass(180);
    double ph1 = rng.range(0, 6.28), ph2 = rng.range(0, 6.28);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // The swell varies between 0.6 and 1.0, from two slow sines with periods of 6.1 and 2.3 s
        // and random starting phases.
        const double swell = 0.8 + 0.12 * std::sin(2 * kPi * t / 6.1 + ph1) + 0.08 * std::sin(2 * kPi * t / 2.3 + ph2);
        const double n = rng.noise();
        b[i] = float((m1.process(n) * 0.5 + m2.process(n) * 0.25 + low.process(rng.noise()) * 0.6) * swell);
    }
    // babble: short syllables of many people
    const Formants vowels[] = {kAh, kEh, kOh, kUh, kAe, kEe, kSchwa, kFoot};
    double t = 0;
    int k = 0;
    while (t < total) {
        // Syllable starts come from exponential gaps at 22 a second on average, the same scheme as
        // the applause claps.
        t += -std::log(1 - rng.uniform() * 0.999) / 22.0;
        if (t >= total) break;
        VoiceParams v;
        v.duration = rng.range(0.12, 0.35);
        v.seed = 4100 + k++;
        // About 35% of the voices are women's: higher pitch, and the first three formants raised
        // by 15%.
        const bool woman = rng.uniform() < 0.35;
        const double f = woman ? rng.range(180, 260) : rng.range(95, 150);
        const double fs = woman ? 1.15 : 1.0;
        // The modulus 8 matches the eight entries of vowels.
        const Formants a = vowels[rng.next() % 8], c = vowels[rng.next() % 8];
        const double dur = v.duration;
        v.pitch = contour({{0, f}, {dur, f * rng.range(0.8, 1.1)}});
        v.amp = contour({{0, 0}, {0.03, 1}, {dur - 0.04, 0.8}, {dur, 0}});
        v.breath = constant(0.12);
        v.formants =
            formantPath({{0, {a[0] * fs, a[1] * fs, a[2] * fs, a[3]}}, {dur, {c[0] * fs, c[1] * fs, c[2] * fs, c[3]}}});
        Buffer vb = voice(v);
        normalize(vb, rng.range(0.05, 0.14));
        mixInto(b, vb, t);
    }
    // occasional shouts from the seats
    for (double s = rng.range(0.5, 2.0); s < total; s += rng.range(1.6, 3.4)) {
        VoiceParams v;
        v.duration = rng.range(0.35, 0.6);
        // Shouts are at least 1.6 s apart, so int(s times 10) differs by at least 16 between them,
        // and every shout gets its own seed.
        v.seed = 4500 + int(s * 10);
        const double f = rng.range(150, 230), dur = v.duration;
        v.pitch = contour({{0, f}, {dur * 0.3, f * 1.15}, {dur, f * 0.85}});
        v.amp = contour({{0, 0}, {0.04, 1}, {dur * 0.6, 0.8}, {dur, 0}});
        v.breath = constant(0.2);
        const Formants a = rng.uniform() < 0.5 ? kAe : kOh;
        v.formants = formantPath({{0, kEh}, {0.06, a}, {dur, a}});
        Buffer vb = voice(v);
        normalize(vb, rng.range(0.12, 0.22));
        mixInto(b, vb, s);
    }
    // The resize sets the buffer back to exactly the full length before the reverb and the fold
    // read it.
    b.resize(samples(total));
    reverb(b, 0.8, 0.45, 0.35);
    // fold the extra tail over the start with an equal-power cross-fade
    Buffer out(samples(len), 0.0f);
    const std::size_t n = out.size(), f = samples(fold);
    // The tail is folded back: at i 0 out takes b at n, the sample right after the cut, so the end
    // of out runs on into its start when copies are chained. By i equal to f it is back to b at i.
    // sin squared plus cos squared is 1, so the power stays level across the fade.
    for (std::size_t i = 0; i < n; ++i) out[i] = b[i];
    for (std::size_t i = 0; i < f && n + i < b.size(); ++i) {
        const double u = double(i) / f;
        out[i] = float(b[i] * std::sin(u * kPi / 2) + b[n + i] * std::cos(u * kPi / 2));
    }
    normalize(out, 0.55);
    fadeEdges(out, 0.004, 0.004);
    return out;
}

// ---- the theme ------------------------------------------------------------------------

struct Note {
    // beat and length are counted in beats of the theme's tempo; midi is a note number for midiHz.
    double beat, length;
    double midi;
};

Buffer brass(double freq, double seconds, double vel)
{
    // two detuned saws and a sub-octave through a low-pass that opens on the attack:
    // the "blat" of a brass section
    const double rel = 0.14;
    // The buffer runs rel, 0.14 s, past the note so the release can finish. A note of 0.3 beats at
    // 126 bpm is about 0.143 s of sound plus that tail.
    Buffer b(samples(seconds + rel), 0.0f);
    Saw s1, s2, s3;
    Biquad lp = Biquad::lowpass(900, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        if (i % 16 == 0)
            lp.retune(Biquad::lowpass(900 + 2600 * expDecay(t, 0.09) + 900 * std::min(1.0, t / 0.06), 0.9));
        // The vibrato is 0.5% at 5.4 Hz. It starts 0.22 s into the note and fades in over 0.2 s,
        // so short stabs have none.
        const double vib = t > 0.22 ? 0.005 * std::sin(2 * kPi * 5.4 * t) * std::min(1.0, (t - 0.22) / 0.2) : 0.0;
        // A 2% dip at the attack, fading fast, gives the note a scoop up into its pitch.
        const double f = freq * (1 + vib) * (1 - 0.02 * expDecay(t, 0.02));
        // The two saws are detuned by ±0.23%, and the third plays an octave down at 0.4 gain.
        const double v = s1.next(f * 1.0023) + s2.next(f * 0.9977) + 0.4 * s3.next(f * 0.5);
        b[i] = float(lp.process(v) * adsr(t, seconds, 0.025, 0.12, 0.75, rel) * vel);
    }
    return b;
}

Buffer bass(double freq, double seconds, double vel)
{
    Buffer b(samples(seconds + 0.05), 0.0f);
    Saw s;
    double sq = 0;
    Biquad lp = Biquad::lowpass(700, 0.9);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // sq is a phase that wraps from 0 to 1, and it makes a square wave at the same frequency
        // as the saw and the sine.
        sq += freq / kRate;
        if (sq >= 1) sq -= 1;
        const double v = s.next(freq) * 0.6 + (sq < 0.5 ? 0.5 : -0.5) * 0.4 + std::sin(2 * kPi * freq * t) * 0.6;
        b[i] = float(lp.process(v) * adsr(t, seconds, 0.004, 0.12, 0.6, 0.05) * vel);
    }
    return b;
}

Buffer pad(const std::vector<double>& midis, double seconds, double vel)
{
    Buffer b(samples(seconds + 0.3), 0.0f);
    for (double m : midis) {
        // Each note gets its own oscillators and filter, so the chord tones share no state. The
        // two saws are detuned by ±0.4%.
        Saw a, c;
        const double f = midiHz(m);
        Biquad lp = Biquad::lowpass(1300, 0.7);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / kRate;
            const double v = a.next(f * 1.004) + c.next(f * 0.996);
            b[i] += float(lp.process(v) * adsr(t, seconds, 0.12, 0.3, 0.8, 0.3) * vel);
        }
    }
    return b;
}

Buffer makeTheme()
{
    const double len = 20.1;
    // At 126 beats a minute one beat is about 0.476 s. at() converts beats to seconds.
    const double beat = 60.0 / 126.0;
    Buffer music(samples(len), 0.0f);
    auto at = [&](double b) { return b * beat; };

    // intro: the ring bell, a low swell and a roll into the first bar
    mixInto(music, bellStrike(720, 2.5, 9001), 0.0, 0.55);
    {
        std::vector<double> chord{50, 57, 62};
        Buffer sw = pad(chord, at(3.6), 0.06);
        // The swell is multiplied by a linear ramp that reaches 1 after 3.5 beats and holds there.
        for (std::size_t i = 0; i < sw.size(); ++i) sw[i] *= float(std::min(1.0, double(i) / samples(at(3.5))));
        mixInto(music, sw, at(0.3));
    }
    for (int i = 0; i < 16; ++i) {
        // Sixteen snare hits at eighth-beat spacing run from beat 2 to 3.875. Their gain climbs
        // from 0.12 to 0.62, and all are mixed at half level.
        const double bb = 2.0 + i * 0.125;
        mixInto(music, snareHit(0.12 + 0.5 * i / 15.0, 9100 + i, 190, 0.15), at(bb), 0.5);
    }
    mixInto(music, tom(110, 0.6, 9201), at(3.0));
    mixInto(music, tom(82, 0.7, 9202), at(3.5));

    // chords, bass roots and the melody
    const std::vector<std::vector<double>> chords = {{62, 65, 69}, {58, 62, 65}, {57, 60, 65}, {55, 60, 64},
                                                     {62, 65, 69}, {58, 62, 65}, {55, 60, 64}, {57, 61, 64}};
    const double roots[] = {38, 34, 41, 36, 38, 34, 36, 33};
    for (int bar = 0; bar < 8; ++bar) {
        // Eight bars of four beats start at beat 4, so the last bar ends at beat 36, where the
        // final chord comes in.
        const double b0 = 4 + bar * 4;
        mixInto(music, pad(chords[bar], at(3.9), 0.045), at(b0));
        // brass stab on the downbeat and on the "and" of two
        for (double off : {0.0, 1.5}) {
            for (double m : chords[bar]) mixInto(music, brass(midiHz(m), at(0.3), 0.05), at(b0 + off));
        }
        for (int e = 0; e < 8; ++e) {
            // Each bar has eight bass eighth notes on its root. The 4th and 8th jump up an octave.
            const double m = roots[bar] + ((e % 4 == 3) ? 12 : 0);
            mixInto(music, bass(midiHz(m), at(0.42), 0.26), at(b0 + e * 0.5));
        }
        // drums
        for (double k : {0.0, 2.0}) mixInto(music, kick(0.75), at(b0 + k));
        if (bar % 2 == 1) mixInto(music, kick(0.5), at(b0 + 2.5));
        // The seeds count up by bar, so each snare hit gets its own noise: 9400 plus bar times 4
        // plus 1 or 3.
        for (double s : {1.0, 3.0}) mixInto(music, snareHit(0.42, 9400 + bar * 4 + int(s)), at(b0 + s));
        for (int h = 0; h < 8; ++h)
            mixInto(music, hat(h % 2 ? 0.05 : 0.08, h == 7 ? 0.08 : 0.025, 9500 + bar * 8 + h), at(b0 + h * 0.5));
        if (bar == 0 || bar == 4) mixInto(music, crash(0.28, 2.0, 9600 + bar), at(b0));
    }
    const Note melody[] = {
        {4, 1, 69},  {5, 1, 74},  {6, 1.5, 77},  {7.5, 0.5, 76},  {8, 1, 74},      {9, 0.5, 77},  {9.5, 0.5, 74},
        {10, 2, 70}, {12, 1, 72}, {13, 1, 77},   {14, 1.5, 81},   {15.5, 0.5, 79}, {16, 1, 79},   {17, 1, 76},
        {18, 2, 72}, {20, 1, 81}, {21, 1, 86},   {22, 1, 84},     {23, 1, 81},     {24, 1.5, 82}, {25.5, 0.5, 81},
        {26, 2, 77}, {28, 1, 79}, {29, 0.5, 81}, {29.5, 0.5, 82}, {30, 1, 84},     {31, 1, 76},   {32, 1, 85},
        {33, 1, 81}, {34, 1, 76}, {35, 1, 73},
    };
    for (const Note& n : melody) {
        // The notes are cut to 92% of their written length so that repeated pitches stay separate.
        const double len2 = at(n.length) * 0.92;
        mixInto(music, brass(midiHz(n.midi), len2, 0.16), at(n.beat));
        // From beat 20, the second half of the tune, the melody is doubled an octave below at
        // lower gain.
        if (n.beat >= 20) mixInto(music, brass(midiHz(n.midi - 12), len2, 0.07), at(n.beat));
    }
    // the final: D major, with the bell, held and left to ring out
    const double fin = 36;
    // The held chord lasts 3.4 beats, about 1.62 s, from 17.14 s, so with the release it ends near
    // 18.9 s. The bell and crash ring on toward 20.1 s.
    for (double m : {50.0, 57.0, 62.0, 66.0, 69.0, 74.0}) mixInto(music, brass(midiHz(m), at(3.4), 0.07), at(fin));
    mixInto(music, brass(midiHz(86), at(3.4), 0.16), at(fin));
    mixInto(music, bass(midiHz(38), at(3.4), 0.3), at(fin));
    mixInto(music, kick(1.0, 0.6), at(fin));
    mixInto(music, snareHit(0.6, 9902), at(fin));
    mixInto(music, crash(0.4, 2.8, 9903), at(fin));
    // The final bell lands 20 ms after the chord instead of with it.
    mixInto(music, bellStrike(720, 2.4, 9904), at(fin) + 0.02, 0.35);

    music = fitLength(music, len);
    reverb(music, 0.65, 0.45, 0.22);
    softClip(music, 1.2);
    fadeEdges(music, 0.002, 0.6);
    normalize(music, 0.89);
    return music;
}

}  // namespace

// The list is built once, on the first call. main writes each entry as name plus ".wav", picks
// entries by name from its arguments, and rejects any buffer whose size is not samples(seconds).
// So each seconds value must match the length its make function produces: VELK's 20.1 is
// makeTheme's len, and EMAIL's 0.31 is the length makeEmail fits to.
const std::vector<SoundEntry>& soundCatalogue()
{
    static const std::vector<SoundEntry> list = {
        {"VELK", 20.1, makeTheme},
        {"EMAIL", 0.31, makeEmail},
        {"APPLAUSE", 2.65, makeApplause},
        {"BOXBELL", 0.94, makeBoxBell},
        {"AMBIENCE", 14.87, makeAmbience},
        {"HOOKPUNCH", 0.28, makeHookPunch},
        {"BODYHOOKPUNCH", 0.21, makeBodyHookPunch},
        {"HEADPUNCH", 0.24, makeHeadPunch},
        {"BODYPUNCH", 0.24, makeBodyPunch},
        {"BLOCKPUNCH", 0.10, makeBlockPunch},
        {"AHEM", 0.43, makeAhem},
        {"BLOODPUNCH", 0.37, makeBloodPunch},
        {"HURTHEAD", 0.55, makeHurtHead},
        {"HURTBODY", 0.50, makeHurtBody},
        {"COUNT", 0.39, makeCount},
        {"FILE", 0.68, makeFile},
        {"PAPER", 0.71, makePaper},
        {"PC", 0.40, makePc},
        {"PHONERING", 1.10, makePhoneRing},
        {"PHONEUP", 0.87, makePhoneUp},
        {"ENDBELL", 1.47, makeEndBell},
        {"BOOS", 2.45, makeBoos},
        {"DRUMROLL3", 4.05, makeDrumroll},
    };
    return list;
}

}  // namespace sg
