/*
 * Builds the messages for a faulty or unusable saved-game file and throws them as TSaveGameError.
 * The overloads that take a line index or a plain-text reason only convert it and hand over to a
 * sibling, so each message frame exists once.
 */
#include "core/savegame/TSaveGameError.h"

#include <algorithm>

namespace sq {

namespace {
// Counted in bytes, not letters; the quotes and the ellipsis come on top.
constexpr std::size_t kQuotedLength = 40;
}

std::string QuotedLine(std::string_view line) {
    std::size_t length = std::min(line.size(), kQuotedLength);
    // line[length] is the first byte left out; a continuation byte there means the cut splits a
    // letter. With a two-byte letter at bytes 39 and 40, length drops from 40 to 39.
    while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80)
        --length; // not inside a letter's UTF-8 bytes
    std::string shown;
    // Without the cast, a signed char would make UTF-8 bytes negative and turn them into '?'.
    for (char c : line.substr(0, length))
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (length < line.size())
        shown += "…";
    return "\"" + shown + "\"";
}

void ThrowFaultyFile(const std::string& file, int line, const TMeldung& detail) {
    throw TSaveGameError(TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Datei \"%1\" ist fehlerhaft.\n%2"),
                                        {TMeldung::Wortlaut(file), detail}),
                         file, line);
}

void ThrowFileFailure(const std::string& file, std::string_view what, const TMeldung& reason) {
    // Line keeps its default 0, since the whole file failed.
    throw TSaveGameError(
        TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Datei \"%1\" %2 (%3)."),
                       {TMeldung::Wortlaut(file), TMeldung::Text(std::string(what)), reason}),
        file);
}

void ThrowFileFailure(const std::string& file, std::string_view what, std::string_view reason) {
    ThrowFileFailure(file, what, TMeldung::Text(std::string(reason)));
}

void ThrowFaultyLine(const std::string& file, std::size_t index, const TMeldung& detail,
                     std::string_view section) {
    const TMeldung zeile = TMeldung::Wortlaut(std::to_string(index + 1));
    ThrowFaultyFile(file, static_cast<int>(index + 1),
                    section.empty()
                        ? TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Zeile %1: %2"), {zeile, detail})
                        : TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Zeile %1 (%2): %3"),
                                         {zeile, TMeldung::Text(std::string(section)), detail}));
}

} // namespace sq
