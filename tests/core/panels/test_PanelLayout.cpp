// Layout, sort, alignment and hit test of the panel bar, from plain child values.
#include "core/panels/FakePanelHost.h"
#include "core/panels/TPanelLayout.h"

#include <gtest/gtest.h>

namespace panels::test {
namespace {

std::vector<int> Order(const TTabTable& table) {
    std::vector<int> order;
    for (int i = 0; i < table.Count; ++i)
        order.push_back(table.Entries[i].ControlIndex);
    return order;
}

TEST(PanelLayout, ExchangeSortDecidesEqualTops) {
    // Tops 5, 5, 3 for A, B, C: the swaps leave C, B, A, not the stable C, A, B.
    TTabTable table;
    LayoutPanels({Panel(5, 20, true), Panel(5, 20, true), Panel(3, 20, true)}, 10, TBevels{}, table);
    EXPECT_EQ(Order(table), (std::vector<int>{2, 1, 0}));

    LayoutPanels({Panel(30, 5, true), Panel(10, 5, false), Panel(20, 5, true), Panel(10, 5, true)}, 10,
                 TBevels{}, table);
    EXPECT_EQ(Order(table), (std::vector<int>{1, 3, 2, 0}));
}

TEST(PanelLayout, BarHeightFollowsOpenPanelsClosedStripAndBevels) {
    struct TCase {
        const char* Name;
        std::vector<TPanelChild> Children;
        TBevels Bevels;
        int Height;
    };
    TBevels raised;
    raised.Outer = bvRaised;
    TBevels both;
    both.Outer = bvRaised;
    both.Inner = bvLowered;
    both.Width = 2;
    both.BorderWidth = 5; // never counted
    const std::vector<TCase> cases = {
        {"no panels", {}, TBevels{}, 1},
        {"only a label", {TPanelChild{}}, TBevels{}, 1},
        {"all closed", {Panel(0, 40, false), Panel(0, 30, false)}, TBevels{}, 11},
        {"all open", {Panel(0, 40, true), Panel(50, 30, true)}, TBevels{}, 71},
        {"mixed", {Panel(0, 40, true), Panel(50, 30, false), Panel(60, 35, true)}, TBevels{}, 86},
        {"mixed, outer bevel", {Panel(0, 40, true), Panel(50, 30, false)}, raised, 40 + 10 + 1 + 1},
        {"mixed, both bevels of 2", {Panel(0, 40, true), Panel(50, 30, false)}, both, 40 + 10 + 2 + 4},
    };
    for (const TCase& c : cases) {
        TTabTable table;
        EXPECT_EQ(LayoutPanels(c.Children, 10, c.Bevels, table).Height, c.Height) << c.Name;
    }
}

TEST(PanelLayout, EntriesMeasureBothStripsAndOpenPanelsMoveBelowEachOther) {
    TTabTable table;
    const TLayoutResult result = LayoutPanels(
        {Panel(0, 40, true), Panel(5, 30, false, "Köder", 50), Panel(10, 35, true), Panel(15, 20, false)}, 10,
        TBevels{}, table);
    ASSERT_EQ(table.Count, 4);
    const TTabEntry& open1 = table.Entries[0];
    const TTabEntry& closed1 = table.Entries[1];
    const TTabEntry& open2 = table.Entries[2];
    const TTabEntry& closed2 = table.Entries[3];
    EXPECT_FALSE(open1.Closed);
    EXPECT_EQ(std::make_pair(open1.Start, open1.Stop), std::make_pair(0, 40));
    EXPECT_EQ(std::make_pair(open2.Start, open2.Stop), std::make_pair(40, 75));
    EXPECT_TRUE(closed1.Closed);
    EXPECT_EQ(std::make_pair(closed1.Start, closed1.Stop), std::make_pair(0, 80)); // height + caption
    EXPECT_EQ(std::make_pair(closed2.Start, closed2.Stop), std::make_pair(80, 100));
    ASSERT_EQ(result.NewTops.size(), 2u);
    EXPECT_EQ(result.NewTops[0].Top, 1);
    EXPECT_EQ(result.NewTops[1].Top, 41);
}

TEST(PanelLayout, CaptionCountsOnlyForManagedPanelsWithCaption) {
    TPanelChild plain = PlainPanel(0, 30, false);
    plain.CaptionWidth = 50; // a plain panel has no caption, whatever the host measured
    TTabTable table;
    LayoutPanels({plain, Panel(1, 30, false, "", 50)}, 10, TBevels{}, table);
    EXPECT_EQ(table.Entries[0].Stop, 30);
    EXPECT_EQ(table.Entries[1].Stop, 60);
}

TEST(PanelLayout, TableNeverGrowsPastFiftyOnePanels) {
    std::vector<TPanelChild> children;
    for (int i = 0; i < 60; ++i)
        children.push_back(Panel(i, 2, true));
    TTabTable table;
    const TLayoutResult result = LayoutPanels(children, 10, TBevels{}, table);
    EXPECT_EQ(table.Count, MaxTabs);
    EXPECT_EQ(table.Entries[MaxTabs - 1].ControlIndex, 50);
    EXPECT_EQ(result.Height, 51 * 2 + 1);
    EXPECT_EQ(AlignPanels(children, table, 100, 200, 10, 10, TBevels{}).size(), 51u);
}

TEST(PanelLayout, AlignmentStacksOpenPanelsRightOfTheTabStrip) {
    TBevels bevels;
    bevels.Outer = bvRaised;
    bevels.BorderWidth = 2;
    const std::vector<TPanelChild> children = {Panel(41, 30, true), Panel(1, 40, true), Panel(0, 10, false)};
    TTabTable table;
    LayoutPanels(children, 10, bevels, table);
    const std::vector<TBounds> bounds = AlignPanels(children, table, 800, 84, 10, 10, bevels);
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_EQ(bounds[0].ControlIndex, 1);
    EXPECT_EQ((std::vector<int>{bounds[0].Left, bounds[0].Top, bounds[0].Width, bounds[0].Height}),
              (std::vector<int>{13, 3, 784, 40}));
    EXPECT_EQ((std::vector<int>{bounds[1].Left, bounds[1].Top, bounds[1].Width, bounds[1].Height}),
              (std::vector<int>{13, 43, 784, 30}));

    // Without an open panel the strip disappears and nothing is placed.
    const std::vector<TPanelChild> closed = {Panel(0, 30, false)};
    LayoutPanels(closed, 10, TBevels{}, table);
    EXPECT_TRUE(AlignPanels(closed, table, 800, 11, 10, 10, TBevels{}).empty());
}

class PanelHitTest : public ::testing::Test {
  protected:
    // Two open panels (40, 30), then three closed ones of height 20 with caption widths 30, 0, 0.
    std::vector<TPanelChild> Children = {Panel(0, 40, true), Panel(1, 30, true), Panel(2, 20, false, "a", 30),
                                         Panel(3, 20, false), Panel(4, 20, false)};
    TTabTable Table;
    THitGeometry Geometry{10, 71, 81, 10}; // as painted: open strip to x = 10, closed strip from y = 71

    void SetUp() override { LayoutPanels(Children, 10, TBevels{}, Table); }
    int Hit(int x, int y) {
        const int i = HitTestTabs(Table, Children, Geometry, x, y);
        return i < 0 ? -1 : Table.Entries[i].ControlIndex;
    }
};

TEST_F(PanelHitTest, OpenTabsAnswerAlongTheirHeightLeftOfTheStripEdge) {
    EXPECT_EQ(Hit(0, 0), 0);
    EXPECT_EQ(Hit(10, 39), 0);
    EXPECT_EQ(Hit(10, 40), 0); // Stop is inclusive, the first entry wins
    EXPECT_EQ(Hit(5, 41), 1);
    EXPECT_EQ(Hit(5, 70), 1);
    EXPECT_EQ(Hit(11, 20), -1); // beside both strips
    EXPECT_EQ(Hit(400, 20), -1);
}

TEST_F(PanelHitTest, ClosedTabsLeanExceptTheFirstLeftEdge) {
    // Closed strip rows: dy 0 at y = 71 up to dy 9 at y = 80. Extents 0..50, 50..70, 70..90.
    EXPECT_EQ(Hit(50, 71), 2);
    EXPECT_EQ(Hit(51, 71), 3);
    EXPECT_EQ(Hit(0, 80), 2);  // the first tab's left edge stands upright
    EXPECT_EQ(Hit(41, 80), 2); // its right edge leans: 50 - 9
    EXPECT_EQ(Hit(42, 80), 3); // and the second tab's left edge leans with it
    EXPECT_EQ(Hit(61, 80), 3);
    EXPECT_EQ(Hit(62, 80), 4);
    EXPECT_EQ(Hit(81, 80), 4);
    EXPECT_EQ(Hit(82, 80), -1);
    EXPECT_EQ(Hit(20, 81), -1); // below the strip
    EXPECT_EQ(Hit(-1, 75), -1);
}

TEST_F(PanelHitTest, EntriesWhoseChildIsGoneOrNoPanelArePassedOver) {
    Children[2].IsPanel = false;
    EXPECT_EQ(Hit(30, 71), -1);
    EXPECT_EQ(Hit(50, 71), 3); // the next entry still answers on the shared edge
    Children.resize(2);
    EXPECT_EQ(Hit(60, 75), -1);
    EXPECT_EQ(Hit(5, 5), 0);
}

} // namespace
} // namespace panels::test
