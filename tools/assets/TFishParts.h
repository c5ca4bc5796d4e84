#pragma once

#include "TPaint.h"

#include <vector>

namespace assets {

// Fish are drawn nose to the left on a length of 1000 units, the midline at y = 0.
struct TBodyColours {
    QColor Back, Flank, Belly;
};

// The outline through the back profile (snout to tail stalk) and the belly profile (same direction).
QPainterPath BodyOutline(const std::vector<QPointF>& top, const std::vector<QPointF>& bottom);

// Fills the body with its back-to-belly colours, the light from above and a darker rim.
void PaintBody(QPainter& p, const QPainterPath& body, const TBodyColours& colours);

// The fin painters return the membrane's outline.
// A fin whose first and last points sit on the body; rays run from the base to the free edge.
QPainterPath Fin(QPainter& p, const std::vector<QPointF>& outline, const QColor& membrane, const QColor& rays,
                 int rayCount);
// A spiny dorsal: spines rise from the base with the membrane hanging between their tips.
QPainterPath SpinyFin(QPainter& p, QPointF from, QPointF to, const std::vector<double>& heights, double lean,
                      const QColor& membrane, const QColor& spines);
// The tail fin from the stalk; fork 0 is a straight edge, negative a rounded one.
void Tail(QPainter& p, QPointF stalkTop, QPointF stalkBottom, double length, double spread, double fork,
          const QColor& membrane, const QColor& rays);

// Dark spots inside a fin or body, as ruffe and zander wear them.
void Speckle(QPainter& p, const QPainterPath& area, TRandom& rng, int count, const QColor& colour,
             double size);

void Eye(QPainter& p, QPointF centre, double radius, const QColor& iris, double pupil = 0.5);
void GillCover(QPainter& p, QPointF top, QPointF bottom, double bulge, const QColor& colour);
void Scales(QPainter& p, const QPainterPath& body, double size, const QColor& edge, const QColor& light);
void LateralLine(QPainter& p, const std::vector<QPointF>& points, const QColor& colour);
void Barbel(QPainter& p, QPointF root, QPointF tip, double width, const QColor& colour);

} // namespace assets
