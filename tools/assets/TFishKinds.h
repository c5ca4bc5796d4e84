#pragma once

#include <QPainter>

namespace assets {

// Paints the species in fish units: nose at x = 0, tail tip near x = 1000, midline at y = 0.
void PaintFischRaw(QPainter& p, int art);

} // namespace assets
