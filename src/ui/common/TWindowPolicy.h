#pragma once
// The windows name their placements here, and dialogs ask for the window in front.
#include "ui/common/TWindowPlacer.h"
#include "ui/common/WindowPlacement.h"
#include "ui/common/WindowStacking.h"

#include <QObject>

class QApplication;

namespace sq {

// How the game's windows behave on a desktop with a window manager: each window about to be shown
// is first stacked (a dialog in front of the window it interrupts), then placed. On Wayland the
// compositor places the windows, and a window about to be shown is made wide enough for its title.
class TWindowPolicy : public QObject {
  public:
    static void Install(QApplication& app);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TWindowPlacer FPlacer;
};

} // namespace sq
