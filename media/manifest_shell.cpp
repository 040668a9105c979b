// Shared cues and the answer marks that every screen uses.
#include "media/drawing.h"
#include "media/registry.h"
#include "media/synth.h"
#include "platform/artwork.h"
#include "platform/mark.h"

#include <QPainter>

namespace sb::media {

namespace {

// Key presses and clicks in entry boxes: a soft, low click.
Samples softClick() {
    return Sound(0.1)
        .tone(0, 0.1, 1100, 650, Wave::Sine, 0.7, {0.001, 55, 0.02})
        .noise(0, 0.018, 3200, 2400, Filter::BandPass, 0.35, {0.0005, 160, 0.005})
        .finish(0.55);
}

// Help and print: a two-note chime.
Samples chime() {
    return Sound(0.9).bell(0, 0.9, 1046.5, 0.7).bell(0.13, 0.77, 1568, 0.5).finish(0.7);
}

// Menu entries and closing: the coin pick-up, two quick rising square tones.
Samples coin() {
    return Sound(0.45)
        .tone(0, 0.075, 988, 988, Wave::Square, 0.5, {0.002, 0, 0.006})
        .tone(0.075, 0.375, 1319, 1319, Wave::Square, 0.5, {0.002, 7, 0.06})
        .finish(0.6);
}

// Welcome screen and menu frame buttons: a light pop.
Samples pop() {
    return Sound(0.14)
        .tone(0, 0.14, 380, 1150, Wave::Sine, 0.9, {0.002, 26, 0.03})
        .noise(0, 0.01, 2000, 2000, Filter::BandPass, 0.25, {0.0005, 300, 0.004}, 1.0, 7)
        .finish(0.7);
}

// Start: a rising arpeggio that lands on a chime.
Samples startJingle() {
    Sound s(1.0);
    const double notes[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i)
        s.tone(i * 0.1, 0.16, notes[i], notes[i], Wave::Triangle, 0.55, {0.004, 9, 0.04});
    s.tone(0.3, 0.7, 1046.5, 1046.5, Wave::Triangle, 0.5, {0.004, 4, 0.15});
    s.bell(0.3, 0.7, 1046.5, 0.35);
    return s.finish(0.7);
}

// Level and mode buttons: a short wooden tick.
Samples tick() {
    return Sound(0.1)
        .tone(0, 0.1, 2400, 1900, Wave::Sine, 0.5, {0.0008, 85, 0.01})
        .tone(0, 0.1, 1250, 1050, Wave::Triangle, 0.45, {0.0008, 60, 0.01})
        .noise(0, 0.012, 6000, 6000, Filter::HighPass, 0.18, {0.0005, 250, 0.004}, 0.8, 3)
        .finish(0.6);
}

// New problems: a swoosh of noise sweeping upwards.
Samples swoosh() {
    return Sound(0.5)
        .noise(0, 0.5, 350, 5200, Filter::BandPass, 1.0, {0.2, 0, 0.28}, 4.0, 11)
        .noise(0.05, 0.4, 900, 7000, Filter::BandPass, 0.35, {0.15, 0, 0.22}, 5.0, 12)
        .finish(0.6);
}

// Tips, stars and drops: a bright ding.
Samples ding() {
    return Sound(0.6)
        .bell(0, 0.6, 1760, 0.8)
        .tone(0, 0.6, 3520, 3520, Wave::Sine, 0.15, {0.001, 10, 0.05})
        .finish(0.65);
}

// Question pictures: a rising "boop".
Samples boop() {
    return Sound(0.3)
        .tone(0, 0.3, 330, 560, Wave::Sine, 0.8, {0.02, 4, 0.07})
        .tone(0, 0.3, 165, 280, Wave::Triangle, 0.25, {0.02, 4, 0.07})
        .finish(0.7);
}

// Balloons blasting: a decaying noise burst with a low thump.
Samples explosion() {
    return Sound(1.1)
        .noise(0, 1.1, 3000, 110, Filter::LowPass, 1.0, {0.002, 3.8, 0.15}, 0.7, 21)
        .noise(0, 0.08, 1800, 900, Filter::BandPass, 0.6, {0.001, 40, 0.02}, 1.2, 22)
        .tone(0, 0.8, 95, 38, Wave::Sine, 0.7, {0.004, 4, 0.12})
        .finish(0.8);
}

// Picking an option: two soft rising marimba notes.
Samples optionPick() {
    return Sound(0.38)
        .tone(0, 0.16, 784, 784, Wave::Sine, 0.7, {0.002, 16, 0.03})
        .tone(0, 0.16, 3136, 3136, Wave::Sine, 0.12, {0.001, 40, 0.02})
        .tone(0.1, 0.28, 1174.7, 1174.7, Wave::Sine, 0.7, {0.002, 11, 0.05})
        .tone(0.1, 0.28, 4699, 4699, Wave::Sine, 0.1, {0.001, 40, 0.03})
        .finish(0.65);
}

// Clicking a mark to check it: a quick three-note sparkle.
Samples sparkle() {
    Sound s(0.5);
    const double notes[] = {1318.5, 1568, 2093};
    for (int i = 0; i < 3; ++i)
        s.bell(i * 0.065, 0.5 - i * 0.065, notes[i], 0.5);
    return s.finish(0.6);
}

// Reading screen buttons: a round blip.
Samples blip() {
    return Sound(0.12).tone(0, 0.12, 660, 500, Wave::Square, 0.5, {0.003, 24, 0.02}).finish(0.55);
}

// Played when a named sound is missing: a plain, neutral tone.
Samples fallback() {
    return Sound(0.35)
        .tone(0, 0.35, 440, 440, Wave::Triangle, 0.6, {0.005, 9, 0.05})
        .tone(0, 0.35, 660, 660, Wave::Sine, 0.25, {0.005, 12, 0.05})
        .finish(0.55);
}

const Manifest shell("shell", [] {
    addSound("\\wave\\fac3s1.wav", softClick);
    addSound("\\wave\\print.wav", chime);
    addSound("\\Pickup_Coin.wav", coin);
    addSound("\\wave\\pickup.wav", pop);
    addSound("\\wave\\start.wav", startJingle);
    addSound("\\wave\\rbutton.wav", tick);
    addSound("\\wave\\refresh.wav", swoosh);
    addSound("\\wave\\icheck.wav", ding);
    addSound("\\wave\\que.wav", boop);
    addSound("\\wave\\Explosion9.wav", explosion);
    addSound("\\wave\\fac2s1.wav", optionPick);
    addSound("\\wave\\fac2s2.wav", sparkle);
    addSound("\\wave\\fbutton.wav", blip);
    addSound("\\default.wav", fallback);

    for (const char* folder : {"/", "/images/"}) {
        addPicture(QString(folder) + "que1.gif", [] { return art::markImage(Mark::Empty); });
        addPicture(QString(folder) + "true1.gif", [] { return art::markImage(Mark::Right); });
        addPicture(QString(folder) + "false1.gif", [] { return art::markImage(Mark::Wrong); });
    }
});

} // namespace

} // namespace sb::media
