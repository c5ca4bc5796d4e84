#include "TPaint.h"
#include "TPictures.h"

#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace assets {

namespace {

constexpr int PoseBreite = 33;
constexpr int PoseHoehe = 41;

// The floats are painted four times larger and scaled down: small icons stay crisp yet smooth.
constexpr int Oversample = 4;

void WaterRing(QPainter& p, QPointF c, double rx) {
    // Only the disturbance of the surface; the water itself is the scenery's.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0 * Oversample));
    p.drawEllipse(c, rx, rx * 0.28);
    p.setPen(QPen(QColor(10, 40, 50, 90), 1.0 * Oversample));
    p.drawEllipse(c + QPointF(0, 1.2 * Oversample), rx * 0.9, rx * 0.24);
    p.setPen(QPen(QColor(255, 255, 255, 70), 0.8 * Oversample));
    p.drawEllipse(c, rx * 1.45, rx * 0.4);
}

void Underwater(QPainter& p, const QRectF& r, const QColor& c) {
    // The submerged part shows faintly through the water.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, WithAlpha(c, 120));
    g.setColorAt(1, WithAlpha(c, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 3);
}

void Quill(QPainter& p, double cx, double waterY, double w, double tipH, const QColor& tip, bool bulb) {
    const double s = Oversample;
    Underwater(p, QRectF(cx - w * 0.5, waterY, w, 11 * s), QColor(110, 90, 60));
    if (bulb) {
        QRadialGradient body(cx - w * 0.4, waterY - 4 * s, w * 1.2);
        body.setColorAt(0, QColor(120, 150, 90));
        body.setColorAt(1, QColor(40, 66, 34));
        p.setBrush(body);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(cx, waterY - 1 * s), w * 1.05, 5.5 * s);
    }
    QLinearGradient g(cx - w / 2, 0, cx + w / 2, 0);
    g.setColorAt(0, tip.darker(150));
    g.setColorAt(0.35, tip.lighter(130));
    g.setColorAt(1, tip.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(cx - w / 2, waterY - tipH, w, tipH), w / 2, w / 2);
    // A white band makes the tip readable against dark water and bright reflections alike.
    QLinearGradient band(cx - w / 2, 0, cx + w / 2, 0);
    band.setColorAt(0, QColor(190, 190, 180));
    band.setColorAt(0.35, QColor(255, 255, 250));
    band.setColorAt(1, QColor(170, 170, 160));
    p.setBrush(band);
    p.drawRect(QRectF(cx - w / 2, waterY - tipH * 0.42, w, tipH * 0.16));
    WaterRing(p, QPointF(cx, waterY), w * 1.6);
}

void Ball(QPainter& p, double cx, double waterY) {
    const double s = Oversample;
    const double r = 10.5 * s;
    const QPointF c(cx, waterY - r * 0.55);
    Underwater(p, QRectF(cx - r * 0.6, waterY, r * 1.2, 9 * s), QColor(200, 220, 230));
    // A clear water ball: mostly see-through, with a bright rim and a window reflection.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(255, 255, 255, 120));
    g.setColorAt(0.6, QColor(190, 220, 235, 90));
    g.setColorAt(0.9, QColor(120, 160, 190, 170));
    g.setColorAt(1, QColor(80, 110, 140, 220));
    p.setPen(QPen(QColor(60, 90, 120, 200), 0.8 * s));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.42), r * 0.22, r * 0.15);
    // The eye on top where the line is tied.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 1.2 * s));
    p.drawEllipse(c + QPointF(0, -r - 2 * s), 1.6 * s, 2.0 * s);
    WaterRing(p, QPointF(cx, waterY), r * 1.1);
}

} // namespace

QImage Pose(int kind) {
    const double s = Oversample;
    QImage big = Canvas(PoseBreite * Oversample, PoseHoehe * Oversample);
    QPainter p(&big);
    Prepare(p);
    const double cx = 16.5 * s;
    switch (kind) {
    case 0:
        Quill(p, cx, 29 * s, 3.2 * s, 22 * s, QColor(236, 64, 26), false);
        break;
    case 1:
        Quill(p, cx, 29 * s, 4.6 * s, 20 * s, QColor(250, 170, 20), true);
        break;
    default:
        Ball(p, cx, 30 * s);
        break;
    }
    p.end();
    return big.scaled(PoseBreite, PoseHoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage AppIcon() {
    constexpr int S = 256;
    QImage image = Canvas(S, S);
    QPainter p(&image);
    Prepare(p);
    QPainterPath round;
    round.addRoundedRect(QRectF(8, 8, S - 16, S - 16), 48, 48);
    QLinearGradient g(0, 8, 0, S - 8);
    g.setColorAt(0, QColor(110, 170, 180));
    g.setColorAt(1, QColor(24, 70, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(round);
    p.setClipPath(round);
    TRandom rng(80);
    Ripples(p, rng, QRectF(8, 8, S - 16, S - 16), 70, QColor(220, 240, 245, 120), QColor(10, 40, 50, 90));
    LilyPad(p, rng, QPointF(60, 200), 34, 16, QColor(62, 112, 44));
    WaterLily(p, QPointF(58, 196), 14, QColor(250, 250, 246));
    p.setClipping(false);
    const QImage pose = Pose(0);
    QImage big =
        pose.scaled(pose.width() * 5, pose.height() * 5, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Repaint the float at full size rather than blowing up the small icon.
    QImage crisp = Canvas(33 * 4, 41 * 4);
    {
        QPainter q(&crisp);
        Prepare(q);
        q.scale(1.0, 1.0);
        Quill(q, 16.5 * 4, 29 * 4, 3.2 * 4, 22 * 4, QColor(236, 64, 26), false);
    }
    (void)big;
    p.drawImage(QRectF(S / 2.0 - 33 * 2.5 + 10, 24, 33 * 5, 41 * 5), crisp);
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool WriteIco(const QString& path, const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(w * h * 4);
    const std::uint32_t maskBytes = static_cast<std::uint32_t>(maskStride * h);
    const std::uint32_t dibBytes = 40 + pixelBytes + maskBytes;
    QByteArray b;
    auto u16 = [&](std::uint32_t v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    u16(0);
    u16(1); // an icon
    u16(1); // one image
    b.append(static_cast<char>(w));
    b.append(static_cast<char>(h));
    b.append(static_cast<char>(0)); // no palette
    b.append(static_cast<char>(0));
    u16(1);
    u16(32);
    u32(dibBytes);
    u32(22);
    // The DIB header counts the colour rows and the mask rows together, hence twice the height.
    u32(40);
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h * 2));
    u16(1);
    u16(32);
    u32(0);
    u32(pixelBytes + maskBytes);
    u32(0);
    u32(0);
    u32(0);
    u32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(static_cast<char>(qBlue(row[x])));
            b.append(static_cast<char>(qGreen(row[x])));
            b.append(static_cast<char>(qRed(row[x])));
            b.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    // The AND mask for readers that ignore alpha: set where the icon is fully see-through.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray maskRow(maskStride, '\0');
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
        b.append(maskRow);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(b) == b.size();
}

} // namespace assets
