#include "core/records/GewichtText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace sq {
namespace {

TEST(GewichtText, WrittenToTheGramWithADecimalComma) {
    EXPECT_EQ(WeightText(1.2344), "1,234 Kg");
    EXPECT_EQ(WeightText(0.085), "0,085 Kg");
    EXPECT_EQ(WeightText(12.0), "12,000 Kg");
    EXPECT_EQ(WeightText(0.0), "0,000 Kg");
    EXPECT_EQ(WeightText(2.3456), "2,346 Kg");
}

TEST(GewichtText, ReadBackExactlyAsTheGameWritesIt) {
    // The catch list's sale and the record book both read what the catch dialog wrote, to the gram.
    for (const double kg : {0.0, 0.0004, 0.0005, 0.085, 0.999, 1.0, 1.2344, 2.3456, 12.5, 40.0, 2147483.647})
        EXPECT_EQ(GrammAusGewichtText(WeightText(kg)), static_cast<std::int32_t>(std::llround(kg * 1000)))
            << kg;
}

TEST(GewichtText, HandEditedTextsAreRefused) {
    // One table for every reader: what a saved game's record book refuses, a sale refuses too.
    struct TCase {
        const char* Text;
        std::optional<std::int32_t> Gramm;
    };
    const TCase cases[] = {
        {"0,085 Kg", 85},
        {"12,500 Kg", 12500},
        {"007,000 Kg", 7000}, // leading zeros are still digits
        {"2147483,647 Kg", 2147483647},
        {"2147483,648 Kg", std::nullopt}, // past 32 bits of grams
        {"99999999999999999999,000 Kg", std::nullopt},
        {"9999999999999999,000 Kg", std::nullopt}, // its grams would not even fit 64 bits
        {"", std::nullopt},
        {" Kg", std::nullopt},
        {"1234 Kg", std::nullopt},   // no comma
        {"1,5 Kg", std::nullopt},    // too few grams
        {"1,2345 Kg", std::nullopt}, // too many
        {"1.234 Kg", std::nullopt},
        {",123 Kg", std::nullopt}, // no kilograms
        {"1,234", std::nullopt},   // no unit
        {"1,234 kg", std::nullopt},
        {"1,234 Kg ", std::nullopt},
        {" 1,234 Kg", std::nullopt},
        {"1,234  Kg", std::nullopt},
        {"-1,234 Kg", std::nullopt}, // a sign would turn a sale into a fine
        {"+1,234 Kg", std::nullopt},
        {"1,-23 Kg", std::nullopt},
        {"1,23x Kg", std::nullopt},
        {"x,234 Kg", std::nullopt},
        {"1,2,34 Kg", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GrammAusGewichtText(c.Text), c.Gramm) << '"' << c.Text << '"';
}

} // namespace
} // namespace sq
