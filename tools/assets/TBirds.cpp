#include "TBirdSong.h"
#include "TSounds.h"

#include <cmath>

namespace assets {

namespace {

// A syllable in one line: length, pitch contour, and the few settings that make it this bird's.
TSyllable Syl(double seconds, std::vector<double> pitch, std::vector<double> harmonics = {1.0, 0.06},
              double breath = 0.04) {
    TSyllable s;
    s.Seconds = seconds;
    s.Pitch = std::move(pitch);
    s.Harmonics = std::move(harmonics);
    s.Breath = breath;
    return s;
}

TSyllable Enveloped(TSyllable s, double attack, double release, double swell = 0.0) {
    s.Attack = attack;
    s.Release = release;
    s.Swell = swell;
    return s;
}

TSyllable Trilled(TSyllable s, double hz, double depth, double pulse) {
    s.TrillHz = hz;
    s.TrillDepth = depth;
    s.TrillPulse = pulse;
    return s;
}

// Kuckuck: the two soft, hollow notes a falling third apart, "ku-kuck", called three times.
TSamples Kuckuck() {
    TSong song(101, 0.15);
    const std::vector<double> hollow{1.0, 0.22, 0.05};
    for (int call = 0; call < 3; ++call) {
        song.Then(Enveloped(Syl(0.17, {690, 720, 700}, hollow, 0.12), 0.3, 0.35), 0.13);
        song.Then(Enveloped(Syl(0.3, {590, 580, 548}, hollow, 0.14), 0.18, 0.5, -0.3), 0.5);
    }
    TSamples out = song.Take();
    Filter(out, TFilterKind::LowPass, 2400, 0.7);
    return out;
}

// Buchfink: a falling, speeding trill in three parts and the flourish at its end.
TSamples Buchfink() {
    TSong song(102, 0.12);
    double hz = 6200;
    for (int i = 0; i < 5; ++i, hz *= 0.95)
        song.Then(Enveloped(Syl(0.055, {hz, hz * 0.68}), 0.12, 0.45), 0.06, 0.55 + 0.08 * i);
    hz = 5000;
    for (int i = 0; i < 6; ++i, hz *= 0.96)
        song.Then(Enveloped(Syl(0.045, {hz, hz * 1.08, hz * 0.62}), 0.1, 0.4), 0.03, 0.95);
    for (int i = 0; i < 3; ++i)
        song.Then(Enveloped(Syl(0.07, {3900, 4200, 2700}, {1.0, 0.12}), 0.1, 0.4), 0.04);
    // The flourish: up and over and down, "-tschiu-ia".
    song.Then(Enveloped(Syl(0.3, {2700, 4600, 5300, 3400, 2500}, {1.0, 0.1}, 0.06), 0.08, 0.3), 0.0);
    return song.Take();
}

// Amsel: unhurried, mellow fluting in low whistles with soft slurs, and the quiet squeaky twitter
// a blackbird ends its phrase with.
TSamples Amsel() {
    TSong song(103, 0.1);
    song.SetLooseness(0.01, 0.05, 0.01);
    const std::vector<double> flute{1.0, 0.2, 0.05};
    auto fluting = [&](double seconds, std::vector<double> pitch) {
        return Trilled(Enveloped(Syl(seconds, std::move(pitch), flute, 0.05), 0.2, 0.35), 7, 0.008, 0.0);
    };
    song.Then(fluting(0.3, {1650, 1900, 2250, 2100}), 0.06);
    song.Then(fluting(0.2, {2450, 2050}), 0.04);
    song.Then(fluting(0.38, {1750, 1850, 2350, 2200, 1900}), 0.08);
    song.Then(fluting(0.22, {2650, 2400}), 0.05);
    for (int i = 0; i < 6; ++i)
        song.Then(Enveloped(Syl(0.03, {7200.0 - 250 * i, 6100.0 - 200 * i}, {1.0}, 0.08), 0.15, 0.4), 0.018,
                  0.3);
    song.Pause(0.45);
    song.Then(fluting(0.32, {1600, 2100, 1950}), 0.05);
    song.Then(fluting(0.42, {2200, 1800, 1650, 1750}), 0.0);
    return song.Take();
}

// Kohlmeise: the ringing "zi-zi-bä", a high note twice and a lower one, four times over.
TSamples Kohlmeise() {
    TSong song(104, 0.1);
    for (int i = 0; i < 4; ++i) {
        song.Then(Enveloped(Syl(0.075, {6300, 6500, 5900}), 0.12, 0.35), 0.05);
        song.Then(Enveloped(Syl(0.075, {6300, 6500, 5900}), 0.12, 0.35), 0.05, 0.95);
        song.Then(Enveloped(Syl(0.13, {3900, 3600, 3450}, {1.0, 0.12}, 0.06), 0.1, 0.35), 0.22, 0.9);
    }
    return song.Take();
}

// Goldammer: "wie wie wie wie hab ich dich lieb": a row of buzzy notes, a high one held, and the
// long lower note at the end.
TSamples Goldammer() {
    TSong song(105, 0.1);
    for (int i = 0; i < 8; ++i)
        song.Then(Trilled(Enveloped(Syl(0.07, {5900, 5200}, {1.0, 0.15}, 0.06), 0.12, 0.3), 90, 0.05, 0.5),
                  0.05, 0.65 + 0.04 * i);
    song.Then(Trilled(Enveloped(Syl(0.28, {5400, 5300}, {1.0, 0.12}), 0.1, 0.3), 60, 0.02, 0.2), 0.05);
    song.Then(
        Trilled(Enveloped(Syl(0.55, {4100, 3900, 3650}, {1.0, 0.15}), 0.08, 0.35, -0.3), 45, 0.015, 0.15),
        0.0);
    return song.Take();
}

// Zaunkoenig: loud and quick for so small a bird: darting notes, a rattling trill, more notes, and a
// lower rattle to close.
TSamples Zaunkoenig() {
    TSong song(106, 0.1);
    song.SetLooseness(0.03, 0.1, 0.004);
    TRandom& rng = song.Random();
    for (int i = 0; i < 12; ++i) {
        const double f = rng.Range(5200, 8000);
        song.Then(Enveloped(Syl(0.03, {f, f * rng.Range(0.7, 1.2)}), 0.15, 0.35), 0.018);
    }
    song.Then(Trilled(Enveloped(Syl(0.6, {6400, 6200}), 0.05, 0.1), 38, 0.09, 0.9), 0.04);
    for (int i = 0; i < 8; ++i) {
        const double f = rng.Range(4800, 7600);
        song.Then(Enveloped(Syl(0.04, {f, f * rng.Range(1.1, 1.3), f * 0.8}), 0.15, 0.35), 0.025);
    }
    song.Then(Trilled(Enveloped(Syl(0.5, {4900, 4500}), 0.05, 0.2), 30, 0.1, 0.9), 0.0);
    return song.Take();
}

// Zilpzalp: its own name in two notes, "zilp" high and "zalp" lower, in no strict order.
TSamples Zilpzalp() {
    TSong song(107, 0.15);
    const TSyllable zilp = Enveloped(Syl(0.085, {5400, 6300, 4600}), 0.12, 0.4);
    const TSyllable zalp = Enveloped(Syl(0.1, {4500, 4900, 3800}, {1.0, 0.08}), 0.12, 0.4);
    const bool high[] = {true, false, false, true, false, true, true, false, true, false};
    for (bool h : high)
        song.Then(h ? zilp : zalp, 0.25, h ? 1.0 : 0.9);
    return song.Take();
}

// Teichrohrsaenger: a chattering churr from the reeds, each motif said two or three times.
TSamples Teichrohrsaenger() {
    TSong song(108, 0.1);
    TRandom& rng = song.Random();
    const std::vector<double> rough{1.0, 0.35, 0.2, 0.1};
    for (int motif = 0; motif < 9; ++motif) {
        const int repeats = 2 + rng.Int(2);
        const double base = rng.Range(2400, 4600);
        for (int r = 0; r < repeats; ++r) {
            switch (motif % 3) {
            case 0: // "tschirr": a buzz
                song.Then(
                    Trilled(Enveloped(Syl(0.07, {base, base * 0.95}, rough, 0.15), 0.1, 0.3), 140, 0.1, 0.6),
                    0.03);
                break;
            case 1: // "tiri": down and up
                song.Then(Enveloped(Syl(0.04, {base * 1.4, base * 0.9}, rough, 0.1), 0.1, 0.3), 0.015);
                song.Then(Enveloped(Syl(0.04, {base * 0.8, base * 1.2}, rough, 0.1), 0.1, 0.3), 0.05, 0.8);
                break;
            default: // "tschet": a harsh upsweep
                song.Then(Enveloped(Syl(0.055, {base * 0.7, base * 1.3}, rough, 0.2), 0.08, 0.3), 0.035);
                break;
            }
        }
        song.Pause(0.04);
    }
    return song.Take();
}

// Ringeltaube: the muffled, breathy cooing "ruh-guuh-gu, gu-gu".
TSamples Ringeltaube() {
    TSong song(109, 0.15);
    song.SetLooseness(0.01, 0.04, 0.01);
    const std::vector<double> coo{1.0, 0.4, 0.14, 0.04};
    auto cooing = [&](double seconds, double from, double to) {
        return Enveloped(Syl(seconds, {from, (from + to) / 2 * 1.02, to}, coo, 0.25), 0.35, 0.4);
    };
    song.Then(cooing(0.3, 470, 495), 0.08);
    song.Then(cooing(0.55, 520, 470), 0.12, 1.0);
    song.Then(cooing(0.25, 480, 460), 0.3, 0.8);
    song.Then(cooing(0.22, 470, 458), 0.08, 0.7);
    song.Then(cooing(0.28, 478, 452), 0.0, 0.75);
    TSamples out = song.Take();
    Filter(out, TFilterKind::LowPass, 1800, 0.7);
    return out;
}

// Pirol: the golden oriole's fluting "dü-dli-üo", twice.
TSamples Pirol() {
    TSong song(110, 0.1);
    const std::vector<double> flute{1.0, 0.3, 0.08};
    for (int i = 0; i < 2; ++i) {
        song.Then(Enveloped(Syl(0.17, {1350, 1850}, flute, 0.05), 0.2, 0.2), 0.02);
        song.Then(Enveloped(Syl(0.13, {2200, 2350, 2150}, flute, 0.05), 0.15, 0.25), 0.02);
        song.Then(Enveloped(Syl(0.4, {1950, 1700, 1450, 1600}, flute, 0.05), 0.1, 0.35), i == 0 ? 0.75 : 0.0);
    }
    return song.Take();
}

// Blaumeise: "tsi-tsi-sirrrr", two thin notes and a falling trill.
TSamples Blaumeise() {
    TSong song(111, 0.1);
    for (int i = 0; i < 2; ++i) {
        song.Then(Enveloped(Syl(0.1, {7300, 6900}, {1.0}), 0.2, 0.3), 0.06, 0.8);
        song.Then(Enveloped(Syl(0.1, {6800, 6400}, {1.0}), 0.2, 0.3), 0.07, 0.8);
        song.Then(Trilled(Enveloped(Syl(0.72, {5500, 4700}, {1.0, 0.1}), 0.05, 0.25), 21, 0.06, 0.85),
                  i == 0 ? 0.45 : 0.0);
    }
    return song.Take();
}

// Rotkehlchen: thin, wistful phrases, held high notes and quick runs, broken by sudden pauses.
TSamples Rotkehlchen() {
    TSong song(112, 0.1);
    song.SetLooseness(0.04, 0.15, 0.01);
    TRandom& rng = song.Random();
    for (int phrase = 0; phrase < 3; ++phrase) {
        const int notes = 4 + rng.Int(3);
        for (int i = 0; i < notes; ++i) {
            const double len = rng.Range(0.05, 0.18);
            const double a = rng.Range(3400, 7600);
            const double b = a * rng.Range(0.7, 1.3);
            TSyllable s = Enveloped(Syl(len, {a, (a + b) * 0.55, b}, {1.0, 0.04}), 0.2, 0.35);
            if (i == notes - 1)
                s = Trilled(s, 45, 0.06, 0.6);
            song.Then(s, rng.Range(0.02, 0.07));
        }
        song.Pause(0.3);
    }
    for (int k = 0; k < 7; ++k)
        song.Then(Enveloped(Syl(0.03, {7400.0 - 380 * k, 6700.0 - 380 * k}, {1.0}), 0.2, 0.3), 0.012, 0.7);
    return song.Take();
}

// Nachtigall: slow swelling "piu" notes, hard "tschuk" clicks, and the full throbbing trill.
TSamples Nachtigall() {
    TSong song(113, 0.1);
    for (int i = 0; i < 4; ++i)
        song.Then(Enveloped(Syl(0.24, {1250, 1650, 1350}, {1.0, 0.25}, 0.05), 0.45, 0.25), 0.13,
                  0.3 + 0.17 * i);
    song.Pause(0.05);
    for (int i = 0; i < 5; ++i)
        song.Then(Enveloped(Syl(0.04, {2700, 1700}, {1.0, 0.5, 0.3, 0.15}, 0.3), 0.05, 0.6), 0.08, 0.9);
    song.Then(Trilled(Enveloped(Syl(0.9, {3600, 3500}, {1.0, 0.15}, 0.05), 0.05, 0.15, 0.2), 17, 0.16, 0.95),
              0.05);
    song.Then(Enveloped(Syl(0.3, {5200, 3200, 3700}, {1.0, 0.1}), 0.1, 0.3), 0.0);
    return song.Take();
}

// Eisvogel: the kingfisher's sharp, piercing "tiiht" as it flies low over the water.
TSamples Eisvogel() {
    TSong song(114, 0.1);
    const TSyllable tiht = Enveloped(Syl(0.13, {6600, 7100, 6500}, {1.0, 0.04}, 0.08), 0.05, 0.4);
    const double gaps[] = {0.3, 0.07, 0.5, 0.35, 0.0};
    for (double gap : gaps)
        song.Then(tiht, gap);
    return song.Take();
}

// Spatz: the house sparrow's plain, rough "tschilp" and "tschelp", never in time.
TSamples Spatz() {
    TSong song(115, 0.1);
    TRandom& rng = song.Random();
    const std::vector<double> rough{1.0, 0.6, 0.4, 0.2, 0.1};
    for (int i = 0; i < 9; ++i) {
        const double base = rng.Range(2900, 3700);
        const bool tschelp = i % 3 == 2;
        const std::vector<double> pitch = tschelp ? std::vector<double>{base * 1.2, base * 0.95, base * 0.8}
                                                  : std::vector<double>{base, base * 1.35, base * 0.85};
        song.Then(Enveloped(Syl(0.11, pitch, rough, 0.15), 0.08, 0.35), rng.Range(0.1, 0.28),
                  rng.Range(0.7, 1.0));
    }
    return song.Take();
}

// Stockente: the duck's nasal quacks, "waak waak wak wak", falling away.
TSamples Stockente() {
    TSong song(116, 0.1);
    std::vector<double> reedy;
    for (int h = 1; h <= 30; ++h)
        reedy.push_back(1.0 / h);
    const double loud[] = {1.0, 0.85, 0.7, 0.55, 0.45};
    for (int i = 0; i < 5; ++i) {
        const double hz = 300 - 10 * i;
        song.Then(Enveloped(Syl(i == 0 ? 0.3 : 0.22, {hz, hz * 1.04, hz * 0.8}, reedy, 0.15), 0.06, 0.45),
                  0.14, loud[i]);
    }
    TSamples voice = song.Take();
    // The nasal sound of a quack is a narrow resonance on a buzzy voice.
    TSamples nose = voice;
    Filter(voice, TFilterKind::BandPass, 1100, 3.0);
    Filter(nose, TFilterKind::BandPass, 2400, 4.0);
    for (size_t i = 0; i < voice.size(); ++i)
        voice[i] += 0.5 * nose[i];
    return voice;
}

// Gruenspecht: the green woodpecker's laugh, "klü-klü-klü", quickening and falling.
TSamples Gruenspecht() {
    TSong song(117, 0.1);
    for (int i = 0; i < 16; ++i) {
        const double f = 2050 - 24 * i;
        const double gain = i < 3 ? 0.6 + 0.13 * i : 1.0 - 0.025 * i;
        song.Then(Enveloped(Syl(0.08, {f * 1.04, f * 1.06, f * 0.9}, {1.0, 0.45, 0.18}, 0.1), 0.08, 0.4),
                  0.075 - 0.002 * i, gain);
    }
    return song.Take();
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
    // Birds sing from some way off: a little air around them and a short silence after. The fluting
    // and calling birds carry further and get a larger space.
    const bool farCarrying = number == 1 || number == 3 || number == 9 || number == 10 || number == 13 ||
                             number == 16 || number == 17;
    Reverb(s, farCarrying ? 0.22 : 0.12, farCarrying ? 0.45 : 0.3);
    Filter(s, TFilterKind::HighPass, 180, 0.7);
    s.resize(s.size() + static_cast<size_t>(SamplesFor(0.2)), 0.0);
    return s;
}

} // namespace assets
