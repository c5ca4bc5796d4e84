#include "core/savegame/TSaveGameError.h"

#include <algorithm>

namespace sq {

namespace {
constexpr std::size_t kQuotedLength = 40;
}

std::string QuotedLine(std::string_view line) {
    std::size_t length = std::min(line.size(), kQuotedLength);
    while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80)
        --length; // not inside a letter's UTF-8 bytes
    std::string shown;
    for (char c : line.substr(0, length))
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (length < line.size())
        shown += "…";
    return "\"" + shown + "\"";
}

std::string LineLabel(std::size_t index, std::string_view section) {
    std::string label = "Zeile " + std::to_string(index + 1);
    if (!section.empty())
        label += " (" + std::string(section) + ")";
    return label + ": ";
}

void ThrowFaultyFile(const std::string& file, int line, const std::string& detail) {
    throw TSaveGameError("Die Datei \"" + file + "\" ist fehlerhaft.\n" + detail, file, line);
}

void ThrowFileFailure(const std::string& file, std::string_view what, std::string_view reason) {
    throw TSaveGameError(
        "Die Datei \"" + file + "\" " + std::string(what) + " (" + std::string(reason) + ").", file);
}

void ThrowFaultyLine(const std::string& file, std::size_t index, const std::string& detail,
                     std::string_view section) {
    ThrowFaultyFile(file, static_cast<int>(index + 1), LineLabel(index, section) + detail);
}

} // namespace sq
