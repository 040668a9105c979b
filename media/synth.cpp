/*
 * Mixes tones, chimes and filtered noise into one float buffer. Sound fixes the buffer length when
 * constructed; tone, bell and noise add to what is already there, so they may overlap and be
 * chained, and whatever runs past the end is cut. finish works on a copy, levels it and fades its
 * ends.
 */
#include "media/synth.h"

#include <algorithm>
#include <cmath>

namespace sb::media {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Multiplies three factors: a linear attack, an exponential fall from the end of the attack, and a
// linear release. With attack 0.1, decay 2, release 0.2 and length 1, t = 0.9 gives exp(-1.6) *
// 0.5, about 0.10.
double level(const Envelope& e, double t, double length) {
    double v = e.attack > 0 && t < e.attack ? t / e.attack : 1.0;
    if (e.decay > 0) v *= std::exp(-e.decay * std::max(0.0, t - e.attack));
    if (e.release > 0 && t > length - e.release) v *= std::max(0.0, (length - t) / e.release);
    return v;
}

// Frequency along an exponential glide, which the ear hears as even.
double glide(double f0, double f1, double x) {
    // Equal steps of x multiply the frequency equally: 220 to 880 Hz passes 440 at x = 0.5. Both
    // ends must be above zero.
    return f0 * std::pow(f1 / f0, x);
}

// One sample of a band-limited wave at phase ph (radians) and frequency f.
double waveAt(Wave w, double ph, double f) {
    // Harmonics from 9922.5 Hz up are left out, because they would come close to or pass half the
    // sample rate and fold back as false tones.
    const double nyquist = kSampleRate * 0.45;
    double v = 0;
    switch (w) {
    case Wave::Sine:
        return std::sin(ph);
    case Wave::Triangle:
        for (int k = 1, sign = 1; k <= 15 && k * f < nyquist; k += 2, sign = -sign)
            v += sign * std::sin(k * ph) / (k * k);
        return v * 8 / (kPi * kPi);
    case Wave::Square:
        for (int k = 1; k <= 9 && k * f < nyquist; k += 2)
            v += std::sin(k * ph) / k;
        return v * 4 / kPi * 0.8;
    case Wave::Saw:
        for (int k = 1; k <= 12 && k * f < nyquist; ++k)
            v += std::sin(k * ph) / k;
        return v * 2 / kPi * 0.8;
    }
    return 0;
}

// Turns seconds into a half-open sample range clamped to the buffer: at = -0.5 with length 1 gives
// 0 to 11025.
std::pair<size_t, size_t> span(const Samples& s, double at, double length) {
    const size_t from = std::min(s.size(), size_t(std::max(0.0, at) * kSampleRate));
    const size_t to = std::min(s.size(), size_t(std::max(0.0, at + length) * kSampleRate));
    return {from, to};
}
} // namespace

Sound::Sound(double seconds) : s_(size_t(seconds * kSampleRate), 0.0f) {}

Sound& Sound::tone(double at, double length, double f0, double f1, Wave wave, double gain, Envelope env) {
    const auto [from, to] = span(s_, at, length);
    double phase = 0;
    for (size_t i = from; i < to; ++i) {
        const double t = double(i - from) / kSampleRate;
        const double f = glide(f0, f1, t / length);
        s_[i] += float(gain * level(env, t, length) * waveAt(wave, phase, f));
        // Phase is accumulated step by step, not computed from t, so the wave stays continuous
        // while the frequency glides.
        phase += 2 * kPi * f / kSampleRate;
        if (phase > 2 * kPi) phase -= 2 * kPi;
    }
    return *this;
}

Sound& Sound::bell(double at, double length, double freq, double gain) {
    struct Partial {
        double ratio, amp, decay;
    };
    static constexpr Partial partials[] = {
        {1.0, 1.0, 5}, {2.0, 0.45, 8}, {2.76, 0.3, 11}, {5.4, 0.12, 18}, {8.9, 0.05, 26}};
    for (const Partial& p : partials) {
        if (freq * p.ratio > kSampleRate * 0.45) continue;
        tone(at, length, freq * p.ratio, freq * p.ratio, Wave::Sine, gain * p.amp, {0.002, p.decay, 0.03});
    }
    return *this;
}

Sound& Sound::noise(double at, double length, double f0, double f1, Filter filter, double gain, Envelope env,
                    double q, unsigned seed) {
    const auto [from, to] = span(s_, at, length);
    // Xorshift generator: equal seeds give equal noise. A zero state would stay zero; the added
    // constant lets seed 0 start at 12345.
    unsigned state = seed * 2654435761u + 12345u;
    double ic1 = 0, ic2 = 0; // state of a zero-delay state-variable filter, stable at any frequency
    const double k = 1.0 / q;
    for (size_t i = from; i < to; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = double(state) / 4294967295.0 * 2.0 - 1.0;
        const double t = double(i - from) / kSampleRate;
        // Capped below half the sample rate, where the tangent on the next line would run to
        // infinity.
        const double fc = std::min(glide(f0, f1, t / length), kSampleRate * 0.45);
        const double g = std::tan(kPi * fc / kSampleRate);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = white - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        const double out = filter == Filter::LowPass    ? v2
                           : filter == Filter::BandPass ? v1 * k
                                                        : white - k * v1 - v2;
        s_[i] += float(gain * level(env, t, length) * out);
    }
    return *this;
}

Samples Sound::finish(double peak) const {
    Samples out = s_;
    float top = 0;
    for (float v : out)
        top = std::max(top, std::abs(v));
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& v : out)
            v = float(v / top * peak);
    // 3 ms is 66 samples; the half-length cap keeps the two fades of a very short sound from
    // overlapping.
    const size_t fade = std::min(out.size() / 2, size_t(kSampleRate * 0.003));
    for (size_t i = 0; i < fade; ++i) {
        const float w = float(i) / float(fade);
        out[i] *= w;
        out[out.size() - 1 - i] *= w;
    }
    return out;
}

} // namespace sb::media
