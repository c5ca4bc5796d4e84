#pragma once
#include "core/common/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sq {

// One fish as its line holds it: x "-" y "+" age "_" kind "#" direction.
struct TFishLine {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Age = 0;
    std::int32_t Kind = 0;
    std::int32_t Direction = 0;
};

// Reads the five fields between the first occurrences of their separators, each a strict decimal.
// A line without them, with a non-number, or with a cell off the 140 x 80 grid is no fish: the
// tick could neither read nor move it. The tombstone "X" is no fish either.
std::optional<TFishLine> ReadFishLine(std::string_view line);

// Writes the line into text, reusing its storage.
void WriteFishLine(const TFishLine& fish, std::string& text);
// The same into a buffer of at least 64 characters (more than the longest line); returns its length.
std::size_t WriteFishLine(const TFishLine& fish, char* buffer);
std::string FishLineText(const TFishLine& fish);

// The index of the first line that is neither a tombstone nor a fish, if any; loaders check a
// file with it before they hand the lines to the pond.
std::optional<std::size_t> FindMalformedFishLine(const TStringList& lines);

} // namespace sq
