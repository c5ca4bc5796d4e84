#pragma once
#include "core/pond/Calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

class TWeiher;

// What the pond was like at one year event: the capacity just drawn and the fish as they stood.
// The columns are those of the simulator's CSV, in its order.
struct TChronikRow {
    std::int32_t Year = 0; // the calendar's year of Minutes
    std::int32_t Minutes = 0;
    std::int32_t Peaceful = 0;
    std::int32_t Predators = 0;
    std::int32_t Fish = 0;
    std::int32_t Capacity = 0;
    std::int32_t Meals = 0;
    std::int32_t Lines = 0;

    bool operator==(const TChronikRow&) const = default;
};

// The row for the pond as it stands now.
TChronikRow ChronikRowOf(const TWeiher& pond);

// "year,minutes,peaceful,predators,fish,capacity,meals,lines"
extern const char* const kChronikCsvHeader;

// One row as comma-separated decimals, without a line end.
std::string ChronikCsvLine(const TChronikRow& row);
// Exactly eight decimal 32-bit integers separated by commas; nothing before, between or after.
std::optional<TChronikRow> ParseChronikCsvLine(std::string_view text);
// The header and every row, each line ended by a line feed.
std::string ChronikCsv(const std::vector<TChronikRow>& rows);

// The pond's history, one row per year event. Every change takes a revision number never given
// before, so a view that remembers the number it drew knows whether it is still up to date, even
// when a loaded game replaced the rows with just as many others.
class TChronik {
  public:
    const std::vector<TChronikRow>& Rows() const { return FRows; }
    std::uint64_t Revision() const { return FRevision; }
    // The revision of the last Clear or Assign: since then rows were only added at the end.
    std::uint64_t BaseRevision() const { return FBaseRevision; }

    void Record(const TChronikRow& row);
    void Clear() noexcept;
    void Assign(std::vector<TChronikRow> rows) noexcept;

  private:
    std::vector<TChronikRow> FRows;
    std::uint64_t FRevision = 0;
    std::uint64_t FBaseRevision = 0;
};

} // namespace sq
