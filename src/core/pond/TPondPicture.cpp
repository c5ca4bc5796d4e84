#include "core/pond/TPondPicture.h"

#include <algorithm>

namespace sq {

namespace {

constexpr int kCell = 5;

// Upper age bounds of the size classes; a fish at or above the last bound has the top class.
constexpr std::int32_t kPredatorBounds[] = {483840, 967680, 2419200, 4838400};
constexpr std::int32_t kPeacefulBounds[] = {648000, 1451520};

} // namespace

TPondPicture::TPondPicture() : FPixels(static_cast<std::size_t>(kWidth) * kHeight, kWhite) {}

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
    std::fill(FPixels.begin(), FPixels.end(), kWhite);
    std::fill(FPixels.begin(), FPixels.begin() + kWidth, kBlack);
    std::fill(FPixels.end() - kWidth, FPixels.end(), kBlack);
    for (int py = 0; py < kHeight; ++py) {
        FPixels[static_cast<std::size_t>(py) * kWidth] = kBlack;
        FPixels[static_cast<std::size_t>(py) * kWidth + kWidth - 1] = kBlack;
    }
    ++FRevision;
}

int TPondPicture::SizeClass(std::int32_t kind, std::int32_t age) {
    int sizeClass = 0;
    if (kind == 1) {
        for (std::int32_t bound : kPredatorBounds)
            if (age >= bound)
                ++sizeClass;
    } else {
        for (std::int32_t bound : kPeacefulBounds)
            if (age >= bound)
                ++sizeClass;
    }
    return sizeClass;
}

void TPondPicture::DrawFish(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t age, bool draw) {
    if (!FDisplayed)
        return;
    if (x < 0 || x >= 140 || y < 0 || y >= 80)
        return; // off the grid there is no cell to paint
    const int left = kCell * x + 1;
    const int top = kCell * y + 1;
    int size = kCell;
    std::uint32_t colour = kWhite;
    if (draw) {
        size = SizeClass(kind, age) + 1;
        colour = kind == 1 ? kPredatorRed : kPeacefulGreen;
    }
    for (int py = top; py < top + size; ++py) {
        std::uint32_t* row = FPixels.data() + static_cast<std::size_t>(py) * kWidth;
        std::fill(row + left, row + left + size, colour);
    }
    ++FRevision;
}

std::uint32_t TPondPicture::Pixel(int px, int py) const {
    if (!FDisplayed || px < 0 || px >= kWidth || py < 0 || py >= kHeight)
        return kNoColour;
    return FPixels[static_cast<std::size_t>(py) * kWidth + px];
}

void TPondPicture::SetPixel(int px, int py, std::uint32_t colour) {
    if (!FDisplayed || px < 0 || px >= kWidth || py < 0 || py >= kHeight)
        return;
    FPixels[static_cast<std::size_t>(py) * kWidth + px] = colour;
    ++FRevision;
}

} // namespace sq
