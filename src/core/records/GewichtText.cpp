#include "core/records/GewichtText.h"

#include "core/common/Convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace sq {

namespace {
constexpr std::string_view kKg = " Kg";
constexpr std::size_t kGrammStellen = 3;
} // namespace

std::int64_t WeightGrams(double kilograms) {
    const long long grams = std::llround(kilograms * 1000.0);
    return grams < 0 ? 0 : grams;
}

std::string WeightText(double kilograms) {
    // Whole grams first, so that the comma text and the grams a sale reads back always agree.
    const long long grams = WeightGrams(kilograms);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld,%03lld Kg", grams / 1000, grams % 1000);
    return buffer;
}

std::optional<std::int32_t> GrammAusGewichtText(std::string_view gewichtText) {
    if (!gewichtText.ends_with(kKg))
        return std::nullopt;
    gewichtText.remove_suffix(kKg.size());
    const auto comma = gewichtText.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::string_view kilo = gewichtText.substr(0, comma);
    const std::string_view gramm = gewichtText.substr(comma + 1);
    // Signs would let a hand-edited list turn a sale into a fine, so only digits count.
    if (!AllDigits(kilo) || gramm.size() != kGrammStellen || !AllDigits(gramm))
        return std::nullopt;
    std::int64_t kg = 0;
    const auto [ptr, ec] = std::from_chars(kilo.data(), kilo.data() + kilo.size(), kg);
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    if (ec != std::errc() || ptr != kilo.data() + kilo.size() || kg > kTop / 1000)
        return std::nullopt;
    const std::int64_t total = kg * 1000 + (gramm[0] - '0') * 100 + (gramm[1] - '0') * 10 + (gramm[2] - '0');
    if (total > kTop)
        return std::nullopt;
    return static_cast<std::int32_t>(total);
}

} // namespace sq
