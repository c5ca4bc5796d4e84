#include "core/records/EnglischeForm.h"
#include "core/pond/Calendar.h"
#include "core/records/GewichtText.h"

#include <gtest/gtest.h>

namespace sq {
namespace {

// The English date is written from the fields of the German one, padded as the clock writes it or
// squeezed as the record book keeps it.
TEST(EnglischeForm, DatesReadFromTheirFields) {
    constexpr std::int32_t kApril = 3 * kMonthMinutes;
    const struct {
        std::int32_t minutes;
        const char* english;
    } cases[] = {
        {5 * kYearMinutes + kApril + 6 * kHourMinutes, "6:00 Saturday, week 1 of April 2005"},
        {0, "0:00 Saturday, week 1 of January 2000"},
        {2 * kMonthMinutes + 3 * kWeekMinutes + 5 * kDayMinutes + 21 * kHourMinutes + 59,
         "21:59 Thursday, week 4 of March 2000"},
        {kYearMinutes - 1, "23:59 Friday, week 4 of December 2000"},
        {8 * kMonthMinutes + kDayMinutes + 14 * kHourMinutes + 35, "14:35 Sunday, week 1 of September 2000"},
        {-1, "23:59 Friday, week 4 of December 1999"},
    };
    for (const auto& c : cases) {
        const std::string german = DateText(c.minutes);
        EXPECT_EQ(EnglischesDatum(german), c.english) << german;
    }
    EXPECT_EQ(EnglischesDatum("14.35 Uhr Samstag 1. Aprilwoche 2001"),
              "14:35 Saturday, week 1 of April 2001");
    // The run-in shows the week alone, from the week's digit on, as the clock pads it.
    EXPECT_EQ(EnglischesDatum(DateText(5 * kYearMinutes + 8 * kMonthMinutes + 2 * kWeekMinutes).substr(21)),
              "week 3 of September 2005");
    EXPECT_EQ(EnglischesDatum("1.    Aprilwoche 2005"), "week 1 of April 2005");
    for (const char* other : {"", "Datum", "14.35 Uhr Samstag 1. Aprilwoche", "Samstag 1. Aprilwoche",
                              "1. Aprilwoche 20x5", "14:35 Uhr Samstag 1. Aprilwoche 2001",
                              "14.35 Uhr Sonnabend 1. Aprilwoche 2001", "14.35 Uhr Samstag 1. Apriltag 2001"})
        EXPECT_EQ(EnglischesDatum(other), std::nullopt) << other;
}

TEST(EnglischeForm, WeightsWithADecimalPointAndLowerCaseUnit) {
    const struct {
        const char* german;
        const char* english;
    } cases[] = {{"1,234 Kg", "1.234 kg"},
                 {"0,085 Kg", "0.085 kg"},
                 {"12,000 Kg", "12.000 kg"},
                 {"0,000 Kg", "0.000 kg"},
                 {"2147483,647 Kg", "2147483.647 kg"}};
    for (const auto& c : cases)
        EXPECT_EQ(EnglischesGewicht(c.german), c.english) << c.german;
    EXPECT_EQ(EnglischesGewicht(WeightText(0.0305)), "0.031 kg");
    for (const char* other : {"", "1.234 kg", "1,23 Kg", "-1,234 Kg"})
        EXPECT_EQ(EnglischesGewicht(other), std::nullopt) << other;
}

} // namespace
} // namespace sq
