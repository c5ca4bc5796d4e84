#pragma once

#include "core/panels/TPanelTypes.h"

#include <vector>

namespace panels {

// The platform panel's frame: only widths matter, the bar never draws its bevels.
struct TBevels {
    TBevelCut Inner = bvNone;
    TBevelCut Outer = bvNone;
    int Width = 1;
    int BorderWidth = 0;

    int Count() const { return (Inner != bvNone ? 1 : 0) + (Outer != bvNone ? 1 : 0); }
    // How far the tab strips sit inside the client edge.
    int Inset() const { return Width * Count(); }
};

struct TBounds {
    int ControlIndex = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TLayoutResult {
    int Height = 0;
    bool AnyClosed = false;
    std::vector<TBounds> NewTops; // open panels only; Width and Height unchanged (Left unused)
};

// tw: the caption's share of a closed tab's length.
int CaptionWidthOf(const TPanelChild& child);

// Ascending by Key; the exchange order decides ties, so it must not be replaced by std::sort.
void SortTabTable(TTabTable& table);

// Rebuilds the table from scratch. Only the first MaxTabs panel children get an entry; the rest are
// left as they are, without a tab and without a share of the height.
TLayoutResult LayoutPanels(const std::vector<TPanelChild>& children, int tabHeight, const TBevels& bevels,
                           TTabTable& table);

bool AnyPanelVisible(const std::vector<TPanelChild>& children);
bool AnyPanelHidden(const std::vector<TPanelChild>& children);

// Where the alignment pass puts the open panels that have a tab: stacked by Top from the top of the
// inset client area, right of the open-tab strip, at full width and their own height.
std::vector<TBounds> AlignPanels(const std::vector<TPanelChild>& children, const TTabTable& table,
                                 int clientWidth, int clientHeight, int tabWidth, int tabHeight,
                                 const TBevels& bevels);

struct THitGeometry {
    int OpenRight = 0;
    int ClosedTop = 0;
    int BarHeight = 0;
    int TabHeight = 10;
};

// Index into the table of the tab under the point, -1 if none. Entries whose child has gone or is no
// longer a panel are passed over.
int HitTestTabs(const TTabTable& table, const std::vector<TPanelChild>& children,
                const THitGeometry& geometry, int x, int y);

} // namespace panels
