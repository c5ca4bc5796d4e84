#include "ui/sound/TPulseSink.h"

#include <pulse/simple.h>

#include <cstdint>

namespace sq {

namespace {

// The server holds this much of a sound ahead of what is heard: little enough that a cut is heard
// at once, enough that a busy machine does not stutter.
constexpr std::uint32_t kAheadPerSecond = 10; // a tenth of a second

} // namespace

TPulseSink::~TPulseSink() {
    Close();
}

bool TPulseSink::Open(const TWaveFormat& format) {
    Close();
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, format.Rate,
                                      static_cast<std::uint8_t>(format.Channels)};
    const std::uint32_t frame = format.Channels * 2u;
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = (format.Rate / kAheadPerSecond + 1) * frame;
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    FStream = pa_simple_new(nullptr, "Sumpfquell", PA_STREAM_PLAYBACK, nullptr, "Klang", &sampleFormat,
                            nullptr, &buffer, &error);
    return FStream != nullptr;
}

bool TPulseSink::Write(const void* bytes, std::size_t count) {
    int error = 0;
    return FStream && pa_simple_write(FStream, bytes, count, &error) >= 0;
}

void TPulseSink::Flush() {
    int error = 0;
    if (FStream)
        pa_simple_flush(FStream, &error);
}

void TPulseSink::Drain() {
    int error = 0;
    if (FStream)
        pa_simple_drain(FStream, &error);
}

void TPulseSink::Close() {
    if (FStream)
        pa_simple_free(FStream);
    FStream = nullptr;
}

} // namespace sq
