#pragma once

namespace sq {

// Plays one of the game's numbered sounds (0..9); which file and whether at all is the board's choice.
class ISoundBoard {
  public:
    virtual ~ISoundBoard() = default;
    virtual void Play(unsigned n) = 0;
};

class TSilentSoundBoard : public ISoundBoard {
  public:
    void Play(unsigned) override {}
};

} // namespace sq
