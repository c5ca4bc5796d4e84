#include "TSounds.h"

#include <cmath>

namespace assets {

namespace {

constexpr double Beat = 0.62; // seconds; an easy walking pace along the bank

double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct TMelodyNote {
    int Midi; // 0 is a rest
    double Beats;
};

// A soft wooden flute: few harmonics, a breath at the start, vibrato that comes in late.
TSamples Flute(double hz, double seconds) {
    TToneShape s;
    s.Frequency = [=](double) { return hz; };
    s.Amplitude = [=](double u) {
        const double t = u * seconds;
        return Envelope(t, seconds, 0.05, std::min(0.18, seconds * 0.4)) * (1.0 - 0.15 * u);
    };
    s.Harmonics = {1.0, 0.28, 0.1, 0.04};
    s.VibratoHz = 5.0;
    s.VibratoDepth = seconds > 0.5 ? 0.004 : 0.0;
    return Tone(seconds, s);
}

TSamples Bass(double hz, double seconds) {
    TToneShape s;
    s.Frequency = [=](double) { return hz; };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, 0.02, 0.3) * std::exp(-2.2 * u); };
    s.Harmonics = {1.0, 0.35, 0.1};
    return Tone(seconds, s);
}

struct TChord {
    int Tones[4]; // lowest first; the bass plays the first an octave down
};

} // namespace

TSamples Musik() {
    TRandom rng(400);
    // D major, twelve bars: a phrase, its answer and a homecoming.
    const TChord D{{50, 54, 57, 62}}, Bm{{47, 54, 59, 62}}, G{{43, 55, 59, 62}}, A{{45, 57, 61, 64}},
        Em{{40, 55, 59, 64}};
    const TChord bars[] = {D, Bm, G, A, Bm, G, D, A, G, A, D, D};
    const std::vector<std::vector<TMelodyNote>> melody = {
        {{69, 1}, {74, 1}, {78, 1.5}, {76, 0.5}},          {{74, 1}, {71, 1}, {74, 1}, {78, 1}},
        {{79, 1.5}, {78, 0.5}, {76, 1}, {74, 1}},          {{73, 1}, {76, 1}, {69, 2}},
        {{71, 1}, {74, 1}, {78, 1.5}, {81, 0.5}},          {{79, 1}, {78, 1}, {76, 1}, {74, 1}},
        {{78, 1.5}, {76, 0.5}, {74, 1}, {69, 1}},          {{76, 2}, {73, 1}, {69, 1}},
        {{71, 1}, {74, 1}, {79, 1.5}, {78, 0.5}},          {{76, 1}, {73, 1}, {76, 1}, {81, 1}},
        {{78, 1}, {76, 0.5}, {74, 0.5}, {71, 1}, {73, 1}}, {{74, 3}, {0, 1}},
    };
    (void)Em;
    const double lead = 0.3;
    TSamples flute = Silence(0.1);
    TSamples guitar = Silence(0.1);
    TSamples bass = Silence(0.1);
    const int barCount = static_cast<int>(std::size(bars));
    for (int bar = 0; bar < barCount; ++bar) {
        const double barStart = lead + bar * 4 * Beat;
        const TChord& c = bars[bar];
        const bool last = bar == barCount - 1;
        // The guitar picks the chord in eighths; the last bar is one slow strum.
        if (last) {
            for (int k = 0; k < 4; ++k)
                MixAt(guitar, Pluck(rng, Hz(c.Tones[k]), 4.5, 0.5, 0.9985), barStart + 0.04 * k, 0.8);
        } else {
            const int pattern[] = {0, 2, 1, 3, 2, 1, 3, 2};
            for (int e = 0; e < 8; ++e) {
                const int tone = c.Tones[pattern[e]];
                MixAt(guitar, Pluck(rng, Hz(tone), 1.2, 0.3, 0.997), barStart + e * Beat / 2,
                      e == 0 ? 0.9 : 0.65);
            }
        }
        MixAt(bass, Bass(Hz(c.Tones[0] - 12), 1.9 * Beat), barStart, 1.0);
        if (!last)
            MixAt(bass, Bass(Hz(c.Tones[0] + 7 - 12), 1.9 * Beat), barStart + 2 * Beat, 0.8);
        else
            MixAt(bass, Bass(Hz(c.Tones[0] - 12), 4.0), barStart, 0.2);
        // The tune itself, first heard alone on the flute and doubled an octave down when it returns.
        double t = barStart;
        for (const TMelodyNote& n : melody[static_cast<size_t>(bar)]) {
            const double len = n.Beats * Beat;
            if (n.Midi > 0) {
                MixAt(flute, Flute(Hz(n.Midi), len * 0.95), t, 1.0);
                if (bar >= 8)
                    MixAt(flute, Flute(Hz(n.Midi - 12), len * 0.95), t, 0.3);
            }
            t += len;
        }
    }
    TSamples out = guitar;
    for (double& x : out)
        x *= 0.55;
    MixAt(out, bass, 0.0, 0.45);
    MixAt(out, flute, 0.0, 0.42);
    Filter(out, TFilterKind::LowPass, 4500, 0.7); // soft, like a guitar heard across the water
    Reverb(out, 0.3, 0.6);
    FadeEdges(out, 0.05, 1.5);
    return out;
}

} // namespace assets
