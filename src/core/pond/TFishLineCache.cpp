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

// Texts of kShortest to kLongest characters, compared in three words that may overlap. No branch
// on the length: lines of 15 and 17 characters mix at random, and a guess gone wrong costs more
// than a word compared twice.
bool SameText(const char* a, const char* b, std::size_t n) {
    const std::size_t middle = n >= 16 ? 8 : n - 8;
    const std::uint64_t diff = (Load8(a) ^ Load8(b)) | (Load8(a + middle) ^ Load8(b + middle)) |
                               (Load8(a + n - 8) ^ Load8(b + n - 8));
    return diff == 0;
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

// A number below 10^8: all eight digits into one word, then the leading zeros shifted out.
std::uint64_t AgeDigits(std::uint32_t value, unsigned& count) {
    const std::uint32_t high = value / 10000, low = value % 10000;
    const std::uint64_t word = std::uint64_t{kPairs[high / 100]} | std::uint64_t{kPairs[high % 100]} << 16 |
                               std::uint64_t{kPairs[low / 100]} << 32 |
                               std::uint64_t{kPairs[low % 100]} << 48;
    const std::uint64_t nonZero = (word ^ 0x3030303030303030ull) | 0xFFull << 56;
    const unsigned zeros = static_cast<unsigned>(__builtin_ctzll(nonZero)) / 8;
    count = 8 - zeros;
    return word >> (8 * zeros);
}

// The pieces of the line of a fish in the grid, the way WriteFishLine writes it: digits as they lie
// in memory, and where each piece goes.
struct TLinePieces {
    std::uint32_t X, Y;
    std::uint64_t Age;
    std::uint32_t Tail; // "_", kind, "#", direction
    unsigned YAt, AgeAt, TailAt, Length;
};

// False where the line needs the long way: a fish off the grid or odd fields.
bool SplitGridFishLine(const TFishLine& fish, TLinePieces& pieces) {
    if (static_cast<std::uint32_t>(fish.X) >= 140 || static_cast<std::uint32_t>(fish.Y) >= 140 ||
        static_cast<std::uint32_t>(fish.Age) >= 100000000 || static_cast<std::uint32_t>(fish.Kind) >= 10 ||
        static_cast<std::uint32_t>(fish.Direction) >= 10)
        return false;
    pieces.X = kCells[static_cast<std::size_t>(fish.X)];
    pieces.Y = kCells[static_cast<std::size_t>(fish.Y)];
    pieces.YAt = (pieces.X >> 24) + 1;
    pieces.AgeAt = pieces.YAt + (pieces.Y >> 24) + 1;
    unsigned ageLength;
    pieces.Age = AgeDigits(static_cast<std::uint32_t>(fish.Age), ageLength);
    pieces.Tail = '_' | static_cast<std::uint32_t>('0' + fish.Kind) << 8 | '#' << 16 |
                  static_cast<std::uint32_t>('0' + fish.Direction) << 24;
    pieces.TailAt = pieces.AgeAt + ageLength;
    pieces.Length = pieces.TailAt + 4;
    return true;
}

// Lays the pieces down from the front: each store may spill past its piece, and the next piece
// overwrites the spill; the last one ends exactly at the end of the line.
void PutGridFishLine(const TLinePieces& pieces, char* text) {
    const std::uint32_t x = (pieces.X & 0xFFFFFF) | std::uint32_t{'-'} << (8 * (pieces.YAt - 1));
    const std::uint32_t y = (pieces.Y & 0xFFFF) | std::uint32_t{'+'} << (8 * (pieces.AgeAt - pieces.YAt - 1));
    std::memcpy(text, &x, 4);
    std::memcpy(text + pieces.YAt, &y, 4);
    if (pieces.TailAt - pieces.AgeAt >= 4) {
        Store8(text + pieces.AgeAt, pieces.Age);
    } else { // a young fish: eight bytes would reach past the end of a short line
        const auto age = static_cast<std::uint32_t>(pieces.Age);
        std::memcpy(text + pieces.AgeAt, &age, 4);
    }
    std::memcpy(text + pieces.TailAt, &pieces.Tail, 4);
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
    TLinePieces pieces;
    if (!SplitGridFishLine(fish, pieces)) {
        char buffer[64];
        line.assign(buffer, WriteFishLine(fish, buffer));
        entry.Length = kEmpty;
        return;
    }
    // Mostly the line keeps its length, and its characters are overwritten where they lie. The
    // entry gets the same stores rather than a copy of the line: reading back what was just
    // written in pieces would wait for the stores to land.
    if (line.size() != pieces.Length)
        line.resize(pieces.Length);
    PutGridFishLine(pieces, line.data());
    PutGridFishLine(pieces, entry.Text);
    entry.Length = static_cast<std::uint8_t>(pieces.Length);
    // Field by field: the caller has just written the fish field by field, and one wide load of
    // it would wait for those stores to land.
    entry.Fish.X = fish.X;
    entry.Fish.Y = fish.Y;
    entry.Fish.Age = fish.Age;
    entry.Fish.Kind = fish.Kind;
    entry.Fish.Direction = fish.Direction;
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
