#pragma once
#include <functional>

class QWidget;

namespace sq {

// Runs a piece of game logic for an event; an error stops that handler with a message box and the
// game goes on.
void Guarded(QWidget* parent, const std::function<void()>& action);

} // namespace sq
