/*
 * Works out where the bar's tabs and open panels go and which tab lies under a point, using only
 * the children and sizes passed in. LayoutPanels rebuilds the tab table that AlignPanels and
 * HitTestTabs read, so it has to run before them. Entries name a child by its index, so the table
 * fits only the child order it was built from. Start and Stop are y values for an open panel, but
 * x values along the bottom strip for a closed one.
 */
#include "core/panels/TPanelLayout.h"

#include <algorithm>
#include <utility>

namespace panels {

int CaptionWidthOf(const TPanelChild& child) {
    return child.IsManaged && !child.TabCaption.empty() ? child.CaptionWidth : 0;
}

void SortTabTable(TTabTable& table) {
    // Equal keys can change places: keys 2a, 2b, 1 end up as 1, 2b, 2a, because the first exchange
    // moves 2a to the back.
    for (int i = 0; i < table.Count - 1; ++i)
        for (int j = i + 1; j < table.Count; ++j)
            if (table.Entries[j].Key < table.Entries[i].Key)
                std::swap(table.Entries[i], table.Entries[j]);
}

TLayoutResult LayoutPanels(const std::vector<TPanelChild>& children, int tabHeight, const TBevels& bevels,
                           TTabTable& table) {
    table.Count = 0;
    for (int index = 0; index < static_cast<int>(children.size()) && table.Count < MaxTabs; ++index) {
        if (!children[index].IsPanel)
            continue;
        TTabEntry& entry = table.Entries[table.Count++];
        entry = TTabEntry{};
        entry.Key = children[index].Top;
        entry.ControlIndex = index;
    }
    SortTabTable(table);

    TLayoutResult result;
    int y = 0;
    int x = 0;
    for (int i = 0; i < table.Count; ++i) {
        TTabEntry& entry = table.Entries[i];
        const TPanelChild& child = children[entry.ControlIndex];
        if (child.Visible) {
            // The new Top is one past the running y, while the tab range starts at y itself. Open
            // heights of 100 and 50 give Tops 1 and 101 and ranges 0 to 100 and 100 to 150.
            result.NewTops.push_back({entry.ControlIndex, 0, y + 1, 0, child.Height});
            entry.Start = y;
            y += child.Height;
            entry.Stop = y;
            entry.Closed = false;
        } else {
            result.AnyClosed = true;
            // Closed tabs run along x, using the panel's height as length: heights 60 and 80, the
            // second with a 30 wide caption, give 0 to 60 and 60 to 170.
            entry.Start = x;
            x += child.Height + CaptionWidthOf(child);
            entry.Stop = x;
            entry.Closed = true;
        }
    }
    // The border width is not counted here, and BevelWidth is added once even without bevels:
    // that is how the bar has always measured itself.
    result.Height = y + (result.AnyClosed ? tabHeight : 0) + bevels.Width + bevels.Width * bevels.Count();
    // Open heights 100 and 50, one closed panel, tabHeight 10, Width 1 and one bevel make 150 + 10
    // + 1 + 1 = 162.
    return result;
}

bool AnyPanelVisible(const std::vector<TPanelChild>& children) {
    return std::any_of(children.begin(), children.end(),
                       [](const TPanelChild& c) { return c.IsPanel && c.Visible; });
}

bool AnyPanelHidden(const std::vector<TPanelChild>& children) {
    return std::any_of(children.begin(), children.end(),
                       [](const TPanelChild& c) { return c.IsPanel && !c.Visible; });
}

std::vector<TBounds> AlignPanels(const std::vector<TPanelChild>& children, const TTabTable& table,
                                 int clientWidth, int clientHeight, int tabWidth, int tabHeight,
                                 const TBevels& bevels) {
    (void)clientHeight;
    (void)tabHeight; // the strip of closed tabs only shortens the rectangle; top-aligned panels never see it
    const int inset = bevels.BorderWidth + bevels.Inset();
    const int left = (AnyPanelVisible(children) ? tabWidth : 0) + inset;
    const int right = clientWidth - inset;

    // Stacked by their Top as the platform does; ties keep table order.
    std::vector<int> order;
    for (int i = 0; i < table.Count; ++i) {
        const int index = table.Entries[i].ControlIndex;
        // Visibility is read from the child, not from entry.Closed, and the index is checked
        // because the child list may have shrunk since the layout.
        if (index < static_cast<int>(children.size()) && children[index].IsPanel && children[index].Visible)
            order.push_back(index);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return children[a].Top < children[b].Top; });

    std::vector<TBounds> result;
    int top = inset;
    for (int index : order) {
        result.push_back({index, left, top, std::max(0, right - left), children[index].Height});
        top += children[index].Height;
    }
    return result;
}

int HitTestTabs(const TTabTable& table, const std::vector<TPanelChild>& children,
                const THitGeometry& geometry, int x, int y) {
    if (x > geometry.OpenRight && y < geometry.ClosedTop)
        return -1; // beside both strips
    for (int i = 0; i < table.Count; ++i) {
        const TTabEntry& entry = table.Entries[i];
        bool matches;
        if (entry.Closed) {
            // Rows are counted down from the top of the closed strip. Each row shifts the tab one
            // pixel left, so a range of 60 to 170 is hit from 56 to 166 at dy 4; a tab starting at
            // 0 keeps its upright left edge.
            const int dy = y - (geometry.BarHeight - geometry.TabHeight);
            const int stop = entry.Stop - dy;
            const int start = entry.Start > 0 ? entry.Start - dy : entry.Start;
            matches = dy >= 0 && dy < geometry.TabHeight && start <= x && x <= stop;
        } else {
            // Both ends count as inside, so a y shared by two neighbours goes to the earlier
            // entry.
            matches = entry.Start <= y && y <= entry.Stop && x <= geometry.OpenRight;
        }
        if (!matches)
            continue;
        if (entry.ControlIndex < static_cast<int>(children.size()) && children[entry.ControlIndex].IsPanel)
            return i;
    }
    return -1;
}

} // namespace panels
