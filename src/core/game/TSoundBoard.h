#pragma once
#include "core/state/ISoundBoard.h"
#include "core/state/TGameState.h"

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

// Chooses the wave file of a sound number by the switches Sound and Musik and plays it on the one
// channel. Every call stops what plays, also when it chooses nothing.
class TSoundBoard : public ISoundBoard {
  public:
    TSoundBoard(const TGameState& state, IAudioPort& audio);
    void Play(unsigned n) override;
    // The file a number would choose now, relative to the program folder; empty for none.
    std::string ChooseFile(unsigned n) const;

  private:
    const TGameState& FState;
    IAudioPort& FAudio;
};

} // namespace sq
