/*
 * Joins the bar logic in panels::TPanelBar to Qt. Mouse, key, resize and child events go into
 * FBar; FBar works on the children by index through the IPanelBarHost overrides here and hands
 * back a list of paint operations that paintEvent draws. Changes to children lead to an alignment
 * pass, and two guards keep passes from nesting: FBar.Busy(), and FHostChange while this class
 * itself changes a child. A child's index is its position in ChildControls, so it holds only until
 * children come, go or change order.
 */
#include "ui/panels/TPanelManager.h"

#include "ui/common/Accessible.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/panels/TColorMap.h"
#include "ui/panels/TFloatPanel.h"
#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelBarAccessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The id is the panel's address, so it is good only while the panel lives.
panels::TPanelId IdOf(const TPanel* panel) {
    return reinterpret_cast<panels::TPanelId>(panel);
}
TPanel* PanelOf(panels::TPanelId id) {
    return reinterpret_cast<TPanel*>(id);
}
} // namespace

TPanelManager::TPanelManager(QWidget* parent) : TPanel(parent), FBar(*this) {
    sq::RegisterAccessible("TPanelManager", [](QWidget* bar) -> QAccessibleInterface* {
        return new TPanelBarAccessible(static_cast<TPanelManager*>(bar));
    });
    SetBevelOuter(panels::bvNone);
    // The handlers are read at each call, so an owner may set or replace OnPanelAction after
    // construction. canDo goes through by reference, which lets the owner's answer reach FBar.
    FBar.OnPanelAction = [this](panels::TPanelId id, panels::TPanelAction action, bool& canDo) {
        if (OnPanelAction)
            OnPanelAction(PanelOf(id), action, canDo);
    };
    FBar.OnPanelChange = [this](panels::TPanelId id) {
        if (OnPanelChange)
            OnPanelChange(PanelOf(id));
    };
    SetAlign(TAlign::alTop);
    setFocusPolicy(Qt::TabFocus);
}

void TPanelManager::SetTabHighLight(bool value) {
    FBar.SetTabHighLight(value);
    // Without tracking Qt sends moves only while a button is down, and the highlight could not
    // follow the pointer.
    setMouseTracking(value);
}

void TPanelManager::SetAlign(TAlign value) {
    FAlign = value;
    // The parent's resize events keep the bar at its edge, so the filter has to move along when
    // the bar gets another parent; event() calls this again on ParentChange.
    if (FWatchedParent != parentWidget()) {
        if (FWatchedParent != nullptr)
            FWatchedParent->removeEventFilter(this);
        FWatchedParent = parentWidget();
        if (FWatchedParent != nullptr)
            FWatchedParent->installEventFilter(this);
    }
    PlaceInParent(height());
}

void TPanelManager::PlaceInParent(int height) {
    QWidget* parent = parentWidget();
    if (parent == nullptr || isWindow() || FAlign == TAlign::alNone) {
        resize(width(), height);
        return;
    }
    // At the bottom, a bar 40 high in a parent 300 high starts at 260.
    const int top = FAlign == TAlign::alTop ? 0 : parent->height() - height;
    setGeometry(0, top, parent->width(), height);
}

void TPanelManager::BevelsChanged() {
    panels::TBevels& bevels = FBar.Bevels();
    bevels.Outer = BevelOuter();
    bevels.Inner = BevelInner();
    bevels.Width = BevelWidth();
    bevels.BorderWidth = BorderWidth();
    // FBar holds its own copy of the bevel values; the pass comes after all four are copied, so
    // that it sees them together.
    RealignUnlessBusy();
}

void TPanelManager::LayoutPanels() {
    FBar.LayoutPanels();
    RealignUnlessBusy(); // moved children realign the bar, as they would on their own
}

void TPanelManager::AlignControls() {
    FBar.AlignControls();
}

void TPanelManager::RealignUnlessBusy() {
    // Moving children or the bar raises events that lead back here; while FBar is at work this
    // test stops a second pass from starting inside the first.
    if (!FBar.Busy())
        FBar.AlignControls();
}

void TPanelManager::RequestAlign() {
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

int TPanelManager::TabAt(int x, int y, bool act) {
    return FBar.TabAt(x, y, act);
}

bool TPanelManager::DoPanelAction(TPanel* panel, panels::TPanelAction action) {
    return FBar.DoPanelAction(IdOf(panel), action);
}

void TPanelManager::PanelToggled(TPanel* panel) {
    // isHidden, not isVisible: a panel counts as open even while the window around it is not
    // shown.
    if (panel != nullptr)
        FBar.PanelToggled(IdOf(panel), !panel->isHidden());
}

void TPanelManager::TogglePanel(TPanel* panel) {
    // A floating or null panel is not in the list, gives -1, and nothing happens.
    const int index = static_cast<int>(ChildControls().indexOf(panel));
    if (index >= 0)
        FBar.Toggle(index);
}

int TPanelManager::FocusedTab() const {
    const int count = FBar.Tabs().Count;
    // The stored tab may lie past the end after tabs have gone: 5 with three tabs becomes 2. The
    // zero test comes first because clamp needs an upper bound not below the lower one.
    return count == 0 ? -1 : std::clamp(FFocusedTab, 0, count - 1);
}

void TPanelManager::keyPressEvent(QKeyEvent* event) {
    const int tab = FocusedTab();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (tab >= 0) {
            const int count = FBar.Tabs().Count;
            // Wraps round at both ends; adding count - 1 steps back without a negative remainder,
            // so from tab 0 of 4 the left arrow gives 3 % 4 = 3.
            FFocusedTab = (tab + (event->key() == Qt::Key_Right ? 1 : count - 1)) % count;
            update();
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tab >= 0) {
            // Opening or closing sorts the table anew: the keyboard stays with the same panel.
            const int control = FBar.Tabs().Entries[tab].ControlIndex;
            FBar.Toggle(control);
            // The tab is found again by its control index; if no entry has it, FFocusedTab stays
            // and FocusedTab brings it into range.
            for (int i = 0; i < FBar.Tabs().Count; ++i)
                if (FBar.Tabs().Entries[i].ControlIndex == control)
                    FFocusedTab = i;
            update();
        }
        break;
    default:
        TPanel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TPanelManager::focusInEvent(QFocusEvent* event) {
    TPanel::focusInEvent(event);
    update();
}

void TPanelManager::focusOutEvent(QFocusEvent* event) {
    TPanel::focusOutEvent(event);
    update();
}

// Plain widgets count too, not just panels; children that are windows do not. The indices
// exchanged with FBar refer to this list, so a filter added here would shift them.
QList<QWidget*> TPanelManager::ChildControls() const {
    QList<QWidget*> result;
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
            result.push_back(widget);
    return result;
}

QRect TPanelManager::TabRect(const TPanel* panel) const {
    const panels::TTabTable& tabs = FBar.Tabs();
    for (int i = 0; i < tabs.Count; ++i) {
        const panels::TTabEntry& entry = tabs.Entries[i];
        if (ChildAt(entry.ControlIndex) != panel)
            continue;
        // Both QRects are built from corner points, which Qt counts inclusively: a closed tab from
        // 10 to 59 is 50 wide.
        if (entry.Closed) // the closed tabs stand in a row along the bottom edge
            return QRect(QPoint(entry.Start, height() - TabHeight()), QPoint(entry.Stop, height() - 1));
        return QRect(QPoint(0, entry.Start), QPoint(FBar.OpenRight(), entry.Stop));
    }
    return {};
}

void TPanelManager::ClickTab(const TPanel* panel) {
    const QRect tab = TabRect(panel);
    if (tab.isEmpty())
        return;
    // The middle of a closed tab's slanted strip lies inside it on every row.
    const QPoint at(tab.left() + tab.width() / 2, tab.top() + tab.height() / 2);
    FBar.MouseDown(at.x(), at.y());
    FBar.MouseUp(at.x(), at.y(), true);
}

QWidget* TPanelManager::ChildAt(int index) const {
    const QList<QWidget*> controls = ChildControls();
    return index >= 0 && index < controls.size() ? controls[index] : nullptr;
}

int TPanelManager::ChildCount() const {
    return static_cast<int>(ChildControls().size());
}

panels::TPanelChild TPanelManager::Child(int index) const {
    panels::TPanelChild child;
    QWidget* widget = ChildAt(index);
    if (widget == nullptr)
        return child;
    // The early returns leave the remaining fields at their defaults, which is how FBar can tell
    // an unknown index, a plain widget, a TPanel and a TMPanel apart.
    child.Visible = !widget->isHidden();
    child.Top = widget->y();
    child.Height = widget->height();
    auto* panel = qobject_cast<TPanel*>(widget);
    if (panel == nullptr)
        return child;
    child.Id = IdOf(panel);
    child.IsPanel = true;
    if (auto* managed = qobject_cast<TMPanel*>(panel)) {
        child.IsManaged = true;
        child.TabCaption = managed->TabCaption().toStdString();
        // The extra letter adds some space to the measured caption; an empty caption keeps the
        // default width.
        if (!managed->TabCaption().isEmpty())
            child.CaptionWidth = fontMetrics().horizontalAdvance(managed->TabCaption() + QLatin1Char('a'));
        child.ParentTabColor = managed->ParentTabColor();
        child.TabColor = managed->TabColor();
        child.TabHighColor = managed->TabHighColor();
        child.Floatable = managed->Floatable();
    }
    return child;
}

int TPanelManager::TextHeight() const {
    return fontMetrics().height();
}

void TPanelManager::SetChildVisible(int index, bool visible) {
    if (QWidget* widget = ChildAt(index)) {
        // setVisible sends its events at once; the counter makes eventFilter pass over them, and
        // one realignment follows when the child is in its final state.
        ++FHostChange;
        widget->setVisible(visible);
        --FHostChange;
        RealignUnlessBusy();
    }
}

void TPanelManager::SetChildTop(int index, int top) {
    if (QWidget* widget = ChildAt(index)) {
        ++FHostChange;
        widget->move(widget->x(), top);
        --FHostChange;
        RealignUnlessBusy();
    }
}

void TPanelManager::SetChildBounds(int index, int left, int top, int width, int height) {
    if (QWidget* widget = ChildAt(index)) {
        ++FHostChange;
        widget->setGeometry(left, top, width, height);
        --FHostChange;
    }
}

void TPanelManager::SetBarHeight(int height) {
    PlaceInParent(height);
}

void TPanelManager::CreateFloat(int index) {
    // The release point belongs to the bar as it was: taking the panel out shrinks the bar, and a
    // bar aligned to the bottom of its window moves down with it.
    FFloatOrigin = mapToGlobal(QPoint(0, 0));
    if (auto* panel = qobject_cast<TMPanel*>(ChildAt(index)))
        FLastFloat = TFloatPanel::CreateFloat(panel);
}

void TPanelManager::ShowFloat(int x, int y) {
    if (FLastFloat == nullptr)
        return;
    // Wholly on the screen, so that no window manager pushes it away from where it was dropped.
    FLastFloat->move(FFloatOrigin + QPoint(x, y));
    // x and y count from the bar's corner as CreateFloat saved it: an origin of (100, 200) and a
    // point of (30, -50) give (130, 150).
    sq::PlaceDropped(FLastFloat, FFloatOrigin + QPoint(x, y));
    FLastFloat->show();
}

bool TPanelManager::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        RealignUnlessBusy();
        return true;
    }
    if (event->type() == QEvent::ParentChange)
        SetAlign(FAlign);
    return TPanel::event(event);
}

bool TPanelManager::eventFilter(QObject* watched, QEvent* event) {
    // The parent's new width or height moves the bar; false lets the parent handle the event as
    // well.
    if (watched == FWatchedParent && event->type() == QEvent::Resize) {
        PlaceInParent(height());
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter stays on a child that has left for another parent, so the parent test sorts out
    // its events. FHostChange does the same for changes this class makes itself.
    if (widget == nullptr || widget->parent() != this || widget->isWindow() || FHostChange > 0)
        return false;
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        RealignUnlessBusy();
        break;
    default:
        break;
    }
    return false;
}

void TPanelManager::childEvent(QChildEvent* event) {
    // A child is only half built when it arrives, so the realignment waits for the event loop.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    // A child that leaves frees its space, so a removal asks for a pass too.
    if (event->added() || event->removed())
        RequestAlign();
    TPanel::childEvent(event);
}

void TPanelManager::resizeEvent(QResizeEvent* event) {
    TPanel::resizeEvent(event);
    RealignUnlessBusy();
}

void TPanelManager::showEvent(QShowEvent* event) {
    TPanel::showEvent(event);
    RealignUnlessBusy();
}

void TPanelManager::paintEvent(QPaintEvent*) {
    const panels::TPaintList paint = FBar.Paint();
    QPainter painter(this);
    const QPalette& colours = palette();
    const QFontMetrics metrics = fontMetrics();
    painter.setFont(font());
    painter.setPen(colours.color(QPalette::WindowText));
    for (const panels::TPaintOp& op : paint.Ops()) {
        using TKind = panels::TPaintOp::TKind;
        switch (op.Kind) {
        case TKind::FillRect:
            // FillRect ends before X1 and Y1, while a Span includes X1: from 3 to 7 the first
            // covers 4 pixels, the second 5.
            painter.fillRect(QRect(op.X0, op.Y0, op.X1 - op.X0, op.Y1 - op.Y0), ToQColor(op.Color, colours));
            break;
        case TKind::Span:
            painter.fillRect(QRect(op.X0, op.Y0, op.X1 - op.X0 + 1, 1), ToQColor(op.Color, colours));
            break;
        case TKind::Pixel:
            painter.fillRect(QRect(op.X0, op.Y0, 1, 1), ToQColor(op.Color, colours));
            break;
        case TKind::Text:
            // drawText wants the baseline and the operation gives the top of the text, hence the
            // ascent.
            painter.drawText(QPoint(op.X0, op.Y0 + metrics.ascent()), QString::fromStdString(op.Text));
            break;
        }
    }
    const int tab = FocusedTab();
    if (!hasFocus() || tab < 0)
        return;
    // The keyboard's tab: an open one is a strip at the left edge, a closed one lies along the foot.
    const panels::TTabEntry& entry = FBar.Tabs().Entries[tab];
    const QRect place =
        entry.Closed
            ? QRect(entry.Start, height() - FBar.TabHeight(), entry.Stop - entry.Start + 1, FBar.TabHeight())
            : QRect(0, entry.Start, FBar.OpenRight() + 1, entry.Stop - entry.Start + 1);
    // Drawn in the highlight's colour, two pixels wide: the tabs are small and their colours many.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Drawn one pixel in, so that the wide pen stays on the tab.
    painter.drawRect(place.adjusted(1, 1, -1, -1));
}

void TPanelManager::mousePressEvent(QMouseEvent* event) {
    setCursor(Qt::DragMoveCursor);
    const QPoint at = event->position().toPoint();
    FBar.MouseDown(at.x(), at.y());
    event->accept(); // keeps the mouse until the release, wherever it goes
}

void TPanelManager::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    FBar.MouseMove(at.x(), at.y());
}

void TPanelManager::mouseReleaseEvent(QMouseEvent* event) {
    unsetCursor();
    const QPoint at = event->position().toPoint();
    FBar.MouseUp(at.x(), at.y(), event->button() == Qt::LeftButton);
    event->accept();
}

// While a press is going on the hot tab is kept even outside the bar; otherwise leaving clears it.
void TPanelManager::leaveEvent(QEvent* event) {
    // Qt tells us when the pointer leaves; the highlight must not stay behind.
    if (!FBar.Pressed())
        FBar.SetHotIndex(-1);
    TPanel::leaveEvent(event);
}
