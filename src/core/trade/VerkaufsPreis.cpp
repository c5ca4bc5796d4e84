#include "core/trade/VerkaufsPreis.h"

#include <array>
#include <utility>

namespace sq {

namespace {

// Kept here so the trade does not wait on the angling tables; only the noble fish are listed.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 5> kPreise = {{
    {"Schleie", 50},
    {"Karpfen", 25},
    {"Hecht", 50},
    {"Aal", 30},
    {"Zander", 30},
}};

} // namespace

std::optional<std::int32_t> VerkaufsPreis(std::string_view fischArt) {
    for (const auto& [name, preis] : kPreise)
        if (name == fischArt)
            return preis;
    return std::nullopt;
}

} // namespace sq
