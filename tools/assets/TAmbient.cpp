/*
 * Synthesises outdoor backgrounds of 11 to 13 seconds from filtered noise and short tones. Gemisch
 * seeds one generator from its number and passes it by reference to the builders, so the order of
 * their calls decides what each one draws. A builder returns its own sample buffer; Gemisch sets
 * the level of the main layer, mixes quieter layers over it and fades the edges last. The bird
 * voices come from VogelGesang, dulled by Distant.
 */
#include "TSounds.h"

#include <cmath>

namespace assets {

namespace {

// A slow, irregular swell: the sum of a few slow sines, kept positive.
std::function<double(double)> Swell(TRandom& rng, double seconds, double depth) {
    // The swell is called with u as a share of the whole sound, from 0 to 1, so rates per second
    // are multiplied by seconds to give cycles per sound: 0.1 over 12 seconds makes 1.2 cycles.
    const double f1 = rng.Range(0.08, 0.15) * seconds, f2 = rng.Range(0.2, 0.35) * seconds,
                 f3 = rng.Range(0.5, 0.8) * seconds;
    const double p1 = rng.Range(0, TwoPi), p2 = rng.Range(0, TwoPi), p3 = rng.Range(0, TwoPi);
    return [=](double u) {
        // The weights add up to 1, so v stays within -1 and 1 and the result within 1 - depth and
        // 1; a depth of 0.6 gives 0.4 to 1.
        const double v = 0.5 * std::sin(TwoPi * f1 * u + p1) + 0.3 * std::sin(TwoPi * f2 * u + p2) +
                         0.2 * std::sin(TwoPi * f3 * u + p3);
        return 1.0 - depth * 0.5 * (1.0 - v);
    };
}

TSamples Wind(TRandom& rng, double seconds) {
    TSamples low = BrownNoise(rng, seconds);
    Filter(low, TFilterKind::LowPass, 400, 0.7);
    TSamples reeds = WhiteNoise(rng, seconds);
    auto centre = Swell(rng, seconds, 0.6);
    // This swell lies between 0.4 and 1, so the band centre wanders between 1540 and 2500 Hz.
    Filter(
        reeds, TFilterKind::BandPass, [&](double u) { return 900 + 1600 * centre(u); }, 1.2);
    Shape(reeds, Swell(rng, seconds, 0.85));
    // Leaves and stalks rubbing: a flutter that comes and goes with the gusts.
    TSamples rustle = WhiteNoise(rng, seconds);
    Filter(rustle, TFilterKind::HighPass, 3500, 0.7);
    TRandom flutter(rng.Next());
    double level = 0.0;
    auto gust = Swell(rng, seconds, 1.0);
    for (size_t i = 0; i < rustle.size(); ++i) {
        // A new level is drawn every 200 samples and held in between; squaring it favours the
        // quiet ones, as 0.5 becomes 0.25.
        if (i % 200 == 0)
            level = flutter.Uniform();
        rustle[i] *= level * level * gust(static_cast<double>(i) / static_cast<double>(rustle.size()));
    }
    Filter(rustle, TFilterKind::LowPass, 7000, 0.7);
    TSamples out = low;
    MixAt(out, reeds, 0.0, 0.5);
    MixAt(out, rustle, 0.0, 0.25);
    return out;
}

TSamples Lapping(TRandom& rng, double seconds) {
    TSamples out = Silence(seconds);
    // Small waves against the bank: soft, low swashes at an uneven pace.
    for (double t = 0.1; t < seconds - 0.6; t += rng.Range(0.5, 1.2)) {
        const double len = rng.Range(0.35, 0.7);
        TSamples w = WhiteNoise(rng, len);
        const double hz = rng.Range(500, 900);
        Filter(
            w, TFilterKind::LowPass, [=](double u) { return hz * (1.0 + 0.8 * std::sin(M_PI * u)); }, 0.9);
        // The square root pulls the peak forward to u = 0.25, so a swash rises fast and ebbs
        // slowly, with silence at both ends.
        Shape(w, [](double u) { return std::pow(std::sin(M_PI * std::pow(u, 0.5)), 2.0); });
        MixAt(out, w, t, rng.Range(0.4, 1.0));
    }
    for (double t = 0.3; t < seconds - 0.3; t += rng.Range(0.25, 0.9)) {
        const double f = rng.Range(700, 1900);
        MixAt(out, Note(rng.Range(0.02, 0.05), f, f * 1.6, {1, 0.1}, 0.05, 0.8), t, rng.Range(0.04, 0.14));
    }
    return out;
}

TSamples Cricket(TRandom& rng, double seconds, double hz, double chirpRate) {
    TSamples out = Silence(seconds);
    // A chirp lasts 3 * 0.018 + 0.012 = 0.066 seconds, so one that starts 0.2 seconds before the
    // end still fits.
    for (double t = rng.Range(0, 0.3); t < seconds - 0.2; t += 1.0 / chirpRate) {
        // Each chirp is a handful of fast pulses of one pure pitch.
        for (int p = 0; p < 4; ++p)
            MixAt(out, Note(0.012, hz, hz, {1}, 0.3, 0.3), t + p * 0.018, 1.0);
    }
    return out;
}

TSamples Croak(TRandom& rng, double hz) {
    // A frog's croak: a rasp of quick pulses through a throat resonance.
    const double len = rng.Range(0.18, 0.3);
    TSamples out = Silence(len);
    for (double t = 0.0; t < len - 0.012; t += 1.0 / rng.Range(28, 40)) {
        TToneShape s;
        s.Frequency = [=](double) { return hz; };
        s.Amplitude = [](double u) { return std::exp(-4.0 * u) * Envelope(u, 1.0, 0.1, 0.3); };
        s.Harmonics = {1, 0.7, 0.5, 0.3, 0.2};
        MixAt(out, Tone(0.02, s), t);
    }
    Filter(out, TFilterKind::BandPass, hz * 3.0, 1.5);
    Shape(out, [](double u) { return Envelope(u, 1.0, 0.15, 0.3); });
    return out;
}

TSamples Distant(TSamples s, double hz) {
    Filter(s, TFilterKind::LowPass, hz, 0.7);
    return s;
}

} // namespace

TSamples Gemisch(int number) {
    TRandom rng(300 + number);
    switch (number) {
    case 1: {
        const double len = 12.0;
        TSamples s = Wind(rng, len);
        // Levelling comes before mixing, so the gains below are relative to a known peak.
        ScaleToPeak(s, -3.0);
        MixAt(s, Distant(VogelGesang(7), 3500), 3.0, 0.12);
        MixAt(s, Distant(VogelGesang(8), 3500), 8.0, 0.1);
        FadeEdges(s, 1.2, 1.8);
        return s;
    }
    case 2: {
        const double len = 11.0;
        TSamples s = Lapping(rng, len);
        ScaleToPeak(s, -3.0);
        TSamples air = Wind(rng, len);
        ScaleToPeak(air, -3.0);
        MixAt(s, air, 0.0, 0.12);
        MixAt(s, Distant(Croak(rng, 180), 1500), 6.5, 0.25);
        FadeEdges(s, 1.0, 1.5);
        return s;
    }
    case 3: {
        const double len = 13.0;
        TSamples s = Wind(rng, len);
        ScaleToPeak(s, -3.0);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] *= 0.35;
        const int birds[] = {2, 4, 12, 14, 5, 11};
        const double at[] = {0.6, 2.6, 4.4, 6.8, 8.3, 10.2};
        for (int i = 0; i < 6; ++i)
            MixAt(s, Distant(VogelGesang(birds[i]), 3000 + 400 * i), at[i], 0.16 + 0.03 * (i % 3));
        Reverb(s, 0.3, 0.7);
        // Cuts back to the planned length before the fade, so that the fade ends on the last
        // sample kept.
        s.resize(static_cast<size_t>(SamplesFor(len)));
        FadeEdges(s, 1.0, 1.5);
        return s;
    }
    default: {
        const double len = 12.0;
        TSamples s = Cricket(rng, len, 4400, 3.1);
        MixAt(s, Cricket(rng, len, 5100, 2.3), 0.0, 0.6);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] *= 0.18;
        TSamples w = Lapping(rng, len);
        ScaleToPeak(w, -3.0);
        MixAt(s, w, 0.0, 0.25);
        double t = 1.0;
        // Croaks come in threes at 170, 170 and 240 Hz, with a longer rest after the third; the
        // last one starts between 5.5 and 7.6 seconds, well before the end.
        for (int i = 0; i < 9; ++i) {
            MixAt(s, Croak(rng, i % 3 == 2 ? 240 : 170), t, 0.5 + 0.1 * (i % 2));
            t += i % 3 == 2 ? rng.Range(1.2, 1.8) : rng.Range(0.35, 0.5);
        }
        Reverb(s, 0.2, 0.5);
        s.resize(static_cast<size_t>(SamplesFor(len)));
        FadeEdges(s, 1.0, 1.5);
        return s;
    }
    }
}

} // namespace assets
