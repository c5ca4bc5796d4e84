#pragma once
#include <string>

namespace sq {

// The one sound channel of the platform: opening a file stops whatever plays.
class IAudioPort {
  public:
    virtual ~IAudioPort() = default;
    virtual void Stop() = 0;
    // Starts the file and returns at once; a file that cannot be played plays nothing.
    virtual void PlayFile(const std::string& path) = 0;
};

class TNullAudioPort : public IAudioPort {
  public:
    void Stop() override {}
    void PlayFile(const std::string&) override {}
};

} // namespace sq
