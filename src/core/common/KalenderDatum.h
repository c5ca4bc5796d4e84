#pragma once
#include <cstdint>

namespace sq {

// The parts the pond's clock names a minute by: the German date text is written from them, and so
// is its English form.
struct TKalenderDatum {
    int Stunde = 0;    // 0 .. 23
    int Minute = 0;    // 0 .. 59
    int Wochentag = 0; // 0 Saturday .. 6 Friday: minute 0 falls on a Saturday
    int Woche = 1;     // 1 .. 4, the week of the month
    int Monat = 0;     // 0 January .. 11 December
    std::int32_t Jahr = 2000;
    bool operator==(const TKalenderDatum&) const = default;
};

} // namespace sq
