/*
 * Builds sound effects of water and fishing tackle as sample buffers, with no recordings. The
 * helpers turn white noise into splashes, clicks and whooshes by filtering it and then shaping its
 * loudness; the public functions layer these with notes at start times in seconds. Curves given as
 * lambdas run over u from 0 to 1 across a sound, so a shorter sound decays faster. Each public
 * function seeds its own TRandom, and reordering its calls changes the random detail.
 */
#include "TSounds.h"

#include <cmath>

namespace assets {

namespace {

// A bright plink of a falling drop: the bubble's ring rises in pitch as it closes.
TSamples Drop(TRandom& rng) {
    const double f = rng.Range(900, 2600);
    return Note(rng.Range(0.025, 0.06), f, f * rng.Range(1.3, 1.9), {1, 0.1}, 0.05, 0.8);
}

TSamples Splash(TRandom& rng, double seconds, double highHz, double lowHz, double body, int drops) {
    TSamples noise = WhiteNoise(rng, seconds);
    // The band falls from highHz to lowHz, and the square root puts most of the drop at the start:
    // going from 3500 to 500 Hz it is already near 1320 Hz after a quarter of the time. Both
    // limits must be above zero.
    Filter(
        noise, TFilterKind::BandPass,
        [=](double u) { return highHz * std::pow(lowHz / highHz, std::sqrt(u)); }, 0.8);
    Shape(noise, [](double u) { return (u < 0.02 ? u / 0.02 : 1.0) * std::exp(-5.0 * u); });
    // The thump of the body hitting the water.
    TSamples thump = Note(std::min(0.25, seconds), 140, 60, {1, 0.3}, 0.02, 0.9);
    MixAt(noise, thump, 0.0, body);
    for (int i = 0; i < drops; ++i)
        MixAt(noise, Drop(rng), rng.Range(0.12, seconds * 0.95), rng.Range(0.08, 0.25));
    return noise;
}

// One tooth of a reel's ratchet: a hard little knock with a metallic ring.
TSamples Click(TRandom& rng, double hz, double seconds) {
    TSamples n = WhiteNoise(rng, seconds);
    Filter(n, TFilterKind::BandPass, hz, 4.0);
    Shape(n, [](double u) { return std::exp(-7.0 * u); });
    TSamples ring = Note(seconds, hz * 0.55, hz * 0.55, {1}, 0.01, 0.9);
    MixAt(n, ring, 0.0, 0.15);
    return n;
}

TSamples Whoosh(TRandom& rng, double seconds, double lowHz, double highHz) {
    TSamples n = WhiteNoise(rng, seconds);
    Filter(
        n, TFilterKind::BandPass,
        [=](double u) { return lowHz + (highHz - lowHz) * std::sin(M_PI * std::pow(u, 0.7)); }, 1.5);
    // Loudness peaks near u 0.31, a little before the pitch, which is highest near 0.37 and then
    // falls back. It is zero at both ends, so the noise starts and stops without a click.
    Shape(n, [](double u) { return std::pow(std::sin(M_PI * std::pow(u, 0.6)), 2.0); });
    return n;
}

} // namespace

// Numbers other than 1 and 2 all take the longest variant, three overlapping splashes, but each
// still has its own seed.
TSamples Wasser(int number) {
    TRandom rng(100 + number);
    switch (number) {
    case 1:
        return Splash(rng, 0.9, 3500, 500, 0.5, 6);
    case 2: {
        // Two flaps of the tail, as the fish is lifted out.
        TSamples s = Splash(rng, 0.7, 4000, 700, 0.35, 3);
        MixAt(s, Splash(rng, 0.8, 3000, 500, 0.45, 6), 0.35, 0.9);
        return s;
    }
    default: {
        TSamples s = Splash(rng, 0.5, 5000, 900, 0.25, 2);
        MixAt(s, Splash(rng, 0.45, 4200, 800, 0.2, 2), 0.28, 0.7);
        MixAt(s, Splash(rng, 0.9, 3000, 600, 0.3, 7), 0.55, 0.8);
        return s;
    }
    }
}

TSamples Tick() {
    TRandom rng(200);
    TSamples s = Note(0.035, 1900, 1750, {1, 0.2}, 0.02, 0.95);
    MixAt(s, Note(0.02, 3600, 3400, {1}, 0.02, 0.95), 0.0, 0.4);
    TSamples n = WhiteNoise(rng, 0.01);
    Filter(n, TFilterKind::HighPass, 2500, 0.7);
    Shape(n, [](double u) { return 1.0 - u; });
    MixAt(s, n, 0.0, 0.3);
    // Appends 20 ms of silence at the end; the other resize calls here do the same with their own
    // lengths.
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.02)), 0.0);
    return s;
}

TSamples Anhauen() {
    TRandom rng(210);
    TSamples s = Whoosh(rng, 0.38, 500, 2600);
    // The line comes tight with a short twang.
    TSamples twang = Pluck(rng, 520, 0.35, 0.6, 0.992);
    Shape(twang, [](double u) { return std::exp(-4.0 * u); });
    MixAt(s, twang, 0.3, 0.35);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.05)), 0.0);
    return s;
}

TSamples Wurf() {
    TRandom rng(220);
    TSamples s = Whoosh(rng, 0.45, 400, 2200);
    // The line runs off the spool: fast clicks that slow down as the cast flies out.
    double t = 0.25;
    // Gaps between clicks start at 1/42 s, about 24 ms, and grow to about 45 ms as the rate drops
    // 2.5% per click. The gain falls with t from 0.415 towards 0.1.
    double rate = 42.0;
    while (t < 1.15) {
        MixAt(s, Click(rng, rng.Range(3000, 3500), 0.012), t, 0.35 * (1.15 - t) + 0.1);
        t += 1.0 / rate;
        rate *= 0.975;
    }
    // The float lands.
    TSamples plop = Note(0.08, 500, 900, {1, 0.2}, 0.05, 0.7);
    TSamples spray = WhiteNoise(rng, 0.15);
    Filter(spray, TFilterKind::BandPass, 1800, 1.0);
    Shape(spray, [](double u) { return std::exp(-6.0 * u); });
    MixAt(s, plop, 1.22, 0.5);
    MixAt(s, spray, 1.22, 0.25);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.1)), 0.0);
    return s;
}

TSamples Schnur() {
    TRandom rng(230);
    TSamples crack = WhiteNoise(rng, 0.03);
    Filter(crack, TFilterKind::HighPass, 1800, 0.7);
    Shape(crack, [](double u) { return std::exp(-8.0 * u); });
    // The broken line whips back with a falling twang.
    TToneShape tw;
    tw.Frequency = [](double u) { return 1100.0 * std::pow(0.5, u); };
    tw.Amplitude = [](double u) { return Envelope(u, 1.0, 0.005, 0.3) * std::exp(-5.0 * u); };
    tw.Harmonics = {1, 0.4, 0.2, 0.1};
    TSamples s = crack;
    MixAt(s, Tone(0.4, tw), 0.005, 0.5);
    MixAt(s, Whoosh(rng, 0.25, 800, 3000), 0.02, 0.5);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.1)), 0.0);
    return s;
}

TSamples Schwer() {
    TRandom rng(240);
    TSamples s = Silence(0.05);
    MixAt(s, Splash(rng, 0.8, 2200, 250, 1.0, 4), 0.02);
    MixAt(s, Splash(rng, 0.6, 2600, 300, 0.8, 3), 0.45, 0.8);
    MixAt(s, Splash(rng, 0.9, 2000, 250, 1.0, 6), 0.8, 0.9);
    MixAt(s, Splash(rng, 0.7, 2400, 300, 0.6, 4), 1.25, 0.6);
    // Filtering the finished mix dulls the splashes and their drops alike, which makes the fish
    // sound heavy.
    Filter(s, TFilterKind::LowPass, 5000, 0.7);
    return s;
}

TSamples Spule() {
    TRandom rng(250);
    TSamples s = Silence(0.02);
    double t = 0.02;
    // Clicks alternate between 2900 and 3200 Hz and every third is louder, so the pattern repeats
    // only after six.
    for (int i = 0; i < 18; ++i, t += 1.0 / 28.0)
        MixAt(s, Click(rng, 2900 + (i % 2) * 300, 0.014), t, 0.8 + 0.2 * (i % 3 == 0));
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.05)), 0.0);
    return s;
}

} // namespace assets
