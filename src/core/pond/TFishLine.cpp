#include "core/pond/TFishLine.h"

#include <charconv>

namespace sq {

namespace {

constexpr std::int32_t kGridColumns = 140;
constexpr std::int32_t kGridRows = 80;

bool ReadField(std::string_view text, std::int32_t& value) {
    if (text.empty())
        return false;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, value, 10);
    return ec == std::errc() && ptr == last;
}

} // namespace

std::optional<TFishLine> ReadFishLine(std::string_view line) {
    // Each field ends at the first occurrence of its own separator, wherever the others stand.
    const auto minus = line.find('-');
    const auto plus = line.find('+');
    const auto underscore = line.find('_');
    const auto hash = line.find('#');
    if (minus == std::string_view::npos || plus == std::string_view::npos ||
        underscore == std::string_view::npos || hash == std::string_view::npos)
        return std::nullopt;
    if (plus < minus || underscore < plus || hash < underscore)
        return std::nullopt;
    TFishLine fish;
    if (!ReadField(line.substr(0, minus), fish.X) ||
        !ReadField(line.substr(minus + 1, plus - minus - 1), fish.Y) ||
        !ReadField(line.substr(plus + 1, underscore - plus - 1), fish.Age) ||
        !ReadField(line.substr(underscore + 1, hash - underscore - 1), fish.Kind) ||
        !ReadField(line.substr(hash + 1), fish.Direction))
        return std::nullopt;
    if (fish.X < 0 || fish.X >= kGridColumns || fish.Y < 0 || fish.Y >= kGridRows)
        return std::nullopt; // no heading would ever bring it back into the pond
    return fish;
}

void WriteFishLine(const TFishLine& fish, std::string& text) {
    char buffer[64];
    char* p = buffer;
    char* const end = buffer + sizeof buffer;
    p = std::to_chars(p, end, fish.X).ptr;
    *p++ = '-';
    p = std::to_chars(p, end, fish.Y).ptr;
    *p++ = '+';
    p = std::to_chars(p, end, fish.Age).ptr;
    *p++ = '_';
    p = std::to_chars(p, end, fish.Kind).ptr;
    *p++ = '#';
    p = std::to_chars(p, end, fish.Direction).ptr;
    text.assign(buffer, p);
}

std::string FishLineText(const TFishLine& fish) {
    std::string text;
    WriteFishLine(fish, text);
    return text;
}

std::optional<std::size_t> FindMalformedFishLine(const TStringList& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != "X" && !ReadFishLine(lines[i]))
            return i;
    return std::nullopt;
}

} // namespace sq
