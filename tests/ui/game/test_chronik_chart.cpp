/*
 * Checks the chart of the pond's chronicle on the observer page and the CSV export of the same
 * rows. Each test builds its own game and main window on the fixture's ports, fills the chronicle
 * by ticking, Assign or Record, and, for the chart, reads the drawn points and axis ranges back
 * through the pane's Chart(). The chart exists only once the observer page has been opened, and
 * later changes to the chronicle are looked at after a window Sync.
 */
#include "core/angling/IAnglingDialogs.h"
#include "core/game/TGame.h"
#include "fakes/GameFixture.h"
#include "ui/chart/ChartModule.h"
#include "ui/common/ModuleLoader.h"
#include "ui/game/TChronikPane.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TObserverPage.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace sq;

namespace {

// Series 0 holds the peaceful fish, 1 the predators and 2 the capacity, as points of year and
// value. The pane must be Built before the call, since Chart() is used unchecked.
QList<QPointF> Points(TChronikPane* chart, int series) {
    return chart->Chart()->Points().at(series);
}

// Rows of a pond that swings with the years, from 2000 on.
std::vector<TChronikRow> SwingingRows(int count) {
    // Remainders make the values jump yet stay the same in every run: 300 to 799 peaceful fish, 10
    // to 99 predators, a capacity of 501 to 800. For i = 1 they give 300 + 7919 % 500 = 719, 10 +
    // 104729 % 90 = 69 and 800 - 31 = 769.
    std::vector<TChronikRow> rows;
    for (int i = 0; i < count; ++i) {
        const std::int32_t peaceful = 300 + (i * 7919) % 500;
        const std::int32_t predators = 10 + (i * 104729) % 90;
        rows.push_back(TChronikRow{2000 + i, 40320 + i * 483840, peaceful, predators, peaceful + predators,
                                   800 - (i * 31) % 300, 0, peaceful + predators});
    }
    return rows;
}

} // namespace

// The observer page's chart of the pond's years and its export; a virtual clock keeps time still.
class TestChronikChart : public QObject, test::TGamePorts {
    Q_OBJECT

    static void OpenObserverPage(TGame& game, TMainWindow& window) {
        // The click goes to the game and not to a widget, so the window must Sync before the page
        // and its chart can be looked at.
        game.ObserverSpotMouseUp(true, true, true);
        window.Sync();
    }

  private slots:
    void chartIsMadeWhenFirstShownAndFollowsTheYearEvents() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        auto* chart = window.findChild<TChronikPane*>("Chronik");
        QVERIFY(chart);
        QVERIFY2(!chart->Built(), "nobody has looked at the observer page yet");

        TWeiher& pond = game.Weiher;
        pond.Clear();
        pond.Stock();
        pond.SetStepUnit(4);
        // Waits for the rows themselves, so the test need not know how many ticks a year takes.
        while (pond.FChronik.Rows().size() < 3)
            pond.Tick();
        OpenObserverPage(game, window);
        QVERIFY(chart->Built());
        QCOMPARE(Points(chart, 0).size(), 3);
        const auto& third = pond.FChronik.Rows()[2];
        QCOMPARE(Points(chart, 0).last(), QPointF(third.Year, third.Peaceful));
        QCOMPARE(Points(chart, 1).last(), QPointF(third.Year, third.Predators));
        QCOMPARE(Points(chart, 2).last(), QPointF(third.Year, third.Capacity));
        QCOMPARE(chart->Chart()->YearRange(), std::pair(2000.0, 2002.0));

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
        // The years become 2010 to 2013, so a first point of (2010, 7) can come only from the
        // loaded rows; the old ones began in 2000.
        for (int i = 0; i < 4; ++i)
            loaded[i].Year = 2010 + i;
        pond.FChronik.Assign(loaded);
        window.Sync();
        QCOMPARE(Points(chart, 0).first(), QPointF(2010, 7));
        QCOMPARE(chart->Chart()->FishRange().first, 0.0);
        QVERIFY(chart->Chart()->FishRange().second >= 900);

        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            window.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/observer_chronik.png");
    }

    // The axes span every value the lines reach, also a capacity the pond drew below zero.
    void axesHoldEveryValueOfTheChronicle_data() {
        // The first two columns replace values of the fourth row, the last two are bounds the axis
        // must enclose. The highest stays 800 in three cases because the first row has that
        // capacity. With no value below zero the axis must still reach down to 0.
        QTest::addColumn<int>("peaceful");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("a young pond") << 120 << 800 << 0.0 << 800.0;
        QTest::newRow("capacity drawn below zero") << 120 << -150 << -150.0 << 800.0;
        QTest::newRow("capacity far below zero") << 40 << -2500 << -2500.0 << 800.0;
        QTest::newRow("more fish than a full pond") << 1400 << 900 << 0.0 << 1400.0;
    }
    void axesHoldEveryValueOfTheChronicle() {
        QFETCH(int, peaceful);
        QFETCH(int, capacity);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        std::vector<TChronikRow> rows = SwingingRows(5);
        rows[3].Peaceful = peaceful;
        rows[3].Capacity = capacity;
        game.Weiher.FChronik.Assign(rows);
        OpenObserverPage(game, window);
        auto* chart = window.findChild<TChronikPane*>("Chronik");
        QVERIFY(chart && chart->Built());
        const auto [low, high] = chart->Chart()->FishRange();
        QVERIFY2(low <= lowest && high >= highest,
                 qPrintable(QString("the fish axis runs from %1 to %2").arg(low).arg(high)));
        // Less than a quarter of the axis may lie below the lowest value. With a lowest value of
        // 0, an axis from 0 to 1000 passes, but one from -500 to 1000 fails, as -500 is below
        // -375.
        QVERIFY2(low > lowest - (high - low) / 4, "the lowest value sits near the axis' foot");
        QCOMPARE(Points(chart, 2).at(3), QPointF(2003, capacity));
    }

    // Years added one by one to a long chronicle, through the outline's merges, draw the lines a
    // chart made afresh for the whole chronicle draws.
    void yearByYearDrawsWhatAFreshChartDraws() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        const std::vector<TChronikRow> rows = SwingingRows(5000);
        TChronik& chronik = game.Weiher.FChronik;
        // The chart starts with 200 rows and gets the other 4,800 singly, with a Sync after each.
        // A single Sync at the end would hand them over as one batch and not test the growth year
        // by year.
        chronik.Assign({rows.begin(), rows.begin() + 200});
        OpenObserverPage(game, window);
        auto* chart = window.findChild<TChronikPane*>("Chronik");
        QVERIFY(chart && chart->Built());
        QCOMPARE(Points(chart, 0).size(), 200); // a short chronicle has a point for every year
        for (std::size_t i = 200; i < rows.size(); ++i) {
            chronik.Record(rows[i]);
            window.Sync();
        }

        // The factory is looked up by name in a module, so its entry must be cast to the right
        // function type before the call. Taking that type from the declaration with decltype keeps
        // the two in step.
        auto make = reinterpret_cast<decltype(&SumpfquellMakeChronikChart)>(
            ModuleEntry("sumpfquell-chart", kMakeChronikChartSymbol));
        QVERIFY(make);
        QWidget host;
        host.resize(682, 140);
        IChronikChart* fresh = make(chronik, &host, {});
        host.show();
        fresh->Widget()->show();
        const QList<QList<QPointF>> drawn = chart->Chart()->Points();
        QCOMPARE(drawn, fresh->Points());
        for (const QList<QPointF>& line : drawn)
            QVERIFY2(line.size() <= 1500, qPrintable(QString("%1 points for 5,000 rows").arg(line.size())));
        // Thinning may drop years in between but must keep both ends, here (2000, 300) and (6999,
        // 381).
        QCOMPARE(drawn[0].first(), QPointF(rows.front().Year, rows.front().Peaceful));
        QCOMPARE(drawn[0].last(), QPointF(rows.back().Year, rows.back().Peaceful));
        // A growing chronicle's axes may reach further than a fresh chart's, never less far.
        const auto [firstYear, lastYear] = chart->Chart()->YearRange();
        QCOMPARE(firstYear, fresh->YearRange().first);
        QCOMPARE(fresh->YearRange().second, double(rows.back().Year));
        // With 6999 as the last year, the grown axis may end anywhere from 6999 to 7999.
        QVERIFY(lastYear >= rows.back().Year && lastYear <= rows.back().Year + 1000);
        QVERIFY(chart->Chart()->FishRange().first <= fresh->FishRange().first);
        QVERIFY(chart->Chart()->FishRange().second >= fresh->FishRange().second);
    }

    void chartAndButtonCoverNoControlOfTheObserverPage() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        OpenObserverPage(game, window);
        auto* chart = window.findChild<TChronikPane*>("Chronik");
        auto* button = window.findChild<QPushButton*>("ChronikExport");
        QVERIFY(chart && button);
        QWidget* page = chart->parentWidget();
        QVERIFY(page->isVisible());
        for (QWidget* ours : {static_cast<QWidget*>(chart), static_cast<QWidget*>(button)}) {
            // A widget's geometry is in its parent's coordinates, which is why the overlap check
            // runs over the page's direct children.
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
        auto* page = window.findChild<TObserverPage*>();
        game.Weiher.FChronik.Record(TChronikRow{2000, 40320, 250, 50, 300, 800, 0, 300});
        QTemporaryDir dir;
        const QString file = dir.filePath("Teich.csv");
        page->ExportChronik(file);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Opened without text mode, the file is compared byte for byte, down to the bare line
        // feeds.
        QCOMPARE(written.readAll(), QByteArray("year,minutes,peaceful,predators,fish,capacity,meals,lines\n"
                                               "2000,40320,250,50,300,800,0,300\n"));

        QString told;
        // The timer must be set before the export, because the modal failure box holds
        // ExportChronik until it is closed. The callback runs in the box's event loop, keeps the
        // text and closes the box. If no box is up, told stays empty and the check fails.
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->close();
            }
        });
        page->ExportChronik(dir.path()); // a folder
        QVERIFY2(told.startsWith("Die Chronik konnte nicht exportiert werden."), qPrintable(told));
    }
};

QTEST_MAIN(TestChronikChart)
#include "test_chronik_chart.moc"
