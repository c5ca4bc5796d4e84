#include "ui/common/PictureFile.h"

#include "ui/common/Sprache.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace sq {

namespace {

TMissingPictureReport& MissingPictureReport() {
    static TMissingPictureReport report;
    return report;
}

// file without its ending, and the ending with its dot ("" where it has none).
std::pair<QString, QString> SplitEnding(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? std::pair{file.left(dot), file.mid(dot)} : std::pair{file, QString()};
}

} // namespace

QImage ReadPicture(const QString& file) {
    // Read by the built-in reader its ending names first: left to find the reader itself, Qt loads
    // every picture plugin there is (JPEG, GIF, ICO and their libraries) just to ask them. A file
    // whose ending does not fit its contents still gets the full search.
    const QFileInfo info(file);
    if (!info.isFile())
        return QImage();
    QImageReader named(file, info.suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    if (image.isNull())
        image = QImageReader(file).read();
    return image;
}

QString SharpPictureFile(const QString& file) {
    return SplitEnding(file).first + QStringLiteral("@2x.png");
}

QString EnglishPictureFile(const QString& file) {
    const auto [name, ending] = SplitEnding(file);
    return name + QStringLiteral("_en") + ending;
}

QString PictureInShownLanguage(const QString& file) {
    if (!EnglischAngezeigt())
        return file;
    const QString english = EnglishPictureFile(file);
    return QFileInfo::exists(english) ? english : file;
}

qreal ScreenRatio(const QWidget* widget) {
    if (!widget)
        return qApp->devicePixelRatio();
    if (const QScreen* screen = widget->screen())
        return screen->devicePixelRatio();
    return widget->devicePixelRatioF();
}

QPixmap LoadPicture(const QString& shownFile, QSize shownSize, Qt::AspectRatioMode mode, qreal screenRatio) {
    const QString file = PictureInShownLanguage(shownFile);
    // QPixmap's own loading would also put the file's picture into the pixmap cache, so a scaled
    // picture would be held twice.
    QImage image;
    qreal ratio = 1.0;
    if (screenRatio > 1.0) {
        // A screen of 1.5 gets the sharp picture drawn down once here, not at every paint.
        image = ReadPicture(SharpPictureFile(file));
        if (!image.isNull()) {
            ratio = screenRatio;
            const QSize points = shownSize.isValid() ? shownSize : image.size() / 2;
            const QSize pixels = (QSizeF(points) * ratio).toSize();
            if (image.size() != pixels)
                image = image.scaled(pixels, mode, Qt::SmoothTransformation);
        }
    }
    if (image.isNull()) {
        image = ReadPicture(file);
        if (image.isNull())
            return QPixmap();
        if (shownSize.isValid() && image.size() != shownSize)
            image = image.scaled(shownSize, mode, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    // An opaque picture is kept in three bytes a pixel, not the screen's four: the same colours,
    // and the scenery alone a half megabyte less.
    if (!image.hasAlphaChannel() && image.depth() > 24) {
        image.convertTo(QImage::Format_RGB888);
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    return QPixmap::fromImage(std::move(image));
}

namespace {

// Watches one widget for its window reaching a screen of another ratio.
class TScreenRatioWatch : public QObject {
  public:
    TScreenRatioWatch(QWidget* widget, std::function<void()> reload)
        : QObject(widget), FWidget(widget), FRatio(ScreenRatio(widget)), FReload(std::move(reload)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FWidget && event->type() == QEvent::ScreenChangeInternal) {
            const qreal ratio = ScreenRatio(FWidget);
            if (ratio != FRatio) {
                FRatio = ratio;
                FReload();
            }
        }
        return false;
    }

  private:
    QWidget* FWidget;
    qreal FRatio;
    std::function<void()> FReload;
};

} // namespace

void OnScreenRatioChange(QWidget* widget, std::function<void()> reload) {
    new TScreenRatioWatch(widget, std::move(reload));
}

void ReportMissingPicture(QWidget* parent, const QString& file) {
    if (const auto& report = MissingPictureReport()) {
        report(parent, file);
        return;
    }
    QMessageBox::critical(
        parent, QStringLiteral("Sumpfquell"),
        QCoreApplication::translate("sq::PictureFile", "Die Datei \"%1\" kann nicht geladen werden.")
            .arg(file));
}

void SetMissingPictureReport(TMissingPictureReport report) {
    MissingPictureReport() = std::move(report);
}

} // namespace sq
