/*
 * Generates and shapes sounds held as vectors of doubles at SampleRate. The generators return a
 * new buffer, while filters, fades, gain curves and reverb change one in place; MixAt layers the
 * results. Curves are called with a relative position u, so the same shape stretches to fit a
 * sound of any length. Filters and echo lines carry state from one sample to the next, so samples
 * have to go through them in order.
 */
#include "TSynth.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Rounds to the nearest sample, so 0.004 s gives 88.2 and then 88. Negative times become 0, which
// keeps the casts to size_t elsewhere from wrapping to huge sizes.
int SamplesFor(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * SampleRate)));
}

TSamples Silence(double seconds) {
    return TSamples(static_cast<size_t>(SamplesFor(seconds)), 0.0);
}

// A negative start time counts as 0. Pass two different vectors, because growing dst would also
// change a src that is the same object.
void MixAt(TSamples& dst, const TSamples& src, double atSeconds, double gain) {
    const size_t start = static_cast<size_t>(SamplesFor(atSeconds));
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] += gain * src[i];
}

void FadeEdges(TSamples& s, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = s.size();
    // Fades longer than the sound are cut to its length. They then overlap and their gains
    // multiply.
    const size_t in = std::min(n, static_cast<size_t>(SamplesFor(fadeInSeconds)));
    const size_t out = std::min(n, static_cast<size_t>(SamplesFor(fadeOutSeconds)));
    for (size_t i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(in));
    for (size_t i = 0; i < out; ++i)
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(out));
    // A fade that rounds to zero samples skips its loop, so the end samples are silenced here in
    // any case.
    if (n > 0) {
        s.front() = 0.0;
        s.back() = 0.0;
    }
}

double Peak(const TSamples& s) {
    double peak = 0.0;
    for (double x : s)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

void ScaleToPeak(TSamples& s, double peakDb) {
    const double peak = Peak(s);
    if (peak <= 0.0)
        return;
    // Decibels become a linear factor: a target of -6 gives about 0.5, so a sound peaking at 0.25
    // is multiplied by about 2. Silence has left already, since it would divide by zero.
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& x : s)
        x *= gain;
}

double HarmonicSample(double phase, double hz, const std::vector<double>& harmonics) {
    double v = 0.0;
    for (size_t h = 0; h < harmonics.size(); ++h) {
        const double over = hz * static_cast<double>(h + 1);
        // Partials keep full weight up to about 8158 Hz and reach zero at about 9922 Hz; one at
        // 9000 Hz is kept at roughly 0.52.
        const double keep = std::clamp((SampleRate * 0.45 - over) / (SampleRate * 0.08), 0.0, 1.0);
        if (keep > 0.0)
            v += keep * harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    }
    return v;
}

// When attack and release overlap, their gains multiply and the note never reaches 1. With length
// 0.2 and both set to 0.15, the middle gets 0.75 * 0.75, about 0.56.
double Envelope(double t, double length, double attack, double release) {
    if (t < 0.0 || t > length)
        return 0.0;
    double a = 1.0;
    if (attack > 0.0 && t < attack)
        a = 0.5 - 0.5 * std::cos(M_PI * t / attack);
    const double left = length - t;
    if (release > 0.0 && left < release)
        a *= 0.5 - 0.5 * std::cos(M_PI * left / release);
    return a;
}

TSamples Tone(double seconds, const TToneShape& shape) {
    const int n = SamplesFor(seconds);
    TSamples out(static_cast<size_t>(n), 0.0);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        // The guard avoids dividing by zero for a single sample, which gets position 0.
        const double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        const double t = static_cast<double>(i) / SampleRate;
        double hz = shape.Frequency(u);
        if (shape.VibratoHz > 0.0)
            hz *= 1.0 + shape.VibratoDepth * std::sin(TwoPi * shape.VibratoHz * t);
        // Phase is summed step by step rather than computed as frequency times time, so a changing
        // pitch bends the wave without jumps.
        phase += TwoPi * hz / SampleRate;
        double v = HarmonicSample(phase, hz, shape.Harmonics);
        out[static_cast<size_t>(i)] = v * shape.Amplitude(u);
    }
    return out;
}

TSamples WhiteNoise(TRandom& rng, double seconds) {
    TSamples out(static_cast<size_t>(SamplesFor(seconds)));
    for (double& x : out)
        x = rng.Uniform() * 2.0 - 1.0;
    return out;
}

TSamples BrownNoise(TRandom& rng, double seconds) {
    TSamples out(static_cast<size_t>(SamplesFor(seconds)));
    double y = 0.0;
    for (double& x : out) {
        // A leaky running sum: the 0.995 pulls it back towards zero so it cannot drift away. Its
        // bound is 0.05 / 0.005 = 10, or 30 after the next line, so the output may exceed 1 until
        // it is scaled.
        y = 0.995 * y + 0.05 * (rng.Uniform() * 2.0 - 1.0);
        x = y * 3.0;
    }
    return out;
}

// Dividing by a0 here lets Process leave that term out.
void TBiquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    FB0 = b0 / a0;
    FB1 = b1 / a0;
    FB2 = b2 / a0;
    FA1 = a1 / a0;
    FA2 = a2 / a0;
}

void TBiquad::LowPass(double hz, double q) {
    // The clamp keeps the angle strictly between 0 and pi, so alpha stays above zero for a
    // positive q even if a sweep curve runs to 0 Hz or past Nyquist.
    const double w = TwoPi * std::clamp(hz, 10.0, SampleRate * 0.49) / SampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void TBiquad::HighPass(double hz, double q) {
    const double w = TwoPi * std::clamp(hz, 10.0, SampleRate * 0.49) / SampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void TBiquad::BandPass(double hz, double q) {
    const double w = TwoPi * std::clamp(hz, 10.0, SampleRate * 0.49) / SampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double TBiquad::Process(double x) {
    const double y = FB0 * x + FB1 * FX1 + FB2 * FX2 - FA1 * FY1 - FA2 * FY2;
    // The older value must be overwritten first, or both history slots would hold the same sample.
    FX2 = FX1;
    FX1 = x;
    FY2 = FY1;
    FY1 = y;
    return y;
}

void Filter(TSamples& s, TFilterKind kind, const std::function<double(double)>& hz, double q) {
    TBiquad f;
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        // Coefficients need sines and cosines, so they are renewed only every 32 samples, about
        // 1.5 ms. Index 0 is included, so the filter is set before its first sample.
        if (i % 32 == 0) {
            const double u = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
            switch (kind) {
            case TFilterKind::LowPass:
                f.LowPass(hz(u), q);
                break;
            case TFilterKind::HighPass:
                f.HighPass(hz(u), q);
                break;
            case TFilterKind::BandPass:
                f.BandPass(hz(u), q);
                break;
            }
        }
        s[i] = f.Process(s[i]);
    }
}

void Filter(TSamples& s, TFilterKind kind, double hz, double q) {
    Filter(
        s, kind, [hz](double) { return hz; }, q);
}

void Shape(TSamples& s, const std::function<double(double)>& gain) {
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i)
        s[i] *= gain(n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0);
}

namespace {

// A delay line that feeds its output back: the input returns after length samples, then again and
// again, weaker each time while the feedback is below 1. FStore smooths the loop, so high
// frequencies die away sooner. The length must be at least 1.
class TComb {
  public:
    TComb(int length, double feedback, double damp)
        : FBuffer(static_cast<size_t>(length)), FFeedback(feedback), FDamp(damp) {}
    double Process(double x) {
        const double y = FBuffer[FIndex];
        FStore = y * (1.0 - FDamp) + FStore * FDamp;
        FBuffer[FIndex] = x + FStore * FFeedback;
        FIndex = (FIndex + 1) % FBuffer.size();
        return y;
    }

  private:
    std::vector<double> FBuffer;
    double FFeedback;
    double FDamp;
    double FStore = 0.0;
    size_t FIndex = 0;
};

// Thickens the echoes: an impulse of 1 comes out at once as -1, then after each full delay as 1,
// 0.5, 0.25 and so on.
class TAllPass {
  public:
    explicit TAllPass(int length) : FBuffer(static_cast<size_t>(length)) {}
    double Process(double x) {
        const double b = FBuffer[FIndex];
        const double y = -x + b;
        FBuffer[FIndex] = x + b * 0.5;
        FIndex = (FIndex + 1) % FBuffer.size();
        return y;
    }

  private:
    std::vector<double> FBuffer;
    size_t FIndex = 0;
};

} // namespace

void Reverb(TSamples& s, double wet, double roomSize) {
    // Freeverb's tunings, scaled from 44.1 kHz.
    const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
    const int allPassLengths[] = {556, 441, 341};
    std::vector<TComb> combs;
    // At 22050 Hz the lengths halve, 1116 to 558, which keeps the delay times. A roomSize above
    // about 1.07 would lift the feedback past 1 and make the echoes grow.
    for (int len : combLengths)
        combs.emplace_back(len * SampleRate / 44100, 0.70 + 0.28 * roomSize, 0.35);
    std::vector<TAllPass> allPasses;
    for (int len : allPassLengths)
        allPasses.emplace_back(len * SampleRate / 44100);
    // Added silence gives the echoes room to ring out, so the sound gets longer: a roomSize of 0.5
    // appends one second.
    const size_t tail = static_cast<size_t>(SamplesFor(0.4 + 1.2 * roomSize));
    s.resize(s.size() + tail, 0.0);
    for (double& x : s) {
        double y = 0.0;
        // The combs run side by side on the scaled-down input and are summed; the all-passes then
        // run in series on that sum.
        for (TComb& c : combs)
            y += c.Process(x * 0.05);
        for (TAllPass& a : allPasses)
            y = a.Process(y);
        x = x * (1.0 - wet * 0.5) + y * wet;
    }
}

TSamples Pluck(TRandom& rng, double hz, double seconds, double brightness, double decay) {
    // The line holds one period of the string. Whole samples limit the tuning: 440 Hz needs 50.1
    // and gets 50.
    const int period = std::max(2, static_cast<int>(std::lround(SampleRate / hz)));
    std::vector<double> line(static_cast<size_t>(period));
    // A softened burst: pure white noise makes a harsh, banjo-like attack.
    double prev = 0.0;
    for (double& x : line) {
        const double r = rng.Uniform() * 2.0 - 1.0;
        prev = prev + brightness * (r - prev);
        x = prev;
    }
    TSamples out(static_cast<size_t>(SamplesFor(seconds)));
    size_t idx = 0;
    for (double& x : out) {
        const size_t next = (idx + 1) % line.size();
        const double y = line[idx];
        // Averaging neighbours on each trip round the line wears down the high partials first, as
        // on a real string. A decay below 1 shortens the whole note.
        line[idx] = decay * 0.5 * (line[idx] + line[next]);
        x = y;
        idx = next;
    }
    return out;
}

} // namespace assets
