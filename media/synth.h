#pragma once
// A tiny synthesiser for the program's cues: tones, chimes and filtered
// noise mixed into one buffer, then levelled.
#include "media/wav.h"

namespace sb::media {

enum class Wave {
    Sine,
    Triangle,
    Square, // soft: odd harmonics up to the 9th only, so it stays round
    Saw,
};

enum class Filter { LowPass, BandPass, HighPass };

struct Envelope {
    double attack = 0.004;  // seconds to full level
    double decay = 0;       // exponential fall per second after the attack; 0 holds
    double release = 0.012; // fade-out at the end of the note
};

class Sound {
  public:
    explicit Sound(double seconds);

    // A note starting `at` seconds in, `length` long, gliding from f0 to f1 Hz.
    Sound& tone(double at, double length, double f0, double f1, Wave wave, double gain, Envelope env = {});
    // A struck chime: a few bell partials, the higher ones dying sooner.
    Sound& bell(double at, double length, double freq, double gain);
    // Noise through a resonant filter whose frequency glides from f0 to f1 Hz.
    Sound& noise(double at, double length, double f0, double f1, Filter filter, double gain,
                 Envelope env = {}, double q = 0.8, unsigned seed = 1);

    // The finished cue: scaled to the peak, with a short fade at both ends.
    Samples finish(double peak = 0.8) const;

  private:
    Samples s_;
};

} // namespace sb::media
