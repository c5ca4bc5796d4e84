#include "ui/start/TGameIcon.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace sq;

namespace {

const std::string DataDir = SUMPFQUELL_DATA_DIR "/";

bool IsFloatRed(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 170 && qGreen(c) < 120 && qBlue(c) < 100;
}

// Mean difference per channel of two images of one size, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

// The game's icon in every size of the desktop theme, each drawn for its size.
class TestGameIcon : public QObject {
    Q_OBJECT

  private slots:
    void everySizeIsATileWithTheRedFloat_data() {
        QTest::addColumn<int>("size");
        for (int size : kIconSizes)
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void everySizeIsATileWithTheRedFloat() {
        QFETCH(int, size);
        QImage icon(IconFile(DataDir, size));
        QVERIFY2(!icon.isNull(), qPrintable(IconFile(DataDir, size)));
        QCOMPARE(icon.size(), QSize(size, size));
        icon = icon.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);                     // round corners
        QCOMPARE(qAlpha(icon.pixel(size / 4, size * 3 / 4)), 255); // the tile itself is solid
        int red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                red += IsFloatRed(icon.pixel(x, y));
        // The float stays a clear mark even at 16 pixels: at least a 2 x 5 block of red.
        QVERIFY2(red >= std::max(10, size * size / 200), qPrintable(QString::number(red)));
    }

    void smallSizesAreDrawnNotShrunk() {
        const QImage big = QImage(IconFile(DataDir, 256)).convertToFormat(QImage::Format_ARGB32);
        for (int size : {16, 22, 24, 32}) {
            const QImage own = QImage(IconFile(DataDir, size)).convertToFormat(QImage::Format_ARGB32);
            const QImage shrunk = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(MeanDifference(own, shrunk) > 6, qPrintable(QString::number(size)));
        }
    }

    void theWindowIconHasEverySize() {
        const QIcon icon = GameIcon(DataDir);
        QList<QSize> expected;
        for (int size : kIconSizes)
            expected << QSize(size, size);
        QCOMPARE(icon.availableSizes(), expected);
        QVERIFY(GameIcon("/nonexistent/").isNull());
    }

    // The window system gets each size as its file draws it, and a size between two from the
    // larger one shrunk.
    void theWindowIconGivesEachFilesPicture() {
        const QIcon icon = GameIcon(DataDir);
        for (int size : kIconSizes) {
            const QImage own = QImage(IconFile(DataDir, size)).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32), own);
        }
        const QImage between = icon.pixmap(QSize(40, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shrunk = QImage(IconFile(DataDir, 48))
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                  .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(between, shrunk);
    }
};

QTEST_MAIN(TestGameIcon)
#include "test_game_icon.moc"
