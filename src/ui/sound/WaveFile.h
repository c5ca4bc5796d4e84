#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>

namespace sq {

// What a player needs of a wave file: 16-bit PCM, its rate and channels, and where its samples lie.
struct TWaveFormat {
    std::uint32_t Rate = 0;
    std::uint16_t Channels = 0;
    bool operator==(const TWaveFormat&) const = default;
};

struct TWaveData {
    TWaveFormat Format;
    std::streamoff Offset = 0; // the first sample's byte in the file
    std::uint64_t Bytes = 0;   // whole frames only, as many as the file says (it may hold fewer)
};

inline constexpr std::uint16_t kMostWaveChannels = 2; // mono or stereo

// Reads the header of a RIFF wave of 16-bit PCM samples, mono or stereo, at a
// rate of 1 to 384,000 Hz; any other file is no sound. The stream stands at the first sample
// afterwards.
std::optional<TWaveData> ReadWaveHeader(std::istream& in);

} // namespace sq
