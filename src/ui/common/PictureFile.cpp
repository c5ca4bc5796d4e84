#include "ui/common/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <QMessageBox>

#include <utility>

namespace sq {

namespace {

TMissingPictureReport& MissingPictureReport() {
    static TMissingPictureReport report;
    return report;
}

} // namespace

QPixmap LoadPicture(const QString& file, QSize shownSize, Qt::AspectRatioMode mode) {
    // QPixmap's own loading would also put the file's picture into the pixmap cache, so a scaled
    // picture would be held twice.
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    if (shownSize.isValid() && image.size() != shownSize)
        image = image.scaled(shownSize, mode, Qt::SmoothTransformation);
    // An opaque picture is kept in three bytes a pixel, not the screen's four: the same colours,
    // and the scenery alone a half megabyte less.
    if (!image.hasAlphaChannel() && image.depth() > 24) {
        image.convertTo(QImage::Format_RGB888);
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    return QPixmap::fromImage(std::move(image));
}

void ReportMissingPicture(QWidget* parent, const QString& file) {
    if (const auto& report = MissingPictureReport()) {
        report(parent, file);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Sumpfquell"),
                          QStringLiteral("Die Datei \"%1\" kann nicht geladen werden.").arg(file));
}

void SetMissingPictureReport(TMissingPictureReport report) {
    MissingPictureReport() = std::move(report);
}

} // namespace sq
