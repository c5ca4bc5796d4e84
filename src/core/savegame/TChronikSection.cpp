#include "core/savegame/TChronikSection.h"

#include "core/savegame/QuotedLine.h"
#include "core/savegame/TSaveGameError.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sq {

namespace {

[[noreturn]] void FailAt(const std::string& file, std::size_t index, const std::string& detail) {
    const int line = static_cast<int>(index + 1);
    throw TSaveGameError("Die Datei \"" + file + "\" ist fehlerhaft.\nZeile " + std::to_string(line) +
                             " (Chronik): " + detail,
                         file, line);
}

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A value no pond can have: the file is corrupt.
std::optional<std::string> RowProblem(const TChronikRow& row) {
    if (row.Meals < 0)
        return "Die Mahlzeiten sind negativ.";
    if (row.Lines < 0)
        return "Die Zahl der Zeilen ist negativ.";
    return std::nullopt;
}

// Columns that do not go together, the year to its minutes and the fish to their two kinds: a
// row gone astray in a chart, no reason to lose a game. It is left out.
bool RowAgrees(const TChronikRow& row) {
    return row.Year == CalendarYear(row.Minutes) && row.Fish == WrappingSum(row.Peaceful, row.Predators);
}

} // namespace

std::vector<TChronikRow> TChronikSection::ReadFrom(const TIniModel& ini, const std::string& fileName) {
    std::vector<TChronikRow> rows;
    const auto body = ini.SectionBody(kSection);
    if (!body)
        return rows;
    const TStringList& lines = ini.Lines();
    std::size_t entries = 0;
    for (std::size_t i = body->first; i < body->second; ++i) {
        const std::string_view line = lines[i];
        if (IniIsBlankOrComment(line))
            continue;
        const std::string expectedKey = std::to_string(++entries);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || IniTrim(line.substr(0, equals)) != expectedKey)
            FailAt(fileName, i,
                   QuotedLine(line) + " ist kein Eintrag der Chronik; erwartet wird " + expectedKey +
                       "=Jahr,Minuten,Friedfische,Raubfische,Fische,Kapazität,Mahlzeiten,Zeilen.");
        const auto row = ParseChronikCsvLine(IniTrim(line.substr(equals + 1)));
        if (!row)
            FailAt(fileName, i, QuotedLine(line) + " hat nicht acht ganze Zahlen, durch Kommas getrennt.");
        if (auto problem = RowProblem(*row))
            FailAt(fileName, i, QuotedLine(line) + ": " + *problem);
        if (RowAgrees(*row))
            rows.push_back(*row);
    }
    return rows;
}

void TChronikSection::WriteTo(TIniModel& ini, const std::vector<TChronikRow>& rows) {
    if (rows.empty() && !ini.SectionBody(kSection))
        return;
    TStringList body;
    body.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        body.push_back(std::to_string(i + 1) + "=" + ChronikCsvLine(rows[i]));
    ini.ReplaceSectionBody(kSection, body);
}

} // namespace sq
