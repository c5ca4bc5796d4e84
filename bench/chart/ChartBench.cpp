// The chronicle chart on the observer page, with 1,000 and 500,000 rows: the page's first showing
// (the chart loaded, made, filled and painted) and one year event (a row recorded, the window
// brought up to date, the chart painted). Wall time in milliseconds, median and slowest of the
// runs, and the resident memory the first showing added. It uses only the main window's own
// interface, so the same file measures older trees too. Targets at 500,000 rows: the first showing
// under 1 s, a year event under 5 ms. Exits 1 when one is missed. --quick measures the long
// chronicle with one showing and five year events.
#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/game/TMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace sq;

// Rows that look like a living pond's: the figures swing with the years as a real one's do.
std::vector<TChronikRow> LongChronik(int count) {
    std::vector<TChronikRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    std::uint32_t state = 7;
    auto draw = [&](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::int32_t>((state >> 8) % range);
    };
    for (int i = 0; i < count; ++i) {
        const std::int32_t peaceful = 300 + draw(600), predators = 5 + draw(120);
        rows.push_back(TChronikRow{2000 + i, 40320 + (i % 100000) * 10080, peaceful, predators, peaceful + predators,
                                   800 - draw(400), draw(static_cast<std::uint32_t>(predators)),
                                   peaceful + predators});
    }
    return rows;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct TFigures {
    double Median = 0, Slowest = 0;
};

TFigures Summary(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// Everything the screen would get: the window's update, the layouts and the painting of what
// changed, as the event loop does them (the chart's scene reports its changes a step later).
void Settle(TMainWindow& window, QWidget&) {
    window.Sync();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

struct TRun {
    TFigures FirstShowing, YearEvent;
    double AddedMegabytes = 0;
};

TRun Measure(int rows, int showings, int years) {
    TVirtualClock clock;
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    const std::vector<TChronikRow> chronik = LongChronik(rows + years);
    std::vector<double> shown, yearly;
    double added = 0;
    for (int run = 0; run < showings; ++run) {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, SUMPFQUELL_DATA_DIR "/");
        window.show();
        QCoreApplication::processEvents();
        game.Weiher.FChronik.Assign({chronik.begin(), chronik.begin() + rows});
        auto* chart = window.findChild<QWidget*>(QStringLiteral("Chronik"));
        if (!chart) {
            std::fputs("chart_bench: the observer page has no chart\n", stderr);
            std::exit(2);
        }
        const double before = ResidentMegabytes();
        QElapsedTimer timer;
        timer.start();
        game.ObserverSpotMouseUp(true, true, true); // the observer page
        Settle(window, *chart);
        shown.push_back(Milliseconds(timer));
        added = std::max(added, ResidentMegabytes() - before);
        if (run + 1 < showings)
            continue;
        for (int year = 0; year < years; ++year) {
            timer.start();
            game.Weiher.FChronik.Record(chronik[static_cast<std::size_t>(rows + year)]);
            Settle(window, *chart);
            yearly.push_back(Milliseconds(timer));
        }
    }
    return {Summary(shown), Summary(yearly), added};
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --quick: one showing and five year events for the long chronicle, for trees that take seconds.
    const bool quick = argc > 1 && QByteArray(argv[1]) == "--quick";
    bool met = true;
    std::printf("%9s  %-28s  %-28s  %s\n", "rows", "first showing: median, max", "year event: median, max",
                "memory added");
    for (const int rows : {1000, 500000}) {
        const bool large = rows > 1000;
        const TRun run = Measure(rows, large ? (quick ? 1 : 3) : 5, large ? (quick ? 5 : 30) : 100);
        std::printf("%9d  %10.1f ms %10.1f ms  %10.2f ms %10.2f ms  %6.1f MB\n", rows, run.FirstShowing.Median,
                    run.FirstShowing.Slowest, run.YearEvent.Median, run.YearEvent.Slowest, run.AddedMegabytes);
        std::fflush(stdout);
        if (large && (run.FirstShowing.Median >= 1000 || run.YearEvent.Median >= 5))
            met = false;
    }
    return met ? 0 : 1;
}
