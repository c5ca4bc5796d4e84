/*
 * Keeps a window's placement in dynamic properties on the widget and works out where its client
 * area goes. PlacedClient positions a rectangle of the framed size, pushes it onto the screen and
 * steps in by the frame's left and top margins.
 */
#include "ui/common/WindowPlacement.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>

namespace sq {

namespace {

const char* const kPlacementProperty = "sqPlacement";
const char* const kDroppedProperty = "sqDroppedAt";

// Keeps a frame wholly on the screen where it fits.
QRect Inside(QRect frame, const QRect& area) {
    // Left and top are corrected last, so they win when the frame is too big. On an area from 0 to
    // 1023, a frame 1100 wide at 0 first moves to -76, then back to 0.
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

} // namespace

void SetPlacement(QWidget* window, TPlacement placement) {
    window->setProperty(kPlacementProperty, static_cast<int>(placement));
}

TPlacement PlacementOf(const QWidget* window) {
    const QVariant value = window->property(kPlacementProperty);
    // A placement that was set wins over the dialog default, even Free.
    if (value.isValid())
        return static_cast<TPlacement>(value.toInt());
    // Message boxes and file dialogs come up over whatever they interrupt.
    return qobject_cast<const QDialog*>(window) != nullptr ? TPlacement::FrontCentre : TPlacement::Free;
}

void PlaceDropped(QWidget* window, QPoint frameTopLeft) {
    window->setProperty(kDroppedProperty, frameTopLeft);
    SetPlacement(window, TPlacement::Dropped);
}

QPoint DroppedAt(const QWidget* window) {
    // Gives (0, 0) if no point was ever stored.
    return window->property(kDroppedProperty).toPoint();
}

QPoint PlacedClient(const TPlacementInputs& inputs) {
    const QRect& screen = inputs.Screen;
    QRect frame(QPoint(), inputs.Client.grownBy(inputs.Frame));
    switch (inputs.Placement) {
    case TPlacement::ScreenCentre:
        frame.moveCenter(screen.center());
        break;
    case TPlacement::FrontCentre:
        frame.moveCenter(inputs.Front.isValid() ? inputs.Front.center() : screen.center());
        break;
    case TPlacement::TopCentre:
        frame.moveCenter(screen.center());
        frame.moveTop(screen.top());
        break;
    case TPlacement::TopEdge:
        // With margins of 4 left and 30 top, anchor x 100 and screen top 0, the client lands at
        // (104, 30).
        frame.moveTopLeft(QPoint(inputs.Anchor.x(), screen.top()));
        break;
    case TPlacement::Dropped:
    case TPlacement::Free:
        frame.moveTopLeft(inputs.Anchor);
        break;
    }
    frame = Inside(frame, screen);
    return frame.topLeft() + QPoint(inputs.Frame.left(), inputs.Frame.top());
}

} // namespace sq
