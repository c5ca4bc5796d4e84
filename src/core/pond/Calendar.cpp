#include "core/pond/Calendar.h"

#include <array>

namespace sq {

namespace {

// Division rounding down, so that a clock before minute 0 still names a weekday, a month and a year.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

void AppendTwoDigits(std::string& text, std::int64_t value) {
    if (value < 10)
        text += '0';
    text += std::to_string(value);
}

} // namespace

std::int32_t CalendarYear(std::int32_t minutes) {
    return static_cast<std::int32_t>(FloorDiv(minutes, kYearMinutes) + 2000);
}

std::string DateText(std::int32_t minutes) {
    static constexpr std::array<const char*, 7> weekdays = {
        "Samstag   ", "Sonntag   ", "Montag    ", "Dienstag  ", "Mittwoch  ", "Donnerstag", "Freitag   "};
    static constexpr std::array<const char*, 12> months = {
        "   Januar", "  Februar", "     M\u00e4rz", "    April", "      Mai", "     Juni",
        "     Juli", "   August", "September",      "  Oktober", " November", " Dezember"};
    const std::int64_t m = minutes;
    const std::int64_t day = FloorDiv(m, kDayMinutes);
    const std::int64_t week = FloorDiv(day, 7);
    std::string text;
    text.reserve(48);
    AppendTwoDigits(text, FloorMod(FloorDiv(m, kHourMinutes), 24));
    text += '.';
    AppendTwoDigits(text, FloorMod(m, kHourMinutes));
    text += " Uhr ";
    text += weekdays[static_cast<std::size_t>(FloorMod(day, 7))];
    text += ' ';
    text += std::to_string(FloorMod(week, 4) + 1);
    text += '.';
    text += months[static_cast<std::size_t>(FloorMod(FloorDiv(week, 4), 12))];
    text += "woche ";
    text += std::to_string(CalendarYear(minutes));
    return text;
}

} // namespace sq
