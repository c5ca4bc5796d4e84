#pragma once
#include "ui/sound/SoundSink.h"

struct pa_simple;

namespace sq {

// A playback stream to the PulseAudio server (or PipeWire's, which speaks its protocol). Without a
// server Open fails quietly; the next sound asks again, so a server started later is found.
class TPulseSink : public ISoundSink {
  public:
    ~TPulseSink() override;
    bool Open(const TWaveFormat& format) override;
    bool Write(const void* bytes, std::size_t count) override;
    void Flush() override;
    void Drain() override;
    void Close() override;

  private:
    pa_simple* FStream = nullptr;
};

} // namespace sq
