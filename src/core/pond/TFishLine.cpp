#include "core/pond/TFishLine.h"

#include <charconv>
#include <cstdint>
#include <cstring>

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

// Reads an optionally negative decimal up to the given separator (or to the end for 0), moving p
// past it. Anything unusual (a sign elsewhere, more digits than fit) is left to the careful reader.
bool ScanField(const char*& p, const char* end, char separator, std::int32_t& value) {
    bool negative = false;
    if (p != end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* first = p;
    std::int64_t number = 0;
    while (p != end && *p >= '0' && *p <= '9') {
        if (p - first < 11) // past eleven digits the field is refused anyway; stop before overflowing
            number = number * 10 + (*p - '0');
        ++p;
    }
    const auto digits = p - first;
    if (digits == 0 || digits > 10)
        return false;
    if (negative)
        number = -number;
    if (number < INT32_MIN || number > INT32_MAX)
        return false;
    if (separator) {
        if (p == end || *p != separator)
            return false;
        ++p;
    } else if (p != end) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

// The lines the pond writes itself: five numbers in separator order, read in one pass. Where this
// accepts a line, it reads it exactly as the field-by-field rule does.
bool ReadPlainFishLine(std::string_view line, TFishLine& fish) {
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p == end || *p == '-')
        return false;
    return ScanField(p, end, '-', fish.X) && p != end && *p != '-' && ScanField(p, end, '+', fish.Y) &&
           ScanField(p, end, '_', fish.Age) && ScanField(p, end, '#', fish.Kind) &&
           ScanField(p, end, 0, fish.Direction);
}

std::optional<TFishLine> ReadFishLineCarefully(std::string_view line) {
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
    return fish;
}

} // namespace

std::optional<TFishLine> ReadFishLine(std::string_view line) {
    TFishLine fish;
    if (!ReadPlainFishLine(line, fish)) {
        auto careful = ReadFishLineCarefully(line);
        if (!careful)
            return std::nullopt;
        fish = *careful;
    }
    if (fish.X < 0 || fish.X >= kGridColumns || fish.Y < 0 || fish.Y >= kGridRows)
        return std::nullopt; // no heading would ever bring it back into the pond
    return fish;
}

namespace {

// Pairs of digits, so that a number takes half as many steps to write.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(std::uint32_t value) {
    int count = 1;
    while (value >= 100) {
        value /= 100;
        count += 2;
    }
    return value >= 10 ? count + 1 : count;
}

// Writes from the last digit backwards into a place measured beforehand; no copying about.
char* WriteNumber(char* p, std::int32_t value) {
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *p++ = '-';
        magnitude = 0u - magnitude;
    }
    if (magnitude < 10) {
        *p++ = static_cast<char>('0' + magnitude);
        return p;
    }
    char* const end = p + DigitCount(magnitude);
    char* q = end;
    while (magnitude >= 100) {
        const std::uint32_t pair = (magnitude % 100) * 2;
        magnitude /= 100;
        *--q = kDigitPairs[pair + 1];
        *--q = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        *--q = kDigitPairs[magnitude * 2 + 1];
        *--q = kDigitPairs[magnitude * 2];
    } else {
        *--q = static_cast<char>('0' + magnitude);
    }
    return end;
}

// A column or row below 1000, written as one to three digits.
char* WriteSmall(char* p, std::int32_t value) {
    if (value >= 100) {
        *p++ = static_cast<char>('0' + value / 100);
        value %= 100;
        *p++ = kDigitPairs[value * 2];
        *p++ = kDigitPairs[value * 2 + 1];
    } else if (value >= 10) {
        *p++ = kDigitPairs[value * 2];
        *p++ = kDigitPairs[value * 2 + 1];
    } else {
        *p++ = static_cast<char>('0' + value);
    }
    return p;
}

} // namespace

std::size_t WriteFishLine(const TFishLine& fish, char* buffer) {
    char* p = buffer;
    // The pond's own lines: a cell of the grid, a kind and a heading of one digit each.
    const bool plain = fish.X >= 0 && fish.X < 1000 && fish.Y >= 0 && fish.Y < 1000 && fish.Kind >= 0 &&
                       fish.Kind < 10 && fish.Direction >= 0 && fish.Direction < 10;
    if (plain) {
        p = WriteSmall(p, fish.X);
        *p++ = '-';
        p = WriteSmall(p, fish.Y);
        *p++ = '+';
        p = WriteNumber(p, fish.Age);
        *p++ = '_';
        *p++ = static_cast<char>('0' + fish.Kind);
        *p++ = '#';
        *p++ = static_cast<char>('0' + fish.Direction);
        return static_cast<std::size_t>(p - buffer);
    }
    p = WriteNumber(p, fish.X);
    *p++ = '-';
    p = WriteNumber(p, fish.Y);
    *p++ = '+';
    p = WriteNumber(p, fish.Age);
    *p++ = '_';
    p = WriteNumber(p, fish.Kind);
    *p++ = '#';
    p = WriteNumber(p, fish.Direction);
    return static_cast<std::size_t>(p - buffer);
}

void WriteFishLine(const TFishLine& fish, std::string& text) {
    char buffer[64];
    text.assign(buffer, WriteFishLine(fish, buffer));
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
