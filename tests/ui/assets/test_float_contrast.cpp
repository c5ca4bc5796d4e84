// A float must be easy to find wherever it lies on the water: its tip, light against dark water and
// dark-rimmed against bright water, stands out from the scenery around it.

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString DataDir = QStringLiteral(SUMPFQUELL_DATA_DIR);

// Where casts put the float's corner, in window coordinates; the window shows the scenery shifted
// by (-2, -8).
const QRect FishingArea(30, 72, 701, 401);
const QPoint SceneryShift(2, 8);
constexpr int Waterline = 29;
constexpr int AroundTip = 10; // the water within this many pixels of the tip's middle
constexpr double Wanted = 3.0;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
    return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool Opaque(QRgb c) {
    return qAlpha(c) >= 250;
}

bool RedOrOrange(QRgb c) {
    const QColor colour = QColor::fromRgb(c);
    const int hue = colour.hsvHue();
    return Opaque(c) && (hue <= 45 || hue >= 345) && colour.hsvSaturation() >= 150 && colour.value() >= 200;
}

struct TTip {
    std::vector<QPoint> Face, Rim;
    double FaceLuminance = 0, RimLuminance = 0;
    QPointF Middle;
};

TTip FindTip(const QImage& icon) {
    TTip tip;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (RedOrOrange(icon.pixel(x, y)))
                tip.Face.push_back({x, y});
    // The rim: dark opaque pixels that border the coloured face.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = icon.pixel(x, y);
            if (!Opaque(c) || Luminance(c) >= 0.02)
                continue;
            const bool borders = std::any_of(tip.Face.begin(), tip.Face.end(), [&](const QPoint& f) {
                return std::abs(f.x() - x) <= 1 && std::abs(f.y() - y) <= 1;
            });
            if (borders)
                tip.Rim.push_back({x, y});
        }
    for (const QPoint& p : tip.Face) {
        tip.FaceLuminance += Luminance(icon.pixel(p)) / static_cast<double>(tip.Face.size());
        tip.Middle += QPointF(p) / static_cast<double>(tip.Face.size());
    }
    for (const QPoint& p : tip.Rim)
        tip.RimLuminance += Luminance(icon.pixel(p)) / static_cast<double>(tip.Rim.size());
    return tip;
}

// The mean luminance of the scenery the float leaves visible around its tip.
double WaterAroundTip(const QImage& scenery, const QImage& icon, QPoint corner, QPointF tipMiddle) {
    const QPoint middle = corner + tipMiddle.toPoint();
    double sum = 0;
    int count = 0;
    for (int y = middle.y() - AroundTip; y <= middle.y() + AroundTip; ++y)
        for (int x = middle.x() - AroundTip; x <= middle.x() + AroundTip; ++x) {
            const QPoint inIcon = QPoint(x, y) - corner;
            if (icon.rect().contains(inIcon) && qAlpha(icon.pixel(inIcon)) >= 64)
                continue;
            const QPoint inScenery = QPoint(x, y) + SceneryShift;
            if (!scenery.rect().contains(inScenery))
                continue;
            sum += Luminance(scenery.pixel(inScenery));
            ++count;
        }
    return count ? sum / count : 0.0;
}

} // namespace

class TestFloatContrast : public QObject {
    Q_OBJECT

  private slots:
    void everyFloatsTipStandsOutAllOverTheWater_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("light float") << "pose.ico";
        QTest::newRow("medium float") << "pose1.ico";
        QTest::newRow("water ball") << "pose2.ico";
    }

    void everyFloatsTipStandsOutAllOverTheWater() {
        QFETCH(QString, name);
        const QImage icon = QImage(DataDir + "/pic/" + name).convertToFormat(QImage::Format_ARGB32);
        const QImage scenery = QImage(DataDir + "/pic/Teich.bmp").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!icon.isNull() && !scenery.isNull());

        const TTip tip = FindTip(icon);
        // A tip one can see: a patch of red or orange above the water, with a dark rim around it.
        QVERIFY2(tip.Face.size() >= 12, qPrintable(QString("%1 tip pixels").arg(tip.Face.size())));
        QVERIFY2(tip.Rim.size() >= 12, qPrintable(QString("%1 rim pixels").arg(tip.Rim.size())));
        for (const QPoint& p : tip.Face)
            QVERIFY(p.y() < Waterline);

        double worst = 1e9, worstFace = 1e9;
        QPoint worstAt;
        for (int top = FishingArea.top(); top <= FishingArea.bottom(); top += 4)
            for (int left = FishingArea.left(); left <= FishingArea.right(); left += 4) {
                const double water = WaterAroundTip(scenery, icon, {left, top}, tip.Middle);
                const double face = Contrast(tip.FaceLuminance, water);
                // Bright water is where the dark rim carries the tip; dark water is the bright face's.
                const double best = std::max(face, Contrast(tip.RimLuminance, water));
                worstFace = std::min(worstFace, face);
                if (best < worst) {
                    worst = best;
                    worstAt = {left, top};
                }
            }
        qInfo("%s: tip luminance %.3f, rim %.3f; weakest contrast %.2f at %d,%d (face alone down to %.2f)",
              qPrintable(name), tip.FaceLuminance, tip.RimLuminance, worst, worstAt.x(), worstAt.y(),
              worstFace);
        QVERIFY2(
            worst >= Wanted,
            qPrintable(
                QString("%1: contrast %2 at %3,%4").arg(name).arg(worst).arg(worstAt.x()).arg(worstAt.y())));
    }
};

QTEST_MAIN(TestFloatContrast)
#include "test_float_contrast.moc"
