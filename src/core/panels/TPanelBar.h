#pragma once

#include "core/panels/IPanelBarHost.h"
#include "core/panels/TPanelLayout.h"
#include "core/panels/TTabPainter.h"

#include <functional>
#include <vector>

namespace panels {

// The panel bar's state and rules: the tab table, layout, hit test, painting and the mouse gestures.
// The front end forwards its events here and carries out what the host port is asked to do.
class TPanelBar {
  public:
    using TPanelActionEvent = std::function<void(TPanelId panel, TPanelAction action, bool& canDo)>;
    using TPanelChangeEvent = std::function<void(TPanelId panel)>;

    static constexpr int ClickSlack = 4; // a release this close to the press is a click

    explicit TPanelBar(IPanelBarHost& host);

    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int value);
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int value);
    TColor TabColor() const { return FTabColor; }
    void SetTabColor(TColor value); // also derives TabHighColor
    TColor TabHighColor() const { return FTabHighColor; }
    void SetTabHighColor(TColor value);
    bool TabHighLight() const { return FTabHighLight; }
    void SetTabHighLight(bool value);
    TBevels& Bevels() { return FBevels; }
    const TBevels& Bevels() const { return FBevels; }

    TPanelActionEvent OnPanelAction;
    TPanelChangeEvent OnPanelChange;

    void LayoutPanels();
    void AlignControls();
    TPaintList Paint();
    int TabAt(int x, int y, bool act);
    void SetHotIndex(int index);
    bool DoPanelAction(TPanelId panel, TPanelAction action);
    void PanelToggled(TPanelId panel, bool nowVisible);
    // Opens a closed panel, closes an open one: what a click on its tab does, for the keyboard.
    void Toggle(int controlIndex);

    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, bool leftButton);

    const TTabTable& Tabs() const { return FTabs; }
    bool LaidOut() const { return FLaidOut; }
    bool Aligning() const { return FAligning; }
    // True while the bar itself moves and sizes its children or itself: a host starts no alignment
    // pass for those changes, or layout and alignment would chase each other's Top values.
    bool Busy() const { return FBusy > 0; }
    bool Pressed() const { return FPressed; }
    int PressedIndex() const { return FPressedIndex; }
    int HotIndex() const { return FHotIndex; }
    int OpenRight() const { return FOpenRight; }
    int ClosedTop() const { return FClosedTop; }

  private:
    std::vector<TPanelChild> Children() const;
    bool IsPanelIndex(int index) const;
    void Open(int index);  // asks first
    void Close(int index); // asks first

    IPanelBarHost& FHost;
    int FTabWidth = 10;
    int FTabHeight = 10;
    TColor FTabColor = 0xFF0000;
    TColor FTabHighColor = 0xFFC0C0;
    bool FTabHighLight = false;
    TBevels FBevels;

    TTabTable FTabs;
    bool FAligning = false;
    int FBusy = 0;
    bool FLaidOut = false;
    bool FPressed = false;
    int FPressedIndex = -1;
    int FPressX = 0;
    int FPressY = 0;
    int FHotIndex = -1;
    int FOpenRight = 0;
    int FClosedTop = 0;
};

} // namespace panels
