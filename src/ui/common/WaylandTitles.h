#pragma once
class QString;
class QWidget;

namespace sq {

// Whether the game runs as a Wayland client: there the compositor places every window, and Qt
// draws the title bars itself.
bool OnWayland();

// The client width a window needs so that Qt's own Wayland title bar shows its title whole: the
// title is centred across the bar, with the window icon on its left and three buttons on its right.
int WidthForWholeTitle(const QString& title);

// Widens a window of fixed width to hold its whole title in a title bar that Qt draws in the game's
// own window (on Wayland), its controls kept together in the middle; narrows it back when a shorter title
// needs less. Windows that size themselves are left alone.
void FitTitle(QWidget* window, bool titleBarDrawnByQt);

} // namespace sq
