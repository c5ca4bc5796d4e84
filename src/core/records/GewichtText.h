#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sq {

// The weight text the catch dialog shows and the catch list and the record book keep: kilograms
// to three decimals with a decimal comma and " Kg", such as "1,234 Kg".
std::string WeightText(double kilograms);
// The whole grams that text stands for: rounded to the nearest, and none below nought.
std::int64_t WeightGrams(double kilograms);

// The grams a weight text stands for: digits, a comma, three digits, " Kg", and nothing else. Any
// other text, or more than 32 bits of grams, gives nothing: a hand-edited file may hold one.
std::optional<std::int32_t> GrammAusGewichtText(std::string_view gewichtText);

} // namespace sq
