/*
 * Turns the clicks on the intro's pages into changes of the pond, the game state and View, which
 * the window mirrors. A new game runs from NeuesSpielClick, which halts the pond, through the
 * story and stocking pages to StockNextClick, which empties and refills the pond and starts the
 * run-in. The pond's step interval doubles as the close lock: FormCloseQuery refuses while it
 * equals kRunInInterval.
 */
#include "core/game/TIntro.h"

#include "core/game/TDayCycle.h"

#include <algorithm>
#include <exception>

namespace sq {

namespace {
constexpr unsigned kClick = 3;
constexpr unsigned kMusic = 5;
} // namespace

TIntro::TIntro(TGameState& state, TWeiher& pond, ISoundBoard& sound, ITimer& soundTimer,
               IGameDialogs& dialogs)
    : FState(state), FPond(pond), FSound(sound), FSoundTimer(soundTimer), FDialogs(dialogs) {}

void TIntro::FormActivate() {
    FSound.Play(kMusic);
    FSoundTimer.SetEnabled(false);
    View.cbFisch = 0;
    View.SimulationLabelVisible = false;
    View.StockOfferVisible = true;
    View.StockButtonsVisible = true;
    View.RunInMeterVisible = false;
    View.DatumVisible = false;
}

bool TIntro::FormCloseQuery() const {
    return FPond.StepInterval() != TDayCycle::kRunInInterval;
}

void TIntro::NeuesSpielClick() {
    // The rod comes out of the water before the pond stops: a bite or a fight left running would
    // start it again, at the speed of the old game, under the story.
    if (SpielAbgeben)
        SpielAbgeben();
    FPond.SetStepInterval(TDayCycle::kRunInInterval);
    FPond.SetStep(false);
    FSound.Play(kClick);
    View.Page = 2;
}

void TIntro::StoryBackClick() {
    // Leaving the story changes no phase: nothing of the new game has begun, so a running game can
    // still be resumed with "&Abbrechen".
    FSound.Play(kClick);
    View.Page = 1;
    // With the run-in interval left in place, FormCloseQuery would go on refusing to close.
    FPond.SetStepInterval(TDayCycle::kNightInterval);
}

void TIntro::StoryNextClick() {
    FSound.Play(kClick);
    View.Page = 3;
}

void TIntro::StockBackClick() {
    FSound.Play(kClick);
    View.Page = 2;
}

void TIntro::SetStockChoice(int index) {
    // The loop in StockNextClick relies on this range of 0 to 4: -1 becomes 0 and 7 becomes 4.
    View.cbFisch = std::clamp(index, 0, kStockChoices - 1);
}

void TIntro::StockNextClick() {
    if (SpielAbgeben)
        SpielAbgeben();
    FState.Fangliste.clear();
    FState.Fangbuch = {};
    FState.ResetBaitsForNewGame();
    FPond.FMinutes = 0;
    FPond.Clear();
    FState.Phase = 0;
    FSound.Play(kMusic);
    // The choice counts from zero: cbFisch 0 stocks once, 4 stocks five times.
    for (int i = 0; i <= View.cbFisch; ++i)
        FPond.Stock();
    FPond.SetStepUnit(4);
    FPond.FHungerPeriod = TDayCycle::kRunInHungerPeriod;
    FPond.SetStepInterval(TDayCycle::kRunInInterval);
    // Stepping starts last, once the stock, the hunger period and the interval of the new game are
    // set.
    FPond.SetStep(true);
    View.SimulationLabelVisible = true;
    View.StockOfferVisible = false;
    View.StockButtonsVisible = false;
    View.RunInMeterVisible = true;
    View.DatumVisible = true;
}

void TIntro::SpielBeendenClick() {
    FSound.Play(kClick);
    if (FDialogs.AskQuit())
        FDialogs.EndIntro(TIntroResult::Quit);
}

void TIntro::AbbrechenClick() {
    FSound.Play(kClick);
    FDialogs.EndIntro(TIntroResult::Close);
    FPond.SetStepInterval(static_cast<std::uint16_t>(FState.sbSpeed));
    FPond.SetStep(true);
}

void TIntro::SpielLadenClick() {
    FSound.Play(kClick);
    FSoundTimer.SetEnabled(true);
    if (auto file = FDialogs.AskOpenFile())
        LoadChosenFile(*file);
}

bool TIntro::LoadChosenFile(const std::string& chosenFile) {
    if (!LoadGameFiles)
        return false;
    try {
        LoadGameFiles(chosenFile);
    } catch (const std::exception& error) {
        FDialogs.ShowError(MeldungOf(error));
        return false;
    }
    // Reached only when the load did not throw, so after a failure the intro stays open and the
    // player can choose another file.
    FDialogs.EndIntro(TIntroResult::Close);
    return true;
}

void TIntro::SpielSpeichernClick() {
    FSound.Play(kClick);
    auto file = FDialogs.AskSaveFile();
    // A cancelled dialog or an unset SaveGameFiles ends here, with the intro still open and no
    // message.
    if (!file || !SaveGameFiles)
        return;
    try {
        SaveGameFiles(*file);
    } catch (const std::exception& error) {
        FDialogs.ShowError(MeldungOf(error));
        return;
    }
    FDialogs.EndIntro(TIntroResult::Close);
}

} // namespace sq
