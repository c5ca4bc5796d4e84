#include "TPaint.h"
#include "TPictures.h"

#include <QLinearGradient>

#include <cmath>
#include <vector>

namespace assets {

namespace {

// Which snowflakes on the crowns landed on a tree, in the order they were drawn.
using TSnowOnTrees = std::vector<bool>;

// The far bank on its own layer, so the water can mirror it. Snow lands where the crowns are: at
// the scale of 1 that is read from the layer itself (into landed); at a larger scale it is read
// from landed, so that the generator takes the same turns and the picture stays the same.
QImage FarBank(int pixels, const TPondLook& look, TRandom& rng, int width, int height, double shoreY,
               TSnowOnTrees& landed) {
    QImage bank = Canvas(width, height, Qt::transparent, pixels);
    QPainter p(&bank);
    Prepare(p);
    const double scale = std::max(0.5, shoreY / 120.0);
    // Hills far away, pale with distance.
    QPainterPath hills;
    hills.moveTo(0, shoreY);
    for (int x = 0; x <= width; x += 20)
        hills.lineTo(x, shoreY - 22 * scale - 14 * scale * std::sin(x * 0.011 + 1.3) -
                            8 * scale * std::sin(x * 0.029));
    hills.lineTo(width, shoreY);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.Snow ? Mix(look.Hills, Qt::white, 0.4) : look.Hills);
    p.drawPath(hills);
    // A row of trees, bushes in front, all standing on the shore.
    const double treeBase = shoreY - 2;
    for (double x = -20; x < width + 20; x += rng.Range(18, 42) * scale) {
        const double h = rng.Range(45, 80) * scale;
        if (rng.Chance(0.3))
            Conifer(p, rng, QPointF(x, treeBase), h * 1.15, h * 0.45, look.TreeDark, look.TreeLight);
        else if (look.Snow)
            Conifer(p, rng, QPointF(x, treeBase), h, h * 0.5, look.TreeDark, look.TreeLight);
        else
            Tree(p, rng, QPointF(x, treeBase), h, h * 0.8, look.TreeDark, look.TreeLight);
    }
    for (double x = -10; x < width + 10; x += rng.Range(8, 20) * scale)
        SoftBlob(p, QPointF(x, treeBase - 4 * scale), rng.Range(10, 18) * scale, rng.Range(5, 9) * scale,
                 WithAlpha(Mix(look.TreeDark, look.TreeLight, rng.Range(0.2, 0.7)), 230));
    if (look.Snow) {
        // Snow caught on the crowns, brightest on top.
        for (int i = 0; i < 220; ++i) {
            const QPointF c(rng.Uniform() * width, shoreY - rng.Range(5, 70) * scale);
            if (pixels == 1)
                landed.push_back(qAlpha(bank.pixel(std::clamp(static_cast<int>(c.x()), 0, width - 1),
                                                   std::clamp(static_cast<int>(c.y()), 0, height - 1))) >
                                 200);
            if (landed[static_cast<std::size_t>(i)])
                SoftBlob(p, c, rng.Range(3, 7) * scale, rng.Range(1.5, 3) * scale,
                         QColor(250, 252, 255, 200));
        }
    }
    // The strip of meadow or sedge at the water's edge.
    QPainterPath strip;
    strip.moveTo(0, shoreY + 1);
    for (int x = 0; x <= width; x += 10)
        strip.lineTo(x, shoreY - 4 * scale - 2 * std::sin(x * 0.05));
    strip.lineTo(width, shoreY + 1);
    strip.closeSubpath();
    p.setBrush(look.Meadow);
    p.drawPath(strip);
    if (!look.Snow)
        GrassTufts(p, rng, QRectF(0, shoreY - 5 * scale, width, 5 * scale), width / 3,
                   look.Meadow.darker(150), look.Meadow.lighter(130));
    return bank;
}

void PaintSky(QPainter& p, const TPondLook& look, TRandom& rng, int width, double shoreY, int height) {
    QLinearGradient sky(0, 0, 0, shoreY);
    sky.setColorAt(0, look.SkyTop);
    sky.setColorAt(1, look.SkyHorizon);
    p.fillRect(QRectF(0, 0, width, shoreY + 2), sky);
    const QPointF sun(look.SunAt.x() * width, look.SunAt.y() * height);
    SoftBlob(p, sun, width * 0.35, height * 0.3, WithAlpha(look.Sun, 90));
    for (int i = 0; i < look.CloudCount; ++i) {
        const double cw = rng.Range(0.18, 0.3) * width;
        Cloud(p, rng, QPointF(rng.Range(0.05, 0.95) * width, rng.Range(0.15, 0.55) * shoreY), cw,
              cw * rng.Range(0.25, 0.4), look.Clouds, look.CloudShade);
    }
    if (look.SunSize > 0) {
        const double r = look.SunSize * width;
        SoftBlob(p, sun, r * 3, r * 3, WithAlpha(look.Sun, 160));
        p.setPen(Qt::NoPen);
        p.setBrush(look.Sun.lighter(112));
        p.drawEllipse(sun, r, r);
    }
}

void PaintWater(QPainter& p, const TPondLook& look, TRandom& rng, const QImage& bank, int width, int height,
                double shoreY) {
    const QRectF water(0, shoreY, width, height - shoreY);
    QLinearGradient g(0, shoreY, 0, height);
    g.setColorAt(0, look.WaterFar);
    g.setColorAt(0.35, Mix(look.WaterFar, look.WaterNear, 0.55));
    g.setColorAt(1, look.WaterNear);
    p.fillRect(water, g);
    if (look.Ice) {
        return;
    }
    // The far bank mirrored, squashed, softened and broken up by the ripples.
    // Worked in the bank's own pixels: each picture row keeps its one sideways shift at any scale.
    const int scale = ScaleOf(bank);
    const int reflectHeight = static_cast<int>(shoreY * 0.9);
    QImage flipped = bank.copy(0, 0, width * scale, static_cast<int>(shoreY) * scale).mirrored(false, true);
    flipped =
        flipped.scaled(width * scale, reflectHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage wavy = Canvas(width, reflectHeight, Qt::transparent, scale);
    for (int y = 0; y < reflectHeight * scale; ++y) {
        const int row = y / scale;
        const int shift =
            static_cast<int>(std::lround(2.5 * std::sin(row * 0.9) + 1.5 * std::sin(row * 0.37 + 1.0))) *
            scale;
        for (int x = 0; x < width * scale; ++x)
            wavy.setPixel(x, y, flipped.pixel(std::clamp(x + shift, 0, width * scale - 1), y));
    }
    Blur(wavy, 1);
    p.save();
    p.setOpacity(0.6);
    p.drawImage(QPointF(0, shoreY), wavy);
    p.restore();
    // The sun's path of glitter across the water.
    if (look.SunSize > 0) {
        const double sx = look.SunAt.x() * width;
        for (int i = 0; i < 160; ++i) {
            const double v = rng.Uniform();
            const double y = shoreY + 2 + v * (height - shoreY) * 0.9;
            const double spread = (6 + 40 * v) * width / 400.0;
            const double x = sx + rng.Gauss() * spread;
            p.setPen(QPen(WithAlpha(look.Sun.lighter(110), static_cast<int>(200 * (1 - 0.6 * v))),
                          1.0 + v * 1.5, Qt::SolidLine, Qt::RoundCap));
            const double len = (3 + 14 * v) * rng.Range(0.5, 1.3);
            p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
        }
    }
    Ripples(p, rng, water, width * 3 / 2, look.RippleLight, look.RippleDark);
}

void PaintIce(QPainter& p, const TPondLook& look, TRandom& rng, int width, int height, double shoreY) {
    // Snow drifted over the ice in soft patches; the clear ice between shows cracks.
    for (int i = 0; i < 40; ++i) {
        const double v = rng.Uniform();
        const QPointF c(rng.Uniform() * width, shoreY + v * (height - shoreY));
        SoftBlob(p, c, rng.Range(20, 70) * (0.4 + v), rng.Range(4, 12) * (0.4 + v),
                 QColor(250, 252, 255, 170));
    }
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 14; ++i) {
        QPointF a(rng.Uniform() * width, shoreY + rng.Uniform() * (height - shoreY));
        p.setPen(QPen(WithAlpha(look.RippleDark, 120), 0.8));
        for (int k = 0; k < 5; ++k) {
            const QPointF b = a + QPointF(rng.Range(-25, 25), rng.Range(-6, 6));
            p.drawLine(a, b);
            p.setPen(QPen(WithAlpha(Qt::white, 150), 0.8));
            p.drawLine(a + QPointF(0, 1), b + QPointF(0, 1));
            p.setPen(QPen(WithAlpha(look.RippleDark, 120), 0.8));
            a = b;
        }
    }
    Ripples(p, rng, QRectF(0, shoreY, width, height - shoreY), width / 2, look.RippleLight,
            WithAlpha(look.RippleDark, 40));
}

void PaintMist(QPainter& p, const TPondLook& look, TRandom& rng, int width, double shoreY) {
    if (look.Mist <= 0)
        return;
    for (int i = 0; i < 40; ++i) {
        const QPointF c(rng.Uniform() * width, shoreY + rng.Range(-10, 14));
        SoftBlob(p, c, rng.Range(40, 90), rng.Range(5, 11),
                 WithAlpha(Mix(look.SkyHorizon, Qt::white, 0.5), static_cast<int>(110 * look.Mist)));
    }
}

} // namespace

void PaintPond(QImage& image, const TPondLook& look, TRandom& rng, double shoreY, double nearBankY) {
    const int pixels = ScaleOf(image);
    const int width = image.width() / pixels, height = image.height() / pixels;
    TSnowOnTrees landed;
    if (pixels > 1 && look.Snow) {
        TRandom probe = rng;
        FarBank(1, look, probe, width, height, shoreY, landed);
    }
    QImage bank = FarBank(pixels, look, rng, width, height, shoreY, landed);
    QPainter p(&image);
    Prepare(p);
    PaintSky(p, look, rng, width, shoreY, height);
    PaintWater(p, look, rng, bank, width, height, shoreY);
    if (look.Ice)
        PaintIce(p, look, rng, width, height, shoreY);
    p.drawImage(0, 0, bank);
    PaintMist(p, look, rng, width, shoreY);
    if (nearBankY < height) {
        QPainterPath near;
        near.moveTo(0, height);
        for (int x = 0; x <= width; x += 8)
            near.lineTo(x, nearBankY + 6 * std::sin(x * 0.02) + 3 * std::sin(x * 0.07));
        near.lineTo(width, height);
        near.closeSubpath();
        QLinearGradient g(0, nearBankY, 0, height);
        g.setColorAt(0, look.Snow ? QColor(236, 240, 248) : look.Meadow.darker(110));
        g.setColorAt(1, look.Snow ? QColor(210, 218, 232) : look.Meadow.darker(170));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(near);
        if (!look.Snow)
            GrassTufts(p, rng, QRectF(0, nearBankY, width, height - nearBankY), width,
                       look.Meadow.darker(170), look.Meadow.lighter(120));
    }
}

QImage Teich(int scale) {
    constexpr int W = 800, H = 600;
    // The fishing water covers 32..732 x 80..480 of this picture (the window shows it shifted by 2, 8).
    constexpr double ShoreY = 74;
    TRandom rng(1);
    QImage image = Canvas(W, H, Qt::black, scale);
    const TPondLook look = SummerDay();
    PaintPond(image, look, rng, ShoreY, 530);
    QPainter p(&image);
    Prepare(p);
    // Gusts darken and brighten the water in broad bands; the reeds shade the water along the banks.
    for (int i = 0; i < 9; ++i) {
        const double y = ShoreY + 30 + i * 50 + rng.Range(-15, 15);
        const double depth = (y - ShoreY) / (H - ShoreY);
        SoftBlob(p, QPointF(rng.Range(100, 700), y), rng.Range(200, 380), 6 + 22 * depth,
                 i % 2 ? QColor(200, 230, 240, 30) : QColor(10, 40, 50, 30));
    }
    for (int y = static_cast<int>(ShoreY) + 20; y < H; y += 30) {
        SoftBlob(p, QPointF(26, y), 50, 40, QColor(10, 40, 30, 40));
        SoftBlob(p, QPointF(742, y), 50, 40, QColor(10, 40, 30, 40));
    }
    // Lily pads in two bays, well inside the water, with a few flowers.
    const QPointF beds[] = {{110, 360}, {640, 230}, {420, 140}};
    const int pads[] = {14, 10, 6};
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < pads[b]; ++i) {
            const QPointF c = beds[b] + QPointF(rng.Gauss() * 38, rng.Gauss() * 14);
            const double depth = c.y() / H;
            const double r = rng.Range(8, 15) * (0.5 + depth);
            LilyPad(p, rng, c, r, r * (0.35 + 0.3 * depth), QColor(62, 112, 44));
        }
        for (int i = 0; i < 2 + b % 2; ++i) {
            const QPointF c = beds[b] + QPointF(rng.Gauss() * 30, rng.Gauss() * 10);
            WaterLily(p, c, 7 * (0.5 + c.y() / H), i % 2 ? QColor(250, 250, 246) : QColor(246, 206, 222));
        }
    }
    // Side banks: land with reeds outside the fishing water, a few stalks leaning over it.
    auto sideBank = [&](bool left) {
        QPainterPath bank;
        const double edge = left ? 26 : 742;
        bank.moveTo(left ? 0 : W, ShoreY - 4);
        for (int y = static_cast<int>(ShoreY) - 4; y <= H; y += 10) {
            const double wobble = 5 * std::sin(y * 0.03) + 3 * std::sin(y * 0.11);
            const double x = left ? edge - 14 + wobble + (y > 480 ? (y - 480) * 0.4 : 0)
                                  : edge + 10 + wobble - (y > 480 ? (y - 480) * 0.4 : 0);
            bank.lineTo(x, y);
        }
        bank.lineTo(left ? 0 : W, H);
        bank.closeSubpath();
        QLinearGradient g(left ? 0 : W, 0, edge, 0);
        g.setColorAt(0, QColor(70, 110, 40));
        g.setColorAt(1, QColor(96, 130, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(bank);
        GrassTufts(p, rng, QRectF(left ? 0 : edge, ShoreY, left ? edge : W - edge, H - ShoreY), 260,
                   QColor(40, 80, 30), QColor(150, 190, 80));
        const QRectF reeds =
            left ? QRectF(-8, ShoreY + 10, 40, H - ShoreY) : QRectF(730, ShoreY + 10, 80, H - ShoreY);
        ReedBed(p, rng, reeds, 110, 40, 110, QColor(60, 96, 40), QColor(150, 176, 80));
    };
    sideBank(true);
    sideBank(false);
    // Two old trees frame the picture; the left one keeps the date legible on its dark leaves.
    // Their leaves thin out before the fishing water, so every cast lands on open water.
    QImage trees = Canvas(W, H, Qt::transparent, scale);
    {
        QPainter t(&trees);
        Prepare(t);
        Tree(t, rng, QPointF(4, 150), 190, 150, QColor(16, 44, 22), QColor(90, 140, 54));
        Tree(t, rng, QPointF(794, 160), 200, 150, QColor(16, 44, 22), QColor(100, 150, 60));
        QImage mask = Canvas(W, H, Qt::transparent, scale);
        QPainter m(&mask);
        m.fillRect(QRect(40, 86, 684, 388), Qt::black);
        m.end();
        Blur(mask, 4);
        t.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        t.drawImage(0, 0, mask);
    }
    p.drawImage(0, 0, trees);
    // Meadow flowers on the banks.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const bool left = i % 2 == 0;
        const QPointF c(left ? rng.Range(0, 18) : rng.Range(752, 800), rng.Range(ShoreY + 20, H - 20));
        p.setBrush(i % 3 == 0   ? QColor(250, 230, 80)
                   : i % 3 == 1 ? QColor(250, 250, 250)
                                : QColor(200, 150, 230));
        p.drawEllipse(c, 1.6, 1.4);
    }
    // Reeds along the near bank, only in the corners where no float goes.
    ReedBed(p, rng, QRectF(0, 470, 120, 130), 70, 60, 140, QColor(56, 92, 38), QColor(160, 186, 84));
    ReedBed(p, rng, QRectF(690, 470, 110, 130), 70, 60, 140, QColor(56, 92, 38), QColor(160, 186, 84));
    p.end();
    TRandom grain(11);
    Grain(image, grain, 5);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace assets
