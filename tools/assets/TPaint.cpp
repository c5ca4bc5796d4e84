/*
 * Draws pond scenery from gradients and curves with QPainter, and softens or roughens finished
 * images pixel by pixel. Canvas sets the scale that Blur and Grain later read back through
 * ScaleOf, while the drawing functions work in picture coordinates. Those that vary their shapes
 * draw from the caller's TRandom, so an added or dropped draw changes whatever is painted after it
 * with the same generator. Most of them leave their own pen and brush set on the painter. The
 * pixel code reads scan lines as 32-bit premultiplied values, the format Canvas makes.
 */
#include "TPaint.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets {

// Blends all four channels, alpha included. The clamp lets callers pass a t outside 0 to 1 and get
// one of the end colours.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QImage Canvas(int width, int height, const QColor& fill, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, a painter on a 100 by 50 canvas at scale 2 still draws in 100 by 50
    // units, though the image holds 200 by 100 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

int ScaleOf(const QImage& image) {
    return static_cast<int>(std::lround(image.devicePixelRatio()));
}

void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Draws a circle of radius rx and squashes it vertically to ry, so one radial gradient serves for
// ellipses too. The size check also keeps ry / rx from dividing by zero. Save and restore leave
// the caller's pen, brush and transform as they were.
void SoftBlob(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour) {
    if (rx <= 0 || ry <= 0)
        return;
    p.save();
    p.translate(centre);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0.0, colour);
    // The fade is slow at first and steeper near the rim: alpha 150 is still 100 at 55 percent of
    // the radius, then drops to 0.
    g.setColorAt(0.55, WithAlpha(colour, colour.alpha() * 2 / 3));
    g.setColorAt(1.0, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

QPainterPath SmoothPath(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    const int n = static_cast<int>(pts.size());
    if (n < 2)
        return path;
    auto at = [&](int i) {
        if (closed)
            return pts[static_cast<size_t>((i % n + n) % n)];
        // An open curve repeats its end points as the neighbours it lacks.
        return pts[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    path.moveTo(pts[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each Catmull-Rom segment becomes a cubic Bezier: the tangent at a point is half the step
        // between its neighbours, and a third of that places the control point, hence the 6.
        // Neighbouring segments share the tangent, so the joint shows no corner.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

namespace {

// Averages each row or column over 2 * radius + 1 pixels with a running sum, so the cost per pixel
// does not grow with the radius. For the values 0, 0, 9 and radius 1 the sums are 0, 9 and 18,
// giving 0, 3 and 6. Colours are averaged premultiplied, so clear pixels add no tint at soft
// edges.
void BlurPass(QImage& img, int radius, bool horizontal) {
    const int w = img.width(), h = img.height();
    const int outer = horizontal ? h : w;
    const int inner = horizontal ? w : h;
    // The line is copied first because pixels are overwritten while the window still needs their
    // old values.
    std::vector<int> sum(4), line(static_cast<size_t>(inner) * 4);
    for (int o = 0; o < outer; ++o) {
        auto px = [&](int i) -> QRgb* {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(o)) + i
                              : reinterpret_cast<QRgb*>(img.scanLine(i)) + o;
        };
        for (int i = 0; i < inner; ++i) {
            const QRgb c = *px(i);
            line[static_cast<size_t>(i) * 4 + 0] = qAlpha(c);
            line[static_cast<size_t>(i) * 4 + 1] = qRed(c);
            line[static_cast<size_t>(i) * 4 + 2] = qGreen(c);
            line[static_cast<size_t>(i) * 4 + 3] = qBlue(c);
        }
        std::fill(sum.begin(), sum.end(), 0);
        auto value = [&](int i, int ch) {
            // Beyond the ends the edge pixel repeats, so the divisor stays the same and borders do
            // not fade.
            return line[static_cast<size_t>(std::clamp(i, 0, inner - 1)) * 4 + ch];
        };
        for (int ch = 0; ch < 4; ++ch)
            for (int k = -radius; k <= radius; ++k)
                sum[static_cast<size_t>(ch)] += value(k, ch);
        const int span = 2 * radius + 1;
        for (int i = 0; i < inner; ++i) {
            *px(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            // Slides the window on by one: the pixel entering on the right is added, the one
            // leaving on the left taken off.
            for (int ch = 0; ch < 4; ++ch)
                sum[static_cast<size_t>(ch)] += value(i + radius + 1, ch) - value(i - radius, ch);
        }
    }
}

} // namespace

void Blur(QImage& image, int radius) {
    if (radius < 1)
        return;
    // Radius 2 at scale 2 becomes 4, a window of 9 stored pixels.
    radius *= ScaleOf(image);
    for (int pass = 0; pass < 3; ++pass) {
        BlurPass(image, radius, true);
        BlurPass(image, radius, false);
    }
}

void Grain(QImage& image, TRandom& rng, int amount) {
    // One grain a picture pixel, at every scale: the same texture, and a sharp picture that packs
    // as small as it can.
    const int scale = ScaleOf(image);
    for (int y = 0; y < image.height(); y += scale) {
        for (int x = 0; x < image.width(); x += scale) {
            // The block's top left pixel decides for the whole block. A clear one is skipped
            // without drawing a random number.
            const int a = qAlpha(image.pixel(x, y));
            if (a == 0)
                continue;
            // Noise is scaled by alpha because the stored colours are premultiplied: a step of 10
            // at alpha 128 becomes 5. One value serves red, green and blue, so the grain changes
            // brightness rather than hue.
            const int d = static_cast<int>((rng.Uniform() - 0.5) * 2.0 * amount) * a / 255;
            for (int dy = 0; dy < scale && y + dy < image.height(); ++dy) {
                QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y + dy));
                for (int dx = 0; dx < scale && x + dx < image.width(); ++dx) {
                    const QRgb c = row[x + dx];
                    const int ca = qAlpha(c);
                    // Within a larger block each pixel's own alpha rescales the noise, so soft
                    // edges get less of it.
                    const int cd = scale == 1 ? d : d * ca / std::max(a, 1);
                    // A premultiplied channel must not exceed its alpha, hence the upper bound of
                    // ca.
                    row[x + dx] = qRgba(std::clamp(qRed(c) + cd, 0, ca), std::clamp(qGreen(c) + cd, 0, ca),
                                        std::clamp(qBlue(c) + cd, 0, ca), ca);
                }
            }
        }
    }
}

// The stalk is two curves that meet at the tip, bowed through a control point that takes only 15
// percent of the lean. It therefore rises nearly straight and bends towards the top. The base is
// at the foot, and y grows downwards.
void Reed(QPainter& p, QPointF base, double height, double lean, const QColor& colour, double width,
          bool cattail) {
    const QPointF tip = base + QPointF(lean, -height);
    const QPointF ctrl = base + QPointF(lean * 0.15, -height * 0.6);
    QPainterPath stalk;
    stalk.moveTo(base + QPointF(-width / 2, 0));
    stalk.quadTo(ctrl + QPointF(-width / 3, 0), tip);
    stalk.quadTo(ctrl + QPointF(width / 3, 0), base + QPointF(width / 2, 0));
    stalk.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(stalk);
    if (cattail) {
        // The brown club sits a little below the tip, along the stalk's direction.
        const double u = 0.78;
        // The point on the quadratic curve at u, with weights of about 0.05, 0.34 and 0.61 for
        // base, control point and tip.
        const QPointF a = base * (1 - u) * (1 - u) + ctrl * 2 * u * (1 - u) + tip * u * u;
        const QPointF d = (tip - ctrl);
        // The club is drawn upright, so 90 degrees are added: an upright stalk points at -90 and
        // needs no turn.
        const double angle = std::atan2(d.y(), d.x()) * 180.0 / M_PI + 90.0;
        p.save();
        p.translate(a);
        p.rotate(angle);
        QLinearGradient g(-width * 1.2, 0, width * 1.2, 0);
        g.setColorAt(0, QColor(70, 42, 22));
        g.setColorAt(0.4, QColor(128, 82, 44));
        g.setColorAt(1, QColor(60, 36, 20));
        p.setBrush(g);
        const double clubWidth = std::max(2.6, width * 2.2);
        p.drawRoundedRect(QRectF(-clubWidth / 2, -height * 0.07, clubWidth, height * 0.14), clubWidth / 2,
                          clubWidth / 2);
        p.restore();
    }
}

void ReedBed(QPainter& p, TRandom& rng, QRectF area, int count, double minHeight, double maxHeight,
             const QColor& dark, const QColor& light) {
    // Back to front, so the nearer, lighter stalks cover the shaded ones.
    for (int i = 0; i < count; ++i) {
        // Depth grows with the index, so painting order, position and colour agree. The first
        // stalk stands 30 percent down the area and later ones approach its lower edge.
        const double depth = static_cast<double>(i) / count;
        const QPointF base(area.left() + rng.Uniform() * area.width(),
                           area.top() + (0.3 + 0.7 * depth) * area.height());
        const double h = rng.Range(minHeight, maxHeight);
        const QColor c = Mix(dark, light, depth * 0.7 + rng.Range(0.0, 0.3));
        Reed(p, base, h, rng.Range(-0.25, 0.25) * h, c, std::max(1.2, h * rng.Range(0.025, 0.04)),
             rng.Chance(0.05));
    }
}

// Soft clumps build the crown around a point 60 percent up, and small sharper leaves go on top.
// SoftBlob restores the painter, so the missing outline set here still holds for those leaves.
void Tree(QPainter& p, TRandom& rng, QPointF base, double height, double width, const QColor& dark,
          const QColor& light) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 50, 38));
    p.drawRect(QRectF(base.x() - width * 0.04, base.y() - height * 0.45, width * 0.08, height * 0.45));
    const QPointF crown = base + QPointF(0, -height * 0.6);
    // Clumps of leaves, shaded below and to the left, lit from the upper right.
    for (int i = 0; i < 46; ++i) {
        const double a = rng.Uniform() * TwoPi;
        // The square root spreads clumps evenly over the ellipse; a plain radius would crowd them
        // in the middle.
        const double r = std::sqrt(rng.Uniform());
        const QPointF c = crown + QPointF(std::cos(a) * r * width * 0.42, std::sin(a) * r * height * 0.36);
        const double lit = std::clamp(
            0.5 + (c.x() - crown.x()) / width * 0.6 - (c.y() - crown.y()) / height * 0.9, 0.0, 1.0);
        const double s = width * rng.Range(0.12, 0.22);
        SoftBlob(p, c, s, s * 0.9, WithAlpha(Mix(dark, light, lit * rng.Range(0.6, 1.0)), 235));
    }
    for (int i = 0; i < 30; ++i) {
        const double a = rng.Uniform() * TwoPi;
        const double r = std::sqrt(rng.Uniform());
        const QPointF c = crown + QPointF(std::cos(a) * r * width * 0.4, std::sin(a) * r * height * 0.34);
        p.setBrush(WithAlpha(Mix(dark, light, rng.Range(0.3, 1.0)), 200));
        const double s = width * rng.Range(0.03, 0.06);
        p.drawEllipse(c, s, s * 0.8);
    }
}

void Conifer(QPainter& p, TRandom& rng, QPointF base, double height, double width, const QColor& dark,
             const QColor& light) {
    p.setPen(Qt::NoPen);
    const int tiers = 7;
    // Tiers go from the widest at the bottom to the narrowest at the top, each overlapping the one
    // below. The last peak ends about 5 percent above the given height.
    for (int i = 0; i < tiers; ++i) {
        const double u = static_cast<double>(i) / tiers;
        const double y = base.y() - height * (0.12 + 0.85 * u);
        const double w = width * (1.0 - u) * 0.5;
        QPainterPath tier;
        tier.moveTo(base.x(), y - height * 0.2);
        tier.quadTo(base.x() + w * 0.4, y - height * 0.05, base.x() + w * rng.Range(0.9, 1.1),
                    y + height * 0.03);
        tier.quadTo(base.x(), y - height * 0.01, base.x() - w * rng.Range(0.9, 1.1), y + height * 0.03);
        tier.quadTo(base.x() - w * 0.4, y - height * 0.05, base.x(), y - height * 0.2);
        QLinearGradient g(base.x() - w, 0, base.x() + w, 0);
        g.setColorAt(0, dark);
        g.setColorAt(1, Mix(dark, light, 0.6));
        p.setBrush(g);
        p.drawPath(tier);
    }
}

void Cloud(QPainter& p, TRandom& rng, QPointF centre, double width, double height, const QColor& lit,
           const QColor& shade) {
    for (int i = 0; i < 24; ++i) {
        const double x = rng.Range(-0.5, 0.5) * width;
        // The bulge is 1 in the middle and 0 at both ends, so puffs there stay low and shrink to
        // 60 percent of their radius.
        const double bulge = std::cos(x / width * M_PI);
        const double y = -rng.Uniform() * height * 0.6 * bulge;
        const double r = rng.Range(0.15, 0.28) * width * (0.6 + 0.4 * bulge);
        // Shade sits lower than the lit puff, so a dark underside shows beneath it.
        SoftBlob(p, centre + QPointF(x, y + height * 0.15), r, r * 0.6, WithAlpha(shade, 110));
        SoftBlob(p, centre + QPointF(x, y - height * 0.05), r * 0.9, r * 0.55, WithAlpha(lit, 150));
    }
}

void GrassTufts(QPainter& p, TRandom& rng, QRectF area, int count, const QColor& dark, const QColor& light) {
    for (int i = 0; i < count; ++i) {
        const QPointF base(area.left() + rng.Uniform() * area.width(),
                           area.top() + rng.Uniform() * area.height());
        // Tufts lower in the area count as nearer and get longer, thicker blades. The minimum of 1
        // avoids dividing by zero in a flat area.
        const double depth = (base.y() - area.top()) / std::max(1.0, area.height());
        const double h = rng.Range(3.0, 8.0) * (0.6 + depth);
        p.setPen(QPen(Mix(dark, light, rng.Uniform()), 1.0 + depth * 0.6));
        for (int b = 0; b < 3; ++b)
            p.drawLine(base, base + QPointF(rng.Range(-0.5, 0.5) * h, -h * rng.Range(0.7, 1.0)));
    }
}

void LilyPad(QPainter& p, TRandom& rng, QPointF centre, double rx, double ry, const QColor& colour) {
    // A disc with a wedge cut from it, squashed by the angle we look at the water.
    const double notch = rng.Range(0, 360);
    QPainterPath pad;
    pad.moveTo(centre);
    // Qt counts these degrees anticlockwise. Starting 12 past the notch and sweeping 336 leaves a
    // wedge of 24 degrees centred on it.
    pad.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), notch + 12, 336);
    pad.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 30, 90));
    p.drawPath(pad.translated(1.5, 2.0));
    QRadialGradient g(centre - QPointF(rx * 0.3, ry * 0.4), rx * 1.2);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(125));
    p.setBrush(g);
    p.drawPath(pad);
    p.setPen(QPen(WithAlpha(colour.darker(150), 120), 0.8));
    for (int i = 0; i < 6; ++i) {
        // Veins run from 40 to 290 degrees past the notch, clear of the wedge. The sine is negated
        // because y grows downwards while the arc's angles turn anticlockwise.
        const double a = (notch + 40 + i * 50) * M_PI / 180.0;
        p.drawLine(centre, centre + QPointF(std::cos(a) * rx * 0.85, -std::sin(a) * ry * 0.85));
    }
}

// Eight outer petals are painted first, then six shorter, lighter ones over them, raised and
// turned by half a step. Vertical distances are squashed for the low viewing angle, and the yellow
// centre goes on last.
void WaterLily(QPainter& p, QPointF centre, double size, const QColor& petals) {
    p.setPen(QPen(WithAlpha(petals.darker(140), 160), 0.6));
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? 8 : 6;
        for (int i = 0; i < n; ++i) {
            const double a = (i + ring * 0.5) * TwoPi / n;
            const double len = size * (ring == 0 ? 1.0 : 0.7);
            QPainterPath petal;
            const QPointF tip =
                centre + QPointF(std::cos(a) * len, std::sin(a) * len * 0.45 - size * 0.15 * ring);
            const QPointF side(std::cos(a + M_PI / 2) * size * 0.22, std::sin(a + M_PI / 2) * size * 0.1);
            petal.moveTo(centre);
            petal.quadTo(centre + (tip - centre) * 0.5 + side, tip);
            petal.quadTo(centre + (tip - centre) * 0.5 - side, centre);
            p.setBrush(ring == 0 ? petals.darker(108) : petals);
            p.drawPath(petal);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 200, 60));
    p.drawEllipse(centre - QPointF(0, size * 0.12), size * 0.18, size * 0.12);
}

void Ripples(QPainter& p, TRandom& rng, QRectF area, int count, const QColor& light, const QColor& dark) {
    for (int i = 0; i < count; ++i) {
        const double v = rng.Uniform();
        // Crowds strokes towards the far edge: v = 0.5 lands at 42.5 percent of the height. The
        // area must have a height above zero, since depth divides by it.
        const double y = area.top() + v * v * area.height() * 0.3 + v * area.height() * 0.7;
        const double depth = (y - area.top()) / area.height();
        const double x = area.left() + rng.Uniform() * area.width();
        const double len = (6.0 + 30.0 * depth) * rng.Range(0.5, 1.5);
        const bool bright = rng.Chance(0.5);
        const QColor c = bright ? light : dark;
        p.setPen(QPen(WithAlpha(c, static_cast<int>(c.alpha() * rng.Range(0.4, 1.0))), 0.6 + 1.6 * depth,
                      Qt::SolidLine, Qt::RoundCap));
        QPainterPath w;
        w.moveTo(x - len / 2, y);
        // Light strokes bow upwards and dark ones downwards.
        w.quadTo(x, y + (bright ? -1 : 1) * (0.8 + 1.5 * depth), x + len / 2, y);
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
    }
}

} // namespace assets
