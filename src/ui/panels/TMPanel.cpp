/*
 * Holds a panel's tab settings and lays out its child widgets. Setters store the value, then have
 * the parent repaint, not the panel. The geometry rules get plain numbers and flags rather than
 * widgets, and their results are applied here.
 */
#include "ui/panels/TMPanel.h"

#include "core/panels/TMPanelRules.h"

#include <QToolButton>

TMPanel::TMPanel(QWidget* parent) : TPanel(parent) {}

void TMPanel::RepaintParent() {
    // update() only queues a paint, so several setters in a row cost one repaint.
    if (parentWidget() != nullptr)
        parentWidget()->update();
}

void TMPanel::SetTabCaption(const QString& value) {
    FTabCaption = value;
    RepaintParent();
}

void TMPanel::SetTabColor(panels::TColor value) {
    FTabColor = value;
    RepaintParent();
}

void TMPanel::SetTabHighColor(panels::TColor value) {
    FTabHighColor = value;
    RepaintParent();
}

void TMPanel::SetParentTabColor(bool value) {
    if (value == FParentTabColor)
        return;
    FParentTabColor = value;
    RepaintParent();
}

void TMPanel::SetArangeButtons(bool value) {
    if (value == FArangeButtons)
        return;
    FArangeButtons = value;
    ArrangeSpeedButtons(); // either way: switching it off lines them up as well
    RepaintParent();
}

namespace {
QList<QWidget*> ChildWidgets(const QWidget* parent) {
    QList<QWidget*> result;
    // Child windows are skipped: their position is not relative to the panel.
    for (QObject* child : parent->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
            result.push_back(widget);
    return result;
}
} // namespace

void TMPanel::ArrangeSpeedButtons() {
    const QList<QWidget*> children = ChildWidgets(this);
    std::vector<panels::TButtonSlot> buttons;
    for (QWidget* child : children)
        buttons.push_back({qobject_cast<QToolButton*>(child) != nullptr, !child->isHidden(), child->width()});
    // places is indexed like children, so every child needs a slot, button or not; an empty place
    // leaves it unmoved.
    const auto places = panels::ArrangeSpeedButtons(buttons);
    for (int i = 0; i < children.size(); ++i)
        if (places[i])
            children[i]->move(places[i]->Left, places[i]->Top);
}

QSize TMPanel::GetFloatSize() const {
    std::vector<panels::TChildBox> boxes;
    // Hidden children count too, since visibility is not passed on.
    for (QWidget* child : ChildWidgets(this))
        boxes.push_back({child->x(), child->y(), child->width(), child->height()});
    const panels::TFloatSize size = panels::GetFloatSize(boxes, FFloatX, FFloatY);
    return {size.Width, size.Height};
}
