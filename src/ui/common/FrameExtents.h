#pragma once
#include <QMargins>

#include <optional>

class QWindow;

namespace sq {

// The frame a window manager puts around a window of ours, in its own words (_NET_FRAME_EXTENTS).
// Qt's guess walks up the window tree instead, and while the window manager is still building the
// frame that guess can come out negative or hundreds of pixels wide: a window placed by it lands
// anywhere. Without X11 or a window manager there is nothing to tell.
std::optional<QMargins> StatedFrame(const QWindow* window);

// Asks the window manager what frame a window about to be mapped will get, and waits a moment for
// the answer, so that the window can be asked for at the right place the first time.
std::optional<QMargins> AskFrameBeforeMapping(const QWindow* window);

} // namespace sq
