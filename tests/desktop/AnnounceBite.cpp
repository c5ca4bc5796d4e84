// The fishing page with a bite coming while a screen reader listens: run by test_atspi_announce.py,
// which listens on the accessibility bus. The cast and the bite come from the game's own rules a
// moment after the window shows, so the reader has found the window by then.
#include "core/angling/IAnglingDialogs.h"
#include "core/common/AudioPort.h"
#include "core/common/Random.h"
#include "core/game/IGameDialogs.h"
#include "core/game/TGame.h"
#include "ui/common/TQtTimers.h"
#include "ui/game/TMainWindow.h"

#include <QApplication>
#include <QTimer>

using namespace sq;

namespace {
constexpr int kBiteAfterMs = 3000;
constexpr int kListenAfterMs = 3000;
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SeedRandom(20261216);
    TQtTimerFactory timers;
    TNullMessagePump pump;
    TNullAudioPort audio;
    TNullGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    TGame game(timers, pump, audio, dialogs, anglingDialogs);
    TMainWindow window(game, QCoreApplication::applicationDirPath().toStdString() + "/");
    timers.AfterTick = [&] { window.Sync(); };
    window.show();
    QTimer::singleShot(kBiteAfterMs, [&] {
        game.State.Sound = false;
        game.Weiher.AddFish(0, 0);
        game.Angling.SeeMouseUp(300, 390);
        game.Weiher.FBiteKind = 0;
        game.Weiher.FBiteAge = 200000;
        game.Angling.WeiherBiss();
        window.Sync();
        QTimer::singleShot(kListenAfterMs, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
