// Times a new game's run-in on the real Qt timers against its nominal time: the sum of the step
// intervals in force tick by tick (9 ms through the fast years, then the game speed up to the
// first fishing day). Run it with QT_QPA_PLATFORM=offscreen; the ratio should stay near 1.
#include "core/angling/IAnglingDialogs.h"
#include "core/game/TGame.h"
#include "ui/common/TQtTimers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int stockings = argc > 1 ? std::atoi(argv[1]) : 5;

    sq::TQtTimerFactory timers;
    sq::TQtMessagePump pump;
    sq::TNullAudioPort audio;
    sq::TNullGameDialogs dialogs;
    sq::TNullAnglingDialogs anglingDialogs;
    sq::TGame game(timers, pump, audio, dialogs, anglingDialogs);
    game.FormCreate(QCoreApplication::applicationDirPath().toStdString() + "/");

    long long nominalMs = 0;
    int ticks = 0;
    QElapsedTimer wall;
    // A tick comes after the interval in force when it starts: changes made in the previous tick,
    // its year event included, have restarted the timer with it.
    game.Weiher.OnStep = [&](sq::TWeiher& pond) {
        nominalMs += pond.StepInterval();
        ++ticks;
        game.DayCycle.WeiherStep();
        if (game.State.Phase == sq::TDayCycle::kPhaseFishing)
            QCoreApplication::quit();
    };

    game.Intro.SetStockChoice(stockings - 1);
    wall.start();
    game.Intro.StockNextClick();
    app.exec();
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    std::printf("run-in: %d ticks, %d fish at the first fishing day\n", ticks, game.Weiher.FFishCount);
    std::printf("wall %.1f ms, nominal %lld ms, ratio %.4f\n", wallMs, nominalMs, wallMs / double(nominalMs));
    return 0;
}
