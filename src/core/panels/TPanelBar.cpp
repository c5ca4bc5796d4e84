/*
 * Runs a bar of panels whose open ones carry vertical tabs at the left and whose hidden ones lie
 * as horizontal tabs along the bottom edge. AlignControls has the free layout functions build the
 * tab table FTabs and passes the resulting bounds to the host; Paint walks the same table and
 * notes in FOpenRight and FClosedTop where the tabs lie. The mouse methods find tabs through
 * TabAt, which needs these two values, so hit tests go by the last Paint. Opening, closing and
 * floating first ask OnPanelAction, which can refuse.
 */
#include "core/panels/TPanelBar.h"

#include "core/panels/TTabColors.h"

namespace panels {

TPanelBar::TPanelBar(IPanelBarHost& host) : FHost(host) {}

void TPanelBar::SetTabWidth(int value) {
    FTabWidth = value;
    FHost.Invalidate();
}

void TPanelBar::SetTabHeight(int value) {
    FTabHeight = value;
    FHost.Invalidate();
}

void TPanelBar::SetTabColor(TColor value) {
    FTabColor = value;
    // Overwrites a highlight colour set before, so SetTabHighColor has to be called after this to
    // keep its own value.
    FTabHighColor = DeriveTabHighColor(value);
    FHost.Invalidate();
}

void TPanelBar::SetTabHighColor(TColor value) {
    FTabHighColor = value;
    FHost.Invalidate();
}

void TPanelBar::SetTabHighLight(bool value) {
    FTabHighLight = value;
    FHost.Invalidate();
}

std::vector<TPanelChild> TPanelBar::Children() const {
    std::vector<TPanelChild> children;
    const int count = FHost.ChildCount();
    children.reserve(count);
    for (int i = 0; i < count; ++i)
        children.push_back(FHost.Child(i));
    return children;
}

bool TPanelBar::IsPanelIndex(int index) const {
    return index >= 0 && index < FHost.ChildCount() && FHost.Child(index).IsPanel;
}

void TPanelBar::LayoutPanels() {
    // FBusy keeps the host from answering these moves with another AlignControls.
    ++FBusy;
    const std::vector<TPanelChild> children = Children();
    const TLayoutResult layout = panels::LayoutPanels(children, FTabHeight, FBevels, FTabs);
    for (const TBounds& open : layout.NewTops)
        FHost.SetChildTop(open.ControlIndex, open.Top);
    FHost.SetBarHeight(layout.Height);
    --FBusy;
}

void TPanelBar::AlignControls() {
    FLaidOut = true;
    // A nested call made while children are being placed skips this and uses the table as it
    // stands.
    if (!FAligning)
        LayoutPanels();
    FAligning = true;
    ++FBusy;
    // Read anew, since LayoutPanels may just have moved children.
    const std::vector<TPanelChild> children = Children();
    for (const TBounds& b : AlignPanels(children, FTabs, FHost.ClientWidth(), FHost.ClientHeight(), FTabWidth,
                                        FTabHeight, FBevels))
        FHost.SetChildBounds(b.ControlIndex, b.Left, b.Top, b.Width, b.Height);
    --FBusy;
    FAligning = false;
    FHost.Invalidate();
}

TPaintList TPanelBar::Paint() {
    TPaintList paint;
    const int bev = FBevels.Inset();
    // Before the first AlignControls no table has been laid out for the painting, so Paint does it
    // itself.
    if (!FLaidOut)
        LayoutPanels();
    const std::vector<TPanelChild> children = Children();
    const TTabColors barColors{FTabColor, FTabHighColor};
    auto childOf = [&](const TTabEntry& entry) -> const TPanelChild* {
        // The table can be older than the child list; an entry whose child has gone or is no panel
        // is left out of the painting.
        if (entry.ControlIndex >= static_cast<int>(children.size()) || !children[entry.ControlIndex].IsPanel)
            return nullptr;
        return &children[entry.ControlIndex];
    };
    auto lookOf = [&](const TTabEntry& entry, const TPanelChild& child) {
        const TTabColors colors = TabColorsOf(child, barColors);
        return TTabLook{colors.Tab, colors.High, entry.ControlIndex == FHotIndex};
    };

    if (AnyPanelVisible(children)) {
        TRect rect{bev, bev, bev + FTabWidth, bev};
        FOpenRight = rect.Right;
        for (int i = 0; i < FTabs.Count; ++i) {
            const TPanelChild* child = childOf(FTabs.Entries[i]);
            if (child == nullptr || !child->Visible)
                continue;
            // Open tabs stack without a gap, each as tall as its panel: with an inset of 2,
            // heights 50 and 30 give 2 to 52 and 52 to 82.
            rect.Bottom = rect.Top + child->Height;
            PaintVerticalTab(paint, rect, lookOf(FTabs.Entries[i], *child));
            rect.Top += child->Height;
        }
    }

    if (AnyPanelHidden(children)) {
        TRect rect{bev, 0, 0, FHost.ClientHeight() - bev};
        rect.Top = rect.Bottom - FTabHeight;
        FClosedTop = rect.Top;
        bool first = true;
        for (int i = 0; i < FTabs.Count; ++i) {
            const TPanelChild* child = childOf(FTabs.Entries[i]);
            if (child == nullptr || child->Visible)
                continue;
            const int tw = CaptionWidthOf(*child);
            // A closed tab is as long as its panel is high, plus the caption: from left 2 with
            // height 40 and caption width 30 it ends at 72, and the next begins at 73.
            rect.Right = rect.Left + child->Height + tw;
            PaintHorizontalTab(paint, rect, lookOf(FTabs.Entries[i], *child), first, FTabHeight, tw);
            first = false;
            if (tw > 0)
                paint.Text(rect.Left + 14, rect.Top + (FTabHeight - FHost.TextHeight()) / 2,
                           child->TabCaption);
            rect.Left += child->Height + tw + 1;
        }
    }
    return paint;
}

int TPanelBar::TabAt(int x, int y, bool act) {
    const THitGeometry geometry{FOpenRight, FClosedTop, FHost.ClientHeight(), FTabHeight};
    const int hit = HitTestTabs(FTabs, Children(), geometry, x, y);
    if (hit < 0)
        return -1;
    const TTabEntry entry = FTabs.Entries[hit]; // a copy: opening or closing lays the table out anew
    if (act) {
        if (entry.Closed)
            Open(entry.ControlIndex);
        else
            Close(entry.ControlIndex);
    }
    return entry.ControlIndex;
}

void TPanelBar::Open(int index) {
    const TPanelId id = FHost.Child(index).Id;
    // Asked before anything changes, so a refusal leaves the panel hidden and sends no further
    // event.
    if (!DoPanelAction(id, pnlBeforeOpen))
        return;
    FHost.SetChildVisible(index, true);
    PanelToggled(id, true);
}

void TPanelBar::Close(int index) {
    const TPanelId id = FHost.Child(index).Id;
    if (!DoPanelAction(id, pnlBeforeClose))
        return;
    FHost.SetChildVisible(index, false);
    PanelToggled(id, false);
}

void TPanelBar::Toggle(int controlIndex) {
    if (!IsPanelIndex(controlIndex))
        return;
    if (FHost.Child(controlIndex).Visible)
        Close(controlIndex);
    else
        Open(controlIndex);
}

void TPanelBar::SetHotIndex(int index) {
    // Keeps mouse moves within one tab from repainting each time.
    if (index == FHotIndex)
        return;
    FHotIndex = index;
    FHost.RepaintNow();
}

bool TPanelBar::DoPanelAction(TPanelId panel, TPanelAction action) {
    // A panel with Id 0 can't be named to the listener, so it opens and closes unasked and, by
    // PanelToggled, unreported.
    if (!OnPanelAction || panel == 0)
        return true; // nobody listening never says no
    bool canDo = true;
    OnPanelAction(panel, action, canDo);
    return canDo;
}

void TPanelBar::PanelToggled(TPanelId panel, bool nowVisible) {
    if (panel == 0)
        return;
    if (OnPanelAction) {
        bool ignored = true;
        OnPanelAction(panel, nowVisible ? pnlOpened : pnlClosed, ignored);
    }
    if (OnPanelChange)
        OnPanelChange(panel);
}

void TPanelBar::MouseDown(int x, int y) {
    FPressX = x;
    FPressY = y;
    // Only remembered, as the release decides between click, drag and float; -1 beside the tabs.
    FPressedIndex = TabAt(x, y, false);
    FPressed = true;
}

void TPanelBar::MouseMove(int x, int y) {
    if (!FPressed && FTabHighLight)
        SetHotIndex(TabAt(x, y, false));
}

void TPanelBar::MouseUp(int x, int y, bool leftButton) {
    SetHotIndex(-1);
    if (!leftButton) {
        FPressed = false;
        return;
    }

    const bool outside = x < 0 || x > FHost.ClientWidth() || y < 0 || y > FHost.ClientHeight();
    if (outside && IsPanelIndex(FPressedIndex)) {
        const TPanelChild pressed = FHost.Child(FPressedIndex);
        // Floatable switched off keeps a managed panel in the bar like a plain one.
        if (pressed.IsManaged && pressed.Floatable) {
            if (DoPanelAction(pressed.Id, pnlBeforeFloat)) {
                FHost.CreateFloat(FPressedIndex);
                // Sent between taking the panel out and showing its window; the answer is ignored.
                // The Id comes from the copy, as the index may no longer stand for this child.
                DoPanelAction(pressed.Id, pnlFloated);
                FHost.ShowFloat(x, y);
            }
            FPressed = false;
            return;
        }
    }

    const bool click = x - ClickSlack <= FPressX && FPressX <= x + ClickSlack && y - ClickSlack <= FPressY &&
                       FPressY <= y + ClickSlack;
    if (click) {
        TabAt(x, y, true);
    } else if (IsPanelIndex(FPressedIndex)) {
        const int target = TabAt(x, y, false);
        if (target >= 0) {
            // One pixel above the target is enough for the next layout to sort it in front.
            FHost.SetChildTop(FPressedIndex, FHost.Child(target).Top - 1);
            if (!FHost.Child(FPressedIndex).Visible)
                Open(FPressedIndex);
            else
                FHost.Invalidate();
        }
    }
    // While FPressed stays set, MouseMove highlights nothing, so every way out of this method
    // clears it.
    FPressed = false;
}

} // namespace panels
