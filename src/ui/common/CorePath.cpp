/*
 * Picks the byte encoding of a file name at compile time, by platform.
 */
#include "ui/common/CorePath.h"

#include <QFile>

namespace sq {

std::string CorePath(const QString& fileName) {
#ifdef Q_OS_WIN
    return fileName.toStdString();
#else
    return QFile::encodeName(fileName).toStdString();
#endif
}

} // namespace sq
