#pragma once
#include <qnamespace.h>

class QWidget;

namespace sq {

// Which of our windows comes up in front of which. Every dialog that opens comes up in front of the
// window that was in front (transient for it, and on the same stay-on-top level), so a modal dialog
// can never open behind the always-on-top intro and leave the game looking frozen.

// A window of its own on the desktop: no pop-up, tool tip or splash.
bool IsPlainWindow(const QWidget* widget);

// The window a new dialog must come up in front of: the running modal dialog, else the active
// window, else the main window. Never `except` itself.
QWidget* FrontWindow(const QWidget* except = nullptr);

// The window a shown window stands in front of: the one it was made transient for, else the window
// in front.
QWidget* TransientFront(const QWidget* window);

// The window type and flags a dialog is shown with: on the stay-on-top level when it or the
// window in front is; a plain top-level window when nothing is in front, since a dialog names a
// window it belongs to, and with none of ours Qt would name its hidden helper window.
Qt::WindowFlags DialogFlags(Qt::WindowFlags own, const QWidget* front);

// Before a dialog is shown: it belongs to the window in front and takes its level.
void StackInFront(QWidget* dialog);

// Before a pop-up is shown: one with no window of its own to belong to belongs to the window in front.
void BelongToFront(QWidget* popup);

} // namespace sq
