/*
 * Paints fish seen from the side, snout at x 0 and tail near x 1000, with y growing downwards so
 * that the back has negative values. PaintFischRaw picks a painter by number and hands it a
 * generator seeded from that number. Apart from the eel, the painters broadly follow one order,
 * skipping what a kind lacks: unpaired fins and tail, body, pattern clipped to the body, scales,
 * Shade, gill cover, mouth, paired fins and eye. Their outlines are point lists from snout to
 * tail, while the eel computes its own from a midline.
 */
#include "TFishKinds.h"
#include "TFishParts.h"

#include <cmath>

namespace assets {

namespace {

using TPts = std::vector<QPointF>;

// Light from above, a darker rim: what turns a flat outline into a round body.
void Shade(QPainter& p, const QPainterPath& body) {
    const QRectF r = body.boundingRect();
    p.save();
    p.setClipPath(body);
    SoftBlob(p, QPointF(r.center().x() - r.width() * 0.05, r.top() + r.height() * 0.32), r.width() * 0.4,
             r.height() * 0.14, QColor(255, 255, 255, 70));
    // Four strokes along the outline, 28, 22, 16 and 10 wide, overlap most at the edge, so the
    // shadow is deepest there and thins out towards the flank. The clip keeps only their inner
    // halves, 14 units at most.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(10, 14, 10, 26), 28.0 - i * 6.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
    }
    // Dropping the clip first lets the final outline show at its full width; with it, half the pen
    // would be lost.
    p.restore();
    p.setPen(QPen(QColor(20, 24, 16, 110), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// Height of the back line at x, by straight interpolation between the two points around it. In the
// kaulbarsch list, x 200 lies halfway between (140, -86) and (260, -104), which gives -95. The
// list must not be empty and its x values must rise from point to point, since the search and the
// division rely on that. Past the last point the last height is returned.
double TopAt(const TPts& top, double x) {
    for (size_t i = 1; i < top.size(); ++i)
        if (top[i].x() >= x) {
            const double t = (x - top[i - 1].x()) / (top[i].x() - top[i - 1].x());
            return top[i - 1].y() + (top[i].y() - top[i - 1].y()) * t;
        }
    return top.back().y();
}

void Hecht(QPainter& p, TRandom& rng) {
    const TPts top{{0, -6},    {70, -18},  {170, -40}, {280, -56}, {420, -66},
                   {560, -64}, {700, -54}, {800, -40}, {850, -32}};
    const TPts bottom{{0, 8},    {70, 26},  {180, 46}, {310, 60}, {460, 68},
                      {600, 64}, {720, 52}, {800, 40}, {850, 32}};
    const QColor fin(150, 96, 52), ray(90, 56, 30);
    // Dorsal, anal and tail fins go down before the body, which then covers whatever part of their
    // roots reaches inside the outline.
    Fin(p, {{640, -60}, {680, -115}, {740, -120}, {790, -80}, {800, -42}}, fin, ray, 9);
    Fin(p, {{660, 58}, {700, 110}, {760, 112}, {800, 72}, {806, 40}}, fin, ray, 8);
    Tail(p, {850, -30}, {850, 30}, 150, 90, 40, fin, ray);
    QPainterPath body = BodyOutline(top, bottom);
    PaintBody(p, body, {QColor(46, 66, 30), QColor(104, 130, 54), QColor(236, 232, 200)});
    p.save();
    p.setClipPath(body);
    // Rows of pale, bean-shaped spots: the pike's camouflage among the reeds.
    p.setPen(Qt::NoPen);
    for (double x = 200; x < 850; x += 26) {
        for (int row = 0; row < 4; ++row) {
            // Rows lie 24 units apart from y -45, with a little jitter. The division by 26 counts
            // columns, so every second one is pushed down by 10: x 200 is column 7 and shifted, x
            // 226 is column 8 and not. The divisor has to match the loop's step.
            const double y = -45 + row * 24 + rng.Range(-6, 6) + ((static_cast<int>(x) / 26) % 2) * 10;
            p.setBrush(QColor(226, 220, 150, 170));
            p.save();
            p.translate(x + rng.Range(-6, 6), y);
            p.rotate(rng.Range(-30, 30));
            p.drawEllipse(QPointF(0, 0), rng.Range(6, 10), rng.Range(3, 5));
            p.restore();
        }
    }
    p.restore();
    Shade(p, body);
    GillCover(p, {215, -40}, {200, 46}, 30, QColor(120, 140, 70));
    p.setPen(QPen(QColor(40, 40, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 3), QPointF(130, 16)); // the long duck-bill mouth
    // The paired fins are on the side facing the viewer, so they come after the body and its
    // shading.
    Fin(p, {{250, 36}, {300, 80}, {330, 76}, {300, 40}}, WithAlpha(fin, 200), ray, 6);
    Fin(p, {{500, 62}, {540, 100}, {575, 96}, {560, 64}}, fin, ray, 6);
    Eye(p, {140, -24}, 13, QColor(214, 184, 60));
}

void Zander(QPainter& p, TRandom& rng) {
    const TPts top{{0, -6},    {50, -28},  {140, -58}, {260, -78}, {400, -84},
                   {560, -76}, {700, -56}, {800, -40}, {840, -34}};
    const TPts bottom{{0, 8},    {50, 26},  {150, 52}, {280, 70}, {420, 74},
                      {560, 66}, {700, 50}, {800, 38}, {840, 34}};
    const QColor fin(180, 184, 176), ray(70, 72, 66);
    std::vector<double> spines{70, 92, 96, 94, 88, 80, 72, 64, 56, 48, 40, 30, 22};
    // The returned outline tells Speckle where the dark specks belong, so they have to follow the
    // fin and precede the body.
    const QPainterPath spiny = SpinyFin(p, {290, -76}, {500, -80}, spines, 0.25, fin, QColor(80, 82, 76));
    Speckle(p, spiny, rng, 40, QColor(50, 50, 44, 200), 5);
    Fin(p, {{530, -76}, {560, -140}, {640, -136}, {720, -80}, {730, -56}}, fin, ray, 10);
    Fin(p, {{600, 64}, {630, 118}, {690, 116}, {720, 70}, {722, 50}}, fin, ray, 8);
    Tail(p, {840, -32}, {840, 32}, 160, 100, 70, fin, ray);
    QPainterPath body = BodyOutline(top, bottom);
    PaintBody(p, body, {QColor(84, 94, 92), QColor(172, 180, 172), QColor(238, 240, 236)});
    p.save();
    p.setClipPath(body);
    for (int i = 0; i < 8; ++i) {
        // Eight bands, 70 units apart from x 260 to 750, each shifted by up to 8 so that they look
        // natural. They are centred above the middle line, and the clip trims what passes the
        // back.
        const double x = 260 + i * 70 + rng.Range(-8, 8);
        SoftBlob(p, QPointF(x, -40), 22, 52, QColor(60, 62, 50, 90));
    }
    p.restore();
    Scales(p, body, 22, QColor(90, 96, 90, 40), QColor(255, 255, 255, 30));
    Shade(p, body);
    GillCover(p, {200, -55}, {185, 60}, 32, QColor(160, 170, 160));
    p.setPen(QPen(QColor(50, 50, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 3), QPointF(115, 20));
    Fin(p, {{230, 30}, {280, 80}, {310, 76}, {280, 32}}, WithAlpha(fin, 190), ray, 6);
    Fin(p, {{330, 66}, {360, 112}, {392, 108}, {380, 70}}, fin, ray, 6);
    // The glassy, light-gathering eye of a twilight hunter.
    Eye(p, {118, -28}, 17, QColor(176, 190, 184), 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 240, 80));
    p.drawEllipse(QPointF(118, -28), 17, 17);
}

// Two relatives on one frame: kaulbarsch switches outline, fins, colours and markings, while the
// order of the layers is shared. The true branch is speckled and has a joined dorsal; the false
// one is banded, with two separate dorsals and red anal and pelvic fins.
void BarschFamily(QPainter& p, TRandom& rng, bool kaulbarsch) {
    const TPts top = kaulbarsch ? TPts{{0, -10},    {50, -46},  {140, -86}, {260, -104},
                                       {400, -102}, {560, -84}, {700, -58}, {820, -40}}
                                : TPts{{0, -10},    {50, -50},  {130, -100}, {240, -134}, {360, -140},
                                       {500, -122}, {640, -90}, {760, -56},  {820, -42}};
    const TPts bottom =
        kaulbarsch
            ? TPts{{0, 12}, {60, 46}, {160, 78}, {300, 90}, {450, 86}, {600, 70}, {720, 50}, {820, 40}}
            : TPts{{0, 12}, {60, 50}, {160, 90}, {300, 110}, {440, 110}, {580, 92}, {700, 64}, {820, 42}};
    const QColor red(226, 84, 40), greyFin(150, 146, 104), ray(80, 70, 50);
    const QColor spotFin(170, 156, 110);
    if (kaulbarsch) {
        // One joined dorsal: the spiny front runs straight into the soft back part.
        const QPainterPath spiny =
            SpinyFin(p, {230, -102}, {520, -92}, {60, 92, 100, 100, 96, 90, 84, 78, 70, 64, 58, 54, 50, 46},
                     0.2, spotFin, QColor(90, 80, 54));
        Speckle(p, spiny, rng, 60, QColor(50, 40, 24, 220), 5);
        const QPainterPath soft =
            Fin(p, {{510, -92}, {540, -150}, {640, -132}, {700, -74}, {710, -60}}, spotFin, ray, 9);
        Speckle(p, soft, rng, 30, QColor(50, 40, 24, 200), 5);
    } else {
        SpinyFin(p, {210, -134}, {470, -128}, {90, 118, 124, 120, 112, 102, 92, 80, 66, 52, 40, 30}, 0.22,
                 greyFin, QColor(70, 66, 44));
        Fin(p, {{500, -120}, {530, -190}, {620, -170}, {680, -96}, {690, -80}}, greyFin, ray, 9);
    }
    Fin(p, {{580, 92}, {610, 150}, {670, 146}, {700, 80}, {705, 64}}, kaulbarsch ? spotFin : red, ray, 7);
    Tail(p, {820, -40}, {820, 40}, 170, kaulbarsch ? 95 : 110, 40,
         kaulbarsch ? spotFin : Mix(red, greyFin, 0.45), ray);
    if (kaulbarsch) {
        QPainterPath tailArea;
        tailArea.addEllipse(QPointF(920, 0), 80, 90);
        Speckle(p, tailArea, rng, 30, QColor(50, 40, 24, 170), 4);
    }
    QPainterPath body = BodyOutline(top, bottom);
    if (kaulbarsch)
        PaintBody(p, body, {QColor(94, 86, 50), QColor(168, 154, 94), QColor(232, 222, 190)});
    else
        PaintBody(p, body, {QColor(58, 80, 38), QColor(166, 176, 72), QColor(244, 234, 200)});
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    if (kaulbarsch) {
        for (int i = 0; i < 140; ++i) {
            const double x = rng.Range(120, 820);
            // The upper limit follows the back line at this x, so x has to be drawn first.
            // Stopping at y 40 leaves most of the pale belly free, which reaches down to 90.
            const double y = rng.Range(TopAt(top, x), 40);
            p.setBrush(QColor(60, 50, 28, rng.Int(80) + 90));
            p.drawEllipse(QPointF(x, y), rng.Range(3, 8), rng.Range(2.5, 6));
        }
    } else {
        // The perch's dark bands, broad at the back and fading towards the belly.
        const double bands[] = {250, 330, 410, 490, 580, 670, 750};
        for (double x : bands) {
            QPainterPath band;
            const double t = TopAt(top, x);
            // Starting 10 units above the back line lets the clip cut a clean upper end. The band
            // is 44 units wide there, and its two curves meet in a point at y 70.
            band.moveTo(x - 22, t - 10);
            band.quadTo(x - 4, 20, x - 2, 70);
            band.quadTo(x + 4, 20, x + 22, t - 10);
            band.closeSubpath();
            p.setBrush(QColor(30, 42, 22, 170));
            p.drawPath(band);
        }
    }
    p.restore();
    Scales(p, body, 20, QColor(40, 40, 20, 45), QColor(255, 255, 220, 30));
    Shade(p, body);
    // At y -158 the blotch lies above the back, which is at about y -134 here, and thus on the
    // fin. It can only be painted once the body clip has been lifted.
    if (!kaulbarsch) {
        // The black blotch at the back of the first dorsal.
        SoftBlob(p, {405, -158}, 26, 20, QColor(10, 10, 10, 230));
    }
    GillCover(p, {200, -70}, {185, 80}, 34, QColor(170, 160, 90));
    p.setPen(QPen(QColor(60, 40, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 4), QPointF(70, 16));
    Fin(p, {{220, 30}, {280, 80}, {310, 72}, {270, 30}},
        WithAlpha(kaulbarsch ? spotFin : QColor(220, 150, 70), 200), ray, 6);
    Fin(p, {{260, 100}, {290, 170}, {330, 168}, {320, 104}}, kaulbarsch ? spotFin : red, ray, 6);
    if (kaulbarsch)
        Eye(p, {105, -36}, 18, QColor(120, 96, 150), 0.5);
    else
        Eye(p, {105, -38}, 15, QColor(232, 150, 40));
}

void Schleie(QPainter& p, TRandom& rng) {
    const TPts top{{0, -14},    {50, -50},  {150, -94}, {280, -124}, {420, -130},
                   {560, -114}, {680, -90}, {780, -76}, {830, -72}};
    const TPts bottom{{0, 16}, {60, 50}, {170, 92}, {320, 114}, {460, 114}, {600, 100}, {720, 82}, {830, 72}};
    const QColor fin(60, 76, 44), ray(30, 40, 20);
    // Every fin of a tench is rounded and thick, like dark leather.
    Fin(p, {{420, -128}, {440, -210}, {520, -222}, {580, -160}, {580, -118}}, fin, ray, 8);
    Fin(p, {{600, 98}, {620, 170}, {690, 178}, {730, 120}, {730, 84}}, fin, ray, 7);
    Tail(p, {830, -68}, {830, 68}, 160, 120, -20, fin, ray);
    QPainterPath body = BodyOutline(top, bottom);
    PaintBody(p, body, {QColor(52, 70, 30), QColor(124, 134, 52), QColor(206, 190, 108)});
    p.save();
    p.setClipPath(body);
    SoftBlob(p, {420, 20}, 320, 60, QColor(200, 180, 70, 70)); // a golden sheen on the flank
    p.restore();
    Scales(p, body, 10, QColor(30, 40, 10, 40), QColor(255, 240, 160, 25));
    Shade(p, body);
    GillCover(p, {190, -80}, {175, 90}, 30, QColor(140, 140, 60));
    p.setPen(QPen(QColor(50, 40, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 4), QPointF(40, 12));
    // Starts close to the corner of the mouth drawn just before, so the two must move together.
    Barbel(p, {38, 12}, {48, 36}, 3.0, QColor(110, 100, 60));
    Fin(p, {{200, 60}, {240, 120}, {290, 126}, {280, 70}}, WithAlpha(fin, 210), ray, 6);
    Fin(p, {{400, 112}, {420, 200}, {490, 204}, {480, 114}}, fin, ray, 7);
    Eye(p, {88, -30}, 10, QColor(226, 60, 30), 0.45);
    (void)rng;
}

void Karpfen(QPainter& p, TRandom& rng) {
    const TPts top{{0, -14},    {40, -60},   {120, -130}, {240, -186}, {380, -200},
                   {520, -186}, {650, -140}, {760, -92},  {820, -70}};
    const TPts bottom{{0, 20},    {60, 60},   {170, 100}, {320, 120},
                      {480, 118}, {620, 100}, {730, 76},  {820, 62}};
    const QColor fin(130, 100, 66), ray(70, 52, 30), lowFin(200, 120, 64);
    // The long dorsal, its first ray a strong serrated spine.
    Fin(p, {{380, -198}, {400, -300}, {470, -282}, {600, -236}, {700, -160}, {700, -120}}, fin, ray, 16);
    Fin(p, {{620, 100}, {650, 176}, {700, 178}, {730, 96}}, lowFin, ray, 6);
    Tail(p, {820, -66}, {820, 66}, 180, 150, 70, fin, ray);
    QPainterPath body = BodyOutline(top, bottom);
    PaintBody(p, body, {QColor(92, 72, 34), QColor(196, 146, 62), QColor(234, 204, 134)});
    // Big scales, each with a dark rim and a light centre: the net pattern of a carp.
    Scales(p, body, 44, QColor(70, 46, 16, 110), QColor(255, 230, 150, 70));
    Shade(p, body);
    GillCover(p, {200, -130}, {185, 100}, 44, QColor(200, 150, 80));
    p.setPen(QPen(QColor(80, 50, 30), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 8), QPointF(44, 18));
    // Two barbels: the longer hangs from near the corner of the mouth, the shorter from further
    // forward and higher up.
    Barbel(p, {40, 18}, {62, 62}, 4.5, QColor(170, 120, 70));
    Barbel(p, {18, 4}, {30, 30}, 3.0, QColor(170, 120, 70));
    Fin(p, {{200, 70}, {250, 140}, {300, 144}, {280, 80}}, WithAlpha(lowFin, 210), ray, 7);
    Fin(p, {{420, 118}, {450, 200}, {510, 204}, {500, 118}}, lowFin, ray, 7);
    Eye(p, {96, -56}, 13, QColor(200, 160, 60));
    (void)rng;
}

void Aal(QPainter& p, TRandom& rng) {
    // The eel is built along a gently winding midline.
    const int n = 120;
    // Runs 1000 units to the right while the sine bends it up and down. The swing grows from 17.5
    // units at the head to 70 at the tail, so the tail winds most.
    auto mid = [](double u) {
        return QPointF(u * 1000.0, 70.0 * std::sin(u * 8.5 - 0.9) * (0.25 + 0.75 * u));
    };
    // Half the body's thickness: 10 at the snout, 36 from a tenth of the length to 0.6, then a
    // taper, for example about 21.7 at u 0.8. It ends at 1 and not 0, so the upper and lower edges
    // never coincide.
    auto half = [](double u) {
        if (u < 0.1)
            return 10.0 + 26.0 * std::sin(u / 0.1 * M_PI / 2);
        if (u < 0.6)
            return 36.0;
        return 36.0 * std::pow((1.0 - u) / 0.4, 0.8) + 1.0;
    };
    // Unit vector across the body, taken from two midline points 0.005 to either side; at the ends
    // one of them is held at 0 or 1. The midline always advances in x, so len cannot be zero and
    // the vector points downwards. Subtracting it therefore leads to the back, adding it to the
    // belly.
    auto normal = [&](double u) {
        const QPointF d = mid(std::min(1.0, u + 0.005)) - mid(std::max(0.0, u - 0.005));
        const double len = std::hypot(d.x(), d.y());
        return QPointF(-d.y() / len, d.x() / len);
    };
    TPts upper, lower, finUp, finLow;
    for (int i = 0; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        const QPointF c = mid(u), nn = normal(u);
        upper.push_back(c - nn * half(u));
        lower.push_back(c + nn * half(u));
        // The fin seam: dorsal from a third along, anal from the middle, joined round the tail.
        const double dorsal = u < 0.33 ? 0.0 : std::min(1.0, (u - 0.33) / 0.05) * 16.0;
        // Both seams rise over 0.05 of the length instead of starting with a step: at u 0.525 the
        // anal part is 7 of its full 14.
        const double anal = u < 0.5 ? 0.0 : std::min(1.0, (u - 0.5) / 0.05) * 14.0;
        finUp.push_back(c - nn * (half(u) + dorsal));
        finLow.push_back(c + nn * (half(u) + anal));
    }
    // One closed outline: along the back to the tail, a tip 12 units beyond it, then the lower
    // edge in reverse. Without the reversal the path would cross over itself.
    TPts fin = finUp;
    fin.push_back(mid(1.0) + QPointF(12, 0));
    for (auto it = finLow.rbegin(); it != finLow.rend(); ++it)
        fin.push_back(*it);
    QPainterPath finPath = SmoothPath(fin, true);
    p.setPen(QPen(QColor(60, 60, 40, 200), 1.5));
    p.setBrush(QColor(110, 104, 70, 210));
    // Painted before the body, so only the part that stands out beyond it remains visible.
    p.drawPath(finPath);
    TPts outline = upper;
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        outline.push_back(*it);
    QPainterPath body = SmoothPath(outline, true);
    // Dark olive on the back, a yellowish belly: the colours of a "yellow eel".
    p.setPen(Qt::NoPen);
    // One linear gradient cannot follow a bent body, so each of the 120 strips gets its own,
    // running from back to belly along the local normal. Index i + 1 reaches at most n, the last
    // point stored.
    for (int i = 0; i < n; ++i) {
        const double u = (i + 0.5) / n;
        const QPointF c = mid(u), nn = normal(u);
        QPainterPath strip;
        strip.moveTo(upper[static_cast<size_t>(i)]);
        strip.lineTo(upper[static_cast<size_t>(i + 1)]);
        strip.lineTo(lower[static_cast<size_t>(i + 1)]);
        strip.lineTo(lower[static_cast<size_t>(i)]);
        strip.closeSubpath();
        QLinearGradient g(c - nn * half(u), c + nn * half(u));
        g.setColorAt(0, QColor(40, 42, 22));
        g.setColorAt(0.45, QColor(86, 84, 44));
        g.setColorAt(0.75, QColor(190, 176, 100));
        g.setColorAt(1, QColor(214, 204, 140));
        p.setBrush(g);
        // Stroking with the same gradient closes the hairline gaps that smoothed edges would leave
        // between neighbouring strips.
        p.setPen(QPen(g, 1.2));
        p.drawPath(strip);
    }
    Shade(p, body);
    p.save();
    p.setClipPath(body);
    SoftBlob(p, mid(0.35) - normal(0.35) * 14, 220, 10, QColor(255, 255, 230, 60));
    p.restore();
    p.setPen(QPen(QColor(40, 30, 20), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mid(0.0) + QPointF(0, 4), mid(0.0) + QPointF(34, 8));
    const QPointF fin1 = mid(0.11) + normal(0.11) * 8;
    Fin(p, {fin1, fin1 + QPointF(18, 24), fin1 + QPointF(40, 22), fin1 + QPointF(30, 0)},
        QColor(160, 150, 100), QColor(90, 80, 50), 5);
    GillCover(p, mid(0.1) - normal(0.1) * 10, mid(0.1) + normal(0.1) * 16, 6, QColor(110, 100, 60));
    Eye(p, mid(0.035) - normal(0.035) * 10, 6.5, QColor(170, 150, 80));
    (void)rng;
}

// Expects 7, 8 or 9. Outline and colours take everything that is neither 7 nor 8 as the bream, but
// anal fin, tail, scales and gill cover ask for 9 itself, so another number would mix two kinds.
void Weissfisch(QPainter& p, TRandom& rng, int art) {
    // Rudd, roach and bream share the carp family's build and differ in depth, fins and colour.
    const bool rotfeder = art == 7, rotauge = art == 8;
    TPts top, bottom;
    if (rotfeder) {
        top = {{0, -12},    {50, -42},  {150, -86}, {280, -116}, {420, -122},
               {560, -108}, {690, -76}, {800, -48}, {830, -42}};
        bottom = {{0, 2}, {60, 40}, {180, 90}, {320, 118}, {470, 116}, {600, 90}, {720, 60}, {830, 42}};
    } else if (rotauge) {
        top = {{0, -10},   {50, -42},  {150, -82}, {280, -108}, {420, -112},
               {560, -98}, {690, -70}, {800, -46}, {830, -40}};
        bottom = {{0, 12}, {60, 42}, {180, 80}, {320, 100}, {470, 100}, {600, 82}, {720, 56}, {830, 40}};
    } else {
        top = {{0, -8},     {40, -40},   {120, -110}, {220, -186}, {340, -222},
               {460, -214}, {600, -160}, {730, -90},  {820, -50}};
        bottom = {{0, 16},    {50, 46},   {150, 110}, {280, 160}, {420, 174},
                  {560, 160}, {690, 112}, {800, 62},  {830, 50}};
    }
    const QColor red(222, 52, 34), orange(226, 110, 64);
    const QColor dorsalColour = rotfeder  ? QColor(190, 60, 40)
                                : rotauge ? QColor(150, 112, 100)
                                          : QColor(78, 80, 76);
    const QColor lowColour = rotfeder ? red : rotauge ? orange : QColor(84, 84, 80);
    const QColor tailColour = rotfeder ? red : rotauge ? QColor(170, 110, 96) : QColor(80, 82, 78);
    const QColor ray(60, 40, 30);
    // The place of the dorsal helps tell rudd and roach apart: it starts at x 500 in the first and
    // 400 in the second, while the pelvic fin of both starts at 420. The rudd's dorsal therefore
    // stands clearly further back.
    if (rotfeder)
        Fin(p, {{500, -110}, {520, -190}, {580, -180}, {630, -104}}, dorsalColour, ray, 8);
    else if (rotauge)
        Fin(p, {{400, -112}, {420, -200}, {480, -190}, {540, -104}}, dorsalColour, ray, 8);
    else
        Fin(p, {{360, -220}, {380, -330}, {430, -300}, {480, -214}}, dorsalColour, ray, 8);
    if (art == 9)
        Fin(p, {{440, 172}, {470, 240}, {640, 210}, {780, 130}, {790, 80}}, lowColour, ray, 18);
    else
        Fin(p, {{600, 88}, {620, 160}, {690, 150}, {720, 56}}, lowColour, ray, 7);
    Tail(p, {830, -42}, {830, 42}, 170, art == 9 ? 150 : 115, 80, tailColour, ray);
    QPainterPath body = BodyOutline(top, bottom);
    if (rotfeder)
        PaintBody(p, body, {QColor(74, 92, 58), QColor(216, 180, 80), QColor(242, 226, 170)});
    else if (rotauge)
        PaintBody(p, body, {QColor(46, 78, 92), QColor(200, 208, 212), QColor(244, 244, 242)});
    else
        PaintBody(p, body, {QColor(70, 70, 58), QColor(172, 160, 118), QColor(222, 214, 190)});
    Scales(p, body, art == 9 ? 26 : 30, QColor(60, 60, 50, 55), QColor(255, 255, 255, 60));
    Shade(p, body);
    const double gillX = art == 9 ? 150 : 170;
    // The decimal points matter: in a braced QPointF, an int chosen at run time would count as a
    // narrowing conversion and not compile.
    GillCover(p, {gillX, art == 9 ? -110.0 : -70.0}, {gillX - 15, art == 9 ? 110.0 : 80.0}, 30,
              rotauge ? QColor(200, 200, 200) : QColor(190, 170, 110));
    p.setPen(QPen(QColor(60, 40, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    if (rotfeder)
        p.drawLine(QPointF(0, -6), QPointF(34, 10)); // upturned: the rudd feeds at the surface
    else if (rotauge)
        p.drawLine(QPointF(2, 4), QPointF(36, 12));
    else
        p.drawLine(QPointF(4, 14), QPointF(30, 18)); // the bream's mouth points down to the mud
    Fin(p, {{190, 50}, {240, 104}, {280, 100}, {250, 50}},
        art == 9 ? QColor(150, 150, 140, 150) : WithAlpha(lowColour, 200), ray, 6);
    const double pelvicX = art == 9 ? 300 : 420;
    const double pelvicY = art == 9 ? 150 : rotfeder ? 116 : 100;
    Fin(p,
        {{pelvicX, pelvicY},
         {pelvicX + 20, pelvicY + 70},
         {pelvicX + 70, pelvicY + 66},
         {pelvicX + 70, pelvicY}},
        lowColour, ray, 6);
    if (rotauge)
        Eye(p, {78, -26}, 14, QColor(214, 40, 36), 0.45);
    else if (rotfeder)
        Eye(p, {78, -30}, 13, QColor(226, 180, 60), 0.5);
    else
        Eye(p, {64, -20}, 12, QColor(206, 196, 150), 0.5);
    (void)rng;
}

} // namespace

// Paints in the fish's own units without moving or scaling the painter, so the caller has to fit
// the result to its place. The seed depends on art alone, which ties a kind's markings to its
// number. Numbers 0 to 6 have their own case and everything else goes to Weissfisch, which expects
// 7 to 9.
void PaintFischRaw(QPainter& p, int art) {
    TRandom rng(500 + art);
    switch (art) {
    case 0:
        Hecht(p, rng);
        break;
    case 1:
        Zander(p, rng);
        break;
    case 2:
        BarschFamily(p, rng, false);
        break;
    case 3:
        BarschFamily(p, rng, true);
        break;
    case 4:
        Schleie(p, rng);
        break;
    case 5:
        Karpfen(p, rng);
        break;
    case 6:
        Aal(p, rng);
        break;
    default:
        Weissfisch(p, rng, art);
        break;
    }
}

} // namespace assets
