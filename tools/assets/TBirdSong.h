#pragma once

#include "TSynth.h"

#include <vector>

namespace assets {

// One syllable of bird song: a single breath through the syrinx. Its pitch follows a contour that
// may sweep an octave in a few milliseconds; a trill wobbles pitch and loudness many times a
// second; the loudness rises and falls once over the syllable; a little air hisses along.
struct TSyllable {
    double Seconds = 0.1;
    std::vector<double> Pitch{4000}; // Hz, spread evenly over the syllable, slurred in between
    double TrillHz = 0.0;
    double TrillDepth = 0.0; // relative pitch swing of the trill
    double TrillPulse = 0.0; // 0: a smooth warble, 1: the trill breaks into separate clicks of sound
    double Attack = 0.15;    // shares of the syllable
    double Release = 0.35;
    double Swell = 0.0; // above 0 the loudness grows through the syllable, below 0 it dies away
    std::vector<double> Harmonics{1.0, 0.06};
    double Breath = 0.04; // share of pitched air noise
    double Gain = 1.0;
};

TSamples Sing(const TSyllable& syllable, TRandom& rng);

// A song laid out in time: syllables one after another with pauses, each sung with the small
// unevenness of a living bird (a little off in pitch, timing and loudness).
class TSong {
  public:
    TSong(std::uint64_t seed, double startSeconds = 0.12);
    // Sings the syllable now, then waits gapAfter seconds past its end.
    TSong& Then(const TSyllable& syllable, double gapAfter, double gain = 1.0);
    // Sings a syllable at a given time, over whatever else sounds then.
    TSong& At(double seconds, const TSyllable& syllable, double gain = 1.0);
    TSong& Pause(double seconds);
    double Now() const { return FNow; }
    TRandom& Random() { return FRng; }
    // The unevenness: relative spread of pitch, of loudness, and of timing in seconds.
    void SetLooseness(double pitch, double loudness, double timing);
    TSamples Take() { return std::move(FOut); }

  private:
    TSyllable Vary(TSyllable s);

    TRandom FRng;
    TSamples FOut;
    double FNow;
    double FPitchSpread = 0.015;
    double FLoudSpread = 0.08;
    double FTimeSpread = 0.006;
};

} // namespace assets
