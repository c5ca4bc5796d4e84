/*
 * Checks how a pond's minute count turns into a calendar date and how its timer moves that count.
 * The calendar tests pass chosen minutes to DateText and CalendarYear; a week has 10080 minutes, a
 * month four weeks and a year twelve months, or 483840 minutes. The fixture tests move the pond in
 * two ways: Clock.Advance lets virtual time pass so that the timer fires by itself, while Tick
 * runs one step at once. A pond without lines switches its own timer off, so tests that need
 * several timer ticks put a line in first.
 */
#include "PondFixture.h"

#include <vector>

namespace sq::test {
namespace {

// Characters, not bytes: "März" takes two bytes for its umlaut.
std::size_t CharacterCount(const std::string& text) {
    // In UTF-8 a byte whose top two bits are 10 continues a character, so only the other bytes are
    // counted.
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

TEST(DateText, FollowsTheCalendarTable) {
    // The examples of the calendar, and a minute in every month, written out in full.
    struct Case {
        std::int32_t minutes;
        const char* text;
    };
    // Month, week and day are counted from 0, and day 0 is a Saturday: 2 * 40320 + 2 * 1440 + 9 *
    // 60 + 5 is the third month, its first week, two days after Saturday, at 09.05.
    const Case cases[] = {
        {0, "00.00 Uhr Samstag    1.   Januarwoche 2000"},
        {61, "01.01 Uhr Samstag    1.   Januarwoche 2000"},
        {1440, "00.00 Uhr Sonntag    1.   Januarwoche 2000"},
        {10080, "00.00 Uhr Samstag    2.   Januarwoche 2000"},
        {40320, "00.00 Uhr Samstag    1.  Februarwoche 2000"},
        {161280, "00.00 Uhr Samstag    1.      Maiwoche 2000"},
        {483840, "00.00 Uhr Samstag    1.   Januarwoche 2001"},
        {2 * 40320 + 2 * 1440 + 9 * 60 + 5, "09.05 Uhr Montag     1.     M\u00e4rzwoche 2000"},
        {3 * 40320 + 3 * 1440 + 23 * 60 + 59, "23.59 Uhr Dienstag   1.    Aprilwoche 2000"},
        {5 * 40320 + 4 * 1440, "00.00 Uhr Mittwoch   1.     Juniwoche 2000"},
        {6 * 40320 + 5 * 1440 + 10080, "00.00 Uhr Donnerstag 2.     Juliwoche 2000"},
        {7 * 40320 + 6 * 1440 + 2 * 10080, "00.00 Uhr Freitag    3.   Augustwoche 2000"},
        {8 * 40320 + 3 * 10080 + 6 * 1440 + 1439, "23.59 Uhr Freitag    4.Septemberwoche 2000"},
        {9 * 40320, "00.00 Uhr Samstag    1.  Oktoberwoche 2000"},
        {10 * 40320, "00.00 Uhr Samstag    1. Novemberwoche 2000"},
        {11 * 40320 + 20 * 60, "20.00 Uhr Samstag    1. Dezemberwoche 2000"},
        {483840 * 25 + 12 * 60 + 30, "12.30 Uhr Samstag    1.   Januarwoche 2025"},
    };
    for (const auto& c : cases) {
        const std::string text = DateText(c.minutes);
        EXPECT_EQ(text, c.text) << c.minutes;
        // The weekday is padded to 10 places and the month to 9, so "Donnerstag" and "September"
        // just fit and the length stays the same. Counting bytes would give 43 for the March text.
        EXPECT_EQ(CharacterCount(text), 42u) << c.minutes;
    }
}

TEST(DateText, KeepsItsFieldsAtFixedPlaces) {
    // Other parts of the game cut the hour, the week digit and the year out of the text by position.
    const std::int32_t minutes = 483840 * 3 + 11 * 40320 + 2 * 10080 + 4 * 1440 + 7 * 60 + 8;
    const std::string text = DateText(minutes);
    EXPECT_EQ(text.substr(0, 2), "07");
    EXPECT_EQ(text.substr(3, 2), "08");
    EXPECT_EQ(text.substr(10, 10), "Mittwoch  ");
    EXPECT_EQ(text.substr(21, 1), "3");
    EXPECT_EQ(text.substr(23, 9), " Dezember");
    EXPECT_EQ(text.substr(38, 4), "2003");
    EXPECT_NE(text.find("Dez"), std::string::npos);
}

// The division must round down, not towards zero: minute -1 is the last minute of 1999, not a part
// of the year 2000.
TEST(DateText, SurvivesAClockBeforeDayZero) {
    // Only an edited save can set such a clock; the text must still name a real day.
    EXPECT_EQ(DateText(-1), "23.59 Uhr Freitag    4. Dezemberwoche 1999");
}

TEST(Calendar, TheDateAndTheChronicleNameOneYearOnEitherSideOfMinuteZero) {
    // A year begins on its first minute; a clock before minute 0 counts back into 1999 and earlier.
    struct Case {
        std::int32_t minutes, year;
    };
    // Both sides of each year boundary are listed. Minute -483840 is the first of 1999, and one
    // minute earlier is 1998. The last two cases are the ends of the 32-bit range.
    const Case cases[] = {
        {0, 2000},       {1, 2000},       {483839, 2000},     {483840, 2001},
        {-1, 1999},      {-483839, 1999}, {-483840, 1999},    {-483841, 1998},
        {-967680, 1998}, {-967681, 1997}, {2147483647, 6438}, {-2147483647 - 1, -2439},
    };
    TVirtualClock clock;
    TWeiher pond(clock);
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarYear(c.minutes), c.year) << c.minutes;
        const std::string text = DateText(c.minutes);
        // The year is taken from behind the last space and not from a fixed place, because -2439
        // has five characters.
        EXPECT_EQ(text.substr(text.rfind(' ') + 1), std::to_string(c.year)) << c.minutes;
        pond.FMinutes = c.minutes;
        EXPECT_EQ(ChronikRowOf(pond).Year, c.year) << c.minutes;
    }
}

class ClockTest : public PondTest {};

TEST_F(ClockTest, ANewPondShowsItsCreationDayAndStandsStillUntilStocked) {
    // DateText calls minute 0 a Saturday, so this starting text is not DateText(0). It stands
    // until the first tick writes a new one.
    EXPECT_EQ(Pond.FDateText, "00.00 Uhr Montag     1.   Januarwoche 2000");
    EXPECT_EQ(Pond.FDatum, (TKalenderDatum{0, 0, 2, 1, 0, 2000})) << "its parts name the same Monday";
    for (std::int32_t x = 0; x < TWeiher::kColumns; ++x)
        for (std::int32_t y = 0; y < TWeiher::kRows; ++y)
            ASSERT_FALSE(Pond.IsFloatCell(x, y)) << "no fish can bite before the float is cast";
    Clock.Advance(1000);
    EXPECT_EQ(Pond.FMinutes, 0) << "the timer must be off until the pond is stocked";
    // Stocking also switches the timer on; no call to SetStep is needed.
    Pond.Stock();
    Clock.Advance(100);
    EXPECT_EQ(Pond.FMinutes, 10) << "then a minute every 10 ms";
    EXPECT_EQ(Pond.FDateText, DateText(10));
    EXPECT_EQ(Pond.FDatum, KalenderDatum(10)) << "the parts move with the text";
}

TEST_F(ClockTest, TicksEveryIntervalWhileStepIsOn) {
    // The fish keeps the pond from stopping itself after the first tick.
    SetLines({Fish(10, 10, 0, 0, 2)});
    Pond.SetStep(true);
    Clock.Advance(100);
    EXPECT_EQ(Pond.FMinutes, 10);
    Pond.SetStepInterval(25);
    // The new interval counts at once: 100 ms at 25 ms a tick are 4 ticks, from 10 to 14.
    Clock.Advance(100);
    EXPECT_EQ(Pond.FMinutes, 14);
    Pond.SetStep(false);
    Clock.Advance(100);
    EXPECT_EQ(Pond.FMinutes, 14);
}

TEST_F(ClockTest, IntervalZeroGivesNoTicksUntilSetAgain) {
    SetLines({Fish(10, 10, 0, 0, 2)});
    Pond.SetStep(true);
    Pond.SetStepInterval(0);
    Clock.Advance(10000);
    EXPECT_EQ(Pond.FMinutes, 0);
    // The cast leaves 50. Step was never switched off, so the new interval alone brings the ticks
    // back, two of them in 100 ms.
    Pond.SetStepInterval(static_cast<std::uint16_t>(65536 + 50)); // a wider number passes its low 16 bits
    EXPECT_EQ(Pond.StepInterval(), 50);
    Clock.Advance(100);
    EXPECT_EQ(Pond.FMinutes, 2);
}

TEST_F(ClockTest, StepUnitSetsTheStepAndAlignsTheClock) {
    const std::int32_t start = 3 * 40320 + 2 * 10080 + 3 * 1440 + 13 * 60 + 37;
    struct Case {
        std::int32_t unit, stepMinutes, minutes;
    };
    // Units 1 to 4 round the clock down to the start of its hour, day, week or month. The start is
    // minute 146257, which becomes 146220, 145440, 141120 and 120960.
    const Case cases[] = {
        {0, 1, start},
        {1, 60, start - 37},
        {2, 1440, start - 13 * 60 - 37},
        {3, 10080, start - 3 * 1440 - 13 * 60 - 37},
        {4, 40320, 3 * 40320},
        {5, 7, start}, // any other unit changes nothing
        {-1, 7, start},
    };
    for (const auto& c : cases) {
        Pond.FMinutes = start;
        // No unit sets a step of 7, so a 7 that is still there shows that the call changed
        // nothing.
        Pond.FStepMinutes = 7;
        Pond.SetStepUnit(c.unit);
        EXPECT_EQ(Pond.FStepMinutes, c.stepMinutes) << c.unit;
        EXPECT_EQ(Pond.FMinutes, c.minutes) << c.unit;
    }
}

TEST_F(ClockTest, DayStepsFromSixOClockGoToMidnightOfTheNextDay) {
    SetLines({Fish(10, 10, 0, 0, 2)});
    Pond.FMinutes = 5 * 1440 + 6 * 60;
    Pond.SetStepUnit(2);
    EXPECT_EQ(Pond.FMinutes, 5 * 1440);
    // The clock was rounded down from 7560 to 7200, so one day's step ends on 8640, exactly at
    // midnight.
    Pond.Tick();
    EXPECT_EQ(Pond.FDateText.substr(0, 20), "00.00 Uhr Freitag   ");
    EXPECT_EQ(Pond.FMinutes, 6 * 1440);
}

TEST_F(ClockTest, StepStageSeesTheOldClockAndItsChangesCountInTheSameTick) {
    // The main window switches to hours at 21.37 from its step handler; the tick must end at 22.00.
    SetLines({Fish(10, 10, 0, 0, 2)});
    Pond.FMinutes = 21 * 60 + 37;
    Pond.FDateText = "previous";
    std::string seenText;
    std::int32_t seenMinutes = -1;
    // The handler runs before the clock moves. Its SetStepUnit rounds 1297 down to 1260 and sets a
    // step of 60, which the same tick then adds to reach 1320.
    Pond.OnStep = [&](TWeiher& sender) {
        seenText = sender.FDateText;
        seenMinutes = sender.FMinutes;
        sender.SetStepUnit(1);
    };
    Pond.Tick();
    EXPECT_EQ(seenText, "previous");
    EXPECT_EQ(seenMinutes, 21 * 60 + 37);
    EXPECT_EQ(Pond.FMinutes, 22 * 60);
    EXPECT_EQ(Pond.FDateText.substr(0, 5), "22.00");
}

// The tick that finds no lines still adds its minute before the timer stays off.
TEST_F(ClockTest, EmptyPondAdvancesOnceThenStops) {
    Pond.SetStep(true);
    Clock.Advance(1000);
    EXPECT_EQ(Pond.FMinutes, 1);
    EXPECT_FALSE(Pond.Step());
}

TEST_F(ClockTest, PondOfTombstonesKeepsTickingUntilThePurge) {
    SetLines({"X", "X"});
    Pond.SetStep(true);
    // Three ticks of 10 ms reach the reckoning. Tombstones count as lines until then, and the tick
    // that purges them leaves the timer on, so it takes another tick to stop it.
    Pond.FMinutes = Pond.FHungerPeriod - 3;
    Clock.Advance(30);
    EXPECT_TRUE(Pond.FFishList.empty()) << "the reckoning purges the tombstones";
    EXPECT_TRUE(Pond.Step());
    Clock.Advance(10);
    EXPECT_EQ(Pond.FMinutes, Pond.FHungerPeriod + 1) << "one more tick, and then the pond stops";
    EXPECT_FALSE(Pond.Step());
}

TEST_F(ClockTest, YearEventOnlyOnMinuteOfFebruaryFirst) {
    SetLines({Fish(10, 10, 0, 0, 2)});
    std::vector<std::int32_t> years;
    Pond.OnYear = [&](TWeiher& sender) { years.push_back(sender.FMinutes); };
    // The fish grows older by a month with each tick, so it needs a long life to last through the
    // 50 ticks of this test.
    Pond.FPeacefulLifeYears = 100;
    Pond.SetStepUnit(4);
    // Two years of monthly steps from minute 0 land on the first of February twice, at 40320 and
    // 524160.
    for (int i = 0; i < 24; ++i)
        Pond.Tick();
    EXPECT_EQ(years, (std::vector<std::int32_t>{40320, 40320 + 483840}));

    // A clock off the step grid never lands on the minute: no draw, no event.
    years.clear();
    // From minute 1 the steps land on 40321 and 524161, one minute past the event.
    Pond.FMinutes = 1;
    Pond.FCapacity = 123;
    for (int i = 0; i < 26; ++i)
        Pond.Tick();
    EXPECT_TRUE(years.empty());
    EXPECT_EQ(Pond.FCapacity, 123);
}

TEST_F(ClockTest, YearEventComesAfterTheCapacityDraw) {
    SetLines({Fish(10, 10, 0, 0, 2)});
    // A negative capacity is drawn back to 800, so the handler would see -5 if it ran before the
    // draw.
    Pond.FCapacity = -5;
    std::int32_t seen = 0;
    Pond.OnYear = [&](TWeiher& sender) { seen = sender.FCapacity; };
    TickTo(40320);
    EXPECT_EQ(seen, 800);
}

} // namespace
} // namespace sq::test
