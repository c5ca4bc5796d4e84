#pragma once

#include "TRandom.h"

#include <functional>
#include <vector>

namespace assets {

constexpr int SampleRate = 22050;

using TSamples = std::vector<double>;

int SamplesFor(double seconds);
TSamples Silence(double seconds);

// Adds src into dst starting at the given time, growing dst when needed.
void MixAt(TSamples& dst, const TSamples& src, double atSeconds, double gain = 1.0);

// Raised-cosine fades: a sound that starts or stops on a non-zero sample clicks.
void FadeEdges(TSamples& s, double fadeInSeconds, double fadeOutSeconds);
void ScaleToPeak(TSamples& s, double peakDb);
double Peak(const TSamples& s);

// One sample of a voice of harmonics at this phase; partials near Nyquist fade out rather than fold
// back as whistles, and gently, since switching one off in the middle of a sweep clicks.
double HarmonicSample(double phase, double hz, const std::vector<double>& harmonics);
// A smooth attack/decay shape over a note of the given length, 0 outside it.
double Envelope(double t, double length, double attack, double release);

// A tone whose pitch and loudness follow curves of the relative position u in [0, 1].
// Harmonic amplitudes are relative to the fundamental.
struct TToneShape {
    std::function<double(double)> Frequency;
    std::function<double(double)> Amplitude;
    std::vector<double> Harmonics{1.0};
    double VibratoHz = 0.0;
    double VibratoDepth = 0.0; // relative frequency deviation
};
TSamples Tone(double seconds, const TToneShape& shape);

TSamples WhiteNoise(TRandom& rng, double seconds);
TSamples BrownNoise(TRandom& rng, double seconds);

// RBJ biquad; the coefficient setters keep the state, so a sweeping filter stays smooth.
class TBiquad {
  public:
    void LowPass(double hz, double q);
    void HighPass(double hz, double q);
    void BandPass(double hz, double q);
    double Process(double x);

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double FB0 = 1, FB1 = 0, FB2 = 0, FA1 = 0, FA2 = 0;
    double FX1 = 0, FX2 = 0, FY1 = 0, FY2 = 0;
};

enum class TFilterKind { LowPass, HighPass, BandPass };
// Filters in place; the cutoff may move over time, given as a curve of u in [0, 1].
void Filter(TSamples& s, TFilterKind kind, const std::function<double(double)>& hz, double q);
void Filter(TSamples& s, TFilterKind kind, double hz, double q);

// Multiplies by a curve of u in [0, 1].
void Shape(TSamples& s, const std::function<double(double)>& gain);

// A small room: a pond in the open has little echo, but a touch of it keeps synthetic sounds from
// sounding dry and close.
void Reverb(TSamples& s, double wet, double roomSize);

// A plucked string (Karplus-Strong), for the music and the line's twang.
TSamples Pluck(TRandom& rng, double hz, double seconds, double brightness, double decay);

} // namespace assets
