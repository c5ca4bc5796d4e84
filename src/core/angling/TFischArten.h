#pragma once
#include "core/common/Translatable.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace sq {

// One species as the angling knows it. The pond only knows predator or peaceful and an age; all the
// rest is decided here at the bite.
struct TFischArt {
    const char* Name;
    const char* Bild; // relative to ProgPfad, backslash and letter case as given
    bool Raubfisch;
    double Faktor; // kilograms of base weight per game year
    std::int32_t PlusProzent;
    std::int32_t MinusProzent;
    bool Edelfisch;
    std::int32_t Preis;       // per kilogram; 0 where it cannot be sold
    std::uint8_t NimmtKoeder; // bit k set: takes bait k
    std::int32_t BissBase;
    std::int32_t BissAbbruch;
    std::int32_t BissWechsel;
    std::int32_t DrillBase;

    bool Nimmt(int koeder) const { return koeder >= 0 && koeder < 8 && (NimmtKoeder >> koeder) & 1u; }
};

constexpr std::uint8_t KoederSet(std::initializer_list<int> baits) {
    std::uint8_t set = 0;
    for (int k : baits)
        set = static_cast<std::uint8_t>(set | (1u << k));
    return set;
}

constexpr int kFischArtCount = 10;
constexpr int kHecht = 0;
constexpr int kMinutesPerYear = 483840;

// clang-format off
inline constexpr std::array<TFischArt, kFischArtCount> FischArten{{
    {QT_TRANSLATE_NOOP("sq::Kern", "Hecht"),      "pic\\Hecht.bmp",    true,  1.0,  20, 20, true,  50, KoederSet({0}),             50,  10,   29,  80},
    {QT_TRANSLATE_NOOP("sq::Kern", "Zander"),     "pic\\Zander.bmp",   true,  0.8,  20, 20, true,  30, KoederSet({0}),             350, 20,   100, 90},
    {QT_TRANSLATE_NOOP("sq::Kern", "Barsch"),     "pic\\barsch.bmp",   true,  0.2,  20, 20, false, 0,  KoederSet({0, 1, 2, 3}),    110, 30,   35,  110},
    {QT_TRANSLATE_NOOP("sq::Kern", "Kaulbarsch"), "pic\\kbarsch.bmp",  true,  0.05, 20, 20, false, 0,  KoederSet({0, 1, 2, 3}),    100, 1000, 8,   170},
    {QT_TRANSLATE_NOOP("sq::Kern", "Schleie"),    "pic\\Schleie.bmp",  false, 0.28, 25, 25, true,  50, KoederSet({1, 3, 4}),       200, 5,    50,  100},
    {QT_TRANSLATE_NOOP("sq::Kern", "Karpfen"),    "pic\\karpfen.bmp",  false, 1.0,  15, 35, true,  25, KoederSet({2, 4, 5}),       100, 30,   30,  100},
    {QT_TRANSLATE_NOOP("sq::Kern", "Aal"),        "pic\\Aal.bmp",      false, 0.25, 30, 30, true,  30, KoederSet({1, 2}),          100, 30,   100, 100},
    {QT_TRANSLATE_NOOP("sq::Kern", "Rotfeder"),   "pic\\Rotfeder.bmp", false, 0.06, 15, 15, false, 0,  KoederSet({1, 3, 4, 6}),    120, 25,   35,  120},
    {QT_TRANSLATE_NOOP("sq::Kern", "Rotauge"),    "pic\\Rotauge.bmp",  false, 0.06, 20, 20, false, 0,  KoederSet({1, 3, 4, 5, 6}), 120, 25,   35,  240},
    {QT_TRANSLATE_NOOP("sq::Kern", "Brassen"),    "pic\\Brassen.bmp",  false, 0.4,  28, 28, false, 0,  KoederSet({2, 3, 4, 5, 6}), 120, 20,   50,  120},
}};
// clang-format on

// The species of a pond fish that bites: a cascade of rolls within the group its predator flag
// names (1 predator, anything else peaceful).
int ArtWaehlen(std::int32_t biteKind);

// The sale price per kilogram of a fish of this name, as the catch list keeps it: nothing for a
// species that is no noble fish, nor for a name that no species has.
std::optional<std::int32_t> VerkaufsPreis(std::string_view name);

// Its weight in kilograms from the age in minutes: the base weight, then a coin for up or down and a
// deviation in whole percent.
double GewichtWaehlen(int art, std::int32_t biteAge);

} // namespace sq
