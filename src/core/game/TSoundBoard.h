#pragma once
#include "core/common/AudioPort.h"
#include "core/state/ISoundBoard.h"
#include "core/state/TGameState.h"

#include <string>

namespace sq {

// Chooses the wave file of a sound number by the switches Sound and Musik and plays it on the one
// channel. Every call stops what plays, also when it chooses nothing.
class TSoundBoard : public ISoundBoard {
  public:
    TSoundBoard(const TGameState& state, IAudioPort& audio);
    void Play(unsigned n) override;
    // On the Sound switch like the effects; with it off nothing is stopped either.
    void PlayFanfare() override;
    static constexpr const char* kFanfareFile = "wav\\rekord.wav";
    // The file a number would choose now, relative to the program folder; empty for none.
    std::string ChooseFile(unsigned n) const;

  private:
    void PlayPath(const std::string& file);

    const TGameState& FState;
    IAudioPort& FAudio;
};

} // namespace sq
