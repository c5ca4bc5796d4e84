#pragma once
#include <cstdint>
#include <vector>

namespace sq {

// The pond's picture: 702 x 402 pixels of 0xRRGGBB, a one-pixel black frame around a grid of
// 140 x 80 cells of 5 x 5 pixels. It holds colours only while displayed: the eating test reads
// it back, so while nobody watches the pond no fish is ever eaten.
class TPondPicture {
  public:
    static constexpr int kWidth = 702;
    static constexpr int kHeight = 402;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kPredatorRed = 0xFF0000;
    static constexpr std::uint32_t kPeacefulGreen = 0x008000;
    static constexpr std::uint32_t kNoColour = 0xFFFFFFFFu; // what a read yields while hidden

    TPondPicture();

    bool Displayed() const { return FDisplayed; }
    // Becoming displayed repaints: frame and white only.
    void SetDisplayed(bool displayed);
    void Repaint();

    // Size class from kind and age: predators 0..4, every other kind 0..2.
    static int SizeClass(std::int32_t kind, std::int32_t age);
    void DrawFish(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t age, bool draw);
    std::uint32_t Pixel(int px, int py) const;

    // Raw pixels row by row, for the view; meaningful only while displayed.
    const std::vector<std::uint32_t>& Pixels() const;
    // Counts every change, so a view repaints only when something changed.
    std::uint64_t Revision() const { return FRevision; }

  private:
    // Every square starts at its cell's top left pixel, so a cell is five nested rings (ring k: the
    // pixels k in from the top or left edge, whichever is more), each of one colour. The tick keeps
    // them in two bits each, small enough to stay in the processor's cache; the pixels are
    // painted from them only when someone looks.
    using TCell = std::uint16_t;
    static constexpr TCell kChanged = 0x8000; // the cell is newer than its pixels
    void PaintCell(std::size_t cell) const;
    bool FDisplayed = false;
    mutable std::vector<TCell> FCells;
    mutable std::vector<std::uint32_t> FChangedCells;
    mutable bool FFramePending = false;
    mutable std::vector<std::uint32_t> FPixels;
    std::uint64_t FRevision = 0;
};

} // namespace sq
