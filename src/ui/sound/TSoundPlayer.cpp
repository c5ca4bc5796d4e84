#include "ui/sound/TSoundPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace sq {

namespace {

// Samples go out in pieces this long: a new sound or a stop waits at most for one of them.
constexpr std::uint32_t kPiecesPerSecond = 50;
// A server that hangs must not hang the game's end with it.
constexpr std::chrono::seconds kLongestGoodbye{2};

} // namespace

// What the game's thread and the channel's thread share. The thread holds it too, so that a thread
// let go at the end never outlives what it uses.
struct TSoundPlayer::TChannel {
    std::unique_ptr<ISoundSink> Sink;
    std::mutex Mutex;
    std::condition_variable Wake;
    // Counts every play and stop: a sound whose count is no longer the newest is cut.
    std::atomic<std::uint64_t> Order{0};
    std::optional<std::string> Next;
    bool Quit = false;
    bool Finished = false;
    std::optional<TWaveFormat> OpenFormat; // the sink's stream, if one is open

    void Run();
    void Play(const std::string& path, std::uint64_t order);
    bool Cut(std::uint64_t order) const { return Order.load(std::memory_order_acquire) != order; }
    void CloseStream() {
        if (OpenFormat)
            Sink->Close();
        OpenFormat.reset();
    }
};

void TSoundPlayer::TChannel::Run() {
    std::unique_lock lock(Mutex);
    std::uint64_t done = 0;
    for (;;) {
        Wake.wait(lock, [&] { return Quit || Order.load() != done; });
        if (Quit)
            break;
        done = Order.load();
        const std::optional<std::string> path = std::exchange(Next, std::nullopt);
        lock.unlock();
        if (path)
            Play(*path, done);
        else if (OpenFormat)
            Sink->Flush();
        lock.lock();
    }
    lock.unlock();
    CloseStream();
    lock.lock();
    Finished = true;
    Wake.notify_all();
}

void TSoundPlayer::TChannel::Play(const std::string& path, std::uint64_t order) {
    // Whatever comes of the new file, the old sound is over.
    if (OpenFormat)
        Sink->Flush();
    std::ifstream in(path, std::ios::binary);
    const std::optional<TWaveData> wave = ReadWaveHeader(in);
    if (!wave)
        return;
    if (OpenFormat && *OpenFormat != wave->Format)
        CloseStream();
    if (!OpenFormat) {
        if (!Sink->Open(wave->Format))
            return; // no server: silence, and the next sound asks again
        OpenFormat = wave->Format;
    }
    const std::uint64_t frame = wave->Format.Channels * 2u;
    const std::uint64_t piece = std::max<std::uint64_t>(1, wave->Format.Rate / kPiecesPerSecond) * frame;
    std::vector<char> samples(static_cast<std::size_t>(piece));
    for (std::uint64_t left = wave->Bytes; left > 0;) {
        if (Cut(order))
            return; // the newer order flushes
        const std::uint64_t want = std::min(left, piece);
        in.read(samples.data(), static_cast<std::streamsize>(want));
        const std::uint64_t got = static_cast<std::uint64_t>(in.gcount()) / frame * frame;
        if (got == 0)
            break; // the file holds fewer samples than it says
        if (!Sink->Write(samples.data(), static_cast<std::size_t>(got))) {
            CloseStream(); // the server went; the next sound opens anew
            return;
        }
        left -= got;
        if (got < want)
            break;
    }
    if (!Cut(order))
        Sink->Drain();
}

TSoundPlayer::TSoundPlayer(std::unique_ptr<ISoundSink> sink) : FChannel(std::make_shared<TChannel>()) {
    FChannel->Sink = std::move(sink);
    std::thread([channel = FChannel] { channel->Run(); }).detach();
}

TSoundPlayer::~TSoundPlayer() {
    std::unique_lock lock(FChannel->Mutex);
    FChannel->Quit = true;
    FChannel->Order.fetch_add(1);
    FChannel->Wake.notify_all();
    // The thread holds the channel: if the server keeps it waiting, it ends on its own later.
    FChannel->Wake.wait_for(lock, kLongestGoodbye, [&] { return FChannel->Finished; });
}

void TSoundPlayer::Stop() {
    std::lock_guard lock(FChannel->Mutex);
    FChannel->Next.reset();
    FChannel->Order.fetch_add(1, std::memory_order_release);
    FChannel->Wake.notify_all();
}

void TSoundPlayer::PlayFile(const std::string& path) {
    std::lock_guard lock(FChannel->Mutex);
    FChannel->Next = path;
    FChannel->Order.fetch_add(1, std::memory_order_release);
    FChannel->Wake.notify_all();
}

} // namespace sq
