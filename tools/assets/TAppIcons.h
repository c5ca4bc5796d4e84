#pragma once

#include <QImage>
#include <QString>

namespace assets {

// The game's icon in the desktop theme's sizes, each drawn for its size.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage AppIconAt(int size);

// Writes <iconDir>/<size>.png for every size; on failure names the file in failed.
bool WriteAppIcons(const QString& iconDir, QString& failed);

} // namespace assets
