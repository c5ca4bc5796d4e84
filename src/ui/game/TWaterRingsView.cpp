/*
 * Lays a see-through widget under the float and turns the float's moves, shows and hides into
 * rings. FollowFloat and the timer's NextFrame share one clock: both age the rings by the time
 * since either last ran, then let Repaint refresh the old and new areas and start or stop the
 * timer. Painting changes no ring.
 */
#include "ui/game/TWaterRingsView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// The scenery's own ripple colours: light off the sky on top, a thin shade in the trough below.
const QColor kRingLight(225, 242, 248);
const QColor kRingShade(12, 40, 48);
constexpr int kLightAlpha = 230;
constexpr int kShadeAlpha = 130;

// Rings are gone long before this; a clock that slept for days must not overflow the ages.
constexpr qint64 kLongestStepMs = 10000;

QRectF RingRect(const TWaterRing& ring, const TRingLook& look) {
    return {ring.X - look.RadiusX, ring.Y - look.RadiusY, 2 * look.RadiusX, 2 * look.RadiusY};
}

} // namespace

TWaterRingsView::TWaterRingsView(QWidget* floatPicture, const QRect& area, QWidget* page)
    : QWidget(page), FFloat(floatPicture) {
    setGeometry(area);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    stackUnder(FFloat);
    FFrame.setInterval(kFrameMs);
    connect(&FFrame, &QTimer::timeout, this, &TWaterRingsView::NextFrame);
    FFloat->installEventFilter(this);
    // The clock must run before FollowFloat restarts it. That first call picks up a float already
    // shown, for which no event would come.
    FClock.start();
    FollowFloat();
}

bool TWaterRingsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FFloat &&
        (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        FollowFloat();
    return QWidget::eventFilter(watched, event);
}

void TWaterRingsView::FollowFloat() {
    const QRect before = Bounds();
    // Ageing comes before the new position. After an idle spell the clock may hold 10000 ms, and a
    // ring added first would be aged past its 1400 ms life at once.
    FRings.Advance(static_cast<int>(std::min(FClock.restart(), kLongestStepMs)));
    // Hidden means hidden by the game, not the whole window going out of sight.
    const QPoint corner = FFloat->pos() - pos();
    FRings.FollowFloat(corner.x(), corner.y(), !FFloat->isHidden());
    Repaint(before);
}

void TWaterRingsView::NextFrame() {
    // Taken before ageing, so that the place of a ring that now expires is still wiped.
    const QRect before = Bounds();
    FRings.Advance(static_cast<int>(std::min(FClock.restart(), kLongestStepMs)));
    Repaint(before);
}

void TWaterRingsView::Repaint(const QRect& before) {
    const QRect dirty = before.united(Bounds());
    if (!dirty.isEmpty())
        update(dirty);
    // Splash rings waiting at ages such as -160 count as present, so the timer runs on until they
    // appear.
    if (FRings.Empty())
        FFrame.stop();
    else if (!FFrame.isActive())
        FFrame.start();
}

QRect TWaterRingsView::Bounds() const {
    QRectF all;
    for (const TWaterRing& ring : FRings.Rings()) {
        const TRingLook look = TWaterRings::Look(ring);
        if (look.Opacity > 0)
            all = all.united(RingRect(ring, look).adjusted(0, 0, 0, 1));
    }
    // Two pixels of margin take in the pen's width and the smoothed edges.
    return all.toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
}

void TWaterRingsView::paintEvent(QPaintEvent*) {
    if (FRings.Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const TWaterRing& ring : FRings.Rings()) {
        const TRingLook look = TWaterRings::Look(ring);
        if (look.Opacity <= 0)
            continue;
        const QRectF r = RingRect(ring, look);
        // Shade goes first so that the light lies over it. At opacity 0.5 their alphas are 65 and
        // 115.
        QColor shade = kRingShade;
        shade.setAlpha(static_cast<int>(std::lround(kShadeAlpha * look.Opacity)));
        painter.setPen(QPen(shade, 1.0));
        painter.drawEllipse(r.adjusted(1, 2, -1, 1));
        QColor light = kRingLight;
        light.setAlpha(static_cast<int>(std::lround(kLightAlpha * look.Opacity)));
        painter.setPen(QPen(light, 1.0));
        painter.drawEllipse(r);
    }
}

} // namespace sq
