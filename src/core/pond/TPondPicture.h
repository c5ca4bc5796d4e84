#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sq {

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
    static int SizeClass(std::int32_t kind, std::int32_t age);
    void DrawFish(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t age, bool draw) {
        DrawFishOfClass(x, y, kind, SizeClass(kind, age), draw);
    }
    // The same for a fish whose size class is known.
    void DrawFishOfClass(std::int32_t x, std::int32_t y, std::int32_t kind, int sizeClass, bool draw);
    // DrawFishOfClass erasing the fish's old cell, then drawing it in its new one, unless CellColour
    // of the new cell at the fish's size is predator red: then nothing is drawn and the answer is
    // false. For a shown picture and two different cells on the grid; the new cell is read once.
    bool SwimFishUnlessRed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                           std::int32_t kind, int sizeClass);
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
    // Age bounds less one by kind, for every other kind first, then predators; a fish's class is
    // the number of bounds its age is above. No age is above the padding.
    static constexpr std::int32_t kClassBounds[2][4] = {{648000 - 1, 1451520 - 1, INT32_MAX, INT32_MAX},
                                                        {483840 - 1, 967680 - 1, 2419200 - 1, 4838400 - 1}};
    static constexpr std::uint32_t kRingColours[4] = {kWhite, kPredatorRed, kPeacefulGreen, kWhite};

    // Every square starts at its cell's top left pixel, so a cell is five nested rings (ring k: the
    // pixels k in from the top or left edge, whichever is more), each of one colour. The tick keeps
    // them in two bits each, small enough to stay in the processor's cache; the pixels are
    // painted from them only when someone looks.
    using TCell = std::uint16_t;
    static constexpr TCell kChanged = 0x8000; // the cell is newer than its pixels
    static constexpr TCell kRingWhite = 0;
    static constexpr TCell kRingRed = 1;
    static constexpr TCell kRingGreen = 2;

    static std::uint32_t RingColour(TCell cell, int ring) { return kRingColours[(cell >> (2 * ring)) & 3]; }
    static std::size_t CellIndex(std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x);
    }
    // A square of k + 1 pixels covers rings 0 to k and leaves the outer ones as they were: by size
    // class, the rings it covers, and the same in the fish's colour (red for predators, green for
    // every other kind) with the mark.
    static constexpr TCell kCovered[5] = {0x3, 0xF, 0x3F, 0xFF, 0x3FF};
    static constexpr TCell kSquares[2][5] = {
        {kChanged | 0x2, kChanged | 0xA, kChanged | 0x2A, kChanged | 0xAA, kChanged | 0x2AA},
        {kChanged | 0x1, kChanged | 0x5, kChanged | 0x15, kChanged | 0x55, kChanged | 0x155}};
    static TCell Drawn(TCell cell, std::int32_t kind, int sizeClass) {
        return static_cast<TCell>((cell & ~kCovered[sizeClass]) | kSquares[kind == 1][sizeClass]);
    }
    // Rubbing a fish out paints its whole cell white; a cell holds nothing but its rings and the mark,
    // so the erased cell need not be read first.
    static constexpr TCell kErased = kChanged;
    void PaintCell(std::size_t cell) const;
    void Release();

    bool FDisplayed = false;
    // A changed cell is marked in itself: the tick pays one store for it, the view a look at every
    // cell when it paints.
    mutable std::vector<TCell> FCells;
    mutable bool FFramePending = false;
    mutable std::vector<std::uint32_t> FPixels;
    std::uint64_t FRevision = 0;
};

inline int TPondPicture::SizeClass(std::int32_t kind, std::int32_t age) {
    // Four comparisons against one row, no branch: predators and peaceful fish come in no order.
    const std::int32_t* bounds = kClassBounds[kind == 1];
    return (age > bounds[0]) + (age > bounds[1]) + (age > bounds[2]) + (age > bounds[3]);
}

inline void TPondPicture::DrawFishOfClass(std::int32_t x, std::int32_t y, std::int32_t kind, int sizeClass,
                                          bool draw) {
    if (!FDisplayed)
        return;
    if (static_cast<std::uint32_t>(x) >= kColumns || static_cast<std::uint32_t>(y) >= kRows)
        return; // off the grid there is no cell to paint
    TCell& cell = FCells[CellIndex(x, y)];
    cell = draw ? Drawn(cell, kind, sizeClass) : kErased;
    ++FRevision;
}

inline bool TPondPicture::SwimFishUnlessRed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                             std::int32_t toY, std::int32_t kind, int sizeClass) {
    TCell* const cells = FCells.data();
    TCell* const to = cells + CellIndex(toX, toY);
    const TCell cell = *to;
    if (((cell >> (2 * sizeClass)) & 3) == kRingRed) [[unlikely]]
        return false;
    cells[CellIndex(fromX, fromY)] = kErased;
    *to = Drawn(cell, kind, sizeClass);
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
