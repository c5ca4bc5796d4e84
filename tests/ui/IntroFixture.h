#pragma once
#include "fakes/GameFixture.h"
#include "ui/game/TIntroForm.h"

#include <QtTest>

namespace sq::test {

// The intro of a game created from the data folder, as the main window opens it at the start.
struct TIntroFixture : TGamePorts {
    TGame game{clock, clock, audio, dialogs, anglingDialogs};
    TIntroForm intro{Created(game)};

    // Shows the intro on its menu page; false if its window never came on screen.
    [[nodiscard]] bool Show() {
        intro.Sync();
        intro.show();
        return QTest::qWaitForWindowExposed(&intro);
    }

  private:
    static TGame& Created(TGame& game) {
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        return game;
    }
};

} // namespace sq::test
