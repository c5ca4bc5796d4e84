#pragma once
#include "core/pond/TChronik.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq {

// The chronicle's three lines as a chart draws them. The rows are taken in stretches of equal
// length, and of each stretch only the rows that shape the line are kept: its first, lowest,
// highest and last, in row order. A chart a few hundred pixels wide cannot show more than that,
// so a chronicle of half a million years draws as fast as one of a thousand and looks the same;
// up to kMostStretches rows every row is a point of its own. A new row changes only the last
// stretch; when the stretches grow too many, each two neighbours become one.
class TChronikOutline {
  public:
    static constexpr std::size_t kMostStretches = 256;
    enum TLine : std::size_t { kPeaceful, kPredators, kCapacity, kLines };
    struct TPoint {
        std::int32_t Year;
        std::int32_t Value;
        bool operator==(const TPoint&) const = default;
    };

    void Clear();
    void Add(const TChronikRow& row);

    std::size_t Rows() const { return FRows; }
    std::size_t RowsPerStretch() const { return FRowsPerStretch; }
    std::size_t Stretches() const { return FStretches.size(); }
    // Counts the times the stretches were merged: every point before the last stretch then moved.
    std::uint64_t Merges() const { return FMerges; }
    // The points of the stretches before the last one, which the next row leaves as they are.
    std::size_t SettledPoints(TLine line) const { return FSettledPoints[line]; }
    // The points of one line in the stretches from one up to (not including) another, in row order.
    std::vector<TPoint> Points(TLine line, std::size_t fromStretch = 0, std::size_t toStretch = SIZE_MAX) const;

    // The years and values of all rows; for an empty outline all four are 0.
    std::int32_t FirstYear() const { return FFirstYear; }
    std::int32_t LastYear() const { return FLastYear; }
    std::int32_t Lowest() const { return FLowest; }
    std::int32_t Highest() const { return FHighest; }

  private:
    struct TMark {
        std::uint32_t Row;
        TPoint Point;
    };
    // One line's shape within a stretch.
    struct TShape {
        TMark First, Low, High, Last;
        void Append(const TShape& later);
        std::size_t Count() const;
        void AddPoints(std::vector<TPoint>& points) const;
    };
    using TStretch = std::array<TShape, kLines>;
    void MergeNeighbours();

    std::vector<TStretch> FStretches;
    std::size_t FRows = 0;
    std::size_t FRowsPerStretch = 1;
    std::uint64_t FMerges = 0;
    std::array<std::size_t, kLines> FSettledPoints{};
    std::int32_t FFirstYear = 0;
    std::int32_t FLastYear = 0;
    std::int32_t FLowest = 0;
    std::int32_t FHighest = 0;
};

} // namespace sq
