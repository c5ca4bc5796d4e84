/*
 * Reads and writes one named section of the settings model, leaving the meaning of its lines to
 * the caller's callback.
 */
#include "core/savegame/OwnSection.h"

#include "core/savegame/TSaveGameError.h"

namespace sq {

std::optional<std::pair<std::string_view, std::string_view>> TSectionLine::KeyAndValue() const {
    const auto equals = FText.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    // Later "=" signs stay in the value: "a = b=c" gives "a" and "b=c", while "=x" gives an empty
    // key.
    return std::make_pair(IniTrim(FText.substr(0, equals)), IniTrim(FText.substr(equals + 1)));
}

void TSectionLine::Fail(const TMeldung& detail) const {
    ThrowFaultyLine(FFile, FIndex, detail, FLabel);
}

void ReadOwnSection(const TIniModel& ini, std::string_view section, std::string_view label,
                    const std::string& fileName, const std::function<void(const TSectionLine&)>& read) {
    const auto body = ini.SectionBody(section);
    if (!body)
        return;
    const TStringList& lines = ini.Lines();
    // The index counts through all the model's lines, not from the section's start, so that Fail
    // can name the line.
    for (std::size_t i = body->first; i < body->second; ++i)
        if (!IniIsBlankOrComment(lines[i]))
            read(TSectionLine(fileName, i, label, lines[i]));
}

// An empty body still replaces the body of a section that exists.
void WriteOwnSection(TIniModel& ini, std::string_view section, const std::optional<TStringList>& body) {
    if (!body)
        ini.RemoveSection(section);
    else if (!body->empty() || ini.SectionBody(section))
        ini.ReplaceSectionBody(section, *body);
}

} // namespace sq
