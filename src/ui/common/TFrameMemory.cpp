#include "ui/common/TFrameMemory.h"

#include "ui/common/FrameExtents.h"

#include <QWidget>

namespace sq {

void TFrameMemory::Remember(const QWidget* window, QMargins frame) {
    FSeen[window] = frame;
    FLastSeen = frame;
}

void TFrameMemory::Forget(const QWidget* window) {
    FSeen.erase(window);
}

QMargins TFrameMemory::Remembered(const QWidget* window) const {
    if (auto seen = FSeen.find(window); seen != FSeen.end())
        return seen->second;
    return FLastSeen.value_or(QMargins());
}

QMargins TFrameMemory::Known(const QWidget* window) const {
    if (auto stated = StatedFrame(window->windowHandle()))
        return *stated;
    return Remembered(window);
}

QMargins TFrameMemory::Expected(const QWidget* window) const {
    // A bare answer is taken only where nothing better is known: mutter answers so for a window
    // it will frame.
    const auto answered = AskFrameBeforeMapping(window->windowHandle());
    if (answered && !answered->isNull())
        return *answered;
    return Remembered(window);
}

} // namespace sq
