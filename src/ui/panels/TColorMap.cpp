#include "ui/panels/TColorMap.h"

namespace {

// The system colour numbers the game's colours may name, and the palette role closest to each.
QPalette::ColorRole RoleOf(int systemIndex) {
    switch (systemIndex) {
    case 1:  // desktop
    case 4:  // menu
    case 15: // button face
        return QPalette::Button;
    case 5: // window
        return QPalette::Base;
    case 6:  // window frame
    case 21: // 3D dark shadow
        return QPalette::Shadow;
    case 7: // menu text
    case 8: // window text
        return QPalette::WindowText;
    case 9:  // caption text
    case 14: // highlight text
        return QPalette::HighlightedText;
    case 13: // highlight
        return QPalette::Highlight;
    case 16: // button shadow
        return QPalette::Dark;
    case 17: // grey text
        return QPalette::PlaceholderText;
    case 18: // button text
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    case 22: // 3D light
        return QPalette::Midlight;
    case 23: // info text
        return QPalette::ToolTipText;
    case 24: // info background
        return QPalette::ToolTipBase;
    default:
        return QPalette::Button;
    }
}

} // namespace

QColor ToQColor(panels::TColor color, const QPalette& palette) {
    if (panels::IsSystemColor(color))
        return palette.color(QPalette::Active, RoleOf(panels::SystemColorIndex(color)));
    return QColor(panels::RedOf(color), panels::GreenOf(color), panels::BlueOf(color));
}
