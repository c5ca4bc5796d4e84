#include "ui/common/TWindowPolicy.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace sq {

namespace {

const char* const kPlacementProperty = "sqPlacement";
// Frames after the first correction are where the window manager wants them; we stop there so that
// a window the player drags away is never pulled back.
constexpr int kCorrectionsPerShowing = 2;

// The frame last seen on each of our windows, and on any of them: a window that was never framed
// is placed with a frame like the others'.
std::unordered_map<const QWidget*, QMargins> GFramesSeen;
QMargins GLastFrameSeen;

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

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QMargins ExpectedFrame(const QWidget* window) {
    auto seen = GFramesSeen.find(window);
    if (seen != GFramesSeen.end())
        return seen->second;
    return GLastFrameSeen;
}

void RememberFrame(QWidget* window, QMargins frame) {
    if (frame.isNull())
        return; // not framed (yet), or no window manager: nothing learned
    if (GFramesSeen.find(window) == GFramesSeen.end())
        QObject::connect(window, &QObject::destroyed, [window] { GFramesSeen.erase(window); });
    GFramesSeen[window] = frame;
    GLastFrameSeen = frame;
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

void TWindowPolicy::Install(QApplication& app) {
    app.installEventFilter(new TWindowPolicy);
}

void TWindowPolicy::Place(QWidget* window) {
    const TPlacement placement = PlacementOf(window);
    if (placement == TPlacement::Free)
        return;
    const QMargins frameMargins = ExpectedFrame(window);
    const QRect area = ScreenArea(window);
    QRect frame(QPoint(), window->size().grownBy(frameMargins));
    switch (placement) {
    case TPlacement::ScreenCentre:
        frame.moveCenter(area.center());
        break;
    case TPlacement::FrontCentre:
        if (const QWidget* front = TransientFront(window))
            frame.moveCenter(front->geometry().marginsAdded(ExpectedFrame(front)).center());
        else
            frame.moveCenter(area.center());
        break;
    case TPlacement::TopEdge:
        frame.moveTopLeft(QPoint(window->geometry().x() - frameMargins.left(), area.top()));
        break;
    case TPlacement::Free:
        break;
    }
    frame = Inside(frame, area);
    const QPoint client = frame.topLeft() + QPoint(frameMargins.left(), frameMargins.top());
    if (window->geometry().topLeft() != client)
        window->setGeometry(QRect(client, window->size()));
}

void TWindowPolicy::BeforeShow(QWidget* window) {
    if (qobject_cast<QDialog*>(window) != nullptr) {
        window->winId(); // the native window, so that it can be told whom it belongs to
        if (QWindow* handle = window->windowHandle()) {
            QWidget* front = FrontWindow(window);
            handle->setTransientParent(front ? front->windowHandle() : nullptr);
            // A window manager keeps a stay-on-top window above every ordinary one, transient or not.
            const bool onTop = (window->windowFlags() & Qt::WindowStaysOnTopHint) ||
                               (front && (front->windowFlags() & Qt::WindowStaysOnTopHint));
            handle->setFlags(onTop ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                   : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
        }
    }
    if (PlacementOf(window) == TPlacement::Free)
        return;
    window->winId();
    // The frame comes around a window without moving it, so only its exposure tells it is framed
    // (the application's filter sees the exposure of every window).
    if (QWindow* handle = window->windowHandle(); handle && !FWatchedHandles.contains(handle)) {
        FWatchedHandles.insert(handle, window);
        connect(handle, &QObject::destroyed, this, [this, handle] { FWatchedHandles.remove(handle); });
    }
    Place(window);
    FSettling[window] = {ExpectedFrame(window), kCorrectionsPerShowing};
}

void TWindowPolicy::AfterMove(QWidget* window) {
    const QMargins frame = FrameOf(window);
    RememberFrame(window, frame);
    auto settling = FSettling.find(window);
    if (settling == FSettling.end() || frame.isNull())
        return;
    if (frame == settling->Used || settling->CorrectionsLeft <= 0) {
        FSettling.erase(settling);
        return;
    }
    settling->Used = frame;
    --settling->CorrectionsLeft;
    Place(window);
}

bool TWindowPolicy::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose) {
        auto handle = FWatchedHandles.find(watched);
        if (handle != FWatchedHandles.end() && handle.value()->isVisible())
            AfterMove(handle.value());
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!IsPlainWindow(widget))
        return false;
    switch (type) {
    case QEvent::Show:
        // A window restored from the task bar stays where the player left it.
        if (!event->spontaneous())
            BeforeShow(widget);
        break;
    case QEvent::Move:
        if (widget->isVisible())
            AfterMove(widget);
        break;
    default:
        FSettling.remove(widget);
        break;
    }
    return false;
}

} // namespace sq
