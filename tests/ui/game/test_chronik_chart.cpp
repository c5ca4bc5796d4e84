#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/game/TChronikChart.h"
#include "ui/game/TMainWindow.h"

#include <QFile>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

using namespace sq;

namespace {

QList<QPointF> Points(TChronikChart* chart, int series) {
    return chart->Series().at(series)->points();
}

} // namespace

// The observer page's chart of the pond's years and its export; a virtual clock keeps time still.
class TestChronikChart : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;

    static void OpenObserverPage(TGame& game, TMainWindow& window) {
        game.PaintBox1MouseUp(true, true, true);
        window.Sync();
    }

  private slots:
    void chartIsMadeWhenFirstShownAndFollowsTheYearEvents() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        auto* chart = window.findChild<TChronikChart*>("Chronik");
        QVERIFY(chart);
        QVERIFY2(!chart->Built(), "nobody has looked at the observer page yet");

        TWeiher& pond = game.Weiher1;
        pond.Clear();
        pond.Stock();
        pond.SetStepUnit(4);
        while (pond.FChronik.Rows().size() < 3)
            pond.Tick();
        OpenObserverPage(game, window);
        QVERIFY(chart->Built());
        QCOMPARE(Points(chart, 0).size(), 3);
        const auto& third = pond.FChronik.Rows()[2];
        QCOMPARE(Points(chart, 0).last(), QPointF(third.Year, third.Peaceful));
        QCOMPARE(Points(chart, 1).last(), QPointF(third.Year, third.Predators));
        QCOMPARE(Points(chart, 2).last(), QPointF(third.Year, third.Capacity));
        QCOMPARE(chart->YearAxis()->min(), 2000.0);
        QCOMPARE(chart->YearAxis()->max(), 2002.0);

        // Ticks between year events leave the chart alone; the next event adds its point.
        pond.Tick();
        window.Sync();
        QCOMPARE(Points(chart, 0).size(), 3);
        while (pond.FChronik.Rows().size() < 4)
            pond.Tick();
        window.Sync();
        QCOMPARE(Points(chart, 0).size(), 4);

        // A loaded chronicle of as many rows as shown is drawn anew all the same.
        std::vector<TChronikRow> loaded(4, TChronikRow{2010, 4878720, 7, 3, 10, 900, 0, 10});
        for (int i = 0; i < 4; ++i)
            loaded[i].Year = 2010 + i;
        pond.FChronik.Assign(loaded);
        window.Sync();
        QCOMPARE(Points(chart, 0).first(), QPointF(2010, 7));
        QCOMPARE(chart->FishAxis()->min(), 0.0);
        QVERIFY(chart->FishAxis()->max() >= 900);

        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            window.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/observer_chronik.png");
    }

    void chartAndButtonCoverNoControlOfTheObserverPage() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        OpenObserverPage(game, window);
        auto* chart = window.findChild<TChronikChart*>("Chronik");
        auto* button = window.findChild<QPushButton*>("ChronikExport");
        QVERIFY(chart && button);
        QWidget* page = chart->parentWidget();
        QVERIFY(page->isVisible());
        for (QWidget* ours : {static_cast<QWidget*>(chart), static_cast<QWidget*>(button)}) {
            QVERIFY(QRect(0, 0, 800, 600).contains(ours->geometry()));
            for (QObject* child : page->children()) {
                auto* control = qobject_cast<QWidget*>(child);
                if (!control || control == chart || control == button || control->isHidden())
                    continue;
                QVERIFY2(!ours->geometry().intersects(control->geometry()),
                         qPrintable(ours->objectName() + " covers " + control->metaObject()->className() +
                                    " " + control->objectName()));
            }
        }
        QVERIFY2(button->sizeHint().width() <= button->width(), "the button's caption must fit");
    }

    void exportWritesTheSimulatorsCsvAndTellsAFailureInGerman() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        game.Weiher1.FChronik.Record(TChronikRow{2000, 40320, 250, 50, 300, 800, 0, 300});
        QTemporaryDir dir;
        const QString file = dir.filePath("Teich.csv");
        window.ExportChronik(file);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("year,minutes,peaceful,predators,fish,capacity,meals,lines\n"
                                               "2000,40320,250,50,300,800,0,300\n"));

        QString told;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->close();
            }
        });
        window.ExportChronik(dir.path()); // a folder
        QVERIFY2(told.startsWith("Die Chronik konnte nicht exportiert werden."), qPrintable(told));
    }
};

QTEST_MAIN(TestChronikChart)
#include "test_chronik_chart.moc"
