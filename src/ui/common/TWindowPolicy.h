#pragma once
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;
class QWindow;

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

// The window a new dialog must come up in front of: the running modal dialog, else the active
// window, else the main window. Never `except` itself.
QWidget* FrontWindow(const QWidget* except = nullptr);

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

// The window type and flags a dialog is shown with: on the stay-on-top level when it or the
// window in front is; a plain top-level window when nothing is in front, since a dialog names a
// window it belongs to, and with none of ours Qt would name its hidden helper window.
Qt::WindowFlags DialogFlags(Qt::WindowFlags own, const QWidget* front);

// How the game's windows behave on a desktop with a window manager. Every dialog that opens comes up
// in front of the window that was in front (transient for it, and on the same stay-on-top level),
// so a modal dialog can never open behind the always-on-top intro and leave the game looking frozen.
// Each placed window is put where its placement says before it is mapped, with the frame the window
// manager says it will get. All it depends on is fixed at that moment: when the frame turns out
// different, or none comes at all, the window is put again from the same inputs, never from where
// the window seems to be while the window manager is still framing it.
class TWindowPolicy : public QObject {
  public:
    static void Install(QApplication& app);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    struct TSettling {
        TPlacementInputs Inputs;
        int CorrectionsLeft = 0;
        int LookTimer = 0;
        int Looks = 0;
    };
    void BeforeShow(QWidget* window);
    static QMargins ExpectedFrame(QWidget* window);
    static void BeforePopup(QWidget* popup);
    void AfterHide(QWidget* window);
    void AfterExpose(QWidget* window);
    void LookAtFrame(QWidget* window, bool last);
    TPlacementInputs InputsFor(QWidget* window, QMargins frame) const;
    void EndSettling(QWidget* window);

    QHash<QWidget*, TSettling> FSettling;
    QHash<QObject*, QWidget*> FWatchedHandles;
    // The frame's left edge of each window as it was last hidden, where the player left it.
    QHash<const QWidget*, int> FLeftWhenHidden;
};

} // namespace sq
