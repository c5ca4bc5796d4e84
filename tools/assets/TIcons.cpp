/*
 * Paints a 256-pixel picture of a float on rippled water, and encodes an image as an ICO file
 * holding that one picture. The painting goes layer by layer, background first, and its random
 * parts come from a fixed seed, so each run gives the same ripples. The encoder works out its
 * sizes up front because the directory states them ahead of the pixels, builds everything in
 * memory, and writes it in one go.
 */
#include "TPaint.h"
#include "TPictures.h"

#include <QFile>
#include <QLinearGradient>

#include <cstdint>

namespace assets {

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
    // Ripples start at random points and can run past the edge, so the clip trims them to the
    // rounded square.
    p.setClipPath(round);
    TRandom rng(80);
    Ripples(p, rng, QRectF(8, 8, S - 16, S - 16), 70, QColor(220, 240, 245, 120), QColor(10, 40, 50, 90));
    LilyPad(p, rng, QPointF(60, 200), 34, 16, QColor(62, 112, 44));
    WaterLily(p, QPointF(58, 196), 14, QColor(250, 250, 246));
    p.setClipping(false);
    // Paint the float at full size rather than blowing up the small icon.
    QImage crisp = Canvas(33 * 4, 41 * 4);
    {
        QPainter q(&crisp);
        Prepare(q);
        PaintPose(q, 0);
    }
    // The 132 by 164 canvas goes into 165 by 205, a stretch of 1.25 both ways, so the proportions
    // hold.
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
    // The mask has one bit a pixel, with rows padded to whole 32-bit words: 256 pixels take 32
    // bytes, 33 take 8.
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
    // Each side is stored in one byte. 256 wraps to 0, which ICO readers take as 256; larger sides
    // do not fit.
    b.append(static_cast<char>(w));
    b.append(static_cast<char>(h));
    b.append(static_cast<char>(0)); // no palette
    b.append(static_cast<char>(0));
    u16(1);
    u16(32);
    u32(dibBytes);
    // The image data starts after the 6-byte header and this single 16-byte entry.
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
    // A DIB stores its bottom row first and each pixel as blue, green, red, alpha.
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
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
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
