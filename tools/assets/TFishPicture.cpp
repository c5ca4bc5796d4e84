#include "TFishKinds.h"
#include "TPaint.h"
#include "TPictures.h"
#include "core/angling/TFischArten.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace assets {

namespace {

// The catch dialog shows the picture above its labels (314 wide), the encyclopedia between
// its title and data sheet (about 310 x 115): one size serves both.
constexpr int BildBreite = 300;
constexpr int BildHoehe = 110;

QRect OpaqueBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage FischLayer(int art) {
    QImage layer = Canvas(1400, 900);
    QPainter p(&layer);
    Prepare(p);
    p.translate(150, 450);
    PaintFischRaw(p, art);
    p.end();
    return layer.copy(OpaqueBounds(layer));
}

} // namespace

QString FischDatei(int art) {
    // The picture the catch dialog asks for, without its folder.
    const std::string_view bild =
        sq::FischArten[static_cast<std::size_t>(std::clamp(art, 0, sq::kFischArtCount - 1))].Bild;
    const std::string_view name = bild.substr(bild.rfind('\\') + 1);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void PaintFisch(QPainter& p, int art, const QRectF& box) {
    const QImage fish = FischLayer(art);
    // A ruffe is a hand-sized fish; shown as large as a pike it would not look like one.
    const double shrink = art == 3 ? 0.74 : art == 2 ? 0.92 : 1.0;
    const double scale = std::min(box.width() / fish.width(), box.height() / fish.height()) * shrink;
    const QSizeF size(fish.width() * scale, fish.height() * scale);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                        size.width(), size.height());
    // Scaled straight from the large layer to the pixels the painter's canvas has for it; in whole
    // picture pixels first, so that the fish is as large at every scale.
    const int pixels = static_cast<int>(std::lround(p.device()->devicePixelRatio()));
    QImage small = fish.scaled(size.toSize() * pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(pixels);
    // A soft shadow below the fish lifts it off the background.
    QImage shadow(small.size() + QSize(16, 16) * pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(pixels);
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.drawImage(8, 8, small);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(20, 40, 40, 90));
    }
    Blur(shadow, 2);
    p.drawImage(target.topLeft() + QPointF(-8 + 3, -8 + 5), shadow);
    p.drawImage(target.topLeft(), small);
}

QImage Fischbild(int art, int scale) {
    QImage image = Canvas(BildBreite, BildHoehe, Qt::white, scale);
    QPainter p(&image);
    Prepare(p);
    // Pale, clear water with light from above and a sandy hint at the bottom.
    QLinearGradient g(0, 0, 0, BildHoehe);
    g.setColorAt(0, QColor(226, 238, 236));
    g.setColorAt(0.75, QColor(206, 224, 222));
    g.setColorAt(1, QColor(204, 208, 190));
    p.fillRect(image.rect(), g);
    TRandom rng(600 + art);
    for (int i = 0; i < 5; ++i)
        SoftBlob(p, QPointF(rng.Range(0, BildBreite), rng.Range(-10, 20)), rng.Range(30, 70),
                 rng.Range(20, 40), QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    for (int i = 0; i < 6; ++i) {
        const QPointF c(rng.Range(10, BildBreite - 10), rng.Range(8, BildHoehe - 20));
        p.setBrush(QColor(255, 255, 255, 40));
        const double r = rng.Range(1.2, 2.8);
        p.drawEllipse(c, r, r);
    }
    PaintFisch(p, art, QRectF(8, 6, BildBreite - 16, BildHoehe - 12));
    p.setPen(QPen(QColor(150, 170, 168), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, BildBreite - 1, BildHoehe - 1));
    p.end();
    TRandom grain(650 + art);
    Grain(image, grain, 3);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace assets
