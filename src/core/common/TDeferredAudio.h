#pragma once
#include "core/common/AudioPort.h"

#include <functional>
#include <memory>
#include <optional>

namespace sq {

// The sound channel whose device is opened only once the first window is up: opening the sound
// system costs more than a player waits for a menu. Until then it remembers what the one channel
// would be playing, so the first sound (the intro's music) still starts, a moment late.
class TDeferredAudio : public IAudioPort {
  public:
    explicit TDeferredAudio(std::function<std::unique_ptr<IAudioPort>()> open) : FOpen(std::move(open)) {}

    // Opens the device and starts the sound that was asked for meanwhile, if any.
    void Open();
    bool IsOpen() const { return FPort != nullptr; }

    void Stop() override;
    void PlayFile(const std::string& path) override;

  private:
    std::function<std::unique_ptr<IAudioPort>()> FOpen;
    std::unique_ptr<IAudioPort> FPort;
    std::optional<std::string> FPending; // the channel's file while the device is not open yet
};

} // namespace sq
