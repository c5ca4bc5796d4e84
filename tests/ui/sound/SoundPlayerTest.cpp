// The sound channel against a sound server of the test's own: one channel, a new sound cuts the
// old, Stop silences it, no server means silence, and no file can break it.
#include "WaveBytes.h"
#include "ui/sound/TSoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sq {
namespace {

using namespace sq::test;
using namespace std::chrono_literals;

// What the channel did to the server, step by step. Writes may be held back, as a server holds a
// client back while its buffer is full.
struct TServer {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::string> Steps;
    std::string Heard; // the samples of the open stream that were not flushed
    std::size_t Opens = 0;
    bool Answers = true;               // whether a stream can be opened
    bool Breaks = false;               // whether the next write finds the stream broken
    std::size_t WritesLeft = SIZE_MAX; // writes let through before the server holds the client back

    void Step(const std::string& step) {
        Steps.push_back(step);
        Changed.notify_all();
    }
    // Waits (boundedly) until the condition holds; false if it never does.
    bool Await(const std::function<bool()>& condition) {
        std::unique_lock lock(Mutex);
        return Changed.wait_for(lock, 10s, condition);
    }
    void LetThrough(std::size_t writes) {
        std::lock_guard lock(Mutex);
        WritesLeft = writes;
        Changed.notify_all();
    }
    // With the lock held, as in a condition of Await.
    std::size_t CountHeld(const std::string& step) const {
        return static_cast<std::size_t>(std::count(Steps.begin(), Steps.end(), step));
    }
    std::size_t Count(const std::string& step) {
        std::lock_guard lock(Mutex);
        return CountHeld(step);
    }
    bool LastIs(const std::string& step) const { return !Steps.empty() && Steps.back() == step; }
};

class TFakeSink : public ISoundSink {
  public:
    explicit TFakeSink(std::shared_ptr<TServer> server) : FServer(std::move(server)) {}
    bool Open(const TWaveFormat& format) override {
        std::lock_guard lock(FServer->Mutex);
        ++FServer->Opens;
        FServer->Step("open " + std::to_string(format.Rate) + "x" + std::to_string(format.Channels));
        return FServer->Answers;
    }
    bool Write(const void* bytes, std::size_t count) override {
        std::unique_lock lock(FServer->Mutex);
        FServer->Changed.wait(lock, [&] { return FServer->WritesLeft > 0; });
        --FServer->WritesLeft;
        if (FServer->Breaks) {
            FServer->Step("broken");
            return false;
        }
        FServer->Heard.append(static_cast<const char*>(bytes), count);
        FServer->Step("write");
        return true;
    }
    void Flush() override {
        std::lock_guard lock(FServer->Mutex);
        FServer->Heard.clear();
        FServer->Step("flush");
    }
    void Drain() override {
        std::lock_guard lock(FServer->Mutex);
        FServer->Step("drain");
    }
    void Close() override {
        std::lock_guard lock(FServer->Mutex);
        FServer->Heard.clear();
        FServer->Step("close");
    }

  private:
    std::shared_ptr<TServer> FServer;
};

class SoundPlayer : public ::testing::Test {
  protected:
    std::shared_ptr<TServer> FServer = std::make_shared<TServer>();
    std::unique_ptr<TSoundPlayer> FPlayer =
        std::make_unique<TSoundPlayer>(std::make_unique<TFakeSink>(FServer));

    // Named for the test too: ctest runs the tests side by side, and one must not rewrite a file
    // another is reading.
    static std::string File(const std::string& name, const std::string& bytes) {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return SaveBytes(::testing::TempDir() + "sound_player_" + test + "_" + name, bytes);
    }
    // Plays the file and waits until the channel has heard all of it, or gave up.
    bool PlayedToTheEnd(const std::string& path, const std::string& samples) {
        const std::size_t drains = FServer->Count("drain");
        FPlayer->PlayFile(path);
        return FServer->Await([&] { return FServer->CountHeld("drain") > drains; }) &&
               FServer->Heard == samples;
    }
};

TEST_F(SoundPlayer, PlaysEverySampleOfAFileOnce) {
    const std::string samples = Samples(22050, 1); // a second: many pieces
    EXPECT_TRUE(PlayedToTheEnd(File("second.wav", Wave(22050, 1, samples)), samples));
    EXPECT_EQ(FServer->Count("open 22050x1"), 1u);
}

TEST_F(SoundPlayer, ANewSoundCutsTheOld) {
    FServer->LetThrough(2);
    FPlayer->PlayFile(File("long.wav", Wave(22050, 1, Samples(22050 * 5, 1, 1))));
    ASSERT_TRUE(FServer->Await([&] { return FServer->WritesLeft == 0; }));
    const std::string second = Samples(441, 1, 2);
    FPlayer->PlayFile(File("short.wav", Wave(22050, 1, second)));
    FServer->LetThrough(SIZE_MAX);
    // What the server still holds is the new sound alone: the old one's rest was flushed, not heard.
    ASSERT_TRUE(FServer->Await([&] { return FServer->LastIs("drain"); }));
    EXPECT_EQ(FServer->Heard, second);
    EXPECT_LE(FServer->Count("write"),
              2u + 1u + 1u); // the old one's two, perhaps one more, the new one's one
    EXPECT_EQ(FServer->Count("drain"), 1u);
}

TEST_F(SoundPlayer, AFileOfAnotherFormatGetsAStreamOfItsOwn) {
    const std::string mono = Samples(300, 1), stereo = Samples(300, 2);
    ASSERT_TRUE(PlayedToTheEnd(File("mono.wav", Wave(22050, 1, mono)), mono));
    ASSERT_TRUE(PlayedToTheEnd(File("stereo.wav", Wave(44100, 2, stereo)), stereo));
    EXPECT_EQ(FServer->Count("close"), 1u);
    EXPECT_EQ(FServer->Count("open 44100x2"), 1u);
}

TEST_F(SoundPlayer, StopSilencesWhatPlays) {
    FServer->LetThrough(1);
    FPlayer->PlayFile(File("long.wav", Wave(22050, 1, Samples(22050 * 5, 1))));
    ASSERT_TRUE(FServer->Await([&] { return FServer->WritesLeft == 0; }));
    FPlayer->Stop();
    FServer->LetThrough(SIZE_MAX);
    ASSERT_TRUE(FServer->Await([&] { return FServer->LastIs("flush"); }));
    FPlayer.reset(); // the channel's end: whatever it still meant to do is done
    // The piece held back at the stop may still go out, if the channel had begun it; none after it.
    const std::vector<std::string> stoppedBefore{"open 22050x1", "write", "flush", "close"};
    const std::vector<std::string> stoppedDuring{"open 22050x1", "write", "write", "flush", "close"};
    EXPECT_TRUE(FServer->Steps == stoppedBefore || FServer->Steps == stoppedDuring)
        << ::testing::PrintToString(FServer->Steps);
}

TEST_F(SoundPlayer, WithoutAServerItIsSilentAndAsksAgainForTheNextSound) {
    FServer->Answers = false;
    const std::string samples = Samples(100, 1);
    const std::string path = File("click.wav", Wave(22050, 1, samples));
    FPlayer->PlayFile(path);
    ASSERT_TRUE(FServer->Await([&] { return FServer->Opens == 1; }));
    FPlayer->Stop(); // a stop with no stream open asks the server nothing
    {
        std::lock_guard lock(FServer->Mutex);
        FServer->Answers = true; // a server started later
    }
    EXPECT_TRUE(PlayedToTheEnd(path, samples));
    EXPECT_EQ(FServer->Count("write"), 1u);
    EXPECT_EQ(FServer->Count("flush"), 0u);
}

TEST_F(SoundPlayer, AStreamThatBreaksIsOpenedAnewForTheNextSound) {
    FServer->Breaks = true;
    const std::string samples = Samples(100, 1);
    const std::string path = File("click.wav", Wave(22050, 1, samples));
    FPlayer->PlayFile(path);
    ASSERT_TRUE(FServer->Await([&] { return FServer->LastIs("close"); }));
    {
        std::lock_guard lock(FServer->Mutex);
        FServer->Breaks = false;
    }
    EXPECT_TRUE(PlayedToTheEnd(path, samples));
    EXPECT_EQ(FServer->Opens, 2u);
}

TEST_F(SoundPlayer, NoFileBreaksTheChannel) {
    const std::string samples = Samples(1000, 1);
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise.push_back(static_cast<char>(i * 131 % 251));
    const struct {
        const char* What;
        std::string Path;
        std::string Plays; // what of it the server hears
    } cases[] = {
        {"a missing file", ::testing::TempDir() + "sound_player_nowhere.wav", ""},
        {"a folder", ::testing::TempDir(), ""},
        {"an empty file", File("empty.wav", ""), ""},
        {"noise", File("noise.wav", noise), ""},
        {"a header cut short", File("cut.wav", Wave(22050, 1, samples).substr(0, 40)), ""},
        {"fewer samples than it says", File("few.wav", Wave(22050, 1, samples).substr(0, 44 + 1001)),
         samples.substr(0, 1000)},
        {"samples said to go on past any file",
         File("endless.wav", Riff(Chunk("fmt ", FmtBody(22050, 1)) + "data\xfe\xff\xff\xff" + samples)),
         samples},
    };
    const std::string good = Samples(200, 1);
    const std::string goodPath = File("good.wav", Wave(22050, 1, good));
    ASSERT_TRUE(PlayedToTheEnd(goodPath, good));
    for (const auto& c : cases) {
        const std::size_t writes = FServer->Count("write");
        if (!c.Plays.empty()) {
            EXPECT_TRUE(PlayedToTheEnd(c.Path, c.Plays)) << c.What;
            continue;
        }
        // Nothing of the file is heard, the sound before is cut, and the channel plays on after it.
        FPlayer->PlayFile(c.Path);
        EXPECT_TRUE(PlayedToTheEnd(goodPath, good)) << c.What;
        EXPECT_EQ(FServer->Count("write"), writes + 1) << c.What;
    }
    EXPECT_EQ(FServer->Opens, 1u);
}

TEST_F(SoundPlayer, TheGamesEndDoesNotWaitForAServerThatHangs) {
    FServer->LetThrough(0); // the server takes nothing, ever
    FPlayer->PlayFile(File("hang.wav", Wave(22050, 1, Samples(22050, 1))));
    ASSERT_TRUE(FServer->Await([&] { return FServer->Opens == 1; }));
    FPlayer.reset();               // returns: the channel's thread is let go
    FServer->LetThrough(SIZE_MAX); // and when the server wakes, the thread ends without harm
    EXPECT_TRUE(FServer->Await([&] { return FServer->LastIs("close"); }));
}

} // namespace
} // namespace sq
