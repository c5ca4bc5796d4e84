#include "ui/common/AfterFirstPaint.h"
#include "ui/common/PictureFile.h"
#include "ui/common/TLazyWindow.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace sq;

// What start-up leaves until the first window is up, and the windows made on first use.
class TestFirstWindow : public QObject {
    Q_OBJECT
  private slots:
    void workWaitsForTheFirstPaintAndRunsOnce() {
        // Nothing runs while the window is only made, and a repaint does not run it again.
        QWidget window;
        window.resize(200, 100);
        int runs = 0;
        AfterFirstPaint(&window, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        window.repaint();
        window.hide();
        window.show();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void aLazyWindowIsMadeOnFirstUseAndKept() {
        // Kept, so that it keeps its state from one showing to the next.
        int made = 0;
        TLazyWindow<QWidget> window([&] {
            ++made;
            return std::make_unique<QWidget>();
        });
        QCOMPARE(window.IfMade(), nullptr);
        QCOMPARE(made, 0);
        QWidget& first = window.Get();
        first.setWindowTitle(QStringLiteral("Köderbox"));
        QCOMPARE(&window.Get(), &first);
        QCOMPARE(window.IfMade(), &first);
        QCOMPARE(window.Get().windowTitle(), QStringLiteral("Köderbox"));
        QCOMPARE(made, 1);
    }

    void aPictureIsReadAtItsShownSizeAndAMissingOneIsNull() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bild.bmp"));
        QImage image(380, 220, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(file));
        QCOMPARE(LoadPicture(file).size(), QSize(380, 220));
        QCOMPARE(LoadPicture(file, QSize(190, 110)).size(), QSize(190, 110));
        // Filling the shown area keeps the proportions and overflows on one side.
        QCOMPARE(LoadPicture(file, QSize(400, 100), Qt::KeepAspectRatioByExpanding).size(), QSize(400, 231));
        QVERIFY(LoadPicture(dir.filePath(QStringLiteral("fehlt.bmp"))).isNull());
    }
};

QTEST_MAIN(TestFirstWindow)
#include "test_first_window.moc"
