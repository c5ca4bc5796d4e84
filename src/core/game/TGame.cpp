#include "core/game/TGame.h"

#include "core/common/Random.h"
#include "core/savegame/TSaveGame.h"

#include <utility>

namespace sq {

namespace {
constexpr unsigned kClick = 3;
constexpr unsigned kBirdSong = 0;
constexpr unsigned kAmbientMix = 1;
} // namespace

TGame::TGame(ITimerFactory& timers, IMessagePump& pump, IAudioPort& audio, IGameDialogs& dialogs,
             IAnglingDialogs& anglingDialogs)
    : Weiher(timers), Sound(State, audio), SoundTimer(timers.CreateTimer()),
      Intro(State, Weiher, Sound, *SoundTimer, dialogs),
      DayCycle(State, Weiher, Sound, *SoundTimer, pump, dialogs, Intro.View),
      Angling(State, Weiher, timers, Sound, anglingDialogs), FDialogs(dialogs) {
    SoundTimer->SetInterval(kSoundTimerStart);
    SoundTimer->SetEnabled(false);
    SoundTimer->SetOnTimer([this] { SoundTimerTimer(); });
    Weiher.SetStepInterval(kPondInterval);
    Weiher.OnStep = [this](TWeiher&) { DayCycle.WeiherStep(); };
    Weiher.OnYear = [this](TWeiher&) { DayCycle.WeiherYear(); };
    Weiher.OnBiss = [this](TWeiher&) { Angling.WeiherBiss(); };
    DayCycle.SetAngling(&Angling);
    Intro.SaveGameFiles = [this](const std::string& file) { SaveGame(file, Weiher, State); };
    Intro.LoadGameFiles = [this](const std::string& file) {
        TSaveGame loaded = ReadSaveGame(file);
        // Checked and whole: only now does the old game give up the window.
        Angling.SpielAbgeben();
        ApplySaveGame(std::move(loaded), Weiher, State);
    };
    Intro.SpielAbgeben = [this] { Angling.SpielAbgeben(); };
}

TGame::~TGame() {
    Weiher.OnStep = nullptr;
    Weiher.OnYear = nullptr;
    Weiher.OnBiss = nullptr;
}

void TGame::FormCreate(const std::string& progPfad) {
    State.NaechstesJahr = false;
    State.Vermoegen = 0;
    State.ErsterStart = true;
    State.ProgPfad = progPfad;
    State.Phase = 0;
    State.Fangliste.clear();
    State.KoederVorrat = {"0", "5", "5", "5", "5", "5", "999"};
    for (int k = 0; k < TGameState::kBaitCount; ++k)
        State.K[k] = TCheckBoxState{k == kMais, k > kMaden}; // at start only dough, potato and corn
    State.EveningCoverVisible = false;
    Weiher.FHungerPeriod = TDayCycle::kGameHungerPeriod;
    Weiher.FPeacefulLifeYears = 7;
    Weiher.FPredatorBrood = 8;
    Weiher.FPeacefulBrood = 3;
    State.Pose.Icon = TFloatIcon::Light;
    State.CheckOnlyFloat(kLeichtePose);
    State.Koeder = 6;
    SeedRandomFromClock();
}

void TGame::SetStartFile(std::string chosenFile) {
    FStartFile = std::move(chosenFile);
}

void TGame::FormActivate() {
    SetActivePage(TGameState::kFishingPage);
    FDialogs.MoveMainWindowOutOfSight(true);
    if (OpenStartFile()) {
        FDialogs.MoveMainWindowOutOfSight(false);
        State.ErsterStart = false;
    } else {
        MenuClick();
    }
    State.FischArt = 0;
    State.FischGewicht = 0;
}

bool TGame::OpenStartFile() {
    if (!FStartFile)
        return false;
    const std::string file = *std::exchange(FStartFile, std::nullopt);
    // A file given to the program is loaded as "Spiel &laden" loads a chosen one, ambient sound
    // included; what goes wrong is told in the same words, and the menu follows.
    SoundTimer->SetEnabled(true);
    return Intro.LoadChosenFile(file);
}

void TGame::MenuClick() {
    Sound.Play(kClick);
    if (!State.ErsterStart) {
        Intro.View.AbbrechenVisible = true;
        Intro.View.SpeichernVisible = true;
    }
    Intro.View.Page = 1;
    Intro.FormActivate();
    if (FDialogs.RunIntro() == TIntroResult::Quit) {
        // The player has said yes in the menu; asking again as the window closes would be nagging.
        FQuitAgreed = true;
        FDialogs.CloseMainWindow();
        return;
    }
    FDialogs.MoveMainWindowOutOfSight(false);
    State.ErsterStart = false;
}

bool TGame::FormCloseQuery() {
    if (State.ErsterStart || FQuitAgreed)
        return true;
    return FDialogs.AskQuit();
}

void TGame::IntroCloseRequested() {
    if (!Intro.FormCloseQuery())
        return;
    // At the first start there is no game to go back to: closing the menu means leaving.
    if (State.ErsterStart) {
        FDialogs.EndIntro(TIntroResult::Quit);
        return;
    }
    Intro.AbbrechenClick();
}

void TGame::FangClick() {
    Sound.Play(kClick);
}

void TGame::AngelnClick() {
    SetActivePage(TGameState::kFishingPage);
}

void TGame::ObserverSpotMouseUp(bool shift, bool ctrl, bool alt) {
    if (shift && ctrl && alt)
        SetActivePage(TGameState::kObserverPage);
}

void TGame::SetActivePage(int page) {
    State.ActivePage = page;
    Weiher.Picture().SetDisplayed(page == TGameState::kObserverPage);
}

void TGame::SoundTimerTimer() {
    SoundTimer->SetInterval(kSoundTimerMin + Random(kSoundTimerSpread));
    Sound.Play(Random(3) == 0 ? kBirdSong : kAmbientMix);
}

} // namespace sq
