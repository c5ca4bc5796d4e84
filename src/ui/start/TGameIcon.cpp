#include "ui/start/TGameIcon.h"

#include "core/common/DataPath.h"

#include <QFileInfo>

namespace sq {

QString IconFile(const std::string& dataFolder, int size) {
    return QString::fromStdString(ResolveDataPath(dataFolder, "pic/icons/" + std::to_string(size) + ".png"));
}

QIcon GameIcon(const std::string& dataFolder) {
    QIcon icon;
    for (int size : kIconSizes) {
        const QString file = IconFile(dataFolder, size);
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace sq
