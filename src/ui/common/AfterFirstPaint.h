#pragma once
#include <functional>

class QWidget;

namespace sq {

// Runs the action once, soon after the widget's next paint (its first, for a widget not shown yet)
// has gone to the screen: work the player cannot see yet waits until the window is up.
void AfterFirstPaint(QWidget* widget, std::function<void()> action);

} // namespace sq
