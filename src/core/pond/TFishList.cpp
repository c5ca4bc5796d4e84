#include "core/pond/TFishList.h"

#include <algorithm>
#include <atomic>

namespace sq {

namespace {

constexpr const char* kTombstoneText = "X";

bool InGrid(const TFishLine& fish) {
    return static_cast<std::uint32_t>(fish.X) < 140 && static_cast<std::uint32_t>(fish.Y) < 80;
}

// Shapes are drawn from one count for all lists, so that a list assigned from another never takes
// on a shape it had with other lines.
std::atomic<std::uint64_t> gShapes{0};

} // namespace

void TFishList::Reshaped() {
    FShape = gShapes.fetch_add(1, std::memory_order_relaxed) + 1;
    FStandingKnown = false;
}

const std::vector<std::uint32_t>& TFishList::StandingLines() {
    if (FStandingKnown)
        return FStanding;
    // Written without a branch: whether a line is a tombstone follows no pattern.
    FStanding.resize(FEntries.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        FStanding[count] = static_cast<std::uint32_t>(i);
        count += FEntries[i].State != kTombstoneState;
    }
    FStanding.resize(count);
    FStandingKnown = true;
    return FStanding;
}

TFishList::TEntry TFishList::Entry(const TFishLine& fish) {
    // A fish off the grid reads back as no fish; its line stays text so the tick sees it as before.
    if (!InGrid(fish))
        return Entry(FishLineText(fish));
    return TEntry{fish, kFishState};
}

TFishList::TEntry TFishList::Entry(const std::string& text) {
    if (text == kTombstoneText)
        return TEntry{TFishLine{}, kTombstoneState};
    if (auto fish = ReadFishLine(text); fish && FishLineText(*fish) == text)
        return TEntry{*fish, kFishState};
    FTexts.push_back(text);
    return TEntry{TFishLine{}, static_cast<std::int32_t>(FTexts.size())};
}

void TFishList::clear() {
    Reshaped();
    FEntries.clear();
    FTexts.clear();
    FDropped = 0;
    FFirstDropped = SIZE_MAX;
}

std::string TFishList::Text(std::size_t index) const {
    const TEntry& entry = FEntries.at(index);
    if (entry.State == kFishState)
        return FishLineText(entry.Fish);
    if (entry.State == kTombstoneState)
        return kTombstoneText;
    if (entry.State == kDroppedState)
        return {};
    return FTexts[static_cast<std::size_t>(entry.State - 1)];
}

void TFishList::SetText(std::size_t index, const std::string& text) {
    Reshaped();
    FEntries[index] = Entry(text);
}

void TFishList::InsertText(std::size_t index, const std::string& text) {
    Reshaped();
    FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(index), Entry(text));
}

void TFishList::PushBackText(const std::string& text) {
    Reshaped();
    FEntries.push_back(Entry(text));
}

void TFishList::FromLines(const TStringList& lines) {
    // Built aside first, so a list assigned from itself stays whole.
    TFishList fresh;
    fresh.FEntries.reserve(lines.size());
    for (const std::string& line : lines)
        fresh.FEntries.push_back(fresh.Entry(line));
    *this = std::move(fresh);
    Reshaped();
}

TStringList TFishList::ToLines() const {
    TStringList lines;
    lines.reserve(FEntries.size());
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].State != kDroppedState)
            lines.push_back(Text(i));
    return lines;
}

std::optional<TFishLine> TFishList::Fish(std::size_t index) const {
    TFishLine fish;
    if (!ReadFish(index, fish))
        return std::nullopt;
    return fish;
}

bool TFishList::ReadKeptLine(const TEntry& entry, TFishLine& fish) const {
    if (entry.State < 0) // a tombstone or a dropped line
        return false;
    auto read = ReadFishLine(FTexts[static_cast<std::size_t>(entry.State - 1)]);
    if (!read)
        return false;
    fish = *read;
    return true;
}

void TFishList::Insert(std::size_t index, const TFishLine& fish) {
    Reshaped();
    FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(index), Entry(fish));
}

void TFishList::Erase(std::size_t index) {
    Reshaped();
    FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(index));
}

void TFishList::TakeOutDropped() {
    // The lines before the first dropped one keep their places, and while the standing lines are
    // known, their part of that list too. One pass moves the rest and lists the lines standing.
    const std::size_t first = FFirstDropped;
    std::size_t standing = 0;
    if (FStandingKnown) {
        standing = static_cast<std::size_t>(
            std::lower_bound(FStanding.begin(), FStanding.end(), static_cast<std::uint32_t>(first)) -
            FStanding.begin());
    } else {
        FStanding.resize(FEntries.size());
        for (std::size_t i = 0; i < first; ++i) {
            FStanding[standing] = static_cast<std::uint32_t>(i);
            standing += FEntries[i].State != kTombstoneState;
        }
    }
    FStanding.resize(FEntries.size());
    std::size_t kept = first;
    for (std::size_t i = first; i < FEntries.size(); ++i) {
        const TEntry entry = FEntries[i];
        FEntries[kept] = entry;
        FStanding[standing] = static_cast<std::uint32_t>(kept);
        standing += entry.State != kTombstoneState && entry.State != kDroppedState;
        kept += entry.State != kDroppedState;
    }
    FEntries.resize(kept);
    FStanding.resize(standing);
    FDropped = 0;
    FFirstDropped = SIZE_MAX;
    Reshaped();
    FStandingKnown = true;
}

void TFishList::PurgeTombstones() {
    Compact();
    Reshaped();
    std::erase_if(FEntries, [](const TEntry& entry) { return entry.State == kTombstoneState; });
    // Texts the tick has turned into tombstones are kept until no text line is left.
    if (!FTexts.empty() &&
        std::none_of(FEntries.begin(), FEntries.end(), [](const TEntry& entry) { return entry.State > 0; }))
        FTexts.clear();
}

bool TFishList::operator==(const TFishList& other) const {
    return ToLines() == other.ToLines();
}

bool TFishList::operator==(const TStringList& lines) const {
    if (lines.size() != FEntries.size() - FDropped)
        return false;
    std::size_t line = 0;
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].State != kDroppedState && Text(i) != lines[line++])
            return false;
    return true;
}

} // namespace sq
