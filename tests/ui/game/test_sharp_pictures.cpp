// On a screen of more pixels per point every picture shows the pixels painted for that scale, not
// the small picture blown up, and the pond view's cells still fall on their grid. The test runs
// once per scale (QT_SCALE_FACTOR 1, 1.5 and 2, see CMakeLists.txt).
#include "core/angling/IAnglingDialogs.h"
#include "core/game/TGame.h"
#include "core/pond/TPondPicture.h"
#include "fakes/GameFixture.h"
#include "ui/IntroFixture.h"
#include "ui/angling/TFischForm.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TPondView.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using namespace sq;

namespace {

const QString Pic = QStringLiteral(SUMPFQUELL_DATA_DIR "/pic/");

// What the screen must show of a picture file at the ratio: at 1 the file itself, at 2 the file
// painted at twice the scale pixel for pixel, between them that one drawn down to the screen's pixels.
QImage Expected(const QString& file, qreal ratio) {
    if (ratio == 1.0)
        return QImage(Pic + file);
    const QImage sharp(SharpPictureFile(Pic + file));
    if (ratio == 2.0)
        return sharp;
    return sharp.scaled((QSizeF(sharp.size()) / 2 * ratio).toSize(), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Where a label's picture lies in its own pixels; the grab must hold exactly the expected pixels there.
QString SamePixels(QLabel* label, const QImage& expected, QImage::Format format) {
    const QImage grab = label->grab().toImage().convertToFormat(format);
    const QImage want = expected.convertToFormat(format);
    const qreal ratio = label->devicePixelRatioF();
    const QSizeF shown = QSizeF(want.size()) / ratio;
    QPointF at(0, 0);
    if (label->alignment() & Qt::AlignHCenter)
        at.setX((label->width() - shown.width()) / 2);
    if (label->alignment() & Qt::AlignVCenter)
        at.setY((label->height() - shown.height()) / 2);
    const QPoint pixel = (at * ratio).toPoint();
    if (grab.width() < pixel.x() + want.width() || grab.height() < pixel.y() + want.height())
        return QStringLiteral("grab %1 x %2 too small for %3 x %4 at %5, %6")
            .arg(grab.width())
            .arg(grab.height())
            .arg(want.width())
            .arg(want.height())
            .arg(pixel.x())
            .arg(pixel.y());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (grab.pixel(pixel.x() + x, pixel.y() + y) != want.pixel(x, y))
                return QStringLiteral("pixel %1, %2 is %3, the picture has %4")
                    .arg(x)
                    .arg(y)
                    .arg(grab.pixel(pixel.x() + x, pixel.y() + y), 8, 16)
                    .arg(want.pixel(x, y), 8, 16);
    return QString();
}

} // namespace

class TestSharpPictures : public QObject, test::TGamePorts {
    Q_OBJECT
    qreal ratio = 1.0;

  private slots:
    void initTestCase() {
        // A scale that did not take would let every check below pass at 1.
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
    }

    // A window moved to a screen of another ratio reads its pictures again for that screen.
    void theSceneryFollowsItsWindowToAScreenOfAnotherRatio() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("needs the two screens of test_sharp_pictures_between_screens");
        QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.move(screens[0]->geometry().topLeft() + QPoint(20, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* teich = window.findChild<QLabel*>(QStringLiteral("Teich"));
        QCOMPARE(teich->pixmap().devicePixelRatio(), 1.0);
        QString fault = SamePixels(teich, Expected(QStringLiteral("Teich.bmp"), 1.0), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        window.move(screens[1]->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window.screen(), screens[1]);
        QTRY_COMPARE(teich->pixmap().devicePixelRatio(), 2.0);
        fault = SamePixels(teich, Expected(QStringLiteral("Teich.bmp"), 2.0), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(teich->size(), QSize(800, 600));
    }

    void theSceneryAndTheFloatShowTheirPixelsForTheScreen() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* teich = window.findChild<QLabel*>(QStringLiteral("Teich"));
        QVERIFY(teich);
        QCOMPARE(teich->size(), QSize(800, 600));
        QString fault = SamePixels(teich, Expected(QStringLiteral("Teich.bmp"), ratio), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        game.State.Sound = false; // the float lands at once
        game.Angling.SeeMouseUp(300, 250);
        window.Sync();
        auto* pose = window.findChild<QLabel*>(QStringLiteral("Pose"));
        QVERIFY(pose && pose->isVisible());
        QCOMPARE(pose->size(), QSize(33, 41));
        // The float is see-through around its shape: what the label holds is the picture's own pixels.
        const QImage shown = pose->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage file =
            Expected(QStringLiteral("pose.ico"), ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), file.size());
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                if (shown.pixel(x, y) != file.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("float pixel %1, %2 is %3, the picture has %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(file.pixel(x, y), 8, 16)));
        QCOMPARE(pose->pixmap().deviceIndependentSize().toSize(), QSize(33, 41));
    }

    void theIntroPictureShowsItsPixelsForTheScreen() {
        test::TIntroFixture fixture;
        TIntroForm& intro = fixture.intro;
        QVERIFY(fixture.Show());
        auto* picture = intro.findChild<QStackedWidget*>()->currentWidget()->findChild<QLabel*>();
        QVERIFY(picture);
        const QString fault =
            SamePixels(picture, Expected(QStringLiteral("intro.bmp"), ratio), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void theStoryPictureIsInTheGamesLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("file");
        QTest::newRow("German: PRIVAT") << false << QStringLiteral("intro2.bmp");
        QTest::newRow("English: PRIVATE") << true << QStringLiteral("intro2_en.bmp");
    }

    // The sign on the story's picture speaks the game's language, at every scale.
    void theStoryPictureIsInTheGamesLanguage() {
        QFETCH(bool, english);
        QFETCH(QString, file);
        QVERIFY(QImage(Pic + QStringLiteral("intro2.bmp")) != QImage(Pic + QStringLiteral("intro2_en.bmp")));
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const auto german = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QCOMPARE(EnglischAngezeigt(), english);
        test::TIntroFixture fixture;
        TIntroForm& intro = fixture.intro;
        fixture.game.Intro.NeuesSpielClick();
        QVERIFY(fixture.Show());
        QLabel* picture = nullptr;
        for (auto* label : intro.findChild<QStackedWidget*>()->currentWidget()->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                picture = label;
        QVERIFY(picture);
        const QString fault = SamePixels(picture, Expected(file, ratio), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void theCaughtFishShowsItsPixelsForTheScreen() {
        TFischForm form;
        TFangAnzeige fang;
        fang.Fischname = "Hecht";
        fang.BildPfad = (Pic + QStringLiteral("Hecht.bmp")).toStdString();
        fang.Gewicht = "1,234 Kg";
        form.Fuellen(fang);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* bild = form.findChild<QLabel*>(QStringLiteral("Fischbild"));
        QVERIFY(bild);
        QCOMPARE(bild->size(), QSize(300, 110));
        const QString fault =
            SamePixels(bild, Expected(QStringLiteral("Hecht.bmp"), ratio), QImage::Format_RGB32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Every screen pixel of the pond view shows the picture's pixel under its centre: a fish covers
    // exactly the screen pixels of its cell, at 2 each picture pixel as a sharp square of four.
    void thePondsCellsFallOnTheirGrid() {
        TPondPicture picture;
        picture.SetDisplayed(true);
        struct TFishAt {
            int X, Y, Kind;
        };
        // Neighbours in odd and even columns and rows, the corners, and a predator of each size.
        const TFishAt fish[] = {{0, 0, 1},    {1, 0, 0},    {2, 0, 1},   {0, 1, 0},   {1, 1, 1},
                                {139, 79, 1}, {138, 79, 0}, {70, 41, 1}, {71, 41, 0}, {33, 20, 1}};
        const int ages[] = {5000000, 3000000, 1000000, 500000, 100};
        int i = 0;
        for (const TFishAt& f : fish)
            picture.DrawFish(f.X, f.Y, f.Kind, ages[i++ % 5], true);
        TPondView view(picture);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage grab = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grab.size(), (QSizeF(TPondPicture::kWidth, TPondPicture::kHeight) * ratio).toSize());
        int wrong = 0;
        QString first;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) {
                const int px = static_cast<int>(std::floor((x + 0.5) / ratio));
                const int py = static_cast<int>(std::floor((y + 0.5) / ratio));
                const QRgb want = 0xFF000000u | picture.Pixel(px, py);
                if (grab.pixel(x, y) != want && wrong++ == 0)
                    first = QStringLiteral("screen pixel %1, %2 (picture %3, %4) is %5, not %6")
                                .arg(x)
                                .arg(y)
                                .arg(px)
                                .arg(py)
                                .arg(grab.pixel(x, y), 8, 16)
                                .arg(want, 8, 16);
            }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 wrong, first: %2").arg(wrong).arg(first)));
    }
};

QTEST_MAIN(TestSharpPictures)
#include "test_sharp_pictures.moc"
