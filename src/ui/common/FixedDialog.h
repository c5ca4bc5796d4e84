#pragma once

class QDialog;
class QString;

namespace sq {

// The height of a row in the game's grids, their header row included.
inline constexpr int kGridRowHeight = 18;

// A fixed dialog border with only the close button, centred on the screen when shown.
void MakeFixedDialog(QDialog* dialog, const QString& caption, int clientWidth, int clientHeight);

} // namespace sq
