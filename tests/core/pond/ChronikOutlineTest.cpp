/*
 * Feeds made-up yearly rows to TChronikOutline and compares the points it returns with the rows
 * themselves. The helpers build the rows and add them one at a time, in order. Years rise by one
 * per row from 2000, so a point's year leads back to its row. The tests go from one row per
 * stretch, through half a million rows held in a bounded number of stretches, to the state before
 * and after each single Add.
 */
#include "core/pond/TChronikOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sq::test {
namespace {

using TPoint = TChronikOutline::TPoint;
using TLine = TChronikOutline::TLine;

TChronikRow Row(std::int32_t year, std::int32_t peaceful, std::int32_t predators, std::int32_t capacity) {
    return TChronikRow{year, 0, peaceful, predators, peaceful + predators, capacity, 0, 0};
}

// A pond that swings with the years.
std::vector<TChronikRow> Swinging(int count) {
    std::vector<TChronikRow> rows;
    for (int i = 0; i < count; ++i) {
        const std::int64_t n = i; // the products pass 32 bits on a long chronicle
        // Peaceful stays within 300 to 799, predators within 10 to 99 and capacity within 501 to
        // 800, because % binds before + and -.
        rows.push_back(Row(2000 + i, static_cast<int>(300 + n * 7919 % 500),
                           static_cast<int>(10 + n * 104729 % 90), static_cast<int>(800 - n * 31 % 300)));
    }
    return rows;
}

TChronikOutline OutlineOf(const std::vector<TChronikRow>& rows) {
    TChronikOutline outline;
    for (const TChronikRow& row : rows)
        outline.Add(row);
    return outline;
}

// Up to the most stretches every row is a point of its own.
TEST(ChronikOutlineTest, AShortChronicleIsDrawnRowByRow) {
    const auto rows = Swinging(TChronikOutline::kMostStretches);
    const TChronikOutline outline = OutlineOf(rows);
    EXPECT_EQ(outline.RowsPerStretch(), 1u);
    const std::vector<TPoint> capacity = outline.Points(TChronikOutline::kCapacity);
    ASSERT_EQ(capacity.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(capacity[i], (TPoint{rows[i].Year, rows[i].Capacity}));
    // The last stretch can still change, so its one point does not count as settled.
    EXPECT_EQ(outline.SettledPoints(TChronikOutline::kCapacity), rows.size() - 1);
}

// A long chronicle keeps every row that shapes a line: the first and last, the lowest and highest
// of each stretch, in the order of the rows; a single spike or dip anywhere is among them.
TEST(ChronikOutlineTest, ALongChronicleKeepsWhatShapesItsLines) {
    constexpr int kRows = 500000;
    auto rows = Swinging(kRows);
    // Both planted values lie outside the ranges Swinging yields, so each is the single extreme of
    // its line and of the whole outline.
    rows[123457].Predators = 5000;
    rows[400001].Capacity = -900;
    const TChronikOutline outline = OutlineOf(rows);
    EXPECT_LE(outline.Stretches(), TChronikOutline::kMostStretches);
    EXPECT_GT(outline.Stretches(), TChronikOutline::kMostStretches / 2);
    EXPECT_EQ(outline.Lowest(), -900);
    EXPECT_EQ(outline.Highest(), 5000);
    EXPECT_EQ(outline.FirstYear(), 2000);
    EXPECT_EQ(outline.LastYear(), 2000 + kRows - 1);
    for (TLine line : {TChronikOutline::kPeaceful, TChronikOutline::kPredators, TChronikOutline::kCapacity}) {
        const std::vector<TPoint> points = outline.Points(line);
        // Four points per stretch is the ceiling, reached when its first, last, lowest and highest
        // rows all differ.
        EXPECT_LE(points.size(), 4 * TChronikOutline::kMostStretches);
        EXPECT_EQ(points.front().Year, 2000);
        EXPECT_EQ(points.back().Year, 2000 + kRows - 1);
        EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                                   [](const TPoint& a, const TPoint& b) { return a.Year < b.Year; }));
        // Each stretch's lowest and highest value stands among its points.
        const std::size_t width = outline.RowsPerStretch();
        // Each start is a multiple of the stretch width, so a window covers exactly one stretch;
        // only every 97th is compared. The min below cuts a last stretch that is not full.
        for (std::size_t from = 0; from < rows.size(); from += width * 97) {
            const std::size_t to = std::min(rows.size(), from + width);
            auto value = [&](std::size_t i) {
                return line == TChronikOutline::kPeaceful    ? rows[i].Peaceful
                       : line == TChronikOutline::kPredators ? rows[i].Predators
                                                             : rows[i].Capacity;
            };
            std::int32_t low = value(from), high = value(from);
            for (std::size_t i = from; i < to; ++i) {
                low = std::min(low, value(i));
                high = std::max(high, value(i));
            }
            auto has = [&](std::int32_t wanted) {
                return std::any_of(points.begin(), points.end(), [&](const TPoint& p) {
                    return p.Value == wanted && p.Year >= rows[from].Year && p.Year < rows[to - 1].Year + 1;
                });
            };
            EXPECT_TRUE(has(low) && has(high)) << "stretch from row " << from << " of line " << line;
        }
    }
    // The sampling above can step over the stretches with the planted values, so these are looked
    // up directly.
    const std::vector<TPoint> predators = outline.Points(TChronikOutline::kPredators);
    EXPECT_NE(std::find(predators.begin(), predators.end(), TPoint{2000 + 123457, 5000}), predators.end());
    const std::vector<TPoint> capacity = outline.Points(TChronikOutline::kCapacity);
    EXPECT_NE(std::find(capacity.begin(), capacity.end(), TPoint{2000 + 400001, -900}), capacity.end());
}

// The points before the last stretch are settled: a new row changes only what comes after them.
TEST(ChronikOutlineTest, ANewRowChangesOnlyTheLastStretch) {
    const auto rows = Swinging(5000);
    TChronikOutline outline;
    for (const TChronikRow& row : rows) {
        const std::uint64_t merges = outline.Merges();
        // Before the first row there are no stretches, and 0 - 1 in an unsigned type would wrap
        // round to a huge index.
        const std::size_t last = outline.Stretches() == 0 ? 0 : outline.Stretches() - 1;
        const std::size_t settled = outline.SettledPoints(TChronikOutline::kPeaceful);
        std::vector<TPoint> before = outline.Points(TChronikOutline::kPeaceful);
        outline.Add(row);
        // A merge regroups the rows into wider stretches, so counts and indexes taken before the
        // Add no longer fit.
        if (outline.Merges() != merges)
            continue;
        std::vector<TPoint> after = outline.Points(TChronikOutline::kPeaceful);
        // This must hold first, since std::equal is given no end for the second range.
        ASSERT_GE(after.size(), settled);
        ASSERT_TRUE(
            std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(settled), after.begin()));
        // Starting at the former last stretch covers both cases, whether the row joined it or
        // opened a new one behind it.
        std::vector<TPoint> tail = outline.Points(TChronikOutline::kPeaceful, last);
        ASSERT_EQ(settled + tail.size(), after.size());
        ASSERT_TRUE(
            std::equal(tail.begin(), tail.end(), after.begin() + static_cast<std::ptrdiff_t>(settled)));
    }
    EXPECT_GE(outline.Merges(), 3u);
    // Each merge doubles the width, so three merges give 8 rows per stretch.
    EXPECT_EQ(outline.RowsPerStretch(), std::size_t{1} << outline.Merges());
}

} // namespace
} // namespace sq::test
