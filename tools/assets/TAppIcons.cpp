#include "TAppIcons.h"

#include "TPaint.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace assets {

namespace {

const QColor kWaterLight(112, 176, 186);
const QColor kWaterDark(22, 66, 84);
const QColor kTip(236, 64, 26);
const QColor kBand(255, 255, 248);
const QColor kPad(62, 112, 44);

// How much a size can carry: a 16 pixel icon has room for a tile, a float and one ring, while the
// large ones get ripples, a lily pad and its flower.
struct TIconDetail {
    double Corner;     // rounding of the tile, relative to its size
    double Margin;     // empty border, in pixels
    double FloatWidth; // of the quill, in pixels, at least two so it never vanishes
    bool Band;         // the white band below the tip
    bool Outline;      // a dark edge around the quill, to lift it off the water
    int RippleCount;   // fine strokes on the water
    bool Pad;          // a lily pad
    bool Flower;       // the water lily on it
    double RimAlpha;   // the light rim around the tile
};

TIconDetail DetailFor(int size) {
    if (size <= 16)
        return {0.18, 0.5, 3, false, true, 0, false, false, 0};
    if (size <= 24)
        return {0.2, 1, 3, true, true, 0, false, false, 0};
    if (size <= 32)
        return {0.2, 1, 4, true, true, 0, true, false, 40};
    if (size <= 48)
        return {0.19, 2, 5, true, true, 6, true, true, 50};
    if (size <= 64)
        return {0.19, 2, 6, true, false, 12, true, true, 60};
    return {0.19, size / 32.0, size * 0.05, true, false, size / 4, true, true, 60};
}

// Snaps a length to whole pixels at the small sizes, where half pixels only blur.
double Snap(double v, int size) {
    return size <= 32 ? std::round(v) : v;
}

void PaintTile(QPainter& p, const QRectF& tile, const TIconDetail& d, int size) {
    QPainterPath round;
    round.addRoundedRect(tile, tile.width() * d.Corner, tile.height() * d.Corner);
    QLinearGradient g(0, tile.top(), 0, tile.bottom());
    g.setColorAt(0, kWaterLight);
    g.setColorAt(1, kWaterDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(round);
    p.save();
    p.setClipPath(round);
    if (d.RippleCount > 0) {
        TRandom rng(static_cast<std::uint32_t>(80 + size));
        Ripples(p, rng, tile, d.RippleCount, QColor(220, 240, 245, 120), QColor(10, 40, 50, 90));
    }
    if (d.Pad) {
        TRandom rng(static_cast<std::uint32_t>(7 + size));
        const QPointF at(tile.left() + tile.width() * 0.24, tile.top() + tile.height() * 0.78);
        LilyPad(p, rng, at, tile.width() * 0.14, tile.height() * 0.065, kPad);
        if (d.Flower)
            WaterLily(p, at - QPointF(0, tile.height() * 0.015), tile.width() * 0.055, QColor(250, 250, 246));
    }
    p.restore();
    if (d.RimAlpha > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(d.RimAlpha)), std::max(1.0, size / 90.0)));
        p.drawPath(round);
    } else {
        // At the smallest sizes a dark edge keeps the tile apart from any panel colour.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 36, 46, 200), 1));
        p.drawPath(round);
    }
}

void PaintFloat(QPainter& p, const QRectF& tile, const TIconDetail& d, int size) {
    const double w = Snap(d.FloatWidth, size);
    const double cx = Snap(tile.center().x() + tile.width() * 0.08, size);
    const double left = cx - w / 2;
    const double water = Snap(tile.top() + tile.height() * 0.62, size);
    const double top = Snap(tile.top() + tile.height() * 0.16, size);
    // The ring on the water where the float stands.
    const double ringW = std::max(w * 2.4, tile.width() * 0.3);
    const double ringH = std::max(2.0, ringW * 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, size <= 24 ? 230 : 170), std::max(1.0, size / 64.0)));
    p.drawEllipse(QPointF(cx, water + 0.5), ringW / 2, ringH / 2);
    // The part below the surface shows faintly.
    QLinearGradient under(0, water, 0, water + tile.height() * 0.14);
    under.setColorAt(0, QColor(110, 90, 60, 140));
    under.setColorAt(1, QColor(110, 90, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(under);
    p.drawRect(QRectF(left, water, w, tile.height() * 0.14));
    // The quill above it: red, rounded at the top, lit from the left.
    QPainterPath quill;
    quill.addRoundedRect(QRectF(left, top, w, water - top), w / 2, w / 2);
    if (d.Outline) {
        p.setPen(QPen(QColor(60, 14, 6), 1));
    } else {
        p.setPen(Qt::NoPen);
    }
    if (size <= 16) {
        p.setBrush(kTip);
    } else {
        QLinearGradient g(left, 0, left + w, 0);
        g.setColorAt(0, kTip.darker(130));
        g.setColorAt(0.35, kTip.lighter(125));
        g.setColorAt(1, kTip.darker(160));
        p.setBrush(g);
    }
    p.drawPath(quill);
    if (d.Band) {
        const double bandH = std::max(1.0, Snap((water - top) * 0.16, size));
        const double bandTop = Snap(water - (water - top) * 0.42, size);
        p.setPen(Qt::NoPen);
        p.setBrush(kBand);
        p.drawRect(QRectF(left + (d.Outline ? 1 : 0), bandTop, w - (d.Outline ? 2 : 0), bandH));
    }
    if (size >= 48) {
        // A glint on the tip.
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(left + w * 0.32, top + w * 0.6), w * 0.14, w * 0.3);
    }
}

} // namespace

QImage AppIconAt(int size) {
    const TIconDetail d = DetailFor(size);
    QImage image = Canvas(size, size);
    QPainter p(&image);
    Prepare(p);
    const QRectF tile(d.Margin, d.Margin, size - 2 * d.Margin, size - 2 * d.Margin);
    PaintTile(p, tile, d, size);
    PaintFloat(p, tile, d, size);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool WriteAppIcons(const QString& iconDir, QString& failed) {
    if (!failed.isEmpty())
        return false;
    QDir().mkpath(iconDir);
    for (int size : kAppIconSizes) {
        const QString name = QString::number(size) + ".png";
        if (!AppIconAt(size).save(iconDir + "/" + name, "PNG")) {
            failed = "icons/" + name;
            return false;
        }
    }
    return true;
}

} // namespace assets
