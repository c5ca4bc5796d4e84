/*
 * Centres, fades and scales a sound, then builds the whole wave file in memory and writes it at
 * once. Scaling comes last because the two earlier steps change the peak. The samples arrive by
 * value, so the caller's buffer stays as it was.
 */
#include "TWavWriter.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assets {

namespace {

// Caps the requested level: asking for 0 dB yields -1.5 dB, a peak near 27570 of 32767.
constexpr double LoudestAllowedDb = -1.5;
constexpr double EdgeFadeSeconds = 0.004;

// RIFF stores numbers low byte first; shifting gives that order on any machine.
void PutU32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(QByteArray& b, std::uint16_t v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

} // namespace

bool WriteWav(const QString& path, TSamples samples, double peakDb) {
    // Remove any offset first: a sound that does not rest on zero thumps when it starts.
    double mean = 0.0;
    for (double x : samples)
        mean += x;
    if (!samples.empty())
        mean /= static_cast<double>(samples.size());
    for (double& x : samples)
        x -= mean;
    FadeEdges(samples, EdgeFadeSeconds, EdgeFadeSeconds);
    ScaleToPeak(samples, std::min(peakDb, LoudestAllowedDb));

    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray b;
    b.reserve(static_cast<int>(44 + dataBytes));
    b.append("RIFF");
    // Counts what follows this field: the 44-byte header less 8, plus the data. One second of
    // sound gives 44136.
    PutU32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    PutU32(b, 16);
    PutU16(b, 1); // PCM
    PutU16(b, 1); // mono
    PutU32(b, SampleRate);
    PutU32(b, SampleRate * 2);
    PutU16(b, 2);
    PutU16(b, 16);
    b.append("data");
    PutU32(b, dataBytes);
    for (double x : samples) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        PutU16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write also counts as failure.
    return f.write(b) == b.size();
}

} // namespace assets
