// The tabs' drawing, pixel by pixel, as the bar paints open and closed panels.
#include "core/panels/FakePanelHost.h"
#include "core/panels/TTabPainter.h"

#include <gtest/gtest.h>

namespace panels::test {
namespace {

constexpr TColor Tab = 0x0000FF;
constexpr TColor High = 0xC0C0FF;

TEST(VerticalTab, RaisedFrameGripDotsAndArrowDown) {
    TPaintList paint;
    PaintVerticalTab(paint, {0, 0, 10, 40}, {Tab, High, false});
    TPixelGrid grid(10, 40);
    grid.Play(paint);
    // Frame: highlight along the top and left, shadow right and bottom, far corners in shadow.
    EXPECT_EQ(grid.At(0, 0), clBtnHighlight);
    EXPECT_EQ(grid.At(8, 0), clBtnHighlight);
    EXPECT_EQ(grid.At(9, 0), clBtnShadow);
    EXPECT_EQ(grid.At(0, 38), clBtnHighlight);
    EXPECT_EQ(grid.At(0, 39), clBtnShadow);
    EXPECT_EQ(grid.At(9, 20), clBtnShadow);
    EXPECT_EQ(grid.At(7, 20), clBtnFace);
    // Grip dots for y = 5, 8, ..., 29 (y <= B - 9 = 31), x0 = 2.
    for (int y = 5; y <= 29; y += 3) {
        EXPECT_EQ(grid.At(2, y - 1), clBtnHighlight) << y;
        EXPECT_EQ(grid.At(3, y), Tab) << y;
        EXPECT_EQ(grid.At(5, y - 3), clBtnHighlight) << y;
        EXPECT_EQ(grid.At(6, y - 2), Tab) << y;
    }
    // The arrow at y = 32.
    for (int x = 2; x <= 7; ++x)
        EXPECT_EQ(grid.At(x, 32), clBtnHighlight) << x;
    EXPECT_EQ(grid.At(2, 33), clBtnHighlight);
    for (int x = 3; x <= 6; ++x)
        EXPECT_EQ(grid.At(x, 33), Tab) << x;
    EXPECT_EQ(grid.At(7, 33), clBtnFace);
    EXPECT_EQ(grid.At(3, 34), clBtnHighlight);
    EXPECT_EQ(grid.At(4, 34), Tab);
    EXPECT_EQ(grid.At(5, 34), Tab);
    EXPECT_EQ(grid.At(4, 35), clBtnHighlight);
    EXPECT_EQ(grid.At(4, 36), clBtnFace);
}

TEST(VerticalTab, ShortTabDrawsOneDotPassAndHotTabsFillWithHighColor) {
    TPaintList paint;
    PaintVerticalTab(paint, {0, 0, 10, 8}, {Tab, High, true});
    TPixelGrid grid(10, 20);
    grid.Play(paint);
    EXPECT_EQ(grid.At(3, 5), Tab);            // the first pass is always drawn
    EXPECT_EQ(grid.At(2, 8), clBtnHighlight); // arrow right below it, outside the short tab
    EXPECT_EQ(grid.At(5, 5), High);
}

class ClosedTabs : public ::testing::Test {
  protected:
    TPixelGrid Grid{200, 20};
    // Strip from y = 10 to 19 (TabHeight 10); first tab 0..40, the next one 41..71.
    void SetUp() override {
        TPaintList paint;
        PaintHorizontalTab(paint, {0, 10, 40, 20}, {Tab, High, false}, true, 10, 0);
        PaintHorizontalTab(paint, {41, 10, 71, 20}, {Tab, High, true}, false, 10, 0);
        Grid.Play(paint);
    }
};

TEST_F(ClosedTabs, FirstTabStandsUprightTheOthersLean) {
    // h = 9. First tab: vertical highlight edge at x = 0, shadow edge from (39, 10) to (30, 19).
    for (int y = 10; y <= 19; ++y)
        EXPECT_EQ(Grid.At(0, y), clBtnHighlight) << y;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Grid.At(39 - i, 10 + i), clBtnShadow) << i;
    EXPECT_EQ(Grid.At(30, 19), clBtnShadow);
    EXPECT_EQ(Grid.At(1, 19), clBtnShadow);
    EXPECT_EQ(Grid.At(31, 19), TPixelGrid::Untouched);
    EXPECT_EQ(Grid.At(20, 10), clBtnHighlight);
    // Second tab leans from (41, 10) down to (32, 19), one pixel clear of the first tab's edge.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Grid.At(32 + i, 19 - i), clBtnHighlight) << i;
    EXPECT_EQ(Grid.At(32, 18), TPixelGrid::Untouched); // the one-pixel gap
    EXPECT_EQ(Grid.At(32, 19), clBtnHighlight);
    EXPECT_EQ(Grid.At(33, 19), clBtnShadow);
    EXPECT_EQ(Grid.At(50, 15), High); // hot fill
}

TEST_F(ClosedTabs, ArrowPointsUpNearTheLeftEdge) {
    // x0 = L + 1 = 1, y0 = B - 7 = 13.
    EXPECT_EQ(Grid.At(6, 13), clBtnShadow);
    EXPECT_EQ(Grid.At(5, 14), clBtnHighlight);
    EXPECT_EQ(Grid.At(6, 14), Tab);
    EXPECT_EQ(Grid.At(7, 14), clBtnShadow);
    EXPECT_EQ(Grid.At(4, 15), clBtnHighlight);
    EXPECT_EQ(Grid.At(5, 15), Tab);
    EXPECT_EQ(Grid.At(7, 15), Tab);
    EXPECT_EQ(Grid.At(8, 15), clBtnShadow);
    EXPECT_EQ(Grid.At(3, 16), clBtnHighlight);
    for (int x = 4; x <= 9; ++x)
        EXPECT_EQ(Grid.At(x, 16), clBtnShadow) << x;
}

TEST_F(ClosedTabs, GripDotsFollowTheSlantInThreeRows) {
    // Li = 1, Ri = 39, Bi = 19: rows at y = 12, 15, 18 starting x = 17, 14, 11, ending at or before 32,
    // 29, 26.
    const std::vector<std::tuple<int, int, int>> rows = {{12, 17, 32}, {15, 14, 29}, {18, 11, 26}};
    for (const auto& [y, first, last] : rows) {
        for (int x = first; x <= last; x += 3) {
            EXPECT_EQ(Grid.At(x, y), clWhite) << x << "," << y;
            EXPECT_EQ(Grid.At(x + 1, y + 1), Tab) << x << "," << y;
        }
        EXPECT_NE(Grid.At(last + 3, y), clWhite) << y;
        EXPECT_NE(Grid.At(first - 3, y), clWhite) << y;
    }
}

TEST(ClosedTab, ShortTabStillGetsOneDotPerRow) {
    TPaintList paint;
    PaintHorizontalTab(paint, {0, 0, 12, 10}, {Tab, High, false}, true, 10, 0);
    TPixelGrid grid(40, 12);
    grid.Play(paint);
    EXPECT_EQ(grid.At(17, 2), clWhite);
    EXPECT_EQ(grid.At(14, 5), clWhite);
    EXPECT_EQ(grid.At(11, 8), clWhite);
}

} // namespace
} // namespace panels::test
