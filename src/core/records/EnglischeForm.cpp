/*
 * Turns calendar dates and gram weights into English text, and reads the German date text back
 * into its parts. Reading splits the text into words, checks their number and shape, then converts
 * them through the number and name helpers; one failed step makes the whole result empty. The name
 * tables join the two directions: a position found in a German table picks the English name at the
 * same position.
 */
#include "core/records/EnglischeForm.h"

#include "core/common/Convert.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

namespace sq {

namespace {

// The index is the Wochentag value, counted from Saturday: Samstag is 0 and Freitag 6. kWeekdays
// must keep the same order, or a date read in German would come out as another day.
constexpr std::array<std::string_view, 7> kWochentage = {"Samstag",  "Sonntag",    "Montag", "Dienstag",
                                                         "Mittwoch", "Donnerstag", "Freitag"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Saturday",  "Sunday",   "Monday", "Tuesday",
                                                       "Wednesday", "Thursday", "Friday"};
constexpr std::array<std::string_view, 12> kMonate = {"Januar",    "Februar", "M\u00e4rz", "April",
                                                      "Mai",       "Juni",    "Juli",      "August",
                                                      "September", "Oktober", "November",  "Dezember"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::string_view kWoche = "woche";

template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return std::nullopt;
}

// A number of digits only, below limit.
std::optional<int> Zahl(std::string_view text, int limit) {
    int value = 0;
    if (text.empty() || !AllDigits(text))
        return std::nullopt;
    // A number too large for int comes back as an error in ec, so a long run of digits is refused
    // rather than wrapped.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value >= limit)
        return std::nullopt;
    return value;
}

// The limit holds for the digits after the sign, so years run from -999999 to 999999; a lone minus
// leaves empty text and gives nothing.
std::optional<std::int32_t> Jahr(std::string_view text) {
    const bool negativ = text.starts_with('-');
    if (negativ)
        text.remove_prefix(1);
    const auto jahr = Zahl(text, 1000000);
    if (!jahr)
        return std::nullopt;
    return negativ ? -*jahr : *jahr;
}

// The words of a date text; "1.Septemberwoche" is two, as if the blank were there.
std::vector<std::string> DatumsWorte(std::string_view datumText) {
    std::vector<std::string> worte;
    std::istringstream in{std::string(datumText)};
    // Runs of blanks count as one gap. Only a dot in second place splits a word, so "14.35" and a
    // lone "1." stay whole.
    for (std::string wort; in >> wort;) {
        // The longest month leaves no room for the blank.
        if (wort.size() > 2 && wort[1] == '.') {
            worte.push_back(wort.substr(0, 2));
            wort.erase(0, 2);
        }
        worte.push_back(wort);
    }
    return worte;
}

} // namespace

// Throws std::out_of_range for a month outside 0 to 11.
std::string EnglischeWoche(const TKalenderDatum& datum) {
    return "week " + std::to_string(datum.Woche) + " of " + std::string(kMonths.at(datum.Monat)) + " " +
           std::to_string(datum.Jahr);
}

std::string EnglischesDatum(const TKalenderDatum& datum) {
    // The hour without its leading nought, as English clocks are read.
    char zeit[16];
    std::snprintf(zeit, sizeof zeit, "%d:%02d", datum.Stunde, datum.Minute);
    return std::string(zeit) + " " + std::string(kWeekdays.at(datum.Wochentag)) + ", " +
           EnglischeWoche(datum);
}

std::string EnglischesGewicht(std::int64_t gramm) {
    char text[48];
    // Padding the remainder to three digits keeps its place value: 1005 grams give "1.005 kg".
    std::snprintf(text, sizeof text, "%lld.%03lld kg", static_cast<long long>(gramm / 1000),
                  static_cast<long long>(gramm % 1000));
    return text;
}

std::optional<TKalenderDatum> DatumAusGespeichertemText(std::string_view datumText) {
    // "14.35" "Uhr" "Samstag" "1." "Aprilwoche" "2001"
    const std::vector<std::string> worte = DatumsWorte(datumText);
    // A time without its leading nought already fails here: "6.00" splits into "6." and "00",
    // which makes seven words.
    if (worte.size() != 6 || worte[1] != "Uhr")
        return std::nullopt;
    const std::string_view zeit = worte[0];
    const std::string_view woche = worte[3];
    std::string_view monatWoche = worte[4];
    if (zeit.size() != 5 || zeit[2] != '.' || woche.size() != 2 || !woche.ends_with('.') ||
        !monatWoche.ends_with(kWoche))
        return std::nullopt;
    monatWoche.remove_suffix(kWoche.size());
    const auto stunde = Zahl(zeit.substr(0, 2), 24);
    const auto minute = Zahl(zeit.substr(3), 60);
    const auto tag = IndexIn(kWochentage, worte[2]);
    // Weeks count from 1, unlike the zero-based day and month: the limit lets 0 to 4 through, and
    // the check below drops 0.
    const auto wocheImMonat = Zahl(woche.substr(0, 1), 5);
    const auto monat = IndexIn(kMonate, monatWoche);
    const auto jahr = Jahr(worte[5]);
    if (!stunde || !minute || !tag || !wocheImMonat || *wocheImMonat == 0 || !monat || !jahr)
        return std::nullopt;
    return TKalenderDatum{*stunde, *minute, *tag, *wocheImMonat, *monat, *jahr};
}

} // namespace sq
