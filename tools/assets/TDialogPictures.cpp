/*
 * Paints small pond and fishing scenes and returns them as RGB32 images. A scene function makes
 * its canvas, fills the background (through PaintPond before a QPainter is opened, or with a
 * gradient afterwards), then layers reeds, figures, fish or tackle over it. It ends the painter
 * and passes the image to Finish for grain and conversion. Positions are written in the units of
 * the size given to Canvas, and scale goes only there. Each scene draws its random detail from one
 * fixed-seed TRandom, so adding, removing or reordering a draw changes the random detail that
 * follows.
 */
#include "TFishKinds.h"
#include "TPaint.h"
#include "TPictures.h"

#include <QFont>
#include <QLinearGradient>

#include <cmath>

namespace assets {

namespace {

// The grain has a generator of its own, so the number of random draws in a scene has no influence
// on it. Callers end their QPainter before this, since the picture must not be altered while a
// painter is still working on it.
QImage Finish(QImage& image, std::uint64_t seed) {
    TRandom grain(seed);
    Grain(image, grain, 4);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A fishing rod seen from behind the angler, the line hanging down to the water.
void Rod(QPainter& p, QPointF butt, QPointF tip, QPointF lineEnd, const QColor& colour) {
    // Qt fills an open path as if its ends were joined, so a brush left over from an earlier shape
    // would colour the area under the rod and the line.
    p.setBrush(Qt::NoBrush);
    QPainterPath rod;
    rod.moveTo(butt);
    rod.quadTo((butt + tip) / 2 + QPointF(0, -8), tip);
    for (int i = 0; i < 3; ++i) {
        // Three thirds with widths 6, 4 and 2 make the rod taper towards the tip. Each is two
        // straight chords: the middle one runs through the curve at 1/3, 1/2 and 2/3. Neighbours
        // share an end point, so no gap opens where the width changes.
        p.setPen(QPen(colour, 6.0 - i * 2.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath part;
        const double a = i / 3.0, b = (i + 1) / 3.0;
        part.moveTo(rod.pointAtPercent(a));
        part.lineTo(rod.pointAtPercent((a + b) / 2));
        part.lineTo(rod.pointAtPercent(b));
        p.drawPath(part);
    }
    p.setPen(QPen(QColor(240, 240, 230, 170), 0.8));
    QPainterPath line;
    line.moveTo(tip);
    line.quadTo(QPointF(tip.x(), (tip.y() + lineEnd.y()) / 2 + 10), lineEnd);
    p.drawPath(line);
}

// Rings grow evenly while they fade: rx 26, four rings and alpha 160 give radii 6.5, 13, 19.5 and
// 26 with alphas 160, 120, 80 and 40. The factor 0.3 flattens them as if seen at a low angle over
// the water. A count of zero draws nothing.
void RippleRings(QPainter& p, QPointF centre, double rx, int count, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= count; ++i) {
        const double r = rx * i / count;
        p.setPen(QPen(WithAlpha(colour, colour.alpha() * (count - i + 1) / count), 1.2));
        p.drawEllipse(centre, r, r * 0.3);
    }
}

void SmallFloat(QPainter& p, QPointF waterline, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 60, 30));
    p.drawRoundedRect(QRectF(waterline.x() - size * 0.18, waterline.y() - size, size * 0.36, size * 0.6),
                      size * 0.15, size * 0.15);
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(waterline.x() - size * 0.2, waterline.y() - size * 0.45, size * 0.4, size * 0.45));
}

} // namespace

QImage IntroMenue(int scale) {
    TRandom rng(20);
    QImage image = Canvas(260, 280, Qt::black, scale);
    PaintPond(image, Dawn(), rng, 118, 236);
    QPainter p(&image);
    Prepare(p);
    ReedBed(p, rng, QRectF(-10, 150, 70, 130), 40, 40, 110, QColor(40, 46, 50), QColor(110, 110, 100));
    ReedBed(p, rng, QRectF(215, 170, 60, 110), 30, 30, 90, QColor(40, 46, 50), QColor(110, 110, 100));
    RippleRings(p, QPointF(168, 196), 26, 4, QColor(255, 226, 200, 160));
    SmallFloat(p, QPointF(168, 196), 18);
    // The butt lies outside the 260 by 280 canvas, so the rod comes in from the lower left corner.
    // The line ends at y 180, just inside the float, whose top is at 178; it has to be painted
    // after the float to be seen tied to it.
    Rod(p, QPointF(-5, 290), QPointF(196, 64), QPointF(168, 180), QColor(40, 34, 30));
    p.end();
    return Finish(image, 21);
}

QImage IntroGeschichte(int scale, TSprache sprache) {
    TRandom rng(30);
    QImage image = Canvas(380, 200, Qt::black, scale);
    TPondLook look = SummerDay();
    look.SunAt = {0.2, 0.05};
    PaintPond(image, look, rng, 92, 176);
    QPainter p(&image);
    Prepare(p);
    // The kind gentleman on the far bank, with his rod out over the water.
    const QPointF seat(250, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 60, 50));
    p.drawRoundedRect(QRectF(seat.x() - 5, seat.y() - 17, 10, 14), 3, 3);
    p.setBrush(QColor(90, 70, 50));
    p.drawEllipse(QPointF(seat.x(), seat.y() - 20), 3.5, 3.5);
    p.setBrush(QColor(60, 80, 50));
    p.drawRect(QRectF(seat.x() - 7, seat.y() - 24, 14, 2.5)); // his hat
    p.setPen(QPen(QColor(40, 34, 30), 1.0));
    p.drawLine(seat + QPointF(3, -12), seat + QPointF(-40, -40));
    p.setPen(QPen(QColor(240, 240, 230, 140), 0.5));
    // The line starts where the rod stroke ended and finishes at the centre of the rings; these
    // offsets are repeated by hand and must change together.
    p.drawLine(seat + QPointF(-40, -40), seat + QPointF(-52, 20));
    RippleRings(p, seat + QPointF(-52, 20), 8, 2, QColor(255, 255, 255, 140));
    // The sign at the front: PRIVAT, in an English game PRIVATE on a board a little wider.
    const bool english = sprache == TSprache::Englisch;
    const QString sign = english ? QStringLiteral("PRIVATE") : QStringLiteral("PRIVAT");
    const QRectF board(english ? -47 : -40, -15, english ? 94 : 80, 28);
    ReedBed(p, rng, QRectF(-10, 130, 90, 70), 40, 30, 70, QColor(50, 90, 40), QColor(150, 180, 80));
    const QPointF post(318, 196);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 66, 40));
    p.drawRect(QRectF(post.x() - 3, post.y() - 70, 6, 70));
    QLinearGradient wood(0, post.y() - 92, 0, post.y() - 62);
    wood.setColorAt(0, QColor(170, 128, 80));
    wood.setColorAt(1, QColor(120, 86, 50));
    p.setBrush(wood);
    p.save();
    p.translate(post.x(), post.y() - 76);
    // Negative angles turn counter-clockwise in Qt, which lifts the board's right end. Because the
    // shift came first, the turn is about the point on the post.
    p.rotate(-4);
    p.drawRoundedRect(board, 3, 3);
    QFont f("DejaVu Sans");
    // A pixel size follows the painter's scaling alone; a point size would also depend on the
    // resolution stored in the image.
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 244, 230));
    p.drawText(board, Qt::AlignCenter, sign);
    p.restore();
    GrassTufts(p, rng, QRectF(280, 170, 80, 30), 40, QColor(40, 80, 30), QColor(150, 190, 80));
    p.end();
    return Finish(image, 31);
}

QImage IntroBesatz(int scale) {
    TRandom rng(40);
    QImage image = Canvas(380, 160, Qt::black, scale);
    QPainter p(&image);
    Prepare(p);
    // Under the surface: the fish we are about to put into the pond.
    QLinearGradient g(0, 0, 0, 160);
    g.setColorAt(0, QColor(120, 180, 180));
    g.setColorAt(0.6, QColor(50, 110, 110));
    g.setColorAt(1, QColor(40, 70, 56));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(0, 380);
        QPainterPath ray;
        ray.moveTo(x - 8, 0);
        ray.lineTo(x + 8, 0);
        ray.lineTo(x + 40, 160);
        ray.lineTo(x + 10, 160);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230, 22));
        p.drawPath(ray);
    }
    // Weed waving up from the bottom.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(-10, 390);
        Reed(p, QPointF(x, 165), rng.Range(30, 80), rng.Range(-20, 20), WithAlpha(QColor(40, 100, 50), 200),
             4, false);
    }
    struct TFishAt {
        int Art;
        QRectF Box;
        bool Flip;
    };
    // The order is the painting order: the fifth fish can cover a corner of the first where their
    // boxes overlap, x 150 to 170 and y 120 to 130.
    const TFishAt fish[] = {{5, {30, 70, 140, 60}, false},  {0, {200, 20, 170, 38}, true},
                            {8, {220, 96, 80, 34}, false},  {7, {40, 18, 80, 32}, true},
                            {2, {150, 120, 70, 32}, false}, {4, {300, 120, 70, 32}, true}};
    for (const TFishAt& f : fish) {
        p.save();
        if (f.Flip) {
            // Mirrors about the middle of the box, mapping x to twice the centre minus x. For the
            // box from 200 to 370 that is 570 - x, so its edges change places and the fish stays
            // inside it.
            p.translate(f.Box.center().x() * 2, 0);
            p.scale(-1, 1);
        }
        p.setOpacity(0.92);
        PaintFisch(p, f.Art, f.Box);
        p.restore();
    }
    // Bubbles rising.
    p.setBrush(QColor(255, 255, 255, 50));
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.7));
    for (int i = 0; i < 18; ++i) {
        const double r = rng.Range(1.0, 3.0);
        p.drawEllipse(QPointF(rng.Range(0, 380), rng.Range(0, 150)), r, r);
    }
    // The light fades to nothing at exactly the height of the filled strip; a strip shorter than
    // the gradient would end in a visible edge across the water.
    QLinearGradient surface(0, 0, 0, 14);
    surface.setColorAt(0, QColor(230, 250, 250, 160));
    surface.setColorAt(1, QColor(230, 250, 250, 0));
    p.fillRect(QRectF(0, 0, 380, 14), surface);
    p.end();
    return Finish(image, 41);
}

QImage Feierabend(int scale) {
    TRandom rng(50);
    QImage image = Canvas(380, 220, Qt::black, scale);
    PaintPond(image, Sunset(), rng, 104, 188);
    QPainter p(&image);
    Prepare(p);
    ReedBed(p, rng, QRectF(-10, 120, 90, 100), 60, 40, 120, QColor(20, 16, 24), QColor(60, 44, 50));
    ReedBed(p, rng, QRectF(300, 140, 90, 80), 40, 30, 100, QColor(20, 16, 24), QColor(60, 44, 50));
    // The rod is laid down on its rest: the day is over.
    p.setPen(QPen(QColor(24, 18, 22), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The rest is placed to meet the rod: the curve painted below has its middle at (230, 185),
    // beside the crossbar. Moving one means moving the other.
    p.drawLine(QPointF(230, 220), QPointF(236, 180));
    p.drawLine(QPointF(228, 184), QPointF(244, 176));
    Rod(p, QPointF(130, 228), QPointF(330, 150), QPointF(318, 176), QColor(24, 18, 22));
    RippleRings(p, QPointF(318, 176), 14, 3, QColor(255, 200, 140, 150));
    // A few birds going home.
    p.setPen(QPen(QColor(40, 30, 40, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const QPointF c(200 + i * 22 + rng.Range(-5, 5), 30 + rng.Range(-8, 8) + i * 3);
        QPainterPath b;
        b.moveTo(c + QPointF(-6, 0));
        b.quadTo(c + QPointF(-3, -3), c);
        b.quadTo(c + QPointF(3, -3), c + QPointF(6, 0));
        p.drawPath(b);
    }
    p.end();
    return Finish(image, 51);
}

QImage Winter(int scale) {
    TRandom rng(60);
    QImage image = Canvas(380, 220, Qt::black, scale);
    PaintPond(image, WinterDay(), rng, 100, 186);
    QPainter p(&image);
    Prepare(p);
    // Dry reeds stick out of the snow, bent and pale.
    ReedBed(p, rng, QRectF(-10, 120, 80, 100), 50, 30, 100, QColor(120, 100, 70), QColor(200, 180, 130));
    ReedBed(p, rng, QRectF(310, 130, 80, 90), 40, 30, 90, QColor(120, 100, 70), QColor(200, 180, 130));
    // These half-transparent drifts build up where they overlap. They come after the reeds and so
    // bury the feet of the stalks.
    for (int i = 0; i < 60; ++i)
        SoftBlob(p, QPointF(rng.Range(-10, 390), rng.Range(180, 225)), rng.Range(15, 40), rng.Range(4, 10),
                 QColor(255, 255, 255, 150));
    // Snow falling.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const double r = rng.Range(0.6, 2.2);
        // Larger flakes are more opaque, as if nearer: radius 0.6 gives alpha 150 and 2.2 gives
        // 230, which stays below the limit of 255.
        p.setBrush(QColor(255, 255, 255, static_cast<int>(120 + 50 * r)));
        p.drawEllipse(QPointF(rng.Range(0, 380), rng.Range(0, 220)), r, r);
    }
    p.end();
    return Finish(image, 61);
}

QImage Entwischt(int scale) {
    TRandom rng(70);
    constexpr int W = 185, H = 92;
    QImage image = Canvas(W, H, Qt::black, scale);
    QPainter p(&image);
    Prepare(p);
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(120, 166, 170));
    g.setColorAt(1, QColor(36, 82, 92));
    p.fillRect(image.rect(), g);
    Ripples(p, rng, QRectF(0, 0, W, H), 60, QColor(220, 240, 245, 110), QColor(10, 40, 50, 80));
    // Where the fish went down: spreading rings, the last of its tail, and drops still falling.
    const QPointF swirl(118, 60);
    RippleRings(p, swirl, 60, 5, QColor(235, 248, 250, 200));
    p.save();
    p.translate(swirl + QPointF(2, 2));
    p.rotate(-12);
    // The tail fin of the fish going down: a stalk rising from the water and two lobes.
    QPainterPath tail;
    tail.moveTo(-5, 6);
    tail.lineTo(-3.5, -5);
    tail.quadTo(-10, -12, -20, -27);
    tail.quadTo(-8, -21, 0, -17);
    tail.quadTo(8, -22, 21, -29);
    tail.quadTo(11, -12, 3.5, -5);
    tail.lineTo(5, 6);
    tail.closeSubpath();
    QLinearGradient tg(0, -28, 0, 6);
    tg.setColorAt(0, QColor(120, 110, 70));
    tg.setColorAt(0.6, QColor(86, 90, 50));
    tg.setColorAt(1, QColor(50, 60, 36));
    p.setPen(QPen(QColor(40, 40, 26), 0.8));
    p.setBrush(tg);
    p.drawPath(tail);
    // The clip is set only after the outline is stroked, otherwise the outer half of its pen would
    // be cut off. The fan of rays needs it, because the middle ray ends at y -18, past the notch
    // at -17.
    p.setClipPath(tail);
    p.setPen(QPen(QColor(40, 40, 20, 120), 0.6));
    for (int i = 0; i <= 10; ++i) {
        const double a = -1.0 + i / 5.0;
        p.drawLine(QPointF(0, -3), QPointF(a * 22, -18 - std::fabs(a) * 11));
    }
    p.restore();
    SoftBlob(p, swirl + QPointF(2, 8), 26, 6, QColor(240, 250, 250, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 250, 255, 220));
    for (int i = 0; i < 10; ++i) {
        const double side = i % 2 ? 1.0 : -1.0;
        p.drawEllipse(swirl + QPointF(side * rng.Range(24, 36), rng.Range(-22, 4)), 1.3, 1.7);
    }
    // The line comes back empty: a bare hook, swinging.
    p.setPen(QPen(QColor(250, 250, 245, 200), 0.9));
    p.drawLine(QPointF(30, -2), QPointF(44, 42));
    QPainterPath hook;
    hook.moveTo(44, 42);
    hook.lineTo(45.5, 56);
    // Qt measures arc angles counter-clockwise from three o'clock, so -200 runs from the right
    // through the bottom of the bend and 20 degrees up past the left side. The next line adds the
    // point.
    hook.arcTo(QRectF(38, 50, 12, 12), 0, -200);
    hook.lineTo(36, 52);
    p.setPen(QPen(QColor(60, 64, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(QPen(QColor(220, 224, 230), 0.8));
    p.drawPath(hook.translated(-0.6, -0.4));
    p.end();
    return Finish(image, 71);
}

} // namespace assets
