#pragma once

#include "core/panels/TPanelTypes.h"

namespace panels {

// What the bar needs from the window system: its children, its size, and a few actions on them.
// Children are addressed by their index among all child controls, as the tab table stores them.
// Like the platform, a host realigns the bar (TPanelBar::AlignControls) when a child is shown, hidden,
// moved or resized, except while TPanelBar::Busy() says the bar is doing it itself.
class IPanelBarHost {
  public:
    virtual ~IPanelBarHost() = default;

    virtual int ChildCount() const = 0;
    virtual TPanelChild Child(int index) const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual int TextHeight() const = 0; // height of "Ayq" in the bar's font

    virtual void SetChildVisible(int index, bool visible) = 0;
    virtual void SetChildTop(int index, int top) = 0;
    virtual void SetChildBounds(int index, int left, int top, int width, int height) = 0;
    virtual void SetBarHeight(int height) = 0;
    virtual void Invalidate() = 0; // repaint when convenient
    virtual void RepaintNow() = 0; // invalidate and update

    // Takes the child out into its floating window, not yet shown.
    virtual void CreateFloat(int index) = 0;
    // Shows the window of the last CreateFloat with its left-top corner at this client point.
    virtual void ShowFloat(int x, int y) = 0;
};

// A host that has no children and ignores every request.
class TNullPanelBarHost : public IPanelBarHost {
  public:
    int ChildCount() const override { return 0; }
    TPanelChild Child(int) const override { return {}; }
    int ClientWidth() const override { return 0; }
    int ClientHeight() const override { return 0; }
    int TextHeight() const override { return 0; }
    void SetChildVisible(int, bool) override {}
    void SetChildTop(int, int) override {}
    void SetChildBounds(int, int, int, int, int) override {}
    void SetBarHeight(int) override {}
    void Invalidate() override {}
    void RepaintNow() override {}
    void CreateFloat(int) override {}
    void ShowFloat(int, int) override {}
};

} // namespace panels
