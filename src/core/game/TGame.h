#pragma once
#include "core/angling/TAngling.h"
#include "core/common/Timer.h"
#include "core/game/IGameDialogs.h"
#include "core/game/TDayCycle.h"
#include "core/game/TIntro.h"
#include "core/game/TSoundBoard.h"
#include "core/pond/TWeiher.h"
#include "core/state/TGameState.h"

#include <memory>
#include <optional>
#include <string>

namespace sq {

// The main window's logic: it owns the game state, the pond and the timers, and wires the day
// cycle, the intro and the sound to them. The window forwards its input here and mirrors State.
class TGame {
  public:
    static constexpr int kSoundTimerStart = 3000;
    static constexpr int kSoundTimerMin = 5000;
    static constexpr int kSoundTimerSpread = 12000;
    static constexpr std::uint16_t kPondInterval = 10;

    TGame(ITimerFactory& timers, IMessagePump& pump, IAudioPort& audio, IGameDialogs& dialogs,
          IAnglingDialogs& anglingDialogs);
    virtual ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    TGameState State;
    TWeiher Weiher;
    TSoundBoard Sound;
    std::unique_ptr<ITimer> SoundTimer;
    TIntro Intro;
    TDayCycle DayCycle;
    TAngling Angling;

    // Life cycle of the main window
    void FormCreate(const std::string& progPfad);
    // A saved game named on the command line, opened at the first activation instead of the menu.
    void SetStartFile(std::string chosenFile);
    void FormActivate();
    void MenuClick();
    bool FormCloseQuery();

    // The intro was asked to close by the window system (its close command or Escape).
    void IntroCloseRequested();

    void FangClick();
    void AngelnClick();
    void ObserverSpotMouseUp(bool shift, bool ctrl, bool alt);
    void SetActivePage(int page);
    void SoundTimerTimer();

  protected:
    IGameDialogs& FDialogs;

  private:
    bool OpenStartFile();

    std::optional<std::string> FStartFile;
    bool FQuitAgreed = false;
};

} // namespace sq
