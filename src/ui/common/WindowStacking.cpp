#include "ui/common/WindowStacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace sq {

namespace {

bool CanBeFront(const QWidget* widget, const QWidget* except) {
    return widget != nullptr && widget != except && widget->isVisible() && IsPlainWindow(widget) &&
           widget->windowType() != Qt::Tool;
}

} // namespace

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

QWidget* TransientFront(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (parent != nullptr && candidate->windowHandle() == parent && CanBeFront(candidate, window))
            return candidate;
    return FrontWindow(window);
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

void StackInFront(QWidget* dialog) {
    dialog->winId(); // the native window, so that it can be told whom it belongs to
    if (QWindow* handle = dialog->windowHandle()) {
        QWidget* front = FrontWindow(dialog);
        handle->setTransientParent(front ? front->windowHandle() : nullptr);
        handle->setFlags(DialogFlags(dialog->windowFlags(), front));
    }
}

void BelongToFront(QWidget* popup) {
    // A completer's list has no window of its own to belong to and would name Qt's hidden helper
    // window: it belongs to the window it pops up over.
    QWindow* handle = popup->windowHandle();
    if (handle == nullptr || handle->transientParent() != nullptr)
        return;
    if (QWidget* front = FrontWindow(popup))
        handle->setTransientParent(front->windowHandle());
}

} // namespace sq
