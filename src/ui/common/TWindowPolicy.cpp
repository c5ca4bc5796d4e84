#include "ui/common/TWindowPolicy.h"

#include "ui/common/FrameExtents.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace sq {

namespace {

const char* const kPlacementProperty = "sqPlacement";
const char* const kDroppedProperty = "sqDroppedAt";
// A frame that turns out different is corrected this often per showing, no more: a window
// manager that keeps changing its mind is not fought.
constexpr int kCorrectionsPerShowing = 2;
// After its first exposure a window looks at its frame this often, this many times: some window
// managers state the frame only a while after mapping, or state a bare one first (mutter). A
// window whose frame is still unstated at the end has none (undecorated, or a window manager
// that does not say). A window manager starting up on a busy machine (kwin) can take over a
// second to frame the first window, so the looks go on for a while.
constexpr int kFrameLookMs = 50;
constexpr int kFrameLooks = 50;

// The frame the window manager stated for each of our windows, and for any of them: a window that
// was never framed is expected to get a frame like the others'.
std::unordered_map<const QWidget*, QMargins> GFramesSeen;
std::optional<QMargins> GLastFrameSeen;

bool IsPlainWindow(const QWidget* widget) {
    if (!widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}

bool CanBeFront(const QWidget* widget, const QWidget* except) {
    return widget != nullptr && widget != except && widget->isVisible() && IsPlainWindow(widget) &&
           widget->windowType() != Qt::Tool;
}

void RememberFrame(QWidget* window, QMargins frame) {
    if (GFramesSeen.find(window) == GFramesSeen.end())
        QObject::connect(window, &QObject::destroyed, [window] { GFramesSeen.erase(window); });
    GFramesSeen[window] = frame;
    GLastFrameSeen = frame;
}

// What we know of a window's frame: stated by the window manager, else seen on it before, else
// seen on another window, else none.
QMargins KnownFrame(const QWidget* window) {
    if (auto stated = StatedFrame(window->windowHandle()))
        return *stated;
    if (auto seen = GFramesSeen.find(window); seen != GFramesSeen.end())
        return seen->second;
    return GLastFrameSeen.value_or(QMargins());
}

QRect ScreenArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Keeps a frame wholly on the screen where it fits.
QRect Inside(QRect frame, const QRect& area) {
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

QWidget* TransientFront(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (parent != nullptr && candidate->windowHandle() == parent && CanBeFront(candidate, window))
            return candidate;
    return FrontWindow(window);
}

void PutAt(QWidget* window, const TPlacementInputs& inputs) {
    window->setGeometry(QRect(PlacedClient(inputs), window->size()));
}

} // namespace

void SetPlacement(QWidget* window, TPlacement placement) {
    window->setProperty(kPlacementProperty, static_cast<int>(placement));
}

TPlacement PlacementOf(const QWidget* window) {
    const QVariant value = window->property(kPlacementProperty);
    if (value.isValid())
        return static_cast<TPlacement>(value.toInt());
    // Message boxes and file dialogs come up over whatever they interrupt.
    return qobject_cast<const QDialog*>(window) != nullptr ? TPlacement::FrontCentre : TPlacement::Free;
}

void PlaceDropped(QWidget* window, QPoint frameTopLeft) {
    window->setProperty(kDroppedProperty, frameTopLeft);
    SetPlacement(window, TPlacement::Dropped);
}

QWidget* FrontWindow(const QWidget* except) {
    if (QWidget* modal = QApplication::activeModalWidget(); CanBeFront(modal, except))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); CanBeFront(active, except))
        return active;
    QWidget* front = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (!CanBeFront(candidate, except))
            continue;
        if (candidate->windowFlags() & Qt::WindowStaysOnTopHint)
            return candidate;
        if (front == nullptr)
            front = candidate;
    }
    return front;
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

Qt::WindowFlags DialogFlags(Qt::WindowFlags own, const QWidget* front) {
    // A window manager keeps a stay-on-top window above every ordinary one, transient or not.
    const bool onTop = own.testFlag(Qt::WindowStaysOnTopHint) ||
                       (front != nullptr && front->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Qt::WindowFlags flags = onTop ? own | Qt::WindowStaysOnTopHint : own & ~Qt::WindowStaysOnTopHint;
    if (front == nullptr)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Window;
    return flags;
}

void TWindowPolicy::Install(QApplication& app) {
    app.installEventFilter(new TWindowPolicy);
}

TPlacementInputs TWindowPolicy::InputsFor(QWidget* window, QMargins frame) const {
    TPlacementInputs inputs;
    inputs.Placement = PlacementOf(window);
    inputs.Client = window->size();
    inputs.Frame = frame;
    inputs.Screen = ScreenArea(window);
    switch (inputs.Placement) {
    case TPlacement::FrontCentre:
        if (const QWidget* front = TransientFront(window))
            inputs.Front = front->geometry().marginsAdded(KnownFrame(front));
        break;
    case TPlacement::TopEdge:
        inputs.Anchor.setX(FLeftWhenHidden.value(window, window->geometry().x() - frame.left()));
        break;
    case TPlacement::Dropped:
        inputs.Anchor = window->property(kDroppedProperty).toPoint();
        break;
    default:
        break;
    }
    return inputs;
}

void TWindowPolicy::BeforeShow(QWidget* window) {
    if (qobject_cast<QDialog*>(window) != nullptr) {
        window->winId(); // the native window, so that it can be told whom it belongs to
        if (QWindow* handle = window->windowHandle()) {
            QWidget* front = FrontWindow(window);
            handle->setTransientParent(front ? front->windowHandle() : nullptr);
            handle->setFlags(DialogFlags(window->windowFlags(), front));
        }
    }
    if (PlacementOf(window) == TPlacement::Free)
        return;
    window->winId();
    QWindow* handle = window->windowHandle();
    // The frame comes around a window without moving it, so only its exposure tells it is framed
    // (the application's filter sees the exposure of every window).
    if (handle != nullptr && !FWatchedHandles.contains(handle)) {
        FWatchedHandles.insert(handle, window);
        connect(handle, &QObject::destroyed, this, [this, handle] { FWatchedHandles.remove(handle); });
        connect(window, &QObject::destroyed, this, [this, window] {
            FSettling.remove(window); // its look timer finds no one and stops
            FLeftWhenHidden.remove(window);
        });
    }
    EndSettling(window);
    TSettling& settling = FSettling[window];
    settling.Inputs = InputsFor(window, ExpectedFrame(window));
    settling.CorrectionsLeft = kCorrectionsPerShowing;
    PutAt(window, settling.Inputs);
}

QMargins TWindowPolicy::ExpectedFrame(QWidget* window) {
    // A bare answer is taken only where nothing better is known: mutter answers so for a window
    // it will frame.
    const auto answered = AskFrameBeforeMapping(window->windowHandle());
    if (answered && !answered->isNull())
        return *answered;
    if (auto seen = GFramesSeen.find(window); seen != GFramesSeen.end())
        return seen->second;
    return GLastFrameSeen.value_or(answered.value_or(QMargins()));
}

void TWindowPolicy::BeforePopup(QWidget* popup) {
    // A pop-up with no window of its own to belong to (a completer's list has none) would name
    // Qt's hidden helper window: it belongs to the window it pops up over.
    QWindow* handle = popup->windowHandle();
    if (handle == nullptr || handle->transientParent() != nullptr)
        return;
    if (QWidget* front = FrontWindow(popup))
        handle->setTransientParent(front->windowHandle());
}

void TWindowPolicy::AfterHide(QWidget* window) {
    if (PlacementOf(window) == TPlacement::TopEdge || PlacementOf(window) == TPlacement::TopCentre)
        FLeftWhenHidden[window] = window->geometry().x() - KnownFrame(window).left();
    EndSettling(window);
}

void TWindowPolicy::AfterExpose(QWidget* window) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    if (settling->LookTimer == 0)
        settling->LookTimer = startTimer(kFrameLookMs);
    LookAtFrame(window, false);
}

void TWindowPolicy::timerEvent(QTimerEvent* event) {
    for (auto settling = FSettling.begin(); settling != FSettling.end(); ++settling) {
        if (settling->LookTimer == event->timerId()) {
            LookAtFrame(settling.key(), ++settling->Looks >= kFrameLooks);
            return;
        }
    }
    killTimer(event->timerId());
}

void TWindowPolicy::LookAtFrame(QWidget* window, bool last) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    auto frame = StatedFrame(window->windowHandle());
    // A bare frame may be a first word (mutter states one before it has framed the window); only
    // the last look believes it.
    if (frame && frame->isNull() && !last)
        frame.reset();
    if (frame)
        RememberFrame(window, *frame);
    else if (last)
        frame = QMargins();
    if (frame && *frame != settling->Inputs.Frame && settling->CorrectionsLeft > 0) {
        --settling->CorrectionsLeft;
        settling->Inputs.Frame = *frame;
        PutAt(window, settling->Inputs);
    }
    if (last)
        EndSettling(window);
}

void TWindowPolicy::EndSettling(QWidget* window) {
    auto settling = FSettling.find(window);
    if (settling == FSettling.end())
        return;
    if (settling->LookTimer != 0)
        killTimer(settling->LookTimer);
    FSettling.erase(settling);
}

bool TWindowPolicy::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        auto handle = FWatchedHandles.find(watched);
        if (handle != FWatchedHandles.end() && handle.value()->isVisible())
            AfterExpose(handle.value());
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!IsPlainWindow(widget)) {
        if (type == QEvent::Show && widget->isWindow())
            BeforePopup(widget);
        return false;
    }
    switch (type) {
    case QEvent::Show:
        // A window restored from the task bar stays where the player left it.
        if (!event->spontaneous())
            BeforeShow(widget);
        break;
    case QEvent::Move:
        if (widget->isVisible())
            AfterExpose(widget);
        break;
    default:
        if (!event->spontaneous())
            AfterHide(widget);
        break;
    }
    return false;
}

} // namespace sq
