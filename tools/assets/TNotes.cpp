/*
 * Builds a tone shape from pitch and loudness curves and hands it to Tone for rendering. Both
 * curves run over the note's relative time, so attack and release are fractions of its length, not
 * seconds.
 */
#include "TSounds.h"

#include <cmath>

namespace assets {

TSamples Note(double seconds, double fromHz, double toHz, std::vector<double> harmonics, double attack,
              double release) {
    TToneShape s;
    // Equal times give equal musical intervals: 220 to 880 Hz passes 440 at the middle. Both
    // frequencies must be above zero.
    s.Frequency = [=](double u) { return fromHz * std::pow(toHz / fromHz, u); };
    s.Amplitude = [=](double u) { return Envelope(u, 1.0, attack, release); };
    s.Harmonics = std::move(harmonics);
    return Tone(seconds, s);
}

TSamples Glide(double seconds, const std::vector<double>& pitches, std::vector<double> harmonics,
               double attack, double release) {
    TToneShape s;
    // Needs at least two pitches. With three, u = 0.75 gives position 1.5, halfway from the second
    // to the third; at u = 1 the cap on i keeps i + 1 inside the list.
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

} // namespace assets
