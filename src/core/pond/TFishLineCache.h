#pragma once
#include "core/pond/TFishLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sq {

// The tick reads and rewrites every line of the fish list. This keeps, beside each line, the fish
// it was last read as, so a line the pond wrote itself need not be parsed again. A record is used
// only while its text is exactly the line's text, so whoever changes the list behind our back
// costs us a fresh read, never a wrong fish.
class TFishLineCache {
  public:
    // The fish the line holds, or nothing when it is no fish line.
    bool Read(std::size_t index, const std::string& line, TFishLine& fish);
    // Writes the fish's line and remembers it.
    void Write(std::size_t index, const TFishLine& fish, std::string& line);

    // Keep step with the list where the pond itself inserts and deletes.
    void Follow(std::size_t lines);
    void Insert(std::size_t index);
    void Erase(std::size_t index);
    void PushBack();
    void Clear() { FEntries.clear(); }

  private:
    static constexpr std::size_t kLongest = 32;
    static constexpr std::uint8_t kEmpty = 0xFF;
    struct TEntry {
        char Text[kLongest];
        std::uint8_t Length = kEmpty;
        TFishLine Fish;
    };
    std::vector<TEntry> FEntries;
};

} // namespace sq
