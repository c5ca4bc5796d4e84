#include "TSounds.h"

#include <cmath>

namespace assets {

TSamples Note(double seconds, double fromHz, double toHz, std::vector<double> harmonics, double attack,
              double release) {
    TToneShape s;
    s.Frequency = [=](double u) { return fromHz * std::pow(toHz / fromHz, u); };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, attack, release); };
    s.Harmonics = std::move(harmonics);
    return Tone(seconds, s);
}

TSamples Glide(double seconds, const std::vector<double>& pitches, std::vector<double> harmonics,
               double attack, double release) {
    TToneShape s;
    s.Frequency = [pitches](double u) {
        const double pos = u * static_cast<double>(pitches.size() - 1);
        const size_t i = std::min(pitches.size() - 2, static_cast<size_t>(pos));
        double f = pos - static_cast<double>(i);
        f = 0.5 - 0.5 * std::cos(M_PI * f); // a smooth slur, not a kinked line
        return pitches[i] * std::pow(pitches[i + 1] / pitches[i], f);
    };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, attack, release); };
    s.Harmonics = std::move(harmonics);
    return Tone(seconds, s);
}

namespace {

TSamples Kuckuck() {
    TSamples out = Silence(0.2);
    const std::vector<double> hoot{1.0, 0.22, 0.06};
    for (int i = 0; i < 3; ++i) {
        const double t = 0.2 + i * 1.05;
        MixAt(out, Note(0.2, 720, 690, hoot, 0.25, 0.35), t);
        MixAt(out, Note(0.36, 585, 560, hoot, 0.2, 0.45), t + 0.3);
    }
    Filter(out, TFilterKind::LowPass, 2500, 0.7);
    return out;
}

TSamples Buchfink() {
    TSamples out = Silence(0.15);
    double t = 0.15;
    for (int i = 0; i < 8; ++i, t += 0.075)
        MixAt(out, Note(0.05, 5200, 3900, {1, 0.1}, 0.2, 0.4), t, 0.6 + 0.04 * i);
    for (int i = 0; i < 5; ++i, t += 0.11)
        MixAt(out, Note(0.08, 4200, 2900, {1, 0.15}, 0.15, 0.4), t, 0.95);
    MixAt(out, Glide(0.32, {2900, 4600, 5200, 2600}, {1, 0.12}, 0.1, 0.25), t + 0.03);
    return out;
}

TSamples Amsel() {
    TSamples out = Silence(0.1);
    TToneShape s;
    struct TBit {
        double At, Length;
        std::vector<double> Pitches;
    };
    const TBit bits[] = {{0.10, 0.30, {1900, 2300, 2150}},       {0.45, 0.22, {2400, 2000}},
                         {0.72, 0.38, {1700, 1850, 2250, 2100}}, {1.20, 0.18, {2600, 2450}},
                         {1.42, 0.30, {2100, 1750, 1600}},       {1.86, 0.26, {2000, 2500, 2300}},
                         {2.20, 0.34, {1800, 2200, 1950, 1700}}};
    for (const TBit& b : bits) {
        TSamples n = Glide(b.Length, b.Pitches, {1.0, 0.18, 0.05}, 0.15, 0.3);
        MixAt(out, n, b.At);
    }
    // The squeaky twitter a blackbird ends its phrase with.
    for (int i = 0; i < 5; ++i)
        MixAt(out, Note(0.035, 6800 - 300 * i, 5600, {1}, 0.2, 0.4), 2.62 + 0.05 * i, 0.35);
    Reverb(out, 0.2, 0.4);
    return out;
}

TSamples Kohlmeise() {
    TSamples out = Silence(0.1);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.1 + i * 0.42;
        MixAt(out, Note(0.09, 5300, 5100, {1, 0.05}, 0.2, 0.3), t);
        MixAt(out, Note(0.15, 3700, 3550, {1, 0.08}, 0.15, 0.35), t + 0.15, 0.9);
    }
    return out;
}

TSamples Goldammer() {
    TSamples out = Silence(0.1);
    double t = 0.1;
    for (int i = 0; i < 8; ++i, t += 0.12)
        MixAt(out, Glide(0.065, {4300, 5600, 4600}, {1, 0.2}, 0.2, 0.3), t, 0.7 + 0.02 * i);
    MixAt(out, Note(0.25, 5300, 5200, {1, 0.15}, 0.1, 0.3), t + 0.05);
    MixAt(out, Note(0.6, 3900, 3600, {1, 0.2}, 0.08, 0.35), t + 0.35);
    return out;
}

TSamples Zaunkoenig() {
    TRandom rng(6);
    TSamples out = Silence(0.1);
    double t = 0.1;
    for (int i = 0; i < 16; ++i, t += 0.045) {
        const double f = rng.Range(5200, 8200);
        MixAt(out, Note(0.032, f, f * rng.Range(0.8, 1.15), {1, 0.05}, 0.15, 0.35), t, rng.Range(0.6, 1.0));
    }
    // The rattle: a very fast trill between two pitches.
    for (int i = 0; i < 24; ++i, t += 0.028)
        MixAt(out, Note(0.022, i % 2 ? 5600 : 6900, i % 2 ? 5300 : 6500, {1}, 0.2, 0.3), t, 0.85);
    for (int i = 0; i < 10; ++i, t += 0.06) {
        const double f = rng.Range(4800, 7800);
        MixAt(out, Note(0.045, f, f * rng.Range(0.85, 1.2), {1, 0.05}, 0.15, 0.35), t, rng.Range(0.6, 1.0));
    }
    return out;
}

TSamples Zilpzalp() {
    TSamples out = Silence(0.15);
    const double pattern[] = {0, 1, 0, 0, 1, 0, 1, 1, 0};
    double t = 0.15;
    for (double p : pattern) {
        if (p == 0)
            MixAt(out, Note(0.085, 5700, 4500, {1, 0.05}, 0.15, 0.35), t);
        else
            MixAt(out, Note(0.1, 4300, 3500, {1, 0.07}, 0.15, 0.35), t, 0.9);
        t += 0.34;
    }
    return out;
}

TSamples Buzz(double seconds, double hz, double rate, double depth) {
    TToneShape s;
    s.Frequency = [=](double) { return hz; };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, 0.1, 0.2); };
    s.Harmonics = {1, 0.3, 0.15};
    s.VibratoHz = rate;
    s.VibratoDepth = depth;
    return Tone(seconds, s);
}

TSamples Teichrohrsaenger() {
    TRandom rng(8);
    TSamples out = Silence(0.1);
    double t = 0.1;
    // It chatters in motifs, each said two or three times before it moves on.
    for (int motif = 0; motif < 9; ++motif) {
        const int kind = motif % 3;
        const int repeats = 2 + rng.Int(2);
        const double base = rng.Range(2400, 4800);
        for (int r = 0; r < repeats; ++r) {
            if (kind == 0) {
                MixAt(out, Buzz(0.07, base, 140, 0.12), t);
                t += 0.1;
            } else if (kind == 1) {
                MixAt(out, Note(0.04, base * 1.4, base * 0.9, {1, 0.3}, 0.1, 0.3), t);
                MixAt(out, Note(0.04, base * 0.8, base * 1.2, {1, 0.3}, 0.1, 0.3), t + 0.055, 0.8);
                t += 0.13;
            } else {
                MixAt(out, Note(0.06, base * 0.7, base * 1.3, {1, 0.2, 0.1}, 0.1, 0.3), t);
                t += 0.09;
            }
        }
        t += 0.04;
    }
    return out;
}

TSamples Ringeltaube() {
    TRandom rng(9);
    TSamples out = Silence(0.15);
    const std::vector<double> coo{1.0, 0.35, 0.12, 0.04};
    struct TCoo {
        double At, Length, From, To, Loud;
    };
    const TCoo coos[] = {{0.15, 0.32, 470, 500, 0.7},
                         {0.55, 0.6, 520, 480, 1.0},
                         {1.25, 0.28, 480, 460, 0.8},
                         {1.75, 0.22, 470, 460, 0.7},
                         {2.05, 0.3, 480, 455, 0.75}};
    for (const TCoo& c : coos)
        MixAt(out, Note(c.Length, c.From, c.To, coo, 0.3, 0.4), c.At, c.Loud);
    // A breathy edge: a dove's call is muffled, never a clean whistle.
    TSamples breath = WhiteNoise(rng, 2.5);
    Filter(breath, TFilterKind::BandPass, 700, 2.0);
    for (size_t i = 0; i < breath.size() && i < out.size(); ++i)
        out[i] += breath[i] * std::fabs(out[i]) * 0.6;
    Filter(out, TFilterKind::LowPass, 1800, 0.7);
    return out;
}

TSamples Pirol() {
    TSamples out = Silence(0.1);
    const std::vector<double> flute{1.0, 0.3, 0.08};
    for (int i = 0; i < 2; ++i) {
        const double t = 0.1 + i * 1.2;
        MixAt(out, Glide(0.2, {1350, 1800}, flute, 0.2, 0.2), t);
        MixAt(out, Glide(0.16, {2250, 2150}, flute, 0.15, 0.25), t + 0.2);
        MixAt(out, Glide(0.42, {1900, 1700, 1450, 1550}, flute, 0.1, 0.35), t + 0.36);
    }
    Reverb(out, 0.25, 0.5);
    return out;
}

TSamples Blaumeise() {
    TSamples out = Silence(0.1);
    for (int i = 0; i < 2; ++i) {
        double t = 0.1 + i * 1.3;
        MixAt(out, Note(0.1, 7200, 7000, {1}, 0.2, 0.3), t, 0.8);
        MixAt(out, Note(0.1, 6700, 6500, {1}, 0.2, 0.3), t + 0.16, 0.8);
        t += 0.32;
        for (int k = 0; k < 15; ++k, t += 0.048)
            MixAt(out, Note(0.035, k % 2 ? 4700 : 5500, k % 2 ? 4500 : 5300, {1, 0.1}, 0.2, 0.3), t);
    }
    return out;
}

TSamples Rotkehlchen() {
    TRandom rng(12);
    TSamples out = Silence(0.1);
    double t = 0.1;
    // Thin, wistful phrases: sustained high notes, falling runs and sudden pauses.
    for (int i = 0; i < 11; ++i) {
        const double len = rng.Range(0.06, 0.2);
        const double a = rng.Range(3200, 7600);
        const double b = a * rng.Range(0.75, 1.25);
        MixAt(out, Glide(len, {a, (a + b) * 0.55, b}, {1, 0.05}, 0.2, 0.35), t, rng.Range(0.55, 1.0));
        t += len + (i == 4 ? 0.35 : rng.Range(0.03, 0.09));
    }
    for (int k = 0; k < 8; ++k, t += 0.04)
        MixAt(out, Note(0.03, 7400 - 350 * k, 6800 - 350 * k, {1}, 0.2, 0.3), t, 0.7);
    return out;
}

TSamples Nachtigall() {
    TRandom rng(13);
    TSamples out = Silence(0.1);
    double t = 0.1;
    // The slow "piu" notes that swell before the song breaks out.
    for (int i = 0; i < 5; ++i, t += 0.36)
        MixAt(out, Note(0.22, 1500, 1350, {1, 0.25}, 0.4, 0.2), t, 0.3 + 0.15 * i);
    t += 0.1;
    for (int i = 0; i < 6; ++i, t += 0.12) {
        TSamples chuk = Note(0.04, 2600, 1800, {1, 0.5, 0.3}, 0.05, 0.6);
        MixAt(out, chuk, t, 0.9);
    }
    for (int i = 0; i < 30; ++i, t += 0.035)
        MixAt(out, Note(0.025, i % 2 ? 3200 : 4400, i % 2 ? 2900 : 4700, {1, 0.15}, 0.2, 0.3), t, 0.8);
    MixAt(out, Glide(0.3, {5200, 3200, 3600}, {1, 0.1}, 0.1, 0.3), t + 0.05);
    (void)rng;
    Reverb(out, 0.3, 0.6);
    return out;
}

TSamples Eisvogel() {
    TSamples out = Silence(0.1);
    const double at[] = {0.1, 0.55, 0.75, 1.4, 1.9};
    for (double t : at)
        MixAt(out, Note(0.14, 7000, 6500, {1, 0.04}, 0.05, 0.4), t);
    return out;
}

TSamples Spatz() {
    TRandom rng(15);
    TSamples out = Silence(0.1);
    double t = 0.1;
    for (int i = 0; i < 9; ++i) {
        const double base = rng.Range(3000, 3800);
        MixAt(out, Glide(0.11, {base, base * 1.35, base * 0.85}, {1, 0.55, 0.35, 0.15}, 0.1, 0.35), t,
              rng.Range(0.7, 1.0));
        t += rng.Range(0.22, 0.4);
    }
    return out;
}

TSamples Quak(double hz, double seconds) {
    TToneShape s;
    s.Frequency = [=](double u) { return hz * (1.0 - 0.2 * u); };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, 0.06, 0.45); };
    for (int h = 1; h <= 30; ++h)
        s.Harmonics.push_back(1.0 / h);
    TSamples q = Tone(seconds, s);
    // The nasal sound of a quack is a narrow resonance on a buzzy voice.
    TSamples a = q;
    Filter(a, TFilterKind::BandPass, 1100, 3.0);
    Filter(q, TFilterKind::BandPass, 2400, 4.0);
    for (size_t i = 0; i < q.size(); ++i)
        q[i] = a[i] + 0.5 * q[i];
    return q;
}

TSamples Stockente() {
    TSamples out = Silence(0.1);
    const double loud[] = {1.0, 0.85, 0.7, 0.55, 0.45};
    for (int i = 0; i < 5; ++i)
        MixAt(out, Quak(300 - 10 * i, i == 0 ? 0.3 : 0.22), 0.1 + 0.36 * i, loud[i]);
    Reverb(out, 0.15, 0.3);
    return out;
}

TSamples Gruenspecht() {
    TSamples out = Silence(0.1);
    for (int i = 0; i < 15; ++i) {
        const double f = 2050 - 22 * i;
        MixAt(out, Note(0.085, f * 1.05, f * 0.93, {1, 0.45, 0.18}, 0.08, 0.4), 0.1 + i * 0.14,
              i < 3 ? 0.6 + 0.13 * i : 1.0 - 0.02 * i);
    }
    Reverb(out, 0.3, 0.6);
    return out;
}

} // namespace

TSamples VogelGesang(int number) {
    TSamples s;
    switch (number) {
    case 1:
        s = Kuckuck();
        break;
    case 2:
        s = Buchfink();
        break;
    case 3:
        s = Amsel();
        break;
    case 4:
        s = Kohlmeise();
        break;
    case 5:
        s = Goldammer();
        break;
    case 6:
        s = Zaunkoenig();
        break;
    case 7:
        s = Zilpzalp();
        break;
    case 8:
        s = Teichrohrsaenger();
        break;
    case 9:
        s = Ringeltaube();
        break;
    case 10:
        s = Pirol();
        break;
    case 11:
        s = Blaumeise();
        break;
    case 12:
        s = Rotkehlchen();
        break;
    case 13:
        s = Nachtigall();
        break;
    case 14:
        s = Eisvogel();
        break;
    case 15:
        s = Spatz();
        break;
    case 16:
        s = Stockente();
        break;
    default:
        s = Gruenspecht();
        break;
    }
    // Birds sing from some way off: a little air around them and a short silence after.
    if (number != 3 && number != 10 && number != 13 && number != 16 && number != 17)
        Reverb(s, 0.12, 0.3);
    Filter(s, TFilterKind::HighPass, 180, 0.7);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.2)), 0.0);
    return s;
}

} // namespace assets
