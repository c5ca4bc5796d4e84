#pragma once
#include "core/common/TextLines.h"
#include "core/pond/TFishLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace sq {

// The fish population, one entry per line of the fish list file. The tick reads and rewrites every
// fish, so a fish is kept as its numbers and turned into its line only when someone asks for the
// text. A line is a fish only where its text is exactly the line the pond would write for it; any
// other line (the tombstone aside) is kept as it came, to the byte, until the tick gets to it.
class TFishList {
  public:
    TFishList() = default;
    TFishList(std::initializer_list<std::string> lines) { FromLines(TStringList(lines)); }
    explicit TFishList(const TStringList& lines) { FromLines(lines); }
    TFishList& operator=(const TStringList& lines) {
        FromLines(lines);
        return *this;
    }
    TFishList& operator=(std::initializer_list<std::string> lines) {
        FromLines(TStringList(lines));
        return *this;
    }

    std::size_t size() const { return FEntries.size(); }
    // Changes whenever a line goes in or out or is set anew (as a fish, a text or a tombstone); a
    // record changed in place, a line made a tombstone or dropped leave it as it was. Two lists of
    // the same shape hold the same kinds of line in the same places.
    std::uint64_t Shape() const { return FShape; }
    // The index of every line that is no tombstone, in order. Kept until the list changes its shape
    // or makes a tombstone; valid until the next call.
    const std::vector<std::uint32_t>& StandingLines();
    bool empty() const { return FEntries.empty(); }
    void clear();

    // The line's text, as the file would hold it.
    std::string Text(std::size_t index) const;
    void SetText(std::size_t index, const std::string& text);
    void InsertText(std::size_t index, const std::string& text);
    void PushBackText(const std::string& text);

    void FromLines(const TStringList& lines);
    TStringList ToLines() const;

    bool IsTombstone(std::size_t index) const { return FEntries[index].State == kTombstoneState; }
    void SetTombstone(std::size_t index) {
        FEntries[index].State = kTombstoneState;
        FStandingKnown = false;
    }
    // The fish the line holds, read as ReadFishLine reads its text; nothing for any other line.
    std::optional<TFishLine> Fish(std::size_t index) const;
    bool ReadFish(std::size_t index, TFishLine& fish) const {
        const TEntry& entry = FEntries[index];
        if (entry.State == kFishState) {
            fish = entry.Fish;
            return true;
        }
        return ReadKeptLine(entry, fish);
    }
    // The record of a line kept as a fish, to be read and changed in place; null for any other line.
    // It stays valid until the list gains or loses a line. A record changed in place must stay on
    // the grid.
    TFishLine* Record(std::size_t index) {
        TEntry& entry = FEntries[index];
        return entry.State == kFishState ? &entry.Fish : nullptr;
    }
    void SetFish(std::size_t index, const TFishLine& fish) {
        FEntries[index] = Entry(fish);
        Reshaped();
    }
    void Insert(std::size_t index, const TFishLine& fish);
    void PushBack(const TFishLine& fish) {
        FEntries.push_back(Entry(fish));
        Reshaped();
    }
    void Erase(std::size_t index);
    // Takes the line out at the next Compact, for a loop that must not move the lines behind it.
    // Until then it keeps its place and counts in size(), is neither a fish nor a tombstone, and
    // is left out of ToLines; a new line goes in only after a Compact.
    void Drop(std::size_t index) {
        FEntries[index].State = kDroppedState;
        FFirstDropped = std::min(FFirstDropped, index);
        ++FDropped;
    }
    // Takes every dropped line out at once, keeping the order of the rest.
    void Compact() {
        if (FDropped != 0)
            TakeOutDropped();
    }
    // Drops every tombstone, keeping the order of the rest.
    void PurgeTombstones();

    bool operator==(const TFishList& other) const;
    bool operator==(const TStringList& lines) const;

  private:
    static constexpr std::int32_t kFishState = 0;
    static constexpr std::int32_t kTombstoneState = -1;
    static constexpr std::int32_t kDroppedState = -2;
    // State: a fish, a tombstone, a dropped line, or 1 + the index of a line kept as text.
    struct TEntry {
        TFishLine Fish;
        std::int32_t State = kFishState;
    };
    TEntry Entry(const TFishLine& fish);
    bool ReadKeptLine(const TEntry& entry, TFishLine& fish) const;
    TEntry Entry(const std::string& text);
    void TakeOutDropped();
    void Reshaped();
    std::vector<TEntry> FEntries;
    std::vector<std::string> FTexts;
    std::size_t FDropped = 0;
    std::size_t FFirstDropped = SIZE_MAX;
    std::uint64_t FShape = 0;
    std::vector<std::uint32_t> FStanding;
    bool FStandingKnown = false;
};

} // namespace sq
