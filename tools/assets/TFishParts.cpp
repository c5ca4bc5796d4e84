/*
 * Draws the parts of a fish with a QPainter, from the shaded body to fins, eye, scales and
 * barbels. Outlines given as a few points become curves through SmoothPath, and the resulting path
 * then serves both as the shape to fill and as the clip for detail drawn on it. The path from
 * BodyOutline can go to PaintBody and Scales, and those from Fin and SpinyFin suit Speckle. Each
 * painter sets its own pen and brush and leaves them changed; only clipping is wrapped in save and
 * restore, so a clip never reaches the next part.
 */
#include "TFishParts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace assets {

QPainterPath BodyOutline(const std::vector<QPointF>& top, const std::vector<QPointF>& bottom) {
    // The belly points are appended in reverse, so the outline runs along the back to the tail and
    // returns to the snout. In their given order the closed path would cross itself.
    std::vector<QPointF> pts = top;
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
        pts.push_back(*it);
    return SmoothPath(pts, true);
}

void PaintBody(QPainter& p, const QPainterPath& body, const TBodyColours& c) {
    // The stops are fractions of the body's full height, its highest point included: on a body
    // from y = -100 to 100 the pure flank colour lies at y = 0 and the belly colour at y = 70.
    const QRectF r = body.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, c.Back.darker(115));
    g.setColorAt(0.22, c.Back);
    g.setColorAt(0.5, c.Flank);
    g.setColorAt(0.72, Mix(c.Flank, c.Belly, 0.6));
    g.setColorAt(0.85, c.Belly);
    g.setColorAt(1.0, c.Belly.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
}

QPainterPath Fin(QPainter& p, const std::vector<QPointF>& outline, const QColor& membrane, const QColor& rays,
                 int rayCount) {
    // Two base points and at least one point between them are needed; with fewer nothing is drawn
    // and the path is empty. This also keeps edge below from being empty.
    if (outline.size() < 3)
        return {};
    QPainterPath fin = SmoothPath(outline, true);
    p.setPen(QPen(WithAlpha(membrane.darker(130), 200), 1.5));
    QLinearGradient g(outline.front(), outline[outline.size() / 2]);
    g.setColorAt(0, WithAlpha(membrane.darker(110), 240));
    g.setColorAt(1, WithAlpha(membrane, 200));
    p.setBrush(g);
    p.drawPath(fin);
    // Rays from the base to the matching point of the free edge.
    const QPointF b0 = outline.front(), b1 = outline.back();
    std::vector<QPointF> edge(outline.begin() + 1, outline.end() - 1);
    QPainterPath edgePath = SmoothPath(edge, false);
    p.save();
    p.setClipPath(fin);
    p.setPen(QPen(WithAlpha(rays, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Both ends of the base get a ray, so a rayCount of 10 draws 11.
    for (int i = 0; i <= rayCount; ++i) {
        const double t = static_cast<double>(i) / rayCount;
        const QPointF base = b0 + (b1 - b0) * t;
        // A single free point gives no curve to walk along, so all rays of a three-point fin
        // converge on it.
        const QPointF tip = edge.size() > 1 ? edgePath.pointAtPercent(t) : edge.front();
        p.drawLine(base, base + (tip - base) * 0.97);
    }
    p.restore();
    return fin;
}

QPainterPath SpinyFin(QPainter& p, QPointF from, QPointF to, const std::vector<double>& heights, double lean,
                      const QColor& membrane, const QColor& spines) {
    const int n = static_cast<int>(heights.size());
    std::vector<QPointF> tips;
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        const QPointF base = from + (to - from) * t;
        // Heights count upwards, hence the minus sign, and lean shifts a tip sideways in
        // proportion to its height: base (400, -100), height 100 and lean 0.3 give the tip (430,
        // -200). A lone spine stands at from.
        tips.push_back(base +
                       QPointF(lean * heights[static_cast<size_t>(i)], -heights[static_cast<size_t>(i)]));
    }
    QPainterPath m;
    m.moveTo(from);
    for (int i = 0; i < n; ++i) {
        const QPointF tip = tips[static_cast<size_t>(i)];
        if (i == 0)
            m.lineTo(tip);
        else {
            // The membrane sags between two spines.
            const QPointF prev = tips[static_cast<size_t>(i - 1)];
            // The sag grows with the height of the later tip above from. Between tips (318, -160)
            // and (430, -200) the control point drops 22 units from the midpoint to (374, -158),
            // and the curve itself sags half of that.
            const QPointF mid = (prev + tip) / 2 + QPointF(0, std::fabs(tip.y() - from.y()) * 0.22);
            m.quadTo(mid, tip);
        }
    }
    m.lineTo(to);
    m.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(membrane, 210));
    p.drawPath(m);
    p.setPen(QPen(spines, 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        p.drawLine(from + (to - from) * t, tips[static_cast<size_t>(i)]);
    }
    return m;
}

void Speckle(QPainter& p, const QPainterPath& area, TRandom& rng, int count, const QColor& colour,
             double size) {
    const QRectF r = area.boundingRect();
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(WithAlpha(colour, static_cast<int>(colour.alpha() * rng.Range(0.5, 1.0))));
        // Centres are spread over the bounding rectangle, not the shape, so spots that fall
        // outside the area are clipped away and fewer than count may show.
        p.drawEllipse(QPointF(rng.Range(r.left(), r.right()), rng.Range(r.top(), r.bottom())),
                      size * rng.Range(0.5, 1.2), size * rng.Range(0.4, 1.0));
    }
    p.restore();
}

void Tail(QPainter& p, QPointF stalkTop, QPointF stalkBottom, double length, double spread, double fork,
          const QColor& membrane, const QColor& rays) {
    const QPointF mid = (stalkTop + stalkBottom) / 2;
    const QPointF tipTop(mid.x() + length, mid.y() - spread);
    const QPointF tipBottom(mid.x() + length, mid.y() + spread);
    const QPointF notch(mid.x() + length - fork, mid.y());
    std::vector<QPointF> outline;
    // The root starts 30 units towards the nose from the stalk, so the fin overlaps the body
    // instead of just touching it.
    outline.push_back(stalkTop + QPointF(-30, 0));
    outline.push_back(QPointF(mid.x() + length * 0.45, mid.y() - spread * 0.55));
    outline.push_back(tipTop);
    if (fork < 0) {
        // A rounded edge bulges out between the lobes.
        outline.push_back(QPointF(mid.x() + length - fork * 0.6, mid.y() - spread * 0.5));
        outline.push_back(notch);
        outline.push_back(QPointF(mid.x() + length - fork * 0.6, mid.y() + spread * 0.5));
    } else {
        // With the stalk at x = 850, length 150 and fork 40, the tips lie at x = 1000, these
        // points at 978 and the notch at 960.
        outline.push_back(QPointF(mid.x() + length - fork * 0.55, mid.y() - spread * 0.35));
        outline.push_back(notch);
        outline.push_back(QPointF(mid.x() + length - fork * 0.55, mid.y() + spread * 0.35));
    }
    outline.push_back(tipBottom);
    outline.push_back(QPointF(mid.x() + length * 0.45, mid.y() + spread * 0.55));
    outline.push_back(stalkBottom + QPointF(-30, 0));
    QPainterPath tail = SmoothPath(outline, true);
    QLinearGradient g(mid, QPointF(mid.x() + length, mid.y()));
    g.setColorAt(0, WithAlpha(membrane.darker(115), 250));
    g.setColorAt(1, WithAlpha(membrane, 215));
    p.setPen(QPen(WithAlpha(membrane.darker(135), 200), 1.5));
    p.setBrush(g);
    p.drawPath(tail);
    p.save();
    p.setClipPath(tail);
    p.setPen(QPen(WithAlpha(rays, 140), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        const QPointF base = stalkTop + (stalkBottom - stalkTop) * t;
        const double a = (t - 0.5) * 2.0;
        // Outer rays run 5 percent past the lobes, where the clip trims them; towards the middle
        // they shorten by up to the whole fork to follow the notch.
        const QPointF end(mid.x() + length * 1.05 - (1.0 - std::fabs(a)) * (fork > 0 ? fork : 0),
                          mid.y() + a * spread * 1.05);
        p.drawLine(base, end);
    }
    p.restore();
}

void Eye(QPainter& p, QPointF c, double r, const QColor& iris, double pupil) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 24, 120));
    p.drawEllipse(c, r * 1.18, r * 1.15);
    // The bright centre sits up and to the left, on the same side as the white glint painted last,
    // so both suggest one light.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, iris.lighter(140));
    g.setColorAt(0.7, iris);
    g.setColorAt(1, iris.darker(160));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(12, 12, 14));
    p.drawEllipse(c + QPointF(r * 0.05, 0), r * pupil, r * pupil);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(c + QPointF(-r * 0.28, -r * 0.3), r * 0.18, r * 0.16);
}

void GillCover(QPainter& p, QPointF top, QPointF bottom, double bulge, const QColor& colour) {
    QPainterPath arc;
    arc.moveTo(top);
    // A quadratic curve gets only halfway to its control point, so a bulge of 30 bows the edge by
    // 15 units, towards the tail when positive.
    arc.quadTo((top + bottom) / 2 + QPointF(bulge, 0), bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(colour.darker(160), 170), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(WithAlpha(colour.lighter(150), 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc.translated(4, 0));
}

void Scales(QPainter& p, const QPainterPath& body, double size, const QColor& edge, const QColor& light) {
    const QRectF r = body.boundingRect();
    p.save();
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    int row = 0;
    // Size is the step of both loops and must be positive. At size 20 the rows are 11 units apart
    // and every second one is shifted by 10, so the arcs overlap like tiles.
    for (double y = r.top(); y < r.bottom() + size; y += size * 0.55, ++row) {
        for (double x = r.left() + (row % 2) * size * 0.5; x < r.right(); x += size) {
            QPainterPath s;
            s.moveTo(x, y - size * 0.5);
            s.quadTo(x + size * 0.55, y, x, y + size * 0.5);
            p.setPen(QPen(edge, std::max(1.0, size * 0.07)));
            p.drawPath(s);
            p.setPen(QPen(light, std::max(1.0, size * 0.05)));
            p.drawPath(s.translated(-size * 0.1, 0));
        }
    }
    p.restore();
}

void LateralLine(QPainter& p, const std::vector<QPointF>& points, const QColor& colour) {
    // An open path would still be filled with the brush left by an earlier part, so it is switched
    // off.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3.0, Qt::DashLine, Qt::RoundCap));
    p.drawPath(SmoothPath(points, false));
}

void Barbel(QPainter& p, QPointF root, QPointF tip, double width, const QColor& colour) {
    QPainterPath b;
    b.moveTo(root);
    // The width also sets the bend: at width 6 the control point moves 12 units towards the nose
    // and 12 down, which bows the middle of the curve by 6 each way.
    b.quadTo((root + tip) / 2 + QPointF(-width * 2, width * 2), tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(b);
}

} // namespace assets
