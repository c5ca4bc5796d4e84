#pragma once
#include <functional>

namespace sq {

// How a control hands the player's input to the game: the main window runs the action, tells the
// player of an error in a message box, and brings every control in line with the game afterwards.
using TGameAction = std::function<void(const std::function<void()>& action)>;

} // namespace sq
