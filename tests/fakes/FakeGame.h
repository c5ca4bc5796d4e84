#pragma once
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"

namespace sq::test {

// A whole game on a clock that moves only when told, its dialogs answered from a script and its
// sound recorded; its data folder is nowhere.
struct TFakeGame {
    TVirtualClock Clock;
    TRecordingAudio Audio;
    TScriptedGameDialogs Dialogs;
    TNullAnglingDialogs AnglingDialogs;
    TGame Game{Clock, Clock, Audio, Dialogs, AnglingDialogs};

    TFakeGame() { Game.FormCreate("/nonexistent/"); }
};

} // namespace sq::test
