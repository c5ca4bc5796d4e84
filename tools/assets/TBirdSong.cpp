/*
 * Renders syllables into samples and lays them out along a song's timeline. Then sings at the
 * song's clock through At and moves the clock on; At varies a copy of the syllable, renders it
 * with Sing and mixes it into the output. All of them draw from the song's one generator, so an
 * added syllable changes the chance values of those after it.
 */
#include "TBirdSong.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// Pitch along the contour, slurred on a log scale as a voice glides between notes.
double ContourHz(const std::vector<double>& pitch, double u) {
    // A single pitch has no neighbour to glide to, and size() - 2 below would wrap around. The
    // contour must not be empty.
    if (pitch.size() == 1)
        return pitch.front();
    const double pos = std::clamp(u, 0.0, 1.0) * static_cast<double>(pitch.size() - 1);
    const size_t i = std::min(pitch.size() - 2, static_cast<size_t>(pos));
    double f = pos - static_cast<double>(i);
    f = 0.5 - 0.5 * std::cos(M_PI * f);
    // Equal steps of f are equal ratios: halfway from 4000 to 8000 Hz lies about 5657, not 6000.
    return pitch[i] * std::pow(pitch[i + 1] / pitch[i], f);
}

double Loudness(const TSyllable& s, double u) {
    double a = Envelope(u, 1.0, s.Attack, s.Release);
    if (s.Swell > 0)
        a *= 1.0 - s.Swell + s.Swell * u;
    else if (s.Swell < 0)
        a *= 1.0 + s.Swell * u;
    return a;
}

double TrillGate(const TSyllable& s, double t) {
    if (s.TrillHz <= 0 || s.TrillPulse <= 0)
        return 1.0;
    const double wave = 0.5 - 0.5 * std::cos(TwoPi * s.TrillHz * t);
    return 1.0 - s.TrillPulse + s.TrillPulse * wave * wave;
}

} // namespace

TSamples Sing(const TSyllable& s, TRandom& rng) {
    const int n = SamplesFor(s.Seconds);
    TSamples out(static_cast<size_t>(n), 0.0);
    if (n < 2)
        return out;
    TSamples air = WhiteNoise(rng, s.Seconds);
    air.resize(out.size(), 0.0);
    TBiquad throat;
    double phase = 0.0;
    double airPower = 0.0, tonePower = 0.0;
    TSamples hiss(out.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / (n - 1);
        const double t = static_cast<double>(i) / SampleRate;
        double hz = ContourHz(s.Pitch, u);
        if (s.TrillHz > 0)
            hz *= 1.0 + s.TrillDepth * std::sin(TwoPi * s.TrillHz * t);
        // Phase is summed step by step, so a changing pitch bends the wave without a jump.
        phase += TwoPi * hz / SampleRate;
        double v = HarmonicSample(phase, hz, s.Harmonics);
        // The air follows the voice: noise through a narrow band that moves with the pitch.
        if (i % 16 == 0)
            throat.BandPass(hz, 5.0);
        const double a = throat.Process(air[static_cast<size_t>(i)]);
        const double gain = Loudness(s, u) * TrillGate(s, t);
        out[static_cast<size_t>(i)] = v * gain;
        hiss[static_cast<size_t>(i)] = a * gain;
        tonePower += v * v;
        airPower += a * a;
    }
    // Scales the air to Breath times the tone's RMS, both measured before the gain. The sums need
    // the whole syllable, hence the second pass.
    const double airScale = airPower > 0 ? s.Breath * std::sqrt(tonePower / airPower) : 0.0;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (out[i] + airScale * hiss[i]) * s.Gain;
    return out;
}

TSong::TSong(std::uint64_t seed, double startSeconds) : FRng(seed), FNow(startSeconds) {
    FOut = Silence(startSeconds);
}

void TSong::SetLooseness(double pitch, double loudness, double timing) {
    FPitchSpread = pitch;
    FLoudSpread = loudness;
    FTimeSpread = timing;
}

TSyllable TSong::Vary(TSyllable s) {
    // One factor for the whole contour keeps its intervals intact.
    const double bend = 1.0 + FPitchSpread * FRng.Range(-1.0, 1.0);
    for (double& p : s.Pitch)
        p *= bend;
    s.Gain *= 1.0 + FLoudSpread * FRng.Range(-1.0, 1.0);
    return s;
}

TSong& TSong::Then(const TSyllable& syllable, double gapAfter, double gain) {
    At(FNow, syllable, gain);
    FNow += syllable.Seconds + std::max(0.0, gapAfter + FTimeSpread * FRng.Range(-1.0, 1.0));
    return *this;
}

TSong& TSong::At(double seconds, const TSyllable& syllable, double gain) {
    const TSyllable s = Vary(syllable);
    MixAt(FOut, Sing(s, FRng), std::max(0.0, seconds), gain);
    return *this;
}

// Only moves the clock: a pause with nothing sung after it adds no silence to the output.
TSong& TSong::Pause(double seconds) {
    FNow += seconds;
    return *this;
}

} // namespace assets
