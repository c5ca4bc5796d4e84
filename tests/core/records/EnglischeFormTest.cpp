#include "core/records/EnglischeForm.h"
#include "core/pond/Calendar.h"
#include "core/records/GewichtText.h"

#include <gtest/gtest.h>

#include <limits>

namespace sq {
namespace {

// The English date is written from the parts the clock wrote the German one from, so the two
// always name the same minute.
TEST(EnglischeForm, DatesWrittenFromTheClocksParts) {
    constexpr std::int32_t kApril = 3 * kMonthMinutes;
    const struct {
        std::int32_t minutes;
        const char* german;
        const char* english;
    } cases[] = {
        {0, "00.00 Uhr Samstag    1.   Januarwoche 2000", "0:00 Saturday, week 1 of January 2000"},
        {5 * kYearMinutes + kApril + 6 * kHourMinutes, "06.00 Uhr Samstag    1.    Aprilwoche 2005",
         "6:00 Saturday, week 1 of April 2005"},
        {9 * kHourMinutes + 5, "09.05 Uhr Samstag    1.   Januarwoche 2000",
         "9:05 Saturday, week 1 of January 2000"},
        {2 * kMonthMinutes + 3 * kWeekMinutes + 5 * kDayMinutes + 21 * kHourMinutes + 59,
         "21.59 Uhr Donnerstag 4.     M\u00e4rzwoche 2000", "21:59 Thursday, week 4 of March 2000"},
        {8 * kMonthMinutes + 4 * kDayMinutes + 10 * kHourMinutes,
         "10.00 Uhr Mittwoch   1.Septemberwoche 2000", "10:00 Wednesday, week 1 of September 2000"},
        {kYearMinutes - 1, "23.59 Uhr Freitag    4. Dezemberwoche 2000",
         "23:59 Friday, week 4 of December 2000"},
        {kYearMinutes, "00.00 Uhr Samstag    1.   Januarwoche 2001", "0:00 Saturday, week 1 of January 2001"},
        {-1, "23.59 Uhr Freitag    4. Dezemberwoche 1999", "23:59 Friday, week 4 of December 1999"},
        {std::numeric_limits<std::int32_t>::min(), "21.52 Uhr Freitag    4.     Juliwoche -2439",
         "21:52 Friday, week 4 of July -2439"},
        {std::numeric_limits<std::int32_t>::max(), "02.07 Uhr Samstag    1.     Juniwoche 6438",
         "2:07 Saturday, week 1 of June 6438"},
    };
    for (const auto& c : cases) {
        const TKalenderDatum datum = KalenderDatum(c.minutes);
        const std::string german = DateText(c.minutes);
        EXPECT_EQ(german, c.german) << c.minutes;
        EXPECT_EQ(EnglischesDatum(datum), c.english) << german;
        // The run-in's week alone is the whole date's week.
        EXPECT_EQ(std::string(c.english).substr(std::string(c.english).find(", ") + 2),
                  EnglischeWoche(datum));
        EXPECT_EQ(DatumAusGespeichertemText(german), datum) << german;
    }
    EXPECT_EQ(EnglischeWoche(KalenderDatum(5 * kYearMinutes + 8 * kMonthMinutes + 2 * kWeekMinutes)),
              "week 3 of September 2005");
}

// A month has four weeks: the minute after week 4 is week 1 of the next month, never a week 5.
TEST(EnglischeForm, NoFifthWeek) {
    for (std::int32_t month = -13; month <= 13; ++month) {
        const std::int32_t start = month * kMonthMinutes;
        EXPECT_EQ(EnglischeWoche(KalenderDatum(start - 1)).substr(0, 7), "week 4 ") << month;
        EXPECT_EQ(EnglischeWoche(KalenderDatum(start)).substr(0, 7), "week 1 ") << month;
    }
}

// The record book and the catch list keep their dates as German text only; those are read back
// into their parts, padded as the clock writes them or squeezed as the book keeps them.
TEST(EnglischeForm, SavedDatesReadBackIntoTheirParts) {
    EXPECT_EQ(DatumAusGespeichertemText("14.35 Uhr Samstag 1. Aprilwoche 2001"),
              (TKalenderDatum{14, 35, 0, 1, 3, 2001}));
    EXPECT_EQ(DatumAusGespeichertemText("00.00 Uhr Donnerstag 4.Septemberwoche -12"),
              (TKalenderDatum{0, 0, 5, 4, 8, -12}));
    for (const char* other :
         {"", "Datum", "14.35 Uhr Samstag 1. Aprilwoche", "1.    Aprilwoche 2005", "1. Aprilwoche 20x5",
          "14:35 Uhr Samstag 1. Aprilwoche 2001", "14.35 Uhr Sonnabend 1. Aprilwoche 2001",
          "14.35 Uhr Samstag 1. Apriltag 2001", "24.00 Uhr Samstag 1. Aprilwoche 2001",
          "14.60 Uhr Samstag 1. Aprilwoche 2001", "14.35 Uhr Samstag 5. Aprilwoche 2001",
          "14.35 Uhr Samstag 0. Aprilwoche 2001", "14.35 Uhr Samstag 1. Aprilwoche +2001"})
        EXPECT_EQ(DatumAusGespeichertemText(other), std::nullopt) << other;
}

// The English weight is written from the grams the German text was written from.
TEST(EnglischeForm, WeightsWrittenFromTheirGrams) {
    const struct {
        double kilograms;
        const char* german;
        const char* english;
    } cases[] = {{0.0, "0,000 Kg", "0.000 kg"},
                 {0.0305, "0,031 Kg", "0.031 kg"},
                 {0.085, "0,085 Kg", "0.085 kg"},
                 {0.9996, "1,000 Kg", "1.000 kg"},
                 {1.234, "1,234 Kg", "1.234 kg"},
                 {10.001, "10,001 Kg", "10.001 kg"},
                 {12.0, "12,000 Kg", "12.000 kg"},
                 {-0.5, "0,000 Kg", "0.000 kg"},
                 {2147483.647, "2147483,647 Kg", "2147483.647 kg"}};
    for (const auto& c : cases) {
        EXPECT_EQ(WeightText(c.kilograms), c.german) << c.kilograms;
        EXPECT_EQ(EnglischesGewicht(WeightGrams(c.kilograms)), c.english) << c.kilograms;
        // A saved weight reads back to the same grams.
        EXPECT_EQ(GrammAusGewichtText(c.german), WeightGrams(c.kilograms)) << c.german;
    }
}

} // namespace
} // namespace sq
