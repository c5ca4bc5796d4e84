/*
 * Splits the pond's minute count into calendar parts and writes them as German date text.
 * KalenderDatum does the splitting with divisions that round down, AssignDateText does the
 * formatting, and DateText chains the two. The Write helpers each take the current write position
 * and return the one after their output, so their results must be carried on from call to call.
 */
#include "core/pond/Calendar.h"

#include <array>

namespace sq {

namespace {

// Division rounding down, so that a clock before minute 0 still names a weekday, a month and a year.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates towards zero, so a remainder with differing signs needs one less: -1
    // by 1440 gives -1, and FloorMod then gives 1439.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Writes the decimal digits of value at out; returns the end. Years run from -2439 to 6438.
char* WriteNumber(char* out, std::int64_t value) {
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char digits[20];
    int count = 0;
    // Digits come out lowest first and are copied back in reverse; the loop runs once even for 0,
    // which is written as "0".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

char* WriteTwoDigits(char* out, std::int64_t value) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

char* WriteText(char* out, const char* text) {
    while (*text != '\0')
        *out++ = *text++;
    return out;
}

} // namespace

std::int32_t CalendarYear(std::int32_t minutes) {
    return static_cast<std::int32_t>(FloorDiv(minutes, kYearMinutes) + 2000);
}

TKalenderDatum KalenderDatum(std::int32_t minutes) {
    const std::int64_t m = minutes;
    const std::int64_t day = FloorDiv(m, kDayMinutes);
    const std::int64_t week = FloorDiv(day, 7);
    TKalenderDatum datum;
    // Minute -1 becomes 23:59 on weekday 6, week 4, month 11 of 1999. Only Woche counts from 1;
    // weekday 0 is Saturday.
    datum.Stunde = static_cast<int>(FloorMod(FloorDiv(m, kHourMinutes), 24));
    datum.Minute = static_cast<int>(FloorMod(m, kHourMinutes));
    datum.Wochentag = static_cast<int>(FloorMod(day, 7));
    datum.Woche = static_cast<int>(FloorMod(week, 4) + 1);
    datum.Monat = static_cast<int>(FloorMod(FloorDiv(week, 4), 12));
    datum.Jahr = CalendarYear(minutes);
    return datum;
}

void AssignDateText(std::string& text, const TKalenderDatum& datum) {
    // Names are padded to ten and nine characters to keep the text's length constant. The parts
    // index these tables unchecked, so Wochentag must be 0 to 6 and Monat 0 to 11.
    static constexpr std::array<const char*, 7> weekdays = {
        "Samstag   ", "Sonntag   ", "Montag    ", "Dienstag  ", "Mittwoch  ", "Donnerstag", "Freitag   "};
    static constexpr std::array<const char*, 12> months = {
        "   Januar", "  Februar", "     M\u00e4rz", "    April", "      Mai", "     Juni",
        "     Juli", "   August", "September",      "  Oktober", " November", " Dezember"};
    char buffer[64];
    char* out = buffer;
    out = WriteTwoDigits(out, datum.Stunde);
    *out++ = '.';
    out = WriteTwoDigits(out, datum.Minute);
    out = WriteText(out, " Uhr ");
    out = WriteText(out, weekdays[static_cast<std::size_t>(datum.Wochentag)]);
    *out++ = ' ';
    out = WriteNumber(out, datum.Woche);
    *out++ = '.';
    out = WriteText(out, months[static_cast<std::size_t>(datum.Monat)]);
    out = WriteText(out, "woche ");
    out = WriteNumber(out, datum.Jahr);
    // The buffer has no terminating zero, so the length is passed along.
    text.assign(buffer, static_cast<std::size_t>(out - buffer));
}

std::string DateText(std::int32_t minutes) {
    std::string text;
    AssignDateText(text, KalenderDatum(minutes));
    return text;
}

} // namespace sq
