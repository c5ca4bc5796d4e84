#include "TSounds.h"

#include <cmath>

namespace assets {

namespace {

// A mellow horn: the upper partials open up as the note swells and fade first as it dies.
TSamples Horn(double seconds, double hz, double attack, double release) {
    TToneShape s;
    s.Frequency = [hz](double) { return hz; };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, attack, release); };
    s.Harmonics = {1.0, 0.55, 0.35, 0.18, 0.08, 0.03};
    s.VibratoHz = 5.2;
    s.VibratoDepth = 0.003;
    TSamples n = Tone(seconds, s);
    Filter(
        n, TFilterKind::LowPass,
        [](double u) { return 1800 + 2600 * std::sin(M_PI * std::min(1.0, u * 1.6)); }, 0.7);
    return n;
}

// A small bell that glints over the last chord.
TSamples Glint(double hz) {
    TToneShape s;
    s.Frequency = [hz](double) { return hz; };
    s.Amplitude = [](double u) { return (u < 0.01 ? u / 0.01 : 1.0) * std::exp(-6.0 * u); };
    s.Harmonics = {1.0, 0.0, 0.25, 0.0, 0.1};
    return Tone(0.9, s);
}

} // namespace

TSamples Rekord() {
    // Three quick notes up the major triad and a held top note over the full chord: a proud little
    // call across the water, not a trumpet in the ear.
    constexpr double g4 = 392.0, c5 = 523.25, e5 = 659.25, g5 = 783.99;
    TSamples s = Silence(0.02);
    MixAt(s, Horn(0.16, g4, 0.15, 0.35), 0.02, 0.8);
    MixAt(s, Horn(0.16, c5, 0.15, 0.35), 0.17, 0.8);
    MixAt(s, Horn(0.16, e5, 0.15, 0.35), 0.32, 0.8);
    MixAt(s, Horn(1.15, g5, 0.06, 0.55), 0.47, 0.9);
    MixAt(s, Horn(1.15, c5, 0.1, 0.55), 0.47, 0.45);
    MixAt(s, Horn(1.15, e5, 0.1, 0.55), 0.47, 0.4);
    MixAt(s, Horn(1.15, c5 / 2, 0.12, 0.55), 0.47, 0.35);
    MixAt(s, Glint(g5 * 2), 0.5, 0.12);
    MixAt(s, Glint(e5 * 3), 0.62, 0.08);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.3)), 0.0);
    Reverb(s, 0.25, 0.5);
    FadeEdges(s, 0.005, 0.2);
    return s;
}

} // namespace assets
