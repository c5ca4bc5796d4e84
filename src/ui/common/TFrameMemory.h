#pragma once
#include <QMargins>

#include <optional>
#include <unordered_map>

class QWidget;

namespace sq {

// The frames the window manager stated for our windows. A window that was never framed is expected
// to get a frame like the others'.
class TFrameMemory {
  public:
    void Remember(const QWidget* window, QMargins frame);
    void Forget(const QWidget* window);

    // What we know of a window's frame: stated by the window manager, else seen on it before, else
    // seen on another window, else none.
    QMargins Known(const QWidget* window) const;
    // The frame a window about to be mapped will get: the window manager's answer, else as Known.
    QMargins Expected(const QWidget* window) const;

  private:
    QMargins Remembered(const QWidget* window) const;

    std::unordered_map<const QWidget*, QMargins> FSeen;
    std::optional<QMargins> FLastSeen;
};

} // namespace sq
