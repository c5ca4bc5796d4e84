/*
 * Watches the application's events and passes shows, moves, hides, exposures and title changes on
 * to stacking, title fitting and the placer. The filter returns false on every path, so the events
 * still reach their receivers.
 */
#include "ui/common/TWindowPolicy.h"

#include "ui/common/WaylandTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace sq {

void TWindowPolicy::Install(QApplication& app) {
    app.installEventFilter(new TWindowPolicy);
}

bool TWindowPolicy::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Qt sends an exposure to the native QWindow, not the widget, so this must come before the
    // widget test below.
    if (type == QEvent::Expose) {
        QWidget* window = FPlacer.WatchedWindow(watched);
        if (window != nullptr && window->isVisible())
            FPlacer.AfterExpose(window);
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide &&
        type != QEvent::WindowTitleChange)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::WindowTitleChange) {
        if (widget->isVisible() && IsPlainWindow(widget))
            FitTitle(widget, OnWayland());
        return false;
    }
    if (!IsPlainWindow(widget)) {
        if (type == QEvent::Show && widget->isWindow())
            BelongToFront(widget);
        return false;
    }
    switch (type) {
    case QEvent::Show:
        // A window restored from the task bar stays where the player left it.
        if (!event->spontaneous()) {
            // Stacking comes before placing because the placer centres a dialog over the window it
            // was made transient for.
            if (qobject_cast<QDialog*>(widget) != nullptr)
                StackInFront(widget);
            FitTitle(widget, OnWayland());
            FPlacer.BeforeShow(widget);
        }
        break;
    case QEvent::Move:
        if (widget->isVisible())
            FPlacer.AfterExpose(widget);
        break;
    default:
        // A spontaneous hide, such as minimising, must not end the settling or overwrite the
        // remembered left edge.
        if (!event->spontaneous())
            FPlacer.AfterHide(widget);
        break;
    }
    return false;
}

} // namespace sq
