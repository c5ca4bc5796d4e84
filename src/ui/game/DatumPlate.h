#pragma once
#include <QColor>
#include <QString>

namespace sq {

// The date on the fishing page: silver text on a see-through dark plate. The plate is dark enough
// that the text keeps 4.5:1 even over a white sky, and still lets the trees show through.
inline const QColor kDatumText(192, 192, 192);
inline constexpr int kDatumPlateAlpha = 180;

inline QString DatumPlateStyle() {
    return QStringLiteral("color: %1; background: rgba(0, 0, 0, %2); border-radius: 3px; padding: 1px 4px")
        .arg(kDatumText.name())
        .arg(kDatumPlateAlpha);
}

} // namespace sq
