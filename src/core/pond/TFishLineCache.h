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
    // Every line the pond writes for a fish in the grid with an age below 10^8 fits; shorter lines
    // than kShortest are never remembered, so a compare is always a few whole words.
    static constexpr std::size_t kShortest = 8;
    static constexpr std::size_t kLongest = 24;
    static constexpr std::uint8_t kEmpty = 0xFF;
    struct TEntry {
        char Text[kLongest];
        TFishLine Fish;
        std::uint8_t Length = kEmpty;
    };
    bool ReadAndRemember(TEntry& entry, const std::string& line, TFishLine& fish);
    std::vector<TEntry> FEntries;
};

} // namespace sq
