#pragma once
#include <QIcon>
#include <QString>

#include <string>

namespace sq {

// The sizes the icon is drawn in, each by hand; the desktop theme gets the same files.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// "pic/icons/<size>.png" below the data folder.
QString IconFile(const std::string& dataFolder, int size);

// The window icon from every size there is, so that the title bar and the task bar each get a
// picture drawn for them rather than a scaled one.
QIcon GameIcon(const std::string& dataFolder);

} // namespace sq
