/*
 * Cuts a line to at most 40 bytes, masks control bytes and puts quotes around it.
 */
#include "core/savegame/QuotedLine.h"

#include <algorithm>

namespace sq {

namespace {
constexpr std::size_t kQuotedLength = 40;
}

std::string QuotedLine(std::string_view line) {
    std::size_t length = std::min(line.size(), kQuotedLength);
    // With a two-byte letter at bytes 39 and 40, the cut moves back to 39 and drops it whole.
    while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80)
        --length; // not inside a letter's UTF-8 bytes
    std::string shown;
    for (char c : line.substr(0, length))
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (length < line.size())
        shown += "…";
    return "\"" + shown + "\"";
}

} // namespace sq
