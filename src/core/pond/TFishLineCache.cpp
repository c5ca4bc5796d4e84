#include "core/pond/TFishLineCache.h"

#include <array>
#include <cstring>

namespace sq {

namespace {

std::uint64_t Load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

void Store8(char* p, std::uint64_t word) {
    std::memcpy(p, &word, 8);
}

// Texts of kShortest to kLongest characters, compared in at most three words that may overlap.
bool SameText(const char* a, const char* b, std::size_t n) {
    std::uint64_t diff = (Load8(a) ^ Load8(b)) | (Load8(a + n - 8) ^ Load8(b + n - 8));
    if (n > 16)
        diff |= Load8(a + 8) ^ Load8(b + 8);
    return diff == 0;
}

// The same way round: n bytes from a buffer of at least kLongest into text of exactly n.
void CopyText(char* to, const char* from, std::size_t n) {
    const std::uint64_t first = Load8(from), last = Load8(from + n - 8);
    if (n > 16)
        Store8(to + 8, Load8(from + 8));
    Store8(to, first);
    Store8(to + n - 8, last);
}

// Two digits as they lie in memory, the first one in the low byte.
constexpr std::array<std::uint16_t, 100> kPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[i] = static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    return pairs;
}();

// A column or row: its digits in the low bytes, their count in the top byte.
constexpr std::array<std::uint32_t, 140> kCells = [] {
    std::array<std::uint32_t, 140> cells{};
    for (std::uint32_t i = 0; i < 140; ++i) {
        if (i >= 100)
            cells[i] = ('0' + i / 100) | ('0' + i / 10 % 10) << 8 | ('0' + i % 10) << 16 | 3u << 24;
        else if (i >= 10)
            cells[i] = ('0' + i / 10) | ('0' + i % 10) << 8 | 2u << 24;
        else
            cells[i] = ('0' + i) | 1u << 24;
    }
    return cells;
}();

char* PutCell(char* p, std::int32_t value) {
    const std::uint32_t cell = kCells[static_cast<std::size_t>(value)];
    std::memcpy(p, &cell, 4); // the count byte is overwritten by what follows
    return p + (cell >> 24);
}

// A number below 10^8: all eight digits into one word, then the leading zeros shifted out.
char* PutAge(char* p, std::uint32_t value) {
    const std::uint32_t high = value / 10000, low = value % 10000;
    std::uint64_t word = std::uint64_t{kPairs[high / 100]} | std::uint64_t{kPairs[high % 100]} << 16 |
                         std::uint64_t{kPairs[low / 100]} << 32 | std::uint64_t{kPairs[low % 100]} << 48;
    const std::uint64_t nonZero = (word ^ 0x3030303030303030ull) | 0xFFull << 56;
    const int zeros = __builtin_ctzll(nonZero) / 8;
    Store8(p, word >> (8 * zeros));
    return p + 8 - zeros;
}

// The line of a fish in the grid, the way WriteFishLine writes it; 0 where that needs the long way.
std::size_t WriteGridFishLine(const TFishLine& fish, char* buffer) {
    if (static_cast<std::uint32_t>(fish.X) >= 140 || static_cast<std::uint32_t>(fish.Y) >= 140 ||
        static_cast<std::uint32_t>(fish.Age) >= 100000000 || static_cast<std::uint32_t>(fish.Kind) >= 10 ||
        static_cast<std::uint32_t>(fish.Direction) >= 10)
        return 0;
    char* p = PutCell(buffer, fish.X);
    *p++ = '-';
    p = PutCell(p, fish.Y);
    *p++ = '+';
    p = PutAge(p, static_cast<std::uint32_t>(fish.Age));
    const std::uint32_t tail = '_' | static_cast<std::uint32_t>('0' + fish.Kind) << 8 | '#' << 16 |
                               static_cast<std::uint32_t>('0' + fish.Direction) << 24;
    std::memcpy(p, &tail, 4);
    return static_cast<std::size_t>(p + 4 - buffer);
}

} // namespace

void TFishLineCache::Follow(std::size_t lines) {
    if (FEntries.size() != lines)
        FEntries.resize(lines);
}

bool TFishLineCache::Read(std::size_t index, const std::string& line, TFishLine& fish) {
    if (index >= FEntries.size())
        FEntries.resize(index + 1);
    TEntry& entry = FEntries[index];
    const std::size_t length = line.size();
    if (entry.Length == length && length - kShortest <= kLongest - kShortest &&
        SameText(entry.Text, line.data(), length)) {
        fish = entry.Fish;
        return true;
    }
    return ReadAndRemember(entry, line, fish);
}

bool TFishLineCache::ReadAndRemember(TEntry& entry, const std::string& line, TFishLine& fish) {
    auto read = ReadFishLine(line);
    if (!read) {
        entry.Length = kEmpty;
        return false;
    }
    fish = *read;
    if (line.size() >= kShortest && line.size() <= kLongest) {
        std::memcpy(entry.Text, line.data(), line.size());
        entry.Length = static_cast<std::uint8_t>(line.size());
        entry.Fish = fish;
    } else {
        entry.Length = kEmpty;
    }
    return true;
}

void TFishLineCache::Write(std::size_t index, const TFishLine& fish, std::string& line) {
    if (index >= FEntries.size())
        FEntries.resize(index + 1);
    TEntry& entry = FEntries[index];
    char buffer[64];
    std::size_t length = WriteGridFishLine(fish, buffer);
    if (length == 0) {
        line.assign(buffer, WriteFishLine(fish, buffer));
        entry.Length = kEmpty;
        return;
    }
    // Mostly the line keeps its length, and its characters are overwritten where they lie.
    if (line.size() == length)
        CopyText(line.data(), buffer, length);
    else
        line.assign(buffer, length);
    std::memcpy(entry.Text, buffer, kLongest);
    entry.Length = static_cast<std::uint8_t>(length);
    entry.Fish = fish;
}

void TFishLineCache::Insert(std::size_t index) {
    if (index <= FEntries.size())
        FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(index), TEntry{});
}

void TFishLineCache::Erase(std::size_t index) {
    if (index < FEntries.size())
        FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(index));
}

void TFishLineCache::PushBack() {
    FEntries.emplace_back();
}

} // namespace sq
