#include "TPaint.h"
#include "TPictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assets {

namespace {

constexpr int PoseBreite = 33;
constexpr int PoseHoehe = 41;

// The floats are painted four times larger and scaled down: one step of 4 is one pixel of the icon,
// so outlines drawn on that grid stay crisp.
constexpr double S = 4.0;
// Column 16 and row 29 of the icon: the float's axis and the waterline. The rings the game draws
// around a working float start there too.
constexpr double Axis = 16.5 * S;
constexpr double Waterline = 29.0 * S;

// A day-glow orange: light enough to shine on the dark water near the bank; the dark rim around
// it carries the float on the bright water further out.
const QColor TipOrange(255, 176, 30);
const QColor TipGlow(255, 206, 110);
const QColor Rim(14, 10, 8);

void WaterRing(QPainter& p, double rx) {
    // Only the disturbance of the surface; the water itself is the scenery's.
    const QPointF c(Axis, Waterline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8 * S));
    p.drawEllipse(c, rx, rx * 0.28);
    p.setPen(QPen(QColor(10, 40, 50, 80), 0.8 * S));
    p.drawEllipse(c + QPointF(0, 1.2 * S), rx * 0.9, rx * 0.24);
}

void Underwater(QPainter& p, double width, double depth, const QColor& c) {
    // The submerged part shows faintly through the water.
    const QRectF r(Axis - width / 2, Waterline, width, depth);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, WithAlpha(c, 110));
    g.setColorAt(1, WithAlpha(c, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 3);
}

// A shape with a dark rim one icon pixel wide: the rim first, the fill one pixel inside it.
void Rimmed(QPainter& p, const QRectF& outer, double round, const QBrush& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(Rim);
    p.drawRoundedRect(outer, round, round);
    p.setBrush(fill);
    const QRectF inner = outer.adjusted(S, S, -S, -S);
    p.drawRoundedRect(inner, std::max(0.0, round - S), std::max(0.0, round - S));
}

QLinearGradient Across(double width, const QColor& c) {
    // Lit from the left, as the scenery's sun stands.
    QLinearGradient g(Axis - width / 2, 0, Axis + width / 2, 0);
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(0.4, c);
    g.setColorAt(1, c.darker(112));
    return g;
}

// The antenna from its top row down to the waterline: the orange tip, a black band, then the body.
void Antenna(QPainter& p, int pixelsWide, double topRow, double tipRows, const QColor& body) {
    const double w = pixelsWide * S;
    const double left = Axis - w / 2;
    const double top = topRow * S;
    const QRectF whole(left, top, w, Waterline - top + S);
    Rimmed(p, whole, w / 2, Across(w, body));
    // The tip: the rim around it stays, the fill turns to day-glow.
    p.setBrush(Across(w - 2 * S, TipOrange));
    p.setPen(Qt::NoPen);
    const QRectF tip(left + S, top + S, w - 2 * S, tipRows * S);
    p.drawRoundedRect(tip, (w - 2 * S) / 2, (w - 2 * S) / 2);
    p.drawRect(tip.adjusted(0, tip.height() / 2, 0, 0));
    p.setBrush(TipGlow);
    p.drawRect(QRectF(left + S, top + 2 * S, S, tipRows * S * 0.6)); // the sun's glint on the tip
    p.setBrush(Rim);
    p.drawRect(QRectF(left, top + S + tipRows * S, w, S));
}

void LeichtePose(QPainter& p) {
    Underwater(p, 3.0 * S, 10 * S, QColor(200, 190, 160));
    Antenna(p, 5, 7, 10, QColor(240, 236, 222));
    WaterRing(p, 5.5 * S);
}

void MittlerePose(QPainter& p) {
    Underwater(p, 9.0 * S, 10 * S, QColor(70, 100, 50));
    Antenna(p, 7, 6, 9, QColor(236, 230, 200));
    // The body: a green bulb that carries the bait, half of it above the water.
    const QRectF bulb(Axis - 5.5 * S, Waterline - 7 * S, 11 * S, 10 * S);
    QRadialGradient g(bulb.center() + QPointF(-2 * S, -2 * S), 6 * S);
    g.setColorAt(0, QColor(140, 176, 96));
    g.setColorAt(1, QColor(52, 84, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(Rim);
    p.drawEllipse(bulb);
    p.setBrush(g);
    p.drawEllipse(bulb.adjusted(S, S, -S, -S));
    WaterRing(p, 7.5 * S);
}

void Wasserkugel(QPainter& p) {
    const double r = 10.5 * S;
    const QPointF c(Axis, Waterline - 5.5 * S);
    Underwater(p, r * 1.2, 9 * S, QColor(200, 220, 230));
    // The peg on top where the line is tied: the ball's coloured tip.
    Rimmed(p, QRectF(Axis - 2.5 * S, c.y() - r - 8 * S, 5 * S, 10 * S), 2.5 * S, Across(3 * S, TipOrange));
    // A ball of clear water: the pond shows through, a dark rim and a bright edge give it its shape.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 30, 44, 235));
    p.drawEllipse(c, r, r);
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.25);
    g.setColorAt(0, QColor(255, 255, 255, 110));
    g.setColorAt(0.55, QColor(190, 222, 236, 70));
    g.setColorAt(0.85, QColor(130, 176, 204, 140));
    g.setColorAt(1, QColor(200, 232, 246, 230));
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBrush(g);
    p.drawEllipse(c, r - S, r - S);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.42), r * 0.22, r * 0.15);
    // Below the waterline the ball is the water's: its lower part fades into the pond.
    QLinearGradient drown(0, Waterline - S, 0, c.y() + r);
    drown.setColorAt(0, QColor(0, 0, 0, 0));
    drown.setColorAt(1, QColor(0, 0, 0, 170));
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setBrush(drown);
    p.drawRect(QRectF(c.x() - r - S, Waterline - S, 2 * r + 2 * S, r));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    WaterRing(p, r * 1.05);
}

} // namespace

void PaintPose(QPainter& p, int kind) {
    switch (kind) {
    case 0:
        LeichtePose(p);
        break;
    case 1:
        MittlerePose(p);
        break;
    default:
        Wasserkugel(p);
        break;
    }
}

QImage Pose(int kind, int scale) {
    QImage big =
        Canvas(PoseBreite * static_cast<int>(S), PoseHoehe * static_cast<int>(S), Qt::transparent, scale);
    QPainter p(&big);
    Prepare(p);
    PaintPose(p, kind);
    p.end();
    return big.scaled(PoseBreite * scale, PoseHoehe * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace assets
