#pragma once
#include "ui/common/TFrameMemory.h"
#include "ui/common/WindowPlacement.h"

#include <QHash>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace sq {

// Puts each placed window where its placement says before it is mapped, with the frame the window
// manager says it will get. All it depends on is fixed at that moment: when the frame turns out
// different, or none comes at all, the window is put again from the same inputs, never from where
// the window seems to be while the window manager is still framing it.
class TWindowPlacer : public QObject {
  public:
    void BeforeShow(QWidget* window);
    void AfterHide(QWidget* window);
    // The window was exposed or moved: its frame may have come.
    void AfterExpose(QWidget* window);
    // The window of ours whose native window this is, if we watch it for its frame.
    QWidget* WatchedWindow(QObject* handle) const { return FWatchedHandles.value(handle, nullptr); }

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct TSettling {
        TPlacementInputs Inputs;
        int CorrectionsLeft = 0;
        // Where the window was when last put again, to see a move the window manager dropped.
        std::optional<QPoint> MovedFrom;
        int LookTimer = 0;
        int Looks = 0;
    };
    void Watch(QWidget* window);
    void LookAtFrame(QWidget* window, bool last);
    TPlacementInputs InputsFor(QWidget* window, QMargins frame) const;
    void EndSettling(QWidget* window);

    TFrameMemory FFrames;
    QHash<QWidget*, TSettling> FSettling;
    QHash<QObject*, QWidget*> FWatchedHandles;
    // The frame's left edge of each window as it was last hidden, where the player left it.
    QHash<const QWidget*, int> FLeftWhenHidden;
};

} // namespace sq
