// The bar's gestures and events: clicks, drags, drops, floating, vetoes and the hot highlight.
#include "core/panels/FakePanelHost.h"
#include "core/panels/TPanelBar.h"

#include <gtest/gtest.h>

namespace panels::test {
namespace {

const char* Name(TPanelAction action) {
    // Indexed by the enum's value, so the order must follow TPanelAction and not the order in
    // which events occur.
    static const char* names[] = {"pnlBeforeOpen",  "pnlClosed",  "pnlBeforeClose", "pnlOpened",
                                  "pnlBeforeFloat", "pnlFloated", "pnlDocked"};
    return names[static_cast<int>(action)];
}

class PanelBarTest : public ::testing::Test {
  protected:
    // Declared before Bar, which is constructed with a reference to it.
    TFakePanelHost Host;
    TPanelBar Bar{Host};
    // Actions the handler refuses; while it is empty, everything is allowed.
    std::vector<TPanelAction> Vetoed;

    // A open (40 high), B and C closed (30 high, captions 40 and 30 wide).
    // Open strip: x 0..10, y 0..40. Closed strip: y 41..50; B spans 0..70, C 70..130.
    void SetUp() override {
        Host.Kids = {Panel(0, 40, true, "Steuerung", 60), Panel(100, 30, false, "Kontrolle", 40),
                     Panel(200, 30, false, "Köder", 30)};
        Connect();
        Bar.AlignControls();
        // Painting records the strip edges that OpenRight and ClosedTop report, so tests that
        // change the layout paint again before the next gesture.
        Bar.Paint();
    }

    void Connect() {
        // Ids are the index plus one, since 0 stands for no panel. In the log, "2 pnlBeforeOpen"
        // and "show 1" therefore both mean panel B.
        for (std::size_t i = 0; i < Host.Kids.size(); ++i)
            Host.Kids[i].Id = i + 1;
        Host.Bar = &Bar;
        Bar.OnPanelAction = [this](TPanelId panel, TPanelAction action, bool& canDo) {
            EXPECT_TRUE(canDo);
            // Logged before the veto is decided, so a refused action still shows up in the log.
            Host.Log.push_back(std::to_string(panel) + " " + Name(action));
            if (std::find(Vetoed.begin(), Vetoed.end(), action) != Vetoed.end())
                canDo = false;
        };
        Bar.OnPanelChange = [this](TPanelId panel) { Host.Log.push_back("change " + std::to_string(panel)); };
    }

    // Sends no move in between: click or drag is decided from the press and release points alone.
    void Gesture(int x0, int y0, int x1, int y1, bool left = true) {
        Bar.MouseDown(x0, y0);
        Bar.MouseUp(x1, y1, left);
    }

    // Lists indices into Host.Kids, not ids: A, B and C are 0, 1 and 2.
    std::vector<int> TableOrder() const {
        std::vector<int> order;
        for (int i = 0; i < Bar.Tabs().Count; ++i)
            order.push_back(Bar.Tabs().Entries[i].ControlIndex);
        return order;
    }

    using TLog = std::vector<std::string>;
};

TEST_F(PanelBarTest, LayoutSetsHeightAndPaintRemembersTheStrips) {
    // 40 for the open panel, 10 for the closed strip and 1 between them.
    EXPECT_EQ(Host.Height, 51);
    EXPECT_EQ(Bar.OpenRight(), 10);
    EXPECT_EQ(Bar.ClosedTop(), 41);
    EXPECT_EQ(Host.Bounds.at(0).Left, 10);
    EXPECT_EQ(Host.Bounds.at(0).Width, 790);
}

TEST_F(PanelBarTest, ClickOnClosedTabOpensWithEventsInOrder) {
    Gesture(20, 45, 20, 45);
    EXPECT_EQ(Host.Log, (TLog{"2 pnlBeforeOpen", "show 1", "2 pnlOpened", "change 2"}));
    EXPECT_TRUE(Host.Kids[1].Visible);
    EXPECT_EQ(Host.Height, 40 + 30 + 10 + 1);
    EXPECT_FALSE(Bar.Pressed());
}

TEST_F(PanelBarTest, ClickOnOpenTabClosesIt) {
    Gesture(5, 20, 5, 20);
    EXPECT_EQ(Host.Log, (TLog{"1 pnlBeforeClose", "hide 0", "1 pnlClosed", "change 1"}));
    EXPECT_EQ(Host.Height, 11); // everything closed
}

TEST_F(PanelBarTest, VetoedStepsChangeNothingAndRaiseNothingMore) {
    Vetoed = {pnlBeforeClose, pnlBeforeOpen};
    Gesture(5, 20, 5, 20);
    // The first veto left the layout as it was, so B's closed tab is still at this point.
    Gesture(20, 45, 20, 45);
    EXPECT_EQ(Host.Log, (TLog{"1 pnlBeforeClose", "2 pnlBeforeOpen"}));
    EXPECT_TRUE(Host.Kids[0].Visible);
    EXPECT_FALSE(Host.Kids[1].Visible);
}

TEST_F(PanelBarTest, OnlyTheBeforeActionsCanVeto) {
    Vetoed = {pnlOpened, pnlClosed, pnlFloated};
    Gesture(20, 45, 20, 45);
    // A is still at the top after B has opened, so the same point hits its tab.
    Gesture(5, 20, 5, 20);
    EXPECT_TRUE(Host.Kids[1].Visible);
    EXPECT_FALSE(Host.Kids[0].Visible);
    EXPECT_EQ(Bar.DoPanelAction(0, pnlBeforeOpen), true); // no panel: nobody is asked
    Bar.OnPanelAction = nullptr;
    EXPECT_EQ(Bar.DoPanelAction(1, pnlBeforeOpen), true); // no handler never says no
}

TEST_F(PanelBarTest, WithoutHandlersClicksStillToggle) {
    Bar.OnPanelAction = nullptr;
    Bar.OnPanelChange = nullptr;
    Gesture(20, 45, 20, 45);
    EXPECT_EQ(Host.Log, (TLog{"show 1"}));
}

// The limit applies to each axis by itself: a move of 4,4 is more than 5 pixels long and still
// counts as a click.
TEST_F(PanelBarTest, FourPixelsIsAClickFiveIsADrag) {
    struct TCase {
        int Dx, Dy;
        bool Closes;
    };
    for (const TCase c : {TCase{4, 4, true}, TCase{-4, -4, true}, TCase{5, 0, false}, TCase{0, 5, false},
                          TCase{-5, 0, false}}) {
        // The click cases close A, so each round opens it again. Writing to Kids directly bypasses
        // the host's callbacks, hence the explicit align and paint.
        Host.Kids[0].Visible = true;
        Bar.AlignControls();
        Bar.Paint();
        Gesture(5, 20, 5 + c.Dx, 20 + c.Dy); // a drag ends on the same tab: nothing changes
        EXPECT_EQ(!Host.Kids[0].Visible, c.Closes) << c.Dx << "," << c.Dy;
    }
}

TEST_F(PanelBarTest, DroppingAClosedTabOnAnOpenOneOpensItInFront) {
    // C is pressed at x 100, inside its region 70..130, and released on A's tab. It takes A's
    // place at the top, and A moves down by C's height of 30.
    Gesture(100, 45, 5, 20);
    EXPECT_EQ(Host.Log, (TLog{"3 pnlBeforeOpen", "show 2", "3 pnlOpened", "change 3"}));
    EXPECT_EQ(TableOrder(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Host.Bounds.at(2).Top, 0);
    EXPECT_EQ(Host.Bounds.at(0).Top, 30);
}

// The veto stops only the opening: the new order, with C in B's place, stays. A drop on a closed
// tab asks to open the panel just as a drop on an open one does.
TEST_F(PanelBarTest, VetoedDropLeavesThePanelClosedInItsNewPlace) {
    Vetoed = {pnlBeforeOpen};
    Gesture(100, 45, 20, 45); // C onto B
    EXPECT_FALSE(Host.Kids[2].Visible);
    EXPECT_EQ(TableOrder(), (std::vector<int>{0, 2, 1}));
}

TEST_F(PanelBarTest, DropOnThePressedTabItselfOpensAClosedOneAndKeepsAnOpenOne) {
    // Eight pixels make this a drag, yet releasing on the same closed tab opens it with the same
    // events as a click.
    Gesture(20, 45, 28, 45);
    EXPECT_TRUE(Host.Kids[1].Visible);
    EXPECT_EQ(Host.Log, (TLog{"2 pnlBeforeOpen", "show 1", "2 pnlOpened", "change 2"}));
    Host.Log.clear();
    Bar.Paint();
    Gesture(5, 10, 5, 30); // A dropped on itself
    EXPECT_TRUE(Host.Log.empty());
    EXPECT_EQ(TableOrder(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PanelBarTest, DragOfOpenPanelsReordersWithoutEvents) {
    Host.Kids[1].Visible = true;
    Bar.AlignControls();
    Bar.Paint();
    // With B open below A, its tab covers y 40 to 70, so y 50 presses B and y 10 releases on A.
    Gesture(5, 50, 5, 10); // B onto A
    EXPECT_TRUE(Host.Log.empty());
    EXPECT_EQ(TableOrder(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Host.Bounds.at(1).Top, 0);
    EXPECT_EQ(Host.Bounds.at(0).Top, 30);
}

TEST_F(PanelBarTest, DragThatEndsOnNoTabDoesNothing) {
    // The release point is inside the bar but right of the open strip, where the panels themselves
    // lie.
    Gesture(100, 45, 400, 20);
    Gesture(300, 20, 5, 20); // pressed beside the tabs
    EXPECT_TRUE(Host.Log.empty());
}

// With the left button these three gestures would open B, move C in front of A and float A. The
// release still has to end the press.
TEST_F(PanelBarTest, RightButtonNeverTogglesReordersOrFloats) {
    Gesture(20, 45, 20, 45, false);
    Gesture(100, 45, 5, 20, false);
    Gesture(5, 20, 5, -50, false);
    EXPECT_TRUE(Host.Log.empty());
    EXPECT_FALSE(Bar.Pressed());
    EXPECT_EQ(TableOrder(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PanelBarTest, ReleaseOutsideFloatsAManagedPanel) {
    Gesture(5, 20, 30, -40);
    EXPECT_EQ(Host.Log, (TLog{"1 pnlBeforeFloat", "create float 0", "1 pnlFloated", "show float at 30,-40"}));
    Host.Log.clear();
    // The fake's CreateFloat does not realign and nothing is painted in between, so this point
    // still finds B.
    Gesture(20, 45, 20, 52); // a closed one floats too; just below the bar is outside
    EXPECT_EQ(Host.Log.front(), "2 pnlBeforeFloat");
    EXPECT_EQ(Host.Log.size(), 4u);
}

TEST_F(PanelBarTest, EdgesOfTheBarStillCountAsInside) {
    // Both limits are inclusive: 800 and 51 are still inside, while y 52 in the test above is
    // outside.
    Gesture(5, 20, 800, 20); // x == width
    Gesture(20, 45, 20, 51); // y == height: a drag onto no tab
    EXPECT_TRUE(Host.Log.empty());
}

TEST_F(PanelBarTest, VetoedFloatLeavesThePanel) {
    Vetoed = {pnlBeforeFloat};
    Gesture(5, 20, 30, -40);
    EXPECT_EQ(Host.Log, (TLog{"1 pnlBeforeFloat"}));
    EXPECT_FALSE(Bar.Pressed());
}

TEST_F(PanelBarTest, PlainOrUnfloatablePanelsAreReleasedAsInsideTheBar) {
    // First round: a panel that is not managed. Second round: a managed one with Floatable
    // switched off.
    for (bool plain : {true, false}) {
        Host.Kids[0].IsManaged = !plain;
        Host.Kids[0].Floatable = false;
        Gesture(5, 20, 5, -40); // a drag to no tab
        // From 2 to -2 is four pixels, so this is a click, but the release point must also lie on
        // a tab before anything toggles.
        Gesture(5, 2, 5, -2);   // a click that hits no tab
        EXPECT_TRUE(Host.Log.empty()) << plain;
        EXPECT_TRUE(Host.Kids[0].Visible);
    }
}

TEST_F(PanelBarTest, HighlightFollowsThePointerOnlyWhenSwitchedOnAndNotPressed) {
    Bar.MouseMove(5, 20);
    EXPECT_EQ(Bar.HotIndex(), -1);
    Bar.SetTabHighLight(true);
    Bar.MouseMove(5, 20);
    Bar.MouseMove(6, 21);
    EXPECT_EQ(Bar.HotIndex(), 0);
    EXPECT_EQ(Host.Log, (TLog{"repaint"})); // only on change
    Bar.MouseMove(100, 45);
    EXPECT_EQ(Bar.HotIndex(), 2);
    // While a button is down the hot tab is frozen; the release clears it. The right button is
    // used so that nothing is opened or reordered.
    Bar.MouseDown(100, 45);
    Bar.MouseMove(5, 20);
    EXPECT_EQ(Bar.HotIndex(), 2);
    Bar.MouseUp(100, 45, false);
    EXPECT_EQ(Bar.HotIndex(), -1);
}

TEST_F(PanelBarTest, HotTabFillsWithHighColorOwnColoursWhenNotParented) {
    Host.Kids[2].ParentTabColor = false;
    Host.Kids[2].TabColor = 0x00FF00;
    Host.Kids[2].TabHighColor = 0x00AA00;
    Bar.SetTabColor(0x000080);
    EXPECT_EQ(Bar.TabHighColor(), 0xC0C0FF);
    Bar.SetTabHighLight(true);
    Bar.MouseMove(5, 20);
    TPixelGrid grid(800, 51);
    grid.Play(Bar.Paint());
    EXPECT_EQ(grid.At(7, 20), 0xC0C0FF);
    EXPECT_EQ(grid.At(3, 5), 0x000080); // grip dot in the bar's colour
    Bar.MouseMove(100, 45);
    // A new grid, because Play paints over what is already there and the first picture would show
    // through.
    TPixelGrid again(800, 51);
    again.Play(Bar.Paint());
    EXPECT_EQ(again.At(7, 20), clBtnFace);
    EXPECT_EQ(again.At(100, 43), 0x00AA00);
}

TEST_F(PanelBarTest, ClosedTabsPaintCaptionsAndSitOnePixelApart) {
    TPixelGrid grid(800, 51);
    grid.Play(Bar.Paint());
    // Two texts for three panels: the open panel A paints no caption.
    ASSERT_EQ(grid.Texts.size(), 2u);
    EXPECT_EQ(grid.Texts[0].Text, "Kontrolle");
    EXPECT_EQ(grid.Texts[0].X0, 14);
    EXPECT_EQ(grid.Texts[0].Y0, 41 + (10 - 13) / 2);
    // (10 - 13) / 2 is -1 in C++, which gives 40; rounding down would give 39.
    EXPECT_EQ(grid.Texts[0].Y0, 40); // truncated toward zero
    EXPECT_EQ(grid.Texts[1].X0, 71 + 14);
    // The k-th closed tab is painted k pixels right of its hit region: C's region starts at 70.
    EXPECT_EQ(grid.At(71, 41), clBtnHighlight);
    EXPECT_EQ(Bar.TabAt(70, 41, false), 1); // the shared edge belongs to the earlier tab
    EXPECT_EQ(Bar.TabAt(71, 41, false), 2);
    EXPECT_EQ(grid.At(70, 41), TPixelGrid::Untouched);
}

TEST_F(PanelBarTest, BevelsMoveTheStripsInward) {
    Bar.Bevels().Outer = bvRaised;
    // The bevel is changed in place, so the bar must be aligned again before the height follows.
    Bar.AlignControls();
    EXPECT_EQ(Host.Height, 52);
    TPixelGrid grid(800, 52);
    grid.Play(Bar.Paint());
    EXPECT_EQ(Bar.OpenRight(), 11);
    // Unlike the other edges, which move by one pixel, the closed strip's top stays at 41.
    EXPECT_EQ(Bar.ClosedTop(), 41);
    EXPECT_EQ(grid.At(1, 1), clBtnHighlight);
    EXPECT_EQ(grid.At(0, 0), TPixelGrid::Untouched);
    EXPECT_EQ(grid.Texts[0].X0, 15);
    EXPECT_EQ(Host.Bounds.at(0).Top, 1);
    EXPECT_EQ(Host.Bounds.at(0).Left, 11);
}

TEST(PanelBarEmpty, PaintsNothingTakesBevelWidthAndKeepsOldStripEdges) {
    TFakePanelHost host;
    TPanelBar bar{host};
    host.Bar = &bar;
    EXPECT_TRUE(bar.Paint().Ops().empty()); // lays out by itself before the first alignment
    EXPECT_FALSE(bar.LaidOut());
    // The fake starts at height 100, so the 1 shows that Paint ran a layout, although LaidOut
    // turns true only after AlignControls.
    EXPECT_EQ(host.Height, 1);
    bar.AlignControls();
    EXPECT_TRUE(bar.LaidOut());

    host.Kids = {Panel(0, 30, true)};
    host.Kids[0].Id = 1;
    bar.AlignControls();
    bar.Paint();
    EXPECT_EQ(bar.OpenRight(), 10);
    // No closed strip has been painted yet, so its top still has the starting value.
    EXPECT_EQ(bar.ClosedTop(), 0);
    host.Kids[0].Visible = false;
    bar.AlignControls();
    // The open area is now 0 high: the closed strip starts at y 1 and is 10 high, which makes 11.
    EXPECT_EQ(host.Height, 11);
    EXPECT_TRUE(host.Bounds.size() == 1); // no open panel was placed again
    bar.Paint();
    EXPECT_EQ(bar.OpenRight(), 10); // kept from the last paint of the open strip
    EXPECT_EQ(bar.ClosedTop(), 1);
}

} // namespace
} // namespace panels::test
