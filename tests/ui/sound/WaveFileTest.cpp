// Which files the player takes as 16-bit PCM waves, and where it finds their samples.
#include "WaveBytes.h"
#include "ui/sound/WaveFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sq {
namespace {

using namespace sq::test;

TEST(WaveFile, FindsTheSamplesBehindAnyOtherChunks) {
    const std::string samples = Samples(5, 2);
    // The LIST body has three bytes and so brings a pad byte; a reader that skips only the stated
    // size would land one byte early. The samples start at 12 (RIFF head) + 24 (format) + 12
    // (LIST) + 8 (data head) = 56.
    const std::string bytes =
        Riff(Chunk("fmt ", FmtBody(44100, 2)) + Chunk("LIST", "odd") + Chunk("data", samples));
    std::istringstream in(bytes);
    const auto wave = ReadWaveHeader(in);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Format, (TWaveFormat{44100, 2}));
    EXPECT_EQ(wave->Bytes, samples.size());
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(wave->Offset)), samples);
}

TEST(WaveFile, ASoundOfHalfAFrameAtTheEndHasOnlyItsWholeFrames) {
    std::istringstream in(Wave(22050, 2, Samples(3, 2) + "xy"));
    const auto wave = ReadWaveHeader(in);
    ASSERT_TRUE(wave);
    // The data chunk holds 14 bytes and a stereo frame takes 4, so three whole frames, 12 bytes,
    // remain.
    EXPECT_EQ(wave->Bytes, 12u);
}

TEST(WaveFile, EveryOtherFileIsNoSound) {
    const std::string samples = Samples(4, 1);
    const std::string good = Wave(22050, 1, samples);
    std::string fmtTooShort = FmtBody(22050, 1);
    // FmtBody gives 16 bytes; the cut drops the bits field. Chunk then states 14 as the length, so
    // the chunk is well formed and only its content falls short.
    fmtTooShort.resize(14);
    std::string badAlign = FmtBody(22050, 2);
    // Byte 12 is the low byte of the frame size, behind fields of 2, 2, 4 and 4 bytes. Stereo at
    // 16 bits needs 4 here.
    badAlign[12] = 2;
    // The cuts and swaps go by the fixed layout: id at 0, size at 4, "WAVE" at 8, the format's
    // body from 20 up to 36. A cut at 30 therefore ends inside that body.
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"nothing", ""},
        {"a header cut short", good.substr(0, 30)},
        {"no RIFF", "RIFX" + good.substr(4)},
        {"no WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"samples before their format", Riff(Chunk("data", samples) + Chunk("fmt ", FmtBody(22050, 1)))},
        {"no samples", Riff(Chunk("fmt ", FmtBody(22050, 1)))},
        {"8-bit samples", Riff(Chunk("fmt ", FmtBody(22050, 1, 8)) + Chunk("data", samples))},
        {"floating-point samples", Riff(Chunk("fmt ", FmtBody(22050, 1, 16, 3)) + Chunk("data", samples))},
        {"no channel", Riff(Chunk("fmt ", FmtBody(22050, 0)) + Chunk("data", samples))},
        {"too many channels", Riff(Chunk("fmt ", FmtBody(22050, kMostWaveChannels + 1)) + Chunk("data", samples))},
        {"no rate", Riff(Chunk("fmt ", FmtBody(0, 1)) + Chunk("data", samples))},
        {"a rate past any device", Riff(Chunk("fmt ", FmtBody(400000, 1)) + Chunk("data", samples))},
        {"a format chunk cut short", Riff(Chunk("fmt ", fmtTooShort) + Chunk("data", samples))},
        {"frames that are not the channels' samples", Riff(Chunk("fmt ", badAlign) + Chunk("data", samples))},
        {"a chunk longer than the file", Riff(Chunk("fmt ", FmtBody(22050, 1)) + "LIST\xff\xff\xff\x7f" + Chunk("data", samples))},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.Bytes);
        EXPECT_FALSE(ReadWaveHeader(in)) << c.What;
    }
}

} // namespace
} // namespace sq
