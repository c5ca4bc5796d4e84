#pragma once
#include "core/common/AudioPort.h"

#include <memory>

class QSoundEffect;

namespace sq {

// The one sound channel: a new file cuts the old one. A file or device that fails plays nothing
// and says nothing.
class TQtAudio : public IAudioPort {
  public:
    TQtAudio();
    ~TQtAudio() override;
    void Stop() override;
    void PlayFile(const std::string& path) override;

  private:
    std::unique_ptr<QSoundEffect> FEffect;
};

} // namespace sq
