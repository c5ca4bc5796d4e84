/*
 * Takes snapshots of the pond's counters as rows, converts rows to and from comma-separated text,
 * and keeps the recorded rows under revision numbers. Recording, clearing and assigning each draw
 * a new revision. Clear and Assign also move FBaseRevision, while Record leaves it alone, so it
 * marks when the rows were last replaced rather than extended.
 */
#include "core/pond/TChronik.h"

#include "core/common/Convert.h"
#include "core/pond/TWeiher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>

namespace sq {

namespace {

constexpr std::size_t kColumns = 8;

// Shared by every chronicle: a number is never handed out twice.
std::uint64_t NextRevision() noexcept {
    // The atomic increment gives concurrent callers different numbers; the first one handed out is
    // 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::int32_t LineCount(std::size_t lines) {
    // Clamps to the largest 32-bit value instead of letting the conversion wrap.
    return static_cast<std::int32_t>(std::min<std::size_t>(lines, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

const char* const kChronikCsvHeader = "year,minutes,peaceful,predators,fish,capacity,meals,lines";

TChronikRow ChronikRowOf(const TWeiher& pond) {
    TChronikRow row;
    row.Year = CalendarYear(pond.FMinutes);
    row.Minutes = pond.FMinutes;
    row.Peaceful = pond.FPeacefulCount;
    row.Predators = pond.FPredatorCount;
    row.Fish = pond.FFishCount;
    row.Capacity = pond.FCapacity;
    row.Meals = pond.FMeals;
    row.Lines = LineCount(pond.FFishList.size());
    return row;
}

std::string ChronikCsvLine(const TChronikRow& row) {
    // This order has to match kChronikCsvHeader and the positions ParseChronikCsvLine reads.
    const std::array<std::int32_t, kColumns> values = {row.Year, row.Minutes,  row.Peaceful, row.Predators,
                                                       row.Fish, row.Capacity, row.Meals,    row.Lines};
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ',';
        line += std::to_string(values[i]);
    }
    return line;
}

std::optional<TChronikRow> ParseChronikCsvLine(std::string_view text) {
    std::array<std::int32_t, kColumns> values{};
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == kColumns;
        // Every column but the last must be followed by a comma, and the last must not be: seven
        // values fail at the seventh, nine at the eighth.
        if (last != (comma == std::string_view::npos))
            return std::nullopt; // too few or too many columns
        // In the last column comma is npos, so substr takes all the remaining text.
        const auto value = TryStrToInt(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        if (!last)
            text.remove_prefix(comma + 1);
    }
    // The values are assigned by position, so TChronikRow's members must keep the column order.
    return TChronikRow{values[0], values[1], values[2], values[3],
                       values[4], values[5], values[6], values[7]};
}

std::string ChronikCsv(const std::vector<TChronikRow>& rows) {
    std::string csv = kChronikCsvHeader;
    csv += '\n';
    for (const TChronikRow& row : rows) {
        csv += ChronikCsvLine(row);
        csv += '\n';
    }
    return csv;
}

void TChronik::Record(const TChronikRow& row) {
    FRows.push_back(row);
    FRevision = NextRevision();
}

void TChronik::Clear() noexcept {
    FRows.clear();
    // Even clearing an empty chronicle yields a new revision.
    FRevision = NextRevision();
    FBaseRevision = FRevision;
}

void TChronik::Assign(std::vector<TChronikRow> rows) noexcept {
    FRows = std::move(rows);
    FRevision = NextRevision();
    FBaseRevision = FRevision;
}

} // namespace sq
