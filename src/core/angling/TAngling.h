#pragma once
#include "core/angling/IAnglingDialogs.h"
#include "core/common/Timer.h"
#include "core/records/TVerlust.h"
#include "core/state/ISoundBoard.h"
#include "core/state/TGameState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace sq {

class TWeiher;

// The water area of the fishing page, in main-window client pixels; its bottom edge is the bank.
constexpr std::int32_t kSeeLeft = 30;
constexpr std::int32_t kSeeTop = 72;
constexpr std::int32_t kSeeWidth = 700;
constexpr std::int32_t kSeeHeight = 400;

// How PoseBewegen moves the float.
constexpr int kPoseRichtung = 0; // along its direction code
constexpr int kPoseNaeher = 1;
constexpr int kPoseWeiter = 2;

// The numbered sounds the angling plays.
constexpr unsigned kSoundWasser = 2;
constexpr unsigned kSoundAnhauen = 4;
constexpr unsigned kSoundWurf = 6;
constexpr unsigned kSoundSchnurReisst = 7;
constexpr unsigned kSoundSchwererFisch = 8;
constexpr unsigned kSoundBremse = 9;

// The float cell once the bait is out of the water: no fish swims there.
constexpr std::int32_t kKeinFeld = 2147483647;
// The brake gauge as every outcome leaves it.
constexpr std::int32_t kBremseStart = 10;

constexpr int kDrillTag = 5;
constexpr int kWurfTag = 9; // DrillTimer is counting down the cast delay
constexpr int kWurfVerzoegerung = 1300;
// The fanfare of a new record waits until the landing's splash has died away.
constexpr int kFanfareVerzoegerung = 1000;
constexpr const char* kLeerCaptionStart = "Fisch ist entwischt !";

// The float icon's file, relative to ProgPfad.
const char* PoseIconPfad(TFloatIcon icon);

// The angling of the fishing page: cast, bite, strike and fight, the outcomes and the landing, the
// tackle and the bait. It plays the main window's part: the handlers carry the controls' names and
// all the state they touch lives in TGameState and the pond.
class TAngling {
  public:
    TAngling(TGameState& state, TWeiher& weiher, ITimerFactory& timers, ISoundBoard& sounds,
             IAnglingDialogs& dialogs);
    TAngling(const TAngling&) = delete;
    TAngling& operator=(const TAngling&) = delete;

    // Casting and the float. x and y are relative to the water area.
    void SeeMouseUp(std::int32_t x, std::int32_t y);
    void PoseBewegen(int mode, std::int32_t step);

    // The bite
    void WeiherBiss();
    void FischWaehlen();
    void BissStarten();
    void BissTimerTimer();
    bool BissPruefen() const;
    // The bait the bite test sees: the first checked of 0 to 5, or 6 whenever 6 is checked; -1 for none.
    int GepruefterKoeder() const;

    // Strike and fight
    void AnhauenClick();
    void DrillStarten();
    void DrillTimerTimer();
    void sbDrillDownClick();
    void sbBremsUpClick();
    void sbBremsDownClick();

    // Outcomes and the landing
    void FischVerloren(int code); // a TVerlust code
    void Landen();
    TFangAnzeige FangZeigen() const;
    // The escape dialog's caption: the start text until the first outcome, then the last message.
    const std::string& LeerCaption() const { return FLeerCaption; }

    // Tackle and bait
    void KoederClick(int k);
    void PoseClick(int p);
    void KoederVerbrauchen(int k);
    void KoederZufuegen(int k);

    // The evening: the angling's part of closing the fishing page. Whatever was going on ends (the
    // cast delay, a bite, a fight, a record's fanfare); the float, the strike button and both
    // control panels go. Then the tackle of the next morning.
    void Feierabend();
    void TackleZuruecksetzen();
    // Another game takes over the window (a load, a new game): everything of this one ends as in
    // the evening, the bait comes out of the water and the last bite and the fight's gauges are
    // forgotten, so that nothing of it reaches the next game. "Steuerung" stays open.
    void SpielAbgeben();

    ITimer& BissTimer() { return *FBissTimer; }
    ITimer& DrillTimer() { return *FDrillTimer; }
    const ITimer& BissTimer() const { return *FBissTimer; }
    const ITimer& DrillTimer() const { return *FDrillTimer; }
    const ITimer& FanfareTimer() const { return *FFanfareTimer; }

  private:
    std::int32_t Vorrat(int k) const;
    void TeichWeiter();                     // step period from the game speed
    void TeichAnhalten();                   // a dialog is open
    void FischZurueck();                    // the last fish that bit goes back into the pond
    void KoederFreigeben(int von, int bis); // enabled by the stock
    void ZeigeFangPanel(bool drill);
    void AllesBeenden(); // no timer of the angling runs on; float and strike button gone

    TGameState& FState;
    TWeiher& FWeiher;
    ISoundBoard& FSounds;
    IAnglingDialogs& FDialogs;
    std::unique_ptr<ITimer> FBissTimer;
    std::unique_ptr<ITimer> FDrillTimer;
    std::unique_ptr<ITimer> FFanfareTimer;
    std::string FLeerCaption = kLeerCaptionStart;
};

} // namespace sq
