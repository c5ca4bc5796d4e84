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
