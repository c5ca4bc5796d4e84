#pragma once

namespace sq {

// Plays one of the game's numbered sounds (0..9); which file and whether at all is the board's choice.
class ISoundBoard {
  public:
    virtual ~ISoundBoard() = default;
    virtual void Play(unsigned n) = 0;
    // The record book's fanfare for a new record: a sound of its own beside the numbered ones.
    virtual void PlayFanfare() = 0;
};

class TSilentSoundBoard : public ISoundBoard {
  public:
    void Play(unsigned) override {}
    void PlayFanfare() override {}
};

} // namespace sq
