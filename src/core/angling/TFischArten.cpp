/*
 * Decides by chance which species has bitten and what it weighs, and looks up what it sells for.
 * Species are passed as row numbers of FischArten, so the cascades depend on the order of that
 * table.
 */
#include "core/angling/TFischArten.h"

#include "core/common/Random.h"

namespace sq {

namespace {
struct TRoll {
    // Must be at least 2: Random(1) is 0, so such a roll would never decide.
    std::int32_t Chance; // Random(Chance) = 1 decides
    int Art;
};
// The first roll that comes out as 1 decides; the group's last species takes what is left.
constexpr std::array<TRoll, 3> kRaubfischKaskade{{{3, 0}, {5, 1}, {3, 2}}};
constexpr int kRaubfischRest = 3;
constexpr std::array<TRoll, 5> kFriedfischKaskade{{{20, 4}, {10, 5}, {5, 6}, {5, 7}, {3, 8}}};
constexpr int kFriedfischRest = 9;

// Later rolls only get what earlier ones left: for predators 1/3, 2/15 and 8/45, with 16/45 for
// the rest.
template <std::size_t N> int Kaskade(const std::array<TRoll, N>& rolls, int rest) {
    for (const TRoll& roll : rolls)
        if (Random(roll.Chance) == 1)
            return roll.Art;
    return rest;
}
} // namespace

int ArtWaehlen(std::int32_t biteKind) {
    if (biteKind == 1)
        return Kaskade(kRaubfischKaskade, kRaubfischRest);
    return Kaskade(kFriedfischKaskade, kFriedfischRest);
}

std::optional<std::int32_t> VerkaufsPreis(std::string_view name) {
    for (const TFischArt& art : FischArten)
        if (art.Name == name)
            return art.Edelfisch ? std::optional(art.Preis) : std::nullopt;
    return std::nullopt;
}

double GewichtWaehlen(int art, std::int32_t biteAge) {
    const TFischArt& row = FischArten.at(static_cast<std::size_t>(art));
    const double base = static_cast<double>(biteAge) * row.Faktor / kMinutesPerYear;
    const bool upward = Random(2) == 1;
    // The percentage itself is never reached: a base of 1 kg with 15 up and 35 down gives 0.66 to
    // 1.14 kg.
    const std::int32_t r = Random(upward ? row.PlusProzent : row.MinusProzent);
    if (upward)
        return base + base * r * 0.01;
    return base - base * r * 0.01;
}

} // namespace sq
