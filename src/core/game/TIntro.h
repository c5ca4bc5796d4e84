#pragma once
#include "core/common/Timer.h"
#include "core/game/IGameDialogs.h"
#include "core/game/TViewStates.h"
#include "core/pond/TWeiher.h"
#include "core/state/ISoundBoard.h"
#include "core/state/TGameState.h"

#include <functional>
#include <string>

namespace sq {

// The intro: the game's menu, the story, the stocking choice and the start of a new game, loading
// and saving. It keeps no game state of its own; its view state is in View.
class TIntro {
  public:
    static constexpr int kStockChoices = 5;

    TIntro(TGameState& state, TWeiher& pond, ISoundBoard& sound, ITimer& soundTimer, IGameDialogs& dialogs);

    TIntroState View;

    // The file work of saving and loading; each throws with a message for the player, and a load
    // that throws has changed nothing.
    std::function<void(const std::string& chosenFile)> SaveGameFiles;
    std::function<void(const std::string& chosenFile)> LoadGameFiles;
    // The running game's angling ends: a new game is being made ready.
    std::function<void()> SpielAbgeben;

    void FormActivate();
    bool FormCloseQuery() const;
    void NeuesSpielClick();     // "&Neues Spiel"
    void StoryBackClick();      // story page "&Zurück"
    void StoryNextClick();      // story page "&Weiter"
    void StockBackClick();      // stocking page "&Zurück"
    void StockNextClick();      // stocking page "&Weiter": the new game
    void SpielBeendenClick();   // "Spiel  &beenden"
    void AbbrechenClick();      // "&Abbrechen"
    void SpielLadenClick();     // "Spiel &laden"
    void SpielSpeichernClick(); // "Spiel &speichern"
    // The load of "Spiel &laden" once a file is chosen: on success the intro closes; a failure
    // shows the load's message and leaves everything as it was. True when the game was loaded.
    bool LoadChosenFile(const std::string& chosenFile);
    void SetStockChoice(int index);

  private:
    TGameState& FState;
    TWeiher& FPond;
    ISoundBoard& FSound;
    ITimer& FSoundTimer;
    IGameDialogs& FDialogs;
};

} // namespace sq
