/*
 * Checks the header of a wave file and finds its samples, reading no sample itself. ReadWaveHeader
 * first tests the RIFF/WAVE mark, then walks the chunks: "fmt " must come before "data", since the
 * byte count is cut to frames of the format just read. Read and the two little-endian helpers
 * serve that walk, and a short read ends it without a result.
 */
#include "ui/sound/WaveFile.h"

#include <array>
#include <cstring>

namespace sq {

namespace {

constexpr std::uint32_t kHighestRate = 384000;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kSampleBits = 16;

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters: 44
// AC 00 00 gives 44100.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool Read(std::istream& in, unsigned char* bytes, std::size_t count) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)));
}

} // namespace

std::optional<TWaveData> ReadWaveHeader(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!Read(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<TWaveFormat> format;
    // The chunks in turn, each padded to an even length, until the samples; a file that ends first
    // holds no sound.
    std::array<unsigned char, 8> chunk{};
    while (Read(in, chunk.data(), chunk.size())) {
        const std::uint32_t size = Le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !Read(in, fmt.data(), fmt.size()))
                return std::nullopt;
            const std::uint16_t channels = Le16(fmt.data() + 2);
            const std::uint32_t rate = Le32(fmt.data() + 4);
            const std::uint16_t blockAlign = Le16(fmt.data() + 12);
            // The block size must match too: later code takes a frame to be channels * 2 bytes, 4
            // for stereo.
            if (Le16(fmt.data()) != kPcm || Le16(fmt.data() + 14) != kSampleBits || channels == 0 ||
                channels > kMostWaveChannels || rate == 0 || rate > kHighestRate || blockAlign != channels * 2)
                return std::nullopt;
            format = TWaveFormat{rate, channels};
            // Skips what a longer chunk holds beyond the 16 bytes read, plus the pad byte: size 18
            // skips 2, size 17 skips 1 + 1.
            if (!in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1)), std::ios::cur))
                return std::nullopt;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!format)
                return std::nullopt; // samples of no known kind
            const std::uint64_t frame = format->Channels * 2u;
            // The division drops a torn last frame: 10 bytes of stereo count as 8.
            return TWaveData{*format, in.tellg(), size / frame * frame};
        } else if (!in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace sq
