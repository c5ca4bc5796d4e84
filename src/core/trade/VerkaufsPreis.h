#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace sq {

// Sale price per kilogram of a noble fish, by the species name the catch list stores; nothing for
// a fish that cannot be sold. The same values as the species table's prices.
std::optional<std::int32_t> VerkaufsPreis(std::string_view fischArt);

} // namespace sq
