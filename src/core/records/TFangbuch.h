#pragma once
#include "core/records/TVerlust.h"

#include <array>
#include <cstdint>
#include <string>

namespace sq {

// One species in the record book. The heaviest fish is kept as the catch dialog showed it: its
// weight text and the pond's date text at the landing. No fish landed: all texts empty.
struct TFangbuchArt {
    std::int32_t Gehakt = 0;   // hooked: the fight began
    std::int32_t Gelandet = 0; // landed and weighed
    std::int32_t Mitgenommen = 0;
    std::int32_t Reingesetzt = 0;
    std::int32_t Koederbox = 0;
    std::string RekordGewicht; // "1,234 Kg"
    std::string RekordDatum;
    std::string ErsterFang; // date text of the first one landed

    bool operator==(const TFangbuchArt&) const = default;
};

// The angler's record book ("Fangbuch"): what was caught, per species and in total, over the
// whole game. It only counts; the angling, the catch list and the day tell it what happened.
// Every count stops at the 32-bit top rather than wrap.
class TFangbuch {
  public:
    static constexpr int kArtCount = 10;
    static constexpr int kVerlustCodes = kKeineKoederfische + 1; // outcome codes 0 to 11

    std::array<TFangbuchArt, kArtCount> Arten{};
    std::int32_t Angeltage = 0;
    std::array<std::int32_t, kVerlustCodes> Verluste{};
    std::int32_t Erloes = 0; // money earned by sales

    // The fight with a fish of this species began.
    void Gehakt(int art);
    // A fish was landed with this weight text at this date. True when it is the species' new
    // record: the first one, or strictly heavier than the record; an equal weight is no record.
    bool Gelandet(int art, const std::string& gewichtText, const std::string& datum);
    // Would a landed fish of this weight text be a new record? No change.
    bool WaereRekord(int art, const std::string& gewichtText) const;
    void Mitgenommen(int art);
    void Reingesetzt(int art);
    void InKoederbox(int art);
    // An outcome of the escape dialog, by its code; codes outside 0 to 11 are not counted.
    void Verloren(int code);
    void Verkauft(std::int32_t erloes);
    void TagBegonnen();

    std::int32_t GelandetGesamt() const;
    // Fish lost: every outcome but the strike into empty water and the notice that no bait fish is
    // left, which had no fish on the line.
    std::int32_t VerlorenGesamt() const;
    static bool VerliertFisch(int code);

    bool operator==(const TFangbuch&) const = default;
};

} // namespace sq
