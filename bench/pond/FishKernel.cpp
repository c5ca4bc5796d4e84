/*
 * Each pass moves every fish one step over a 140 by 80 grid from where the last pass left it, and
 * shown passes also redraw the cells and sum the values read from them in FSeen.
 */
#include "FishKernel.h"

#include "core/common/Random.h"

#include <algorithm>
#include <array>

namespace sq::bench {

namespace {

constexpr std::int32_t kColumns = 140;
constexpr std::int32_t kRows = 80;
constexpr std::array<std::int32_t, 8> kColumnChange = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<std::int32_t, 8> kRowChange = {-1, -1, 0, 1, 1, 1, 0, -1};

} // namespace

TFishKernel::TFishKernel(std::vector<TFishLine> records)
    : FRecords(std::move(records)), FCells(static_cast<std::size_t>(kColumns) * kRows, 0) {}

void TFishKernel::Pass(bool shown) {
    std::uint16_t* const cells = FCells.data();
    std::uint32_t seen = FSeen;
    for (TFishLine& fish : FRecords) {
        // A draw of 3 turns the fish by one direction; the mask wraps 7 + 1 = 8 to 0, so the table
        // index stays in range.
        const std::int32_t direction = (fish.Direction + (Random(5) == 3)) & 7;
        const std::int32_t x =
            std::clamp(fish.X + kColumnChange[static_cast<std::size_t>(direction)], 0, kColumns - 1);
        const std::int32_t y =
            std::clamp(fish.Y + kRowChange[static_cast<std::size_t>(direction)], 0, kRows - 1);
        if (shown) {
            // Erased before the new cell is read, so a fish held at the edge reads 0 there and not
            // its own mark.
            cells[fish.Y * kColumns + fish.X] = 0;
            std::uint16_t& cell = cells[y * kColumns + x];
            seen += cell;
            // The added 1 keeps kind 0 apart from an empty cell.
            cell = static_cast<std::uint16_t>(fish.Kind + 1);
        }
        fish.X = x;
        fish.Y = y;
        fish.Age += 1;
        fish.Direction = direction;
    }
    FSeen = seen;
}

} // namespace sq::bench
