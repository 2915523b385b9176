/*
 * Supplies the signal-processing pieces that build sound effects as Buffers of float samples at
 * kRate, then finish them and write them to disk. Generators such as voice, Saw, adsr and expDecay
 * produce samples or gain curves. Biquad, Resonator, reverb, softClip and fadeEdges reshape a
 * buffer; Biquad and Resonator keep their delay state in members, so each instance should filter
 * only one signal. loudnessDb, level and normalize set the gain, fitLength and mixInto place
 * sounds in time, and writeWav stores the result as 16-bit mono PCM.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace sg {

// A 32-bit xorshift step: three shift-and-xor passes scramble the state, and the new state is also
// the output.
std::uint32_t Rng::next()
{
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

// Keeps the low 24 bits and divides by 2^24, giving a value in [0, 1) on an even grid with no
// rounding from the double conversion.
double Rng::uniform() { return (next() & 0xffffff) / double(0x1000000); }

double Rng::gauss()
{
    double s = 0;
    for (int i = 0; i < 6; ++i) s += uniform();
    // Six uniforms sum to a mean of 3 with variance 6/12 = 0.5, so centring and dividing by
    // sqrt(0.5) gives a roughly normal value with unit variance.
    return (s - 3.0) / std::sqrt(0.5);
}

Biquad Biquad::lowpass(double freq, double q)
{
    Biquad f;
    // The corner is capped at 0.49 of the rate so that w stays below pi; alpha sets the width of
    // the response from q.
    const double w = 2 * kPi * std::min(freq, kRate * 0.49) / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    // Every coefficient is divided by a0, so process can treat the leading feedback coefficient as
    // 1.
    f.b0 = (1 - cw) / 2 / a0;
    f.b1 = (1 - cw) / a0;
    f.b2 = (1 - cw) / 2 / a0;
    f.a1 = -2 * cw / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::highpass(double freq, double q)
{
    Biquad f;
    const double w = 2 * kPi * std::min(freq, kRate * 0.49) / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    f.b0 = (1 + cw) / 2 / a0;
    f.b1 = -(1 + cw) / a0;
    f.b2 = (1 + cw) / 2 / a0;
    f.a1 = -2 * cw / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::bandpass(double freq, double q)
{
    Biquad f;
    const double w = 2 * kPi * std::min(freq, kRate * 0.49) / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * cw / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::peaking(double freq, double q, double gainDb)
{
    Biquad f;
    // A is the square root of the linear gain, so gainDb = +6 gives A of about 1.41, and the peak
    // of the curve reaches gainDb at freq.
    const double A = std::pow(10.0, gainDb / 40.0);
    const double w = 2 * kPi * std::min(freq, kRate * 0.49) / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha / A;
    f.b0 = (1 + alpha * A) / a0;
    f.b1 = -2 * cw / a0;
    f.b2 = (1 - alpha * A) / a0;
    f.a1 = -2 * cw / a0;
    f.a2 = (1 - alpha / A) / a0;
    return f;
}

double Biquad::process(double x)
{
    // Direct form I: the last two inputs and outputs stay in members, so state carries from one
    // call to the next.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

double Resonator::process(double x, double freq, double bw)
{
    const double T = 1.0 / kRate;
    // Places the two poles at radius exp(-pi*bw*T) and angle 2*pi*freq*T; freq and bw can change
    // on every sample.
    const double c = -std::exp(-2 * kPi * bw * T);
    const double b = 2 * std::exp(-kPi * bw * T) * std::cos(2 * kPi * freq * T);
    // Choosing a = 1 - b - c gives a gain of exactly 1 at 0 Hz, so formant resonators in a cascade
    // keep the signal's level.
    const double a = 1 - b - c;
    const double y = a * x + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    return y;
}

void mixInto(Buffer& dst, const Buffer& src, double at, double gain)
{
    const std::size_t start = samples(at);
    // Grows dst with silence when src would run past its end; samples already in dst are added to,
    // not replaced.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += float(src[i] * gain);
}

void normalize(Buffer& b, double peak)
{
    double m = 0;
    for (float v : b) m = std::max(m, double(std::abs(v)));
    // A silent or empty buffer is left as it is instead of being divided by zero.
    if (m <= 0) return;
    const double g = peak / m;
    for (float& v : b) v = float(v * g);
}

double loudnessDb(const Buffer& b)
{
    // 10 ms windows; the last window may be shorter than the others.
    const std::size_t window = kRate / 100;
    std::vector<double> energy;  // mean square of each window
    for (std::size_t at = 0; at < b.size(); at += window) {
        const std::size_t end = std::min(b.size(), at + window);
        double sum = 0;
        for (std::size_t i = at; i < end; ++i) sum += double(b[i]) * b[i];
        energy.push_back(sum / double(end - at));
    }
    double loudest = 0;
    for (double e : energy) loudest = std::max(loudest, e);
    // Silence or an empty buffer has no finite level.
    if (loudest <= 0) return -std::numeric_limits<double>::infinity();
    const double gate = loudest * 1e-4;  // 40 dB below the loudest window
    double sum = 0;
    std::size_t count = 0;
    // Windows quieter than the gate are skipped so that pauses and tails do not pull the average
    // down. The loudest window always passes the gate, so count is never zero.
    for (std::size_t w = 0; w < energy.size(); ++w) {
        if (energy[w] < gate) continue;
        const std::size_t at = w * window, end = std::min(b.size(), at + window);
        // Each kept window is weighted by its length, so a short last window counts only as much
        // as it lasts.
        sum += energy[w] * double(end - at);
        count += end - at;
    }
    return 10 * std::log10(sum / double(count));
}

void level(Buffer& b, double targetDb, double ceiling)
{
    const double now = loudnessDb(b);
    double peak = 0;
    for (float v : b) peak = std::max(peak, double(std::abs(v)));
    if (!std::isfinite(now) || peak <= 0) return;
    // The gain reaches targetDb unless that would push the peak over the ceiling. Example: now
    // -20, target -12 gives 2.51x; with a peak of 0.5 and a ceiling of 0.9 the cap of 1.8 wins.
    const double g = std::min(std::pow(10.0, (targetDb - now) / 20), ceiling / peak);
    for (float& v : b) v = float(v * g);
}

void fadeEdges(Buffer& b, double in, double out)
{
    const std::size_t ni = std::min(b.size(), samples(in)), no = std::min(b.size(), samples(out));
    // Linear ramps, so the first sample and the last sample both become zero. If the fades
    // overlap, the middle samples are scaled by both.
    for (std::size_t i = 0; i < ni; ++i) b[i] = float(b[i] * double(i) / ni);
    for (std::size_t i = 0; i < no; ++i) b[b.size() - 1 - i] = float(b[b.size() - 1 - i] * double(i) / no);
}

void softClip(Buffer& b, double drive)
{
    // Dividing by tanh(drive) keeps full scale fixed, so an input of 1 still comes out as 1 while
    // smaller values are pushed up.
    for (float& v : b) v = float(std::tanh(v * drive) / std::tanh(drive));
}

void applyFilter(Buffer& b, Biquad f)
{
    // f is a copy, so the filter starts from the state it was built with and leaves the caller's
    // filter unchanged.
    for (float& v : b) v = float(f.process(v));
}

Buffer fitLength(const Buffer& b, double seconds)
{
    Buffer out(samples(seconds), 0.0f);
    const std::size_t n = std::min(out.size(), b.size());
    std::copy(b.begin(), b.begin() + long(n), out.begin());
    // A short 15 ms fade-out is added only when the sound is cut short, so the cut ends in silence
    // instead of a click; padded sounds already end in zeros.
    if (b.size() > out.size()) {
        const std::size_t f = std::min(out.size(), samples(0.015));
        for (std::size_t i = 0; i < f; ++i) out[out.size() - 1 - i] = float(out[out.size() - 1 - i] * double(i) / f);
    }
    return out;
}

void reverb(Buffer& b, double room, double damp, double wet)
{
    // four combs in parallel, two all-passes in series
    const int combLen[] = {1116, 1188, 1277, 1356};
    const int apLen[] = {556, 341};
    std::vector<std::vector<float>> comb(4), ap(2);
    // Delay lengths are given in samples at 44100 Hz and scaled to kRate, so the delays in seconds
    // stay the same at any rate.
    for (int i = 0; i < 4; ++i) comb[i].assign(std::size_t(combLen[i] * kRate / 44100), 0.0f);
    for (int i = 0; i < 2; ++i) ap[i].assign(std::size_t(apLen[i] * kRate / 44100), 0.0f);
    std::size_t ci[4] = {0, 0, 0, 0}, ai[2] = {0, 0};
    double store[4] = {0, 0, 0, 0};
    // room from 0 to 1 gives comb feedback from 0.70 to 0.98; longer feedback means a longer tail.
    const double fb = 0.7 + 0.28 * room;
    for (float& v : b) {
        const double in = v * 0.25;
        double out = 0;
        for (int i = 0; i < 4; ++i) {
            const double y = comb[i][ci[i]];
            // A one-pole lowpass inside each comb loop; higher damp removes more high frequencies
            // on each pass, so the tail grows darker over time.
            store[i] = y * (1 - damp) + store[i] * damp;
            comb[i][ci[i]] = float(in + store[i] * fb);
            ci[i] = (ci[i] + 1) % comb[i].size();
            out += y;
        }
        for (int i = 0; i < 2; ++i) {
            const double bufout = ap[i][ai[i]];
            // An all-pass with gain 0.5 spreads the echoes in time while keeping the overall
            // spectrum.
            const double y = -out + bufout;
            ap[i][ai[i]] = float(out + bufout * 0.5);
            ai[i] = (ai[i] + 1) % ap[i].size();
            out = y;
        }
        // The dry signal falls to half as wet rises to 1, and the wet signal is added on top.
        v = float(v * (1 - wet * 0.5) + out * wet);
    }
}

double adsr(double t, double dur, double a, double d, double s, double r)
{
    if (t < 0) return 0;
    double level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1 - (1 - s) * (t - a) / d;
    else
        level = s;
    // After the note ends at dur the envelope ramps down linearly over r. Example: a=0.1, d=0.2,
    // s=0.5, dur=0.2 gives held = 0.75, and at t=0.25 with r=0.1 the level is 0.375.
    if (t > dur) {
        const double rt = t - dur;
        if (rt >= r) return 0;
        // release from the level held at the note's end
        double held = dur < a ? dur / a : (dur < a + d ? 1 - (1 - s) * (dur - a) / d : s);
        return held * (1 - rt / r);
    }
    return level;
}

double expDecay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

// A correction for a two-sample step, applied within one sample (dt) on each side of the phase
// wrap, to soften the step that causes aliasing.
static double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Saw::next(double freq)
{
    const double dt = freq / kRate;
    // A plain saw from -1 to 1; the correction is subtracted around the jump back from +1 to -1.
    double v = 2.0 * phase - 1.0;
    v -= polyBlep(phase, dt);
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return v;
}

Buffer voice(const VoiceParams& params)
{
    Buffer out(samples(params.duration), 0.0f);
    Rng rng(params.seed);
    Resonator res[4], nres[4];
    double phase = 0;
    double wobble = 0, shimmerState = 0;
    Biquad tilt = Biquad::lowpass(2800, 0.6);
    Biquad breathHp = Biquad::highpass(500, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // A missing pitch, amp or breath function counts as 0, so the sample has no voiced source
        // or no aspiration.
        const double f0 = params.pitch ? params.pitch(t) : 0;
        const double a = params.amp ? params.amp(t) : 0;
        const double br = params.breath ? params.breath(t) : 0;
        // Leaky random walks give slow pitch drift (jitter) and slow amplitude change (shimmer);
        // both start from the same seeded Rng.
        wobble = wobble * 0.999 + rng.noise() * 0.001 * 30;
        shimmerState = shimmerState * 0.995 + rng.noise() * 0.005 * 10;
        double src = 0;
        if (f0 > 0 && a > 0) {
            const double f = f0 * (1 + params.jitter * wobble);
            phase += f / kRate;
            if (phase >= 1) phase -= 1;
            // a glottal pulse: a short rounded opening, then a sharp closure
            const double open = 0.6;
            double g;
            if (phase < open) {
                const double x = phase / open;
                g = 0.5 - 0.5 * std::cos(kPi * x);
            } else {
                const double x = (phase - open) / (1 - open);
                g = std::cos(kPi * 0.5 * x);
                // The cos² fall is also cut off linearly, reaching zero halfway through the
                // closing part, so from phase 0.8 to 1.0 the pulse stays closed.
                g = g * g * (x < 0.25 ? 1.0 : std::max(0.0, 1 - (x - 0.25) * 4));
            }
            // Subtracting 0.35 removes most of the pulse's average; the high-pass at the end
            // removes what is left.
            src = (g - 0.35) * a * (1 + params.shimmer * shimmerState);
        }
        src = tilt.process(src);
        const double asp = breathHp.process(rng.noise()) * br;
        // formants must return at least four frequencies, one for each resonator in both branches.
        const auto F = params.formants(t);
        double v = 0, n = 0;
        double x = src;
        // cascade for the voiced source
        for (int k = 0; k < 4; ++k) x = res[k].process(x, F[k], params.bandwidths[k]);
        v = x;
        // parallel branch for aspiration, weighted toward the higher formants
        const double w[4] = {0.6, 1.0, 0.7, 0.5};
        // The noise branch has its own resonators, each with 1.5 times the bandwidth, because a
        // resonator's state can follow only one signal.
        for (int k = 0; k < 4; ++k) n += nres[k].process(asp, F[k], params.bandwidths[k] * 1.5) * w[k];
        out[i] = float(v + n * 0.6);
    }
    // the glottal pulses carry a steady offset: take it out
    applyFilter(out, Biquad::highpass(60, 0.7));
    return out;
}

bool writeWav(const std::string& path, const Buffer& b)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](std::uint32_t v) {
        unsigned char c[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(c, 1, 4, f);
    };
    auto u16 = [&](std::uint16_t v) {
        unsigned char c[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(c, 1, 2, f);
    };
    // Two bytes per sample; the RIFF size field counts the 36 header bytes after it plus the
    // sample data.
    const std::uint32_t dataBytes = std::uint32_t(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Byte rate is kRate * 2 and block alignment is 2, matching 16-bit mono.
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (float v : b) {
        const double c = std::clamp(double(v), -1.0, 1.0);
        // Samples are clamped to ±1 and scaled by 32767, so ±1.0 becomes ±32767, written
        // little-endian by u16.
        const auto s = static_cast<std::int16_t>(std::lround(c * 32767.0));
        u16(static_cast<std::uint16_t>(s));
    }
    const bool ok = std::ferror(f) == 0;
    // Returns false if the file cannot be opened, if any write fails or if closing fails.
    return std::fclose(f) == 0 && ok;
}

}  // namespace sg
