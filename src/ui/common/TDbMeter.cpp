/*
 * Paints a bar of equally wide segments, each standing for a slice of its zone's value range, and
 * tells accessibility clients when the position changes. The setters store state and request a
 * repaint; paintEvent works out from FZones, FPosition and FSingle which segments light.
 */
#include "ui/common/TDbMeter.h"

#include "ui/common/Accessible.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace sq {

TDbMeter::TDbMeter(std::vector<TZone> zones, QWidget* parent) : QWidget(parent), FZones(std::move(zones)) {
    RegisterAccessible("sq::TDbMeter",
                       [](QWidget* meter) -> QAccessibleInterface* { return new TDbMeterAccessible(meter); });
}

void TDbMeter::SetPosition(int position) {
    if (position == FPosition)
        return;
    FPosition = position;
    update();
    // Readers are told the clamped value; FPosition itself may lie outside the range.
    QAccessibleValueChangeEvent changed(this, std::clamp(position, 0, Maximum()));
    QAccessible::updateAccessibility(&changed);
}

void TDbMeter::SetSingleSegment(bool single) {
    FSingle = single;
    update();
}

int TDbMeter::Maximum() const {
    return FZones.empty() ? 0 : FZones.back().UpTo;
}

void TDbMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 28, 24));
    int total = 0;
    for (const auto& zone : FZones)
        total += zone.Segments;
    if (total == 0)
        return;
    const double segmentWidth = double(width() - 2) / total;
    int index = 0;
    int from = 0;
    for (const auto& zone : FZones) {
        // Zones of 5 segments up to 50 and 2 up to 60 have steps of 10 and 5, so the sixth segment
        // covers 50 to 55.
        const double step = double(zone.UpTo - from) / zone.Segments;
        for (int s = 0; s < zone.Segments; ++s, ++index) {
            const double segmentStart = from + s * step;
            const double segmentEnd = from + (s + 1) * step;
            // The upper bound belongs to the segment, so in single mode 50 lights only the fifth
            // of those; zero or less lights the first.
            bool lit = FSingle ? (FPosition > segmentStart && FPosition <= segmentEnd) ||
                                     (index == 0 && FPosition <= segmentStart)
                               : FPosition > segmentStart;
            // A position beyond the last zone keeps the last segment lit rather than none.
            if (FSingle && index == total - 1 && FPosition > segmentEnd)
                lit = true;
            QRectF r(1 + index * segmentWidth + 0.5, 1.5, segmentWidth - 1.5, height() - 3.0);
            QColor colour = lit ? zone.Colour : zone.Colour.darker(420);
            painter.fillRect(r, colour);
            if (lit) {
                painter.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 3), colour.lighter(135));
            }
        }
        from = zone.UpTo;
    }
}

} // namespace sq
