#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace sq {

// The English forms of the texts the core builds from parts, written from their fields: the game
// keeps and saves the German ones.

// "06.00 Uhr Samstag   1.    Aprilwoche 2005" (padded or squeezed) reads
// "6:00 Saturday, week 1 of April 2005", and the week alone, as the run-in shows it,
// "1.    Aprilwoche 2005" reads "week 1 of April 2005". Nothing for a text of another form.
std::optional<std::string> EnglischesDatum(std::string_view datumText);

// "1,234 Kg" reads "1.234 kg". Nothing for a text that is no weight.
std::optional<std::string> EnglischesGewicht(std::string_view gewichtText);

} // namespace sq
