#pragma once
#include "core/common/AudioPort.h"
#include "ui/sound/SoundSink.h"

#include <memory>
#include <string>

namespace sq {

// The one sound channel: wave files played to a sink on a thread of the channel's own, so that no
// file read and no wait for the sound server holds up the game. A new file cuts the old, Stop
// silences it; a file that is no 16-bit PCM wave, or a sink that takes nothing, plays nothing and
// says nothing.
class TSoundPlayer : public IAudioPort {
  public:
    explicit TSoundPlayer(std::unique_ptr<ISoundSink> sink);
    ~TSoundPlayer() override;
    void Stop() override;
    void PlayFile(const std::string& path) override;

    struct TChannel;

  private:
    std::shared_ptr<TChannel> FChannel;
};

} // namespace sq
