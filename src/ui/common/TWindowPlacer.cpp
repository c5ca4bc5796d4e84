#include "ui/common/TWindowPlacer.h"

#include "ui/common/FrameExtents.h"
#include "ui/common/WaylandTitles.h"
#include "ui/common/WindowStacking.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace sq {

namespace {

// The placement's story, for a desktop where a window came up elsewhere:
// QT_LOGGING_RULES=sumpfquell.placement.debug=true
Q_LOGGING_CATEGORY(lcPlacement, "sumpfquell.placement", QtWarningMsg)

// A frame that turns out different is corrected this often per showing, no more: a window
// manager that keeps changing its mind is not fought.
constexpr int kCorrectionsPerShowing = 3;
// After its first exposure a window looks at its frame this often, this many times: some window
// managers state the frame only a while after mapping, or state a bare one first (mutter). A
// window whose frame is still unstated at the end has none (undecorated, or a window manager
// that does not say). A window manager starting up on a busy machine (kwin) can take over a
// second to frame the first window, so the looks go on for a while.
constexpr int kFrameLookMs = 50;
constexpr int kFrameLooks = 50;

QRect ScreenArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PutAt(QWidget* window, const TPlacementInputs& inputs) {
    window->setGeometry(QRect(PlacedClient(inputs), window->size()));
}

} // namespace

TPlacementInputs TWindowPlacer::InputsFor(QWidget* window, QMargins frame) const {
    TPlacementInputs inputs;
    inputs.Placement = PlacementOf(window);
    inputs.Client = window->size();
    inputs.Frame = frame;
    inputs.Screen = ScreenArea(window);
    switch (inputs.Placement) {
    case TPlacement::FrontCentre:
        if (const QWidget* front = TransientFront(window))
            inputs.Front = front->geometry().marginsAdded(FFrames.Known(front));
        break;
    case TPlacement::TopEdge:
        inputs.Anchor.setX(FLeftWhenHidden.value(window, window->geometry().x() - frame.left()));
        break;
    case TPlacement::Dropped:
        inputs.Anchor = DroppedAt(window);
        break;
    default:
        break;
    }
    return inputs;
}

void TWindowPlacer::BeforeShow(QWidget* window) {
    // A Wayland compositor places every window itself and tells no one where.
    if (PlacementOf(window) == TPlacement::Free || OnWayland())
        return;
    window->winId();
    Watch(window);
    EndSettling(window);
    TSettling& settling = FSettling[window];
    settling.Inputs = InputsFor(window, FFrames.Expected(window));
    settling.CorrectionsLeft = kCorrectionsPerShowing;
    PutAt(window, settling.Inputs);
    qCDebug(lcPlacement) << window->metaObject()->className() << "before showing: frame expected" << settling.Inputs.Frame
                         << "client put at" << window->geometry();
}

void TWindowPlacer::Watch(QWidget* window) {
    // The frame comes around a window without moving it, so only its exposure tells it is framed
    // (the application's filter sees the exposure of every window).
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || FWatchedHandles.contains(handle))
        return;
    FWatchedHandles.insert(handle, window);
    connect(handle, &QObject::destroyed, this, [this, handle] { FWatchedHandles.remove(handle); });
    connect(window, &QObject::destroyed, this, [this, window] {
        FSettling.remove(window); // its look timer finds no one and stops
        FLeftWhenHidden.remove(window);
        FFrames.Forget(window);
    });
}

void TWindowPlacer::AfterHide(QWidget* window) {
    if (PlacementOf(window) == TPlacement::TopEdge || PlacementOf(window) == TPlacement::TopCentre)
        FLeftWhenHidden[window] = window->geometry().x() - FFrames.Known(window).left();
    EndSettling(window);
}

void TWindowPlacer::AfterExpose(QWidget* window) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    if (settling->LookTimer == 0)
        settling->LookTimer = startTimer(kFrameLookMs);
    LookAtFrame(window, false);
}

void TWindowPlacer::timerEvent(QTimerEvent* event) {
    for (auto settling = FSettling.begin(); settling != FSettling.end(); ++settling) {
        if (settling->LookTimer == event->timerId()) {
            LookAtFrame(settling.key(), ++settling->Looks >= kFrameLooks);
            return;
        }
    }
    killTimer(event->timerId());
}

void TWindowPlacer::LookAtFrame(QWidget* window, bool last) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    auto frame = StatedFrame(window->windowHandle());
    // A bare frame may be a first word (mutter states one before it has framed the window); only
    // the last look believes it.
    if (frame && frame->isNull() && !last)
        frame.reset();
    if (frame)
        FFrames.Remember(window, *frame);
    else if (last)
        frame = QMargins();
    qCDebug(lcPlacement) << window->metaObject()->className() << "look" << settling->Looks << "frame stated"
                         << (frame ? *frame : QMargins(-1, -1, -1, -1)) << "client at" << window->geometry();
    // A window manager busy framing the window may drop a move that came meanwhile (kwin starting
    // up on a loaded machine): the window is then back where the move took it from. A player's
    // drag never lands there exactly.
    const bool moveDropped = settling->MovedFrom && window->geometry().topLeft() == *settling->MovedFrom &&
                             *settling->MovedFrom != PlacedClient(settling->Inputs);
    if (((frame && *frame != settling->Inputs.Frame) || moveDropped) && settling->CorrectionsLeft > 0) {
        --settling->CorrectionsLeft;
        if (frame)
            settling->Inputs.Frame = *frame;
        settling->MovedFrom = window->geometry().topLeft();
        PutAt(window, settling->Inputs);
        qCDebug(lcPlacement) << window->metaObject()->className() << "put again at" << window->geometry();
    }
    if (last)
        EndSettling(window);
}

void TWindowPlacer::EndSettling(QWidget* window) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    if (settling->LookTimer != 0)
        killTimer(settling->LookTimer);
    FSettling.erase(settling);
}

} // namespace sq
