#pragma once

#include "core/panels/IPanelBarHost.h"
#include "core/panels/TPanelBar.h"
#include "ui/panels/TPanel.h"

#include <QPointer>
#include <functional>

#include "ui/panels/TFloatPanel.h"

// The panel bar: stacks its TPanel children, each with a tab; click a tab to open or close its panel,
// drag it onto another tab to move the panel in front, drag a managed panel's tab out to float it.
// The bar sets its own height; with Align top or bottom it also keeps itself at that edge of its parent
// at the parent's full width. Children are added by parenting them to the bar (new TMPanel(bar)).
class TPanelManager : public TPanel, private panels::IPanelBarHost {
    Q_OBJECT
  public:
    enum class TAlign { alNone, alTop, alBottom };

    using TPanelActionEvent = std::function<void(TPanel* panel, panels::TPanelAction action, bool& canDo)>;
    using TPanelChangeEvent = std::function<void(TPanel* panel)>;

    explicit TPanelManager(QWidget* parent = nullptr);

    int TabWidth() const { return FBar.TabWidth(); }
    void SetTabWidth(int value) { FBar.SetTabWidth(value); }
    int TabHeight() const { return FBar.TabHeight(); }
    void SetTabHeight(int value) { FBar.SetTabHeight(value); }
    panels::TColor TabColor() const { return FBar.TabColor(); }
    void SetTabColor(panels::TColor value) { FBar.SetTabColor(value); }
    panels::TColor TabHighColor() const { return FBar.TabHighColor(); }
    void SetTabHighColor(panels::TColor value) { FBar.SetTabHighColor(value); }
    bool TabHighLight() const { return FBar.TabHighLight(); }
    void SetTabHighLight(bool value);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; } // kept for the window's sake; the bar ignores it

    TPanelActionEvent OnPanelAction; // asked before, told after opening, closing, floating, docking
    TPanelChangeEvent OnPanelChange; // a tab click or a drop opened or closed a panel

    void LayoutPanels();
    void AlignControls(); // the alignment pass, at once
    int TabAt(int x, int y, bool act);
    void SetHotIndex(int index) { FBar.SetHotIndex(index); }
    bool DoPanelAction(TPanel* panel, panels::TPanelAction action);
    void PanelToggled(TPanel* panel);
    // Opens or closes a docked panel as a click on its tab does.
    void TogglePanel(TPanel* panel);
    // The tab the keyboard is on: the left and right arrows move along the tabs, the space bar and
    // Return open or close its panel. -1 when there is none.
    int FocusedTab() const;

    const panels::TPanelBar& Bar() const { return FBar; }
    QList<QWidget*> ChildControls() const;
    TFloatPanel* LastFloat() const { return FLastFloat; }
    // A panel's tab, where the bar paints it; empty while the panel floats or the bar is not laid out.
    QRect TabRect(const TPanel* panel) const;
    // A click on the panel's tab, as the mouse gives it: for a screen reader's "press".
    void ClickTab(const TPanel* panel);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void BevelsChanged() override;

  private:
    // IPanelBarHost
    int ChildCount() const override;
    panels::TPanelChild Child(int index) const override;
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    int TextHeight() const override;
    void SetChildVisible(int index, bool visible) override;
    void SetChildTop(int index, int top) override;
    void SetChildBounds(int index, int left, int top, int width, int height) override;
    void SetBarHeight(int height) override;
    void Invalidate() override { update(); }
    void RepaintNow() override { repaint(); }
    void CreateFloat(int index) override;
    void ShowFloat(int x, int y) override;

    QWidget* ChildAt(int index) const;
    void RealignUnlessBusy();
    void PlaceInParent(int height);
    void RequestAlign();

    panels::TPanelBar FBar;
    TAlign FAlign = TAlign::alTop;
    bool FLocked = false;
    int FHostChange = 0; // our own calls on children: their events start no second pass
    QPointer<TFloatPanel> FLastFloat;
    QPoint FFloatOrigin;
    QPointer<QWidget> FWatchedParent;
    int FFocusedTab = 0; // in the tab table's order
};
