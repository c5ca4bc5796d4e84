#pragma once
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq {

namespace pond_picture_detail {

// Age bounds less one by kind, for every other kind first, then predators; a fish's class is the
// number of bounds its age is above. No age is above the padding.
inline constexpr std::int32_t kClassBounds[2][4] = {{648000 - 1, 1451520 - 1, INT32_MAX, INT32_MAX},
                                                    {483840 - 1, 967680 - 1, 2419200 - 1, 4838400 - 1}};
// Every bound is a whole number of age steps, so the class can be looked up by the steps an age
// has completed, up to the last bound's.
inline constexpr std::int32_t kAgeStep = 8640;
inline constexpr std::uint32_t kLastStep = (kClassBounds[1][3] + 1) / kAgeStep;

constexpr bool BoundsAreWholeSteps() {
    for (const auto& bounds : kClassBounds)
        for (const std::int32_t bound : bounds)
            if (bound != INT32_MAX && (bound + 1) % kAgeStep != 0)
                return false;
    return kClassBounds[0][1] < kClassBounds[1][3];
}
static_assert(BoundsAreWholeSteps());

// By kind (every other kind first, then predators) and completed age steps, the fish's square:
// 5 * predator + size class.
struct TSquareBySteps {
    std::uint8_t Square[2][kLastStep + 1];
};
constexpr TSquareBySteps SquareBySteps() {
    TSquareBySteps table{};
    for (int predator = 0; predator < 2; ++predator)
        for (std::uint32_t step = 0; step <= kLastStep; ++step) {
            int sizeClass = 0;
            for (const std::int32_t bound : kClassBounds[predator])
                sizeClass += bound != INT32_MAX && static_cast<std::int64_t>(step) * kAgeStep > bound;
            table.Square[predator][step] = static_cast<std::uint8_t>(5 * predator + sizeClass);
        }
    return table;
}
inline constexpr TSquareBySteps kSquareBySteps = SquareBySteps();

// Every square starts at its cell's top left pixel, so a cell is five nested rings (ring k: the
// pixels k in from the top or left edge, whichever is more), each of one colour. The tick keeps a
// cell in one byte, so that the picture and the fish list together stay in the processor's first
// cache. Green squares reach ring 2 at most: rings 0 to 2 take two bits each (white, red or green),
// rings 3 and 4 one (white or red).
using TCell = std::uint8_t;
inline constexpr TCell kRingWhite = 0, kRingRed = 1, kRingGreen = 2;
inline constexpr int kRingShift[5] = {0, 2, 4, 6, 7};
inline constexpr TCell kRingMask[5] = {0x3, 0x3, 0x3, 0x1, 0x1};
static_assert(kClassBounds[0][2] == INT32_MAX, "a green square covers rings 0 to 2 at most");

// A square of k + 1 pixels covers rings 0 to k and leaves the outer ones as they were; it is red
// for predators, green for every other kind. By square (5 * predator + size class): the bits of
// ring k and their value when it is red, the bits of the rings covered and the same in the
// square's colour.
struct TSquare {
    TCell RingBits, RingRed, Covered, Painted;
};
struct TSquares {
    TSquare Square[10];
};
constexpr TSquares Squares() {
    TSquares table{};
    for (int predator = 0; predator < 2; ++predator)
        for (int sizeClass = 0; sizeClass < 5; ++sizeClass) {
            // No green square has the two largest classes; their places repeat the largest it has.
            const int ring = predator ? sizeClass : std::min(sizeClass, 2);
            const TCell colour = predator ? kRingRed : kRingGreen;
            TSquare& square = table.Square[5 * predator + sizeClass];
            square.RingBits = static_cast<TCell>(kRingMask[ring] << kRingShift[ring]);
            square.RingRed = static_cast<TCell>(kRingRed << kRingShift[ring]);
            for (int covered = 0; covered <= ring; ++covered) {
                square.Covered =
                    static_cast<TCell>(square.Covered | kRingMask[covered] << kRingShift[covered]);
                square.Painted = static_cast<TCell>(square.Painted | colour << kRingShift[covered]);
            }
        }
    return table;
}
inline constexpr TSquares kSquares = Squares();

} // namespace pond_picture_detail

// The pond's picture: 702 x 402 pixels of 0xRRGGBB, a one-pixel black frame around a grid of
// 140 x 80 cells of 5 x 5 pixels. It holds colours only while displayed: the eating test reads
// it back, so while nobody watches the pond no fish is ever eaten. A hidden picture keeps no
// memory for them either.
class TPondPicture {
  public:
    static constexpr int kWidth = 702;
    static constexpr int kHeight = 402;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kPredatorRed = 0xFF0000;
    static constexpr std::uint32_t kPeacefulGreen = 0x008000;
    static constexpr std::uint32_t kNoColour = 0xFFFFFFFFu; // what a read yields while hidden

    TPondPicture() = default;

    bool Displayed() const { return FDisplayed; }
    // Becoming displayed repaints: frame and white only.
    void SetDisplayed(bool displayed);
    void Repaint();

    // Size class from kind and age: predators 0..4, every other kind 0..2.
    static int SizeClass(std::int32_t kind, std::int32_t age) { return SquareNumber(kind, age) % 5; }
    void DrawFish(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t age, bool draw) {
        DrawFishOfClass(x, y, kind, SizeClass(kind, age), draw);
    }
    // The same for a fish whose size class is known.
    void DrawFishOfClass(std::int32_t x, std::int32_t y, std::int32_t kind, int sizeClass, bool draw);
    // DrawFish erasing the fish's old cell, then drawing it in its new one, unless CellColour of the
    // new cell at the fish's size is predator red: then nothing is drawn and the answer is false.
    // For a shown picture and two different cells on the grid; the new cell is read once.
    bool SwimFishUnlessRed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                           std::int32_t kind, std::int32_t age);
    std::uint32_t Pixel(int px, int py) const;
    // Pixel(5 x + 1 + ring, 5 y + 1): ring 0..4 of the cell at column x, row y; no colour for a
    // cell off the grid or a ring past the cell.
    std::uint32_t CellColour(std::int32_t x, std::int32_t y, int ring) const;

    // Raw pixels row by row, for the view; empty while hidden.
    const std::vector<std::uint32_t>& Pixels() const;
    // Counts every change, so a view repaints only when something changed.
    std::uint64_t Revision() const { return FRevision; }

  private:
    static constexpr int kCell = 5;
    static constexpr int kColumns = 140;
    static constexpr int kRows = 80;
    // By a ring's value: white, red, green (and the fourth value of two bits, never used).
    static constexpr std::uint32_t kRingColours[4] = {kWhite, kPredatorRed, kPeacefulGreen, kWhite};

    using TCell = pond_picture_detail::TCell;
    using TSquare = pond_picture_detail::TSquare;
    static std::uint32_t RingColour(TCell cell, int ring) {
        using namespace pond_picture_detail;
        return kRingColours[(cell >> kRingShift[ring]) & kRingMask[ring]];
    }
    static std::size_t CellIndex(std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x);
    }
    static int SquareNumber(std::int32_t kind, std::int32_t age);
    static bool RingIsRed(TCell cell, const TSquare& square) {
        return (cell & square.RingBits) == square.RingRed;
    }
    static TCell Drawn(TCell cell, const TSquare& square) {
        return static_cast<TCell>((cell & ~square.Covered) | square.Painted);
    }
    // Rubbing a fish out paints its whole cell white; a cell holds nothing but its rings, so the
    // erased cell need not be read first.
    static constexpr TCell kErased = pond_picture_detail::kRingWhite;
    void PaintCell(std::size_t cell) const;
    void Release();

    bool FDisplayed = false;
    std::vector<TCell> FCells;
    // The cells as the pixels show them: the view paints the cells that differ, the tick pays nothing.
    mutable std::vector<TCell> FPainted;
    mutable bool FFramePending = false;
    mutable std::vector<std::uint32_t> FPixels;
    std::uint64_t FRevision = 0;
};

inline int TPondPicture::SquareNumber(std::int32_t kind, std::int32_t age) {
    // One look-up, no branch on the kind: predators and peaceful fish come in no order.
    using namespace pond_picture_detail;
    const std::uint32_t steps = std::min(static_cast<std::uint32_t>(std::max(age, 0)) / kAgeStep, kLastStep);
    return kSquareBySteps.Square[kind == 1][steps];
}

inline void TPondPicture::DrawFishOfClass(std::int32_t x, std::int32_t y, std::int32_t kind, int sizeClass,
                                          bool draw) {
    if (!FDisplayed)
        return;
    if (static_cast<std::uint32_t>(x) >= kColumns || static_cast<std::uint32_t>(y) >= kRows)
        return; // off the grid there is no cell to paint
    TCell& cell = FCells[CellIndex(x, y)];
    cell = draw ? Drawn(cell, pond_picture_detail::kSquares.Square[5 * (kind == 1) + sizeClass]) : kErased;
    ++FRevision;
}

inline bool TPondPicture::SwimFishUnlessRed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                            std::int32_t toY, std::int32_t kind, std::int32_t age) {
    TCell* const cells = FCells.data();
    TCell* const to = cells + CellIndex(toX, toY);
    const TCell cell = *to;
    const TSquare& square = pond_picture_detail::kSquares.Square[SquareNumber(kind, age)];
    if (RingIsRed(cell, square)) [[unlikely]]
        return false;
    cells[CellIndex(fromX, fromY)] = kErased;
    *to = Drawn(cell, square);
    FRevision += 2;
    return true;
}

inline std::uint32_t TPondPicture::Pixel(int px, int py) const {
    if (!FDisplayed || px < 0 || px >= kWidth || py < 0 || py >= kHeight)
        return kNoColour;
    if (px == 0 || px == kWidth - 1 || py == 0 || py == kHeight - 1)
        return kBlack;
    const int column = (px - 1) / kCell, row = (py - 1) / kCell;
    const int ring = (px - 1) % kCell > (py - 1) % kCell ? (px - 1) % kCell : (py - 1) % kCell;
    return RingColour(FCells[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)],
                      ring);
}

inline std::uint32_t TPondPicture::CellColour(std::int32_t x, std::int32_t y, int ring) const {
    if (!FDisplayed || static_cast<std::uint32_t>(x) >= kColumns || static_cast<std::uint32_t>(y) >= kRows ||
        static_cast<unsigned>(ring) >= kCell)
        return kNoColour;
    return RingColour(FCells[static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x)], ring);
}

} // namespace sq
