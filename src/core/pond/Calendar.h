#pragma once
#include "core/common/KalenderDatum.h"

#include <cstdint>
#include <string>

namespace sq {

// The pond's calendar: four weeks to a month, twelve months to a year, and minute 0 at the start
// of the year 2000. A clock before minute 0 (only an edited save sets one) counts back the same way.
inline constexpr std::int32_t kHourMinutes = 60;
inline constexpr std::int32_t kDayMinutes = 1440;
inline constexpr std::int32_t kWeekMinutes = 10080;
inline constexpr std::int32_t kMonthMinutes = 40320;
inline constexpr std::int32_t kYearMinutes = 483840;

// The year a minute count falls in; a minute before 0 falls in 1999 or earlier.
std::int32_t CalendarYear(std::int32_t minutes);

// The parts of a minute count.
TKalenderDatum KalenderDatum(std::int32_t minutes);

// The pond's date text for a minute count, 42 characters for four-digit years.
std::string DateText(std::int32_t minutes);
// The text of a minute's parts written into text, whose storage is kept: the tick writes it every
// minute.
void AssignDateText(std::string& text, const TKalenderDatum& datum);

} // namespace sq
