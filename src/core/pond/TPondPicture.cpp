/*
 * Keeps the pond's picture as one byte per cell and turns it into pixels only on demand. Drawing
 * changes a cell and the revision; Pixels then compares the cells with what was last painted and
 * repaints those that differ. Showing the picture starts it white, hiding it frees the buffers.
 */
#include "core/pond/TPondPicture.h"

#include <algorithm>

namespace sq {

void TPondPicture::SetDisplayed(bool displayed) {
    if (displayed == FDisplayed)
        return;
    FDisplayed = displayed;
    // The flag is set by now because Repaint does nothing while it is false.
    if (FDisplayed)
        Repaint();
    else
        Release();
}

void TPondPicture::Release() {
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<TCell>().swap(FCells);
    std::vector<TCell>().swap(FPainted);
    std::vector<std::uint32_t>().swap(FPixels);
    FFramePending = false;
}

void TPondPicture::Repaint() {
    // A hidden picture holds nothing; it is painted anew when it is shown.
    if (!FDisplayed)
        return;
    FCells.assign(static_cast<std::size_t>(kColumns) * kRows, pond_picture_detail::kRingWhite);
    // Both copies start equal: the pending frame pass whitens the pixels itself, and only later
    // strokes show as differences.
    FPainted.assign(FCells.size(), pond_picture_detail::kRingWhite);
    FFramePending = true;
    ++FRevision;
}

const std::vector<std::uint32_t>& TPondPicture::Pixels() const {
    if (!FDisplayed)
        return FPixels; // released when hidden
    if (FFramePending) {
        FPixels.assign(static_cast<std::size_t>(kWidth) * kHeight, kWhite);
        std::fill(FPixels.begin(), FPixels.begin() + kWidth, kBlack);
        std::fill(FPixels.end() - kWidth, FPixels.end(), kBlack);
        for (int py = 0; py < kHeight; ++py) {
            FPixels[static_cast<std::size_t>(py) * kWidth] = kBlack;
            FPixels[static_cast<std::size_t>(py) * kWidth + kWidth - 1] = kBlack;
        }
        FFramePending = false;
    }
    for (std::size_t index = 0; index < FCells.size(); ++index)
        if (FCells[index] != FPainted[index])
            PaintCell(index);
    return FPixels;
}

void TPondPicture::PaintCell(std::size_t index) const {
    const TCell cell = FPainted[index] = FCells[index];
    // The 1 skips the frame: index 141 is column 1, row 1, so its first pixel is at 6, 6.
    const int left = kCell * static_cast<int>(index % kColumns) + 1;
    const int top = kCell * static_cast<int>(index / kColumns) + 1;
    for (int dy = 0; dy < kCell; ++dy) {
        std::uint32_t* row = FPixels.data() + static_cast<std::size_t>(top + dy) * kWidth + left;
        for (int dx = 0; dx < kCell; ++dx)
            row[dx] = RingColour(cell, std::max(dx, dy));
    }
}

} // namespace sq
