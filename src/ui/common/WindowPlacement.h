#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sq {

// Where a window of ours goes each time it is shown.
enum class TPlacement {
    Free,         // where it was, or where the window manager puts it
    ScreenCentre, // its frame centred on the screen
    FrontCentre,  // its frame centred over the window it comes up in front of
    TopCentre,    // its frame centred across the screen, at the top edge
    TopEdge,      // its frame's top at the screen's top edge, left where it was when last hidden
    Dropped,      // its frame where it was dropped, moved only as far as it takes to be on the screen
};

void SetPlacement(QWidget* window, TPlacement placement);
TPlacement PlacementOf(const QWidget* window);
// A window that goes where the player dropped it: its frame's top-left at this point of the screen.
void PlaceDropped(QWidget* window, QPoint frameTopLeft);
// Where a dropped window's frame was dropped.
QPoint DroppedAt(const QWidget* window);

// Everything a placement depends on, fixed when the window is shown.
struct TPlacementInputs {
    TPlacement Placement = TPlacement::Free;
    QSize Client;   // the window without its frame
    QMargins Frame; // the frame around it, as far as we know it
    QRect Screen;   // the screen less the desktop's own panels
    QRect Front;    // FrontCentre: the frame of the window it comes up in front of, if any
    QPoint Anchor;  // TopEdge: the frame's left in x; Dropped: the frame's top-left
};

// The top-left corner of the window's client area where its placement says. A frame that fits
// is kept wholly on the screen.
QPoint PlacedClient(const TPlacementInputs& inputs);

} // namespace sq
