#pragma once
#include "core/common/KalenderDatum.h"
#include "core/common/TextLines.h"
#include "core/records/GewichtText.h"
#include "core/records/TFangbuch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sq {

// The bait numbers (check boxes K0..K6, lines of the bait stock), the float boxes P0..P2 and the
// panels MPanel1..MPanel4, by what they are.
enum TKoederNr : int { kKoederfisch = 0, kRotwurm, kTauwurm, kMaden, kTeig, kKartoffel, kMais };
enum TPoseNr : int { kLeichtePose = 0, kMittlerePose, kWasserkugel };
enum TPanelNr : int { kPanelSteuerung = 0, kPanelKoeder, kPanelKontrolle, kPanelPoseVorfach };

// A check box as the rules see it: ticked or not, usable or not.
struct TCheckBoxState {
    bool Checked = false;
    bool Enabled = true;
};

// Which icon the float picture shows.
enum class TFloatIcon { Light = 0, Medium = 1, Ball = 2 };

// The float picture on the fishing page: its corner, whether it shows, and the direction code the
// bite and the fight move it along.
struct TPoseState {
    std::int32_t Left = 752;
    std::int32_t Top = 291;
    bool Visible = false;
    std::int32_t Direction = 0;
    TFloatIcon Icon = TFloatIcon::Light;
    // False when the last icon load failed; the picture then keeps what it showed before.
    bool IconLoaded = true;
};

// Everything a running game holds apart from the pond: the main window's own fields and the values
// of the controls the rules read and write. The view mirrors these and never keeps its own copy.
struct TGameState {
    static constexpr int kBaitCount = 7;
    static constexpr int kFloatCount = 3;
    static constexpr int kPanelCount = 4;
    static constexpr int kFishingPage = 2;
    static constexpr int kObserverPage = 1;

    // The main window's fields
    std::int32_t DrillBase = 0;
    bool ErsterStart = true;
    bool NaechstesJahr = false;
    std::int32_t Vermoegen = 0;
    std::int32_t Koeder = 6;
    std::string ProgPfad;
    std::int32_t Phase = 0;
    std::int32_t FischArt = 0;
    double FischGewicht = 0;
    std::int32_t BissAbbruch = 0;
    std::int32_t BissWechsel = 0;
    std::int32_t BissBase = 0;
    TStringList Fangliste;
    TStringList KoederVorrat{"0", "5", "5", "5", "5", "5", "999"};
    TFangbuch Fangbuch; // the angler's record book; belongs to the game, saved with it

    // Controls of the fishing page
    TPoseState Pose;
    bool AnhauenVisible = false;
    bool EveningCoverVisible = false;
    std::string Datum = "Datum";
    // The parts Datum was written from, once the clock has named a day.
    std::optional<TKalenderDatum> DatumFelder;
    std::int32_t gDrill = 0;  // line gauge, any integer
    std::int32_t gbrems = 10; // brake gauge, any integer
    std::int32_t sbSpeed = 500;
    std::array<TCheckBoxState, kBaitCount> K{};
    std::array<TCheckBoxState, kFloatCount> P{};
    bool Sound = true;
    bool Musik = true;
    // MPanel1..MPanel4: a shown panel is open in the panel bar, a hidden one shows only its tab
    std::array<bool, kPanelCount> MPanelVisible{true, false, false, false};

    // Controls of the observer page
    int ActivePage = kFishingPage;
    std::int32_t spInterval = 10;
    int StepUnit = 0; // the "Schritt" choice: 0 minutes .. 3 weeks

    // Bait stock and catch list operations. Counts read back strictly: a line that is not a number
    // throws TConversionError and changes nothing.
    std::int32_t BaitCount(int kind) const;
    void SetBaitCount(int kind, std::int32_t count);
    void AppendCatch(const std::string& dateText, const std::string& species, const std::string& weightText);
    int CatchCount() const;
    void RemoveCatch(int index);

    // The starting stock of a new game.
    void ResetBaitsForNewGame();
    // Ticks one float box and unticks the other two, as a radio group does.
    void CheckOnlyFloat(int p);
};

// Bait names by number, as the check boxes and the bait box show them.
extern const std::array<const char*, TGameState::kBaitCount> kBaitCaptions;
extern const std::array<const char*, TGameState::kBaitCount> kBaitBoxNames;

} // namespace sq
