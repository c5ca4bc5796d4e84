#include "core/pond/TPondPicture.h"

#include <algorithm>

namespace sq {

namespace {

constexpr int kCell = 5;
constexpr int kColumns = 140;
constexpr int kRows = 80;

// Upper age bounds of the size classes; a fish at or above the last bound has the top class.
constexpr std::int32_t kPredatorBounds[] = {483840, 967680, 2419200, 4838400};
constexpr std::int32_t kPeacefulBounds[] = {648000, 1451520};

// The two bits of a ring.
constexpr std::uint16_t kRingWhite = 0;
constexpr std::uint16_t kRingRed = 1;
constexpr std::uint16_t kRingGreen = 2;
constexpr std::uint16_t kAllRings = 0x3FF;
constexpr std::uint16_t kEachRing = 0x155; // 01 in all five rings

constexpr std::uint32_t kRingColours[] = {TPondPicture::kWhite, TPondPicture::kPredatorRed,
                                          TPondPicture::kPeacefulGreen, TPondPicture::kWhite};

std::uint32_t RingColour(std::uint16_t cell, int ring) {
    return kRingColours[(cell >> (2 * ring)) & 3];
}

} // namespace

TPondPicture::TPondPicture()
    : FCells(static_cast<std::size_t>(kColumns) * kRows, kRingWhite),
      FPixels(static_cast<std::size_t>(kWidth) * kHeight, kWhite) {}

void TPondPicture::SetDisplayed(bool displayed) {
    if (displayed == FDisplayed)
        return;
    FDisplayed = displayed;
    if (FDisplayed)
        Repaint();
}

void TPondPicture::Repaint() {
    // A hidden picture holds nothing; it is painted anew when it is shown.
    if (!FDisplayed)
        return;
    std::fill(FCells.begin(), FCells.end(), kRingWhite);
    FChangedCells.clear();
    FFramePending = true;
    ++FRevision;
}

int TPondPicture::SizeClass(std::int32_t kind, std::int32_t age) {
    // Both sums and a choice, no branch: predators and peaceful fish come in no order.
    int predator = 0, peaceful = 0;
    for (std::int32_t bound : kPredatorBounds)
        predator += age >= bound;
    for (std::int32_t bound : kPeacefulBounds)
        peaceful += age >= bound;
    const int predatorMask = -static_cast<int>(kind == 1);
    return (predator & predatorMask) | (peaceful & ~predatorMask);
}

void TPondPicture::DrawFish(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t age, bool draw) {
    if (!FDisplayed)
        return;
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows)
        return; // off the grid there is no cell to paint
    const std::size_t index = static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x);
    TCell cell = FCells[index];
    if (!(cell & kChanged))
        FChangedCells.push_back(static_cast<std::uint32_t>(index));
    if (draw) {
        // A square of k + 1 pixels covers rings 0 to k and leaves the outer ones as they were.
        const TCell rings = static_cast<TCell>((1u << (2 * (SizeClass(kind, age) + 1))) - 1);
        const TCell colour = kind == 1 ? kRingRed : kRingGreen;
        cell = static_cast<TCell>((cell & ~rings) | (colour * kEachRing & rings));
    } else {
        cell &= static_cast<TCell>(~kAllRings);
    }
    FCells[index] = cell | kChanged;
    ++FRevision;
}

std::uint32_t TPondPicture::Pixel(int px, int py) const {
    if (!FDisplayed || px < 0 || px >= kWidth || py < 0 || py >= kHeight)
        return kNoColour;
    if (px == 0 || px == kWidth - 1 || py == 0 || py == kHeight - 1)
        return kBlack;
    const int column = (px - 1) / kCell, row = (py - 1) / kCell;
    const int ring = std::max((px - 1) % kCell, (py - 1) % kCell);
    return RingColour(FCells[static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column)],
                      ring);
}

const std::vector<std::uint32_t>& TPondPicture::Pixels() const {
    if (FFramePending) {
        std::fill(FPixels.begin(), FPixels.end(), kWhite);
        std::fill(FPixels.begin(), FPixels.begin() + kWidth, kBlack);
        std::fill(FPixels.end() - kWidth, FPixels.end(), kBlack);
        for (int py = 0; py < kHeight; ++py) {
            FPixels[static_cast<std::size_t>(py) * kWidth] = kBlack;
            FPixels[static_cast<std::size_t>(py) * kWidth + kWidth - 1] = kBlack;
        }
        FFramePending = false;
    }
    for (std::uint32_t index : FChangedCells)
        PaintCell(index);
    FChangedCells.clear();
    return FPixels;
}

void TPondPicture::PaintCell(std::size_t index) const {
    FCells[index] &= static_cast<TCell>(~kChanged);
    const TCell cell = FCells[index];
    const int left = kCell * static_cast<int>(index % kColumns) + 1;
    const int top = kCell * static_cast<int>(index / kColumns) + 1;
    for (int dy = 0; dy < kCell; ++dy) {
        std::uint32_t* row = FPixels.data() + static_cast<std::size_t>(top + dy) * kWidth + left;
        for (int dx = 0; dx < kCell; ++dx)
            row[dx] = RingColour(cell, std::max(dx, dy));
    }
}

} // namespace sq
