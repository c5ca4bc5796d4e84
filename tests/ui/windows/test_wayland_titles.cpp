#include "core/state/TGameState.h"
#include "ui/angling/TLeerForm.h"
#include "ui/common/WaylandTitles.h"
#include "ui/trade/TBoxForm.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <memory>

using namespace sq;

namespace {
QList<QPoint> ChildPlaces(const QWidget& window) {
    QList<QPoint> places;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            places << child->pos();
    return places;
}
QList<QPoint> Shifted(QList<QPoint> places, int dx) {
    for (QPoint& place : places)
        place.rx() += dx;
    return places;
}
} // namespace

// Where Qt draws the title bar itself (Wayland), a small fixed window is widened until its title
// shows whole, its controls kept together in the middle; elsewhere it keeps its size to the pixel.
class TestWaylandTitles : public QObject {
    Q_OBJECT

  private slots:
    void aSmallWindowHoldsItsWholeTitleOnlyWhereTheGameDrawsTheTitleBar_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("bait box") << "bait box";
        QTest::newRow("escape dialog") << "escape dialog";
    }

    void aSmallWindowHoldsItsWholeTitleOnlyWhereTheGameDrawsTheTitleBar() {
        QFETCH(QString, what);
        TGameState state;
        std::unique_ptr<QDialog> window;
        if (what == "bait box") {
            window = std::make_unique<TBoxForm>(state);
        } else {
            auto escape = std::make_unique<TLeerForm>(SUMPFQUELL_DATA_DIR "/");
            escape->SetMessage("Der Hecht hat das Vorfach durchtrennt!");
            window = std::move(escape);
        }
        const QSize designed = window->size();
        const QList<QPoint> places = ChildPlaces(*window);
        QVERIFY(designed.width() < WidthForWholeTitle(window->windowTitle())); // cut as designed

        FitTitle(window.get(), false); // a window manager draws the title bar
        QCOMPARE(window->size(), designed);
        QCOMPARE(ChildPlaces(*window), places);

        FitTitle(window.get(), true);
        const int wide = WidthForWholeTitle(window->windowTitle());
        QCOMPARE(window->size(), QSize(wide, designed.height()));
        QCOMPARE(window->minimumWidth(), window->maximumWidth());
        QCOMPARE(ChildPlaces(*window), Shifted(places, (wide - designed.width()) / 2));

        // Shown again with a short title, it goes back to its own size and its controls home.
        window->setWindowTitle("Ok");
        FitTitle(window.get(), true);
        QCOMPARE(window->size(), designed);
        QCOMPARE(ChildPlaces(*window), places);
    }

    void theTitleBarNeedsRoomForTheTitleAndItsButtons() {
        // The bait box's 186 px cut its title on weston ("Köderbo…").
        QVERIFY(WidthForWholeTitle("Köderbox") > 186);
        QVERIFY(WidthForWholeTitle("Köderbox Köderbox") > WidthForWholeTitle("Köderbox"));
        // A window wide enough, and one that sizes itself, are left alone.
        QDialog wide;
        wide.setWindowTitle("Köderbox");
        wide.setFixedSize(800, 600);
        FitTitle(&wide, true);
        QCOMPARE(wide.size(), QSize(800, 600));
        QDialog growing;
        growing.setWindowTitle("Der Hecht hat das Vorfach durchtrennt!");
        growing.resize(100, 50);
        FitTitle(&growing, true);
        QCOMPARE(growing.size(), QSize(100, 50));
    }
};

QTEST_MAIN(TestWaylandTitles)
#include "test_wayland_titles.moc"
