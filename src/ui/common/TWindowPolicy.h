#pragma once
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>

class QApplication;
class QWidget;
class QWindow;

namespace sq {

// Where a window of ours goes each time it is shown.
enum class TPlacement {
    Free,         // where it was, or where the window manager puts it
    ScreenCentre, // its frame centred on the screen
    FrontCentre,  // its frame centred over the window it comes up in front of
    TopEdge,      // its frame's top at the screen's top edge, left where it was
};

void SetPlacement(QWidget* window, TPlacement placement);
TPlacement PlacementOf(const QWidget* window);

// The window a new dialog must come up in front of: the running modal dialog, else the active
// window, else the main window. Never `except` itself.
QWidget* FrontWindow(const QWidget* except = nullptr);

// How the game's windows behave on a desktop with a window manager. Every dialog that opens comes up
// in front of the window that was in front (transient for it, and on the same stay-on-top level),
// so a modal dialog can never open behind the always-on-top intro and leave the game looking frozen.
// Each placed window is put where its placement says before it is mapped, with the frame size as far
// as we know it, and once more when the window manager has framed it and the frame turns out
// different: a frame's size is only known after the first mapping.
class TWindowPolicy : public QObject {
  public:
    static void Install(QApplication& app);
    // Puts a visible or about to be shown window where its placement says, now.
    static void Place(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TSettling {
        QMargins Used;
        int CorrectionsLeft = 0;
    };
    void BeforeShow(QWidget* window);
    void AfterMove(QWidget* window);

    QHash<QWidget*, TSettling> FSettling;
    QHash<QObject*, QWidget*> FWatchedHandles;
};

} // namespace sq
