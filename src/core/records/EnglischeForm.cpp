#include "core/records/EnglischeForm.h"

#include "core/common/Convert.h"
#include "core/records/GewichtText.h"

#include <array>
#include <sstream>
#include <vector>

namespace sq {

namespace {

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
std::optional<std::size_t> IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return i;
    return std::nullopt;
}

bool IsNumber(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && AllDigits(text);
}

} // namespace

namespace {

// The words of a date text; "1.Septemberwoche" is two, as if the blank were there.
std::vector<std::string> DatumsWorte(std::string_view datumText) {
    std::vector<std::string> worte;
    std::istringstream in{std::string(datumText)};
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

// "1." "Aprilwoche" "2005" from worte[from] on reads "week 1 of April 2005".
std::optional<std::string> EnglischeWoche(const std::vector<std::string>& worte, std::size_t from) {
    const std::string_view woche = worte[from];
    if (!woche.ends_with('.') || woche.size() != 2 || !AllDigits(woche.substr(0, 1)))
        return std::nullopt;
    std::string_view monatWoche = worte[from + 1];
    if (!monatWoche.ends_with(kWoche))
        return std::nullopt;
    monatWoche.remove_suffix(kWoche.size());
    const auto monat = IndexIn(kMonate, monatWoche);
    if (!monat || !IsNumber(worte[from + 2]))
        return std::nullopt;
    return "week " + std::string(woche.substr(0, 1)) + " of " + std::string(kMonths[*monat]) + " " +
           worte[from + 2];
}

} // namespace

std::optional<std::string> EnglischesDatum(std::string_view datumText) {
    const std::vector<std::string> worte = DatumsWorte(datumText);
    // "1." "Aprilwoche" "2005": the week alone, as the run-in shows it.
    if (worte.size() == 3)
        return EnglischeWoche(worte, 0);
    // "06.00" "Uhr" "Samstag" "1." "Aprilwoche" "2005"
    if (worte.size() != 6 || worte[1] != "Uhr")
        return std::nullopt;
    const std::string_view zeit = worte[0];
    if (zeit.size() != 5 || zeit[2] != '.' || !AllDigits(zeit.substr(0, 2)) || !AllDigits(zeit.substr(3)))
        return std::nullopt;
    const auto tag = IndexIn(kWochentage, worte[2]);
    const auto woche = EnglischeWoche(worte, 3);
    if (!tag || !woche)
        return std::nullopt;
    // The hour without its leading nought, as English clocks are read.
    const std::string stunde =
        zeit[0] == '0' ? std::string(zeit.substr(1, 1)) : std::string(zeit.substr(0, 2));
    return stunde + ":" + std::string(zeit.substr(3)) + " " + std::string(kWeekdays[*tag]) + ", " + *woche;
}

std::optional<std::string> EnglischesGewicht(std::string_view gewichtText) {
    const auto gramm = GrammAusGewichtText(gewichtText);
    if (!gramm)
        return std::nullopt;
    const std::string g = std::to_string(*gramm % 1000);
    return std::to_string(*gramm / 1000) + "." + std::string(3 - g.size(), '0') + g + " kg";
}

} // namespace sq
