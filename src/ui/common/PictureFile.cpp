#include "ui/common/PictureFile.h"

#include <QImage>
#include <QImageReader>

#include <utility>

namespace sq {

QPixmap LoadPicture(const QString& file, QSize shownSize, Qt::AspectRatioMode mode) {
    // QPixmap's own loading would also put the file's picture into the pixmap cache, so a scaled
    // picture would be held twice.
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    if (shownSize.isValid() && image.size() != shownSize)
        image = image.scaled(shownSize, mode, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

} // namespace sq
