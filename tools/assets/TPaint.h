#pragma once

#include "TRandom.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace assets {

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

// A transparent canvas that paints antialiased. At a scale of 2 it holds twice the pixels each way
// and a painter on it still draws in the picture's own coordinates, so every curve is drawn sharp.
QImage Canvas(int width, int height, const QColor& fill = Qt::transparent, int scale = 1);
// The scale a canvas was made at: its pixels per picture pixel.
int ScaleOf(const QImage& image);
void Prepare(QPainter& p);

// A round glow that fades to nothing at its rim.
void SoftBlob(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour);

// A closed or open smooth curve through the points (Catmull-Rom).
QPainterPath SmoothPath(const std::vector<QPointF>& points, bool closed);

// A box blur repeated three times, close enough to a gaussian for soft edges; the radius is in
// picture pixels, so a canvas at twice the scale is blurred twice as far in its own pixels.
void Blur(QImage& image, int radius);

// Fine grain breaks up flat gradients that would otherwise look like plastic.
void Grain(QImage& image, TRandom& rng, int amount);

// Scenery parts.
void Reed(QPainter& p, QPointF base, double height, double lean, const QColor& colour, double width,
          bool cattail);
void ReedBed(QPainter& p, TRandom& rng, QRectF area, int count, double minHeight, double maxHeight,
             const QColor& dark, const QColor& light);
void Tree(QPainter& p, TRandom& rng, QPointF base, double height, double width, const QColor& dark,
          const QColor& light);
void Conifer(QPainter& p, TRandom& rng, QPointF base, double height, double width, const QColor& dark,
             const QColor& light);
void Cloud(QPainter& p, TRandom& rng, QPointF centre, double width, double height, const QColor& lit,
           const QColor& shade);
void GrassTufts(QPainter& p, TRandom& rng, QRectF area, int count, const QColor& dark, const QColor& light);
void LilyPad(QPainter& p, TRandom& rng, QPointF centre, double rx, double ry, const QColor& colour);
void WaterLily(QPainter& p, QPointF centre, double size, const QColor& petals);

// Short light and dark strokes across the water, larger towards the viewer.
void Ripples(QPainter& p, TRandom& rng, QRectF area, int count, const QColor& light, const QColor& dark);

} // namespace assets
