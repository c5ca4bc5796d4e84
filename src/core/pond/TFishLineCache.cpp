#include "core/pond/TFishLineCache.h"

#include <cstring>

namespace sq {

namespace {

// Lines are short; eight bytes at a time beats a call into the C library here.
bool SameText(const char* a, const char* b, std::size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; n > 0; --n)
        if (*a++ != *b++)
            return false;
    return true;
}

} // namespace

void TFishLineCache::Follow(std::size_t lines) {
    if (FEntries.size() != lines)
        FEntries.resize(lines);
}

bool TFishLineCache::Read(std::size_t index, const std::string& line, TFishLine& fish) {
    Follow(index + 1 > FEntries.size() ? index + 1 : FEntries.size());
    TEntry& entry = FEntries[index];
    if (entry.Length == line.size() && SameText(entry.Text, line.data(), line.size())) {
        fish = entry.Fish;
        return true;
    }
    auto read = ReadFishLine(line);
    if (!read) {
        entry.Length = kEmpty;
        return false;
    }
    fish = *read;
    if (line.size() <= kLongest) {
        std::memcpy(entry.Text, line.data(), line.size());
        entry.Length = static_cast<std::uint8_t>(line.size());
        entry.Fish = fish;
    } else {
        entry.Length = kEmpty;
    }
    return true;
}

void TFishLineCache::Write(std::size_t index, const TFishLine& fish, std::string& line) {
    Follow(index + 1 > FEntries.size() ? index + 1 : FEntries.size());
    char buffer[64];
    const std::size_t length = WriteFishLine(fish, buffer);
    line.assign(buffer, length);
    TEntry& entry = FEntries[index];
    if (length <= kLongest) {
        std::memcpy(entry.Text, buffer, kLongest); // a fixed size, so the compiler copies it inline
        entry.Length = static_cast<std::uint8_t>(length);
        entry.Fish = fish;
    } else {
        entry.Length = kEmpty;
    }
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
