#include "core/savegame/TChronikSection.h"

#include "core/common/WrappingSum.h"
#include "core/savegame/OwnSection.h"
#include "core/savegame/TSaveGameError.h"

#include <optional>
#include <string_view>

namespace sq {

namespace {

// A value no pond can have: the file is corrupt.
std::optional<TMeldung> RowProblem(const TChronikRow& row) {
    if (row.Meals < 0)
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Mahlzeiten sind negativ."));
    if (row.Lines < 0)
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Zahl der Zeilen ist negativ."));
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
    std::size_t entries = 0;
    ReadOwnSection(
        ini, kSection, QT_TRANSLATE_NOOP("sq::Kern", "Chronik"), fileName, [&](const TSectionLine& line) {
            const std::string expectedKey = std::to_string(++entries);
            const auto entry = line.KeyAndValue();
            if (!entry || entry->first != expectedKey)
                line.Fail(TMeldung::Text(
                    QT_TRANSLATE_NOOP(
                        "sq::Kern",
                        "%1 ist kein Eintrag der Chronik; erwartet wird "
                        "%2=Jahr,Minuten,Friedfische,Raubfische,Fische,Kapazität,Mahlzeiten,Zeilen."),
                    {TMeldung::Wortlaut(QuotedLine(line.Text())), TMeldung::Wortlaut(expectedKey)}));
            const auto row = ParseChronikCsvLine(entry->second);
            if (!row)
                line.Fail(TMeldung::Text(
                    QT_TRANSLATE_NOOP("sq::Kern", "%1 hat nicht acht ganze Zahlen, durch Kommas getrennt."),
                    {TMeldung::Wortlaut(QuotedLine(line.Text()))}));
            if (auto problem = RowProblem(*row))
                line.Fail(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1: %2"),
                                         {TMeldung::Wortlaut(QuotedLine(line.Text())), *problem}));
            if (RowAgrees(*row))
                rows.push_back(*row);
        });
    return rows;
}

void TChronikSection::WriteTo(TIniModel& ini, const std::vector<TChronikRow>& rows) {
    // No rows empty the section that is there and add none where there is none.
    TStringList body;
    body.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        body.push_back(std::to_string(i + 1) + "=" + ChronikCsvLine(rows[i]));
    WriteOwnSection(ini, kSection, body);
}

} // namespace sq
