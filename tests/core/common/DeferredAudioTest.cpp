/*
 * Checks an audio port that can be used before its device exists. Until Open is called,
 * TDeferredAudio keeps only the last request; Open makes the real port through the factory it was
 * given, plays what is pending and from then on forwards each call. The tests hand it a port that
 * writes its calls into a log.
 */
#include "core/common/TDeferredAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sq;

namespace {

// Kept outside the port, which is handed over as a unique_ptr. The factory and the port hold
// references to the log, so it must be declared before the audio object and outlive it.
struct TLog {
    std::vector<std::string> Calls;
    int Opens = 0;
};

class TRecordingPort : public IAudioPort {
  public:
    explicit TRecordingPort(TLog& log) : FLog(log) {}
    void Stop() override { FLog.Calls.push_back("stop"); }
    void PlayFile(const std::string& path) override { FLog.Calls.push_back("play " + path); }

  private:
    TLog& FLog;
};

TDeferredAudio MakeAudio(TLog& log) {
    return TDeferredAudio([&log] {
        ++log.Opens;
        return std::make_unique<TRecordingPort>(log);
    });
}

} // namespace

TEST(DeferredAudio, TheLastSoundAskedForBeforeTheDeviceOpensIsPlayedWhenItOpens) {
    // Each row: what the game asks for before the device opens, and what the device then does.
    struct TCase {
        std::vector<std::string> Before; // "stop" or a file
        std::vector<std::string> AtOpen;
    };
    const TCase cases[] = {
        {{}, {}},
        {{"tick.wav", "musik.wav"}, {"play musik.wav"}}, // the click is cut by the intro's music
        {{"musik.wav", "stop"}, {}},                     // a stop silences what was pending
        {{"stop", "musik.wav"}, {"play musik.wav"}},
    };
    for (const TCase& c : cases) {
        TLog log;
        TDeferredAudio audio = MakeAudio(log);
        for (const std::string& call : c.Before)
            call == "stop" ? audio.Stop() : audio.PlayFile(call);
        // Opens counts runs of the factory, so 0 shows that requests alone do not create the port.
        EXPECT_EQ(log.Opens, 0) << "the device opened before it was asked to";
        audio.Open();
        EXPECT_EQ(log.Calls, c.AtOpen) << "after " << c.Before.size() << " calls";
    }
}

TEST(DeferredAudio, OpensOnceAndThenPassesEverythingStraightThrough) {
    TLog log;
    TDeferredAudio audio = MakeAudio(log);
    audio.Open();
    audio.Open();
    audio.PlayFile("wurf.wav");
    audio.Stop();
    EXPECT_EQ(log.Opens, 1);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"play wurf.wav", "stop"}));
}

TEST(DeferredAudio, ADeviceThatCannotBeOpenedLeavesTheGameSilentNotBroken) {
    TDeferredAudio audio([] { return std::unique_ptr<IAudioPort>(); });
    audio.PlayFile("musik.wav");
    audio.Open();
    // A factory that returns null still counts as opened; later calls then find no port and do
    // nothing.
    EXPECT_TRUE(audio.IsOpen());
    audio.PlayFile("tick.wav"); // must not crash
    audio.Stop();
}
