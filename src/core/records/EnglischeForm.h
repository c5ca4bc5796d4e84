#pragma once
#include "core/common/KalenderDatum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sq {

// The English forms of the texts the core builds from parts, written from their parts: the game
// keeps and saves the German ones.

// "6:00 Saturday, week 1 of April 2005".
std::string EnglischesDatum(const TKalenderDatum& datum);
// "week 1 of April 2005": the week alone, as the run-in shows it.
std::string EnglischeWoche(const TKalenderDatum& datum);
// "1.234 kg".
std::string EnglischesGewicht(std::int64_t gramm);

// The parts of a date the game keeps only as German text: a record's date and a catch's, which the
// saved files hold as text. "14.35 Uhr Samstag   1.    Aprilwoche 2001", padded as the clock writes
// it or squeezed as the record book keeps it; nothing for a text of another form.
std::optional<TKalenderDatum> DatumAusGespeichertemText(std::string_view datumText);

} // namespace sq
