#pragma once
#include "ui/sound/WaveFile.h"

#include <cstddef>

namespace sq {

// Where the player's samples go: a stream to the sound server, or a test's stand-in for one. Used
// from the player's own thread only.
class ISoundSink {
  public:
    virtual ~ISoundSink() = default;
    // A stream for samples of the format; false where no server takes one.
    virtual bool Open(const TWaveFormat& format) = 0;
    // Waits while the server's buffer is full; false once the stream broke.
    virtual bool Write(const void* bytes, std::size_t count) = 0;
    // Drops what was written and not yet heard.
    virtual void Flush() = 0;
    // Waits until what was written is heard.
    virtual void Drain() = 0;
    virtual void Close() = 0;
};

} // namespace sq
