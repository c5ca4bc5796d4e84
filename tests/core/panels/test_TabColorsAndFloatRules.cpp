// Tab colour derivation, floating window size and the speed-button row of a managed panel.
#include "core/panels/FakePanelHost.h"
#include "core/panels/TMPanelRules.h"
#include "core/panels/TTabColors.h"

#include <gtest/gtest.h>

namespace panels::test {
namespace {

// Each of the three low bytes rises by 192 and stops at 255 without a carry into its neighbour:
// 0x3F just reaches 0xFF, while 0x40 and 0x41 are held there. clBtnFace goes through the same sums
// as a plain number.
TEST(TabColors, HighColorLiftsEachChannelBy192AndKeepsTheTopByte) {
    const std::vector<std::pair<TColor, TColor>> cases = {
        {0xFF0000, 0xFFC0C0}, {0x000080, 0xC0C0FF},     {0x000000, 0xC0C0C0},
        {0x3F4041, 0xFFFFFF}, {0x123F0040, 0x12FFC0FF}, {clBtnFace, static_cast<TColor>(0xFFC0C0CFu)},
    };
    for (const auto& [tab, high] : cases)
        EXPECT_EQ(DeriveTabHighColor(tab), high) << std::hex << tab;
}

// Both conditions must hold for a panel's own pair to win. Each variant is copied from own and
// differs from it in one flag, so that flag alone decides the result.
TEST(TabColors, OnlyManagedPanelsWithoutParentTabColorWearTheirOwn) {
    const TTabColors bar{0x0000FF, 0x00FFFF};
    TPanelChild own = Panel(0, 10, true);
    own.ParentTabColor = false;
    own.TabColor = 0x123456;
    own.TabHighColor = 0x654321;
    EXPECT_EQ(TabColorsOf(own, bar).Tab, 0x123456);
    EXPECT_EQ(TabColorsOf(own, bar).High, 0x654321);
    TPanelChild inherits = own;
    inherits.ParentTabColor = true;
    EXPECT_EQ(TabColorsOf(inherits, bar).Tab, 0x0000FF);
    TPanelChild plain = own;
    plain.IsManaged = false;
    EXPECT_EQ(TabColorsOf(plain, bar).High, 0x00FFFF);
}

TEST(FloatSize, CoversEveryChildPlusMargins) {
    EXPECT_EQ(GetFloatSize({}, 0, 0).Width, 10);
    EXPECT_EQ(GetFloatSize({}, 7, 3).Width, 17);
    EXPECT_EQ(GetFloatSize({}, 7, 3).Height, 13);
    // The right-most edge at 786 and the lowest at 38, one child far below the panel's own height.
    const std::vector<TChildBox> children = {
        {25, 5, 60, 31}, {665, 22, 121, 11}, {545, 20, 51, 18}, {2, 3, 4, 5}};
    // The edges are 665 + 121 = 786 and 20 + 18 = 38. The 10 seen without children is a lower
    // bound and is not added here.
    const TFloatSize size = GetFloatSize(children, 0, 0);
    EXPECT_EQ(size.Width, 786);
    EXPECT_EQ(size.Height, 38);
    // This child ends at -5 + 8 = 3, so the minimum of 10 decides both sides.
    const TFloatSize small = GetFloatSize({{-5, -5, 8, 8}}, 0, 0);
    EXPECT_EQ(small.Width, 10);
    EXPECT_EQ(small.Height, 10);
}

TEST(SpeedButtons, VisibleOnesLineUpFromTwentyHiddenOnesAndOthersStay) {
    const auto places = ArrangeSpeedButtons({{true, true, 23},
                                             {false, true, 100}, // a label is not moved
                                             {true, true, 23},
                                             {true, false, 50}, // hidden: keeps its place, takes no room
                                             {true, true, 40}});
    ASSERT_EQ(places.size(), 5u);
    EXPECT_FALSE(places[1].has_value());
    EXPECT_FALSE(places[3].has_value());
    std::vector<std::pair<int, int>> row;
    for (const auto& place : places)
        if (place)
            row.emplace_back(place->Left, place->Top);
    // 20, then 20 + 23 = 43, then 43 + 23 = 66: neither the label's 100 nor the hidden button's 50
    // shifts the row.
    EXPECT_EQ(row, (std::vector<std::pair<int, int>>{{20, 2}, {43, 2}, {66, 2}}));
}

} // namespace
} // namespace panels::test
