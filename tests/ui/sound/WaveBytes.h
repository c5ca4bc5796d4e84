/*
 * Builds a wave from the inside out: PutLe writes the numbers, Chunk and Riff put the sizes in
 * front, Wave joins a format and its samples, and SaveBytes puts the result on disk. The values
 * are not checked, so a test can pass bad ones or cut and patch the string.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Wave files as bytes, built by hand so that each test says which part of the file it bends.
namespace sq::test {

// Low byte first: 0x1234 with count 2 gives 34 12. Bytes above count are dropped.
inline void PutLe(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::string Chunk(const std::string& id, const std::string& body) {
    std::string bytes = id;
    PutLe(bytes, static_cast<std::uint32_t>(body.size()), 4);
    bytes += body;
    // The pad byte is not counted in the size: the body "odd" states 3 but takes up 4 bytes.
    if (body.size() % 2)
        bytes.push_back('\0');
    return bytes;
}

inline std::string FmtBody(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits = 16,
                           std::uint16_t tag = 1) {
    std::string body;
    PutLe(body, tag, 2);
    PutLe(body, channels, 2);
    PutLe(body, rate, 4);
    PutLe(body, rate * channels * bits / 8, 4);
    PutLe(body, channels * bits / 8, 2);
    PutLe(body, bits, 2);
    return body;
}

inline std::string Samples(std::size_t frames, std::uint16_t channels, int seed = 1) {
    std::string body;
    for (std::size_t i = 0; i < frames * channels; ++i)
        PutLe(body, static_cast<std::uint16_t>(i * 7919u + static_cast<unsigned>(seed) * 104729u), 2);
    return body;
}

inline std::string Riff(const std::string& chunks) {
    std::string bytes = "RIFF";
    // The size counts "WAVE" (4 bytes) and the chunks, but not the 8 bytes before them.
    PutLe(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return bytes + "WAVE" + chunks;
}

inline std::string Wave(std::uint32_t rate, std::uint16_t channels, const std::string& samples) {
    return Riff(Chunk("fmt ", FmtBody(rate, channels)) + Chunk("data", samples));
}

inline std::string SaveBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace sq::test
