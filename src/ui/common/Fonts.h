#pragma once
#include <QFont>

namespace sq {

// The system's sans-serif font at a pixel size; the dialogs were laid out for it.
QFont SansFont(int pixelSize);

// The system's fixed-width font at a pixel size, where the windows were laid out for "Courier New".
QFont MonoFont(int pixelSize);

// A narrow sans-serif at a pixel size, for lines whose room the windows fix and whose words would
// not fit it in the system's wider sans. Without a narrow face installed it is the system's sans.
QFont NarrowFont(int pixelSize);

} // namespace sq
