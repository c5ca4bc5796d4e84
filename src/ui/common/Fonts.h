#pragma once
#include <QFont>

namespace sq {

// The system's sans-serif font at a pixel size; the dialogs were laid out for it.
QFont SansFont(int pixelSize);

// The system's fixed-width font at a pixel size, where the windows were laid out for "Courier New".
QFont MonoFont(int pixelSize);

} // namespace sq
