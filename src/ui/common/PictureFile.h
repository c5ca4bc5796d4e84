#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace sq {

// Reads a picture file and keeps it once, at the size it is shown: no second copy of the file's
// own size stays behind in a cache. A size left empty keeps the file's size; a file that cannot be
// read gives a null pixmap.
QPixmap LoadPicture(const QString& file, QSize shownSize = QSize(),
                    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

} // namespace sq
