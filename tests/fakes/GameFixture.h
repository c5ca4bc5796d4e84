#pragma once
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"

namespace sq::test {

// What a game runs on in a test: a clock that moves only when told, its sound recorded, its
// dialogs answered from a script, and catch and escape dialogs of the test's choosing.
template <class TAnglingDialogsOfTest> struct TGamePortsOf {
    TVirtualClock clock;
    TRecordingAudio audio;
    TScriptedGameDialogs dialogs;
    TAnglingDialogsOfTest anglingDialogs;
};
using TGamePorts = TGamePortsOf<TNullAnglingDialogs>;

// A whole game on those ports, created as the main window creates it; its data folder is nowhere.
template <class TAnglingDialogsOfTest = TNullAnglingDialogs>
struct TGameFixtureOf : TGamePortsOf<TAnglingDialogsOfTest> {
    TGame game{this->clock, this->clock, this->audio, this->dialogs, this->anglingDialogs};

    TGameFixtureOf() { game.FormCreate("/nonexistent/"); }
};
using TGameFixture = TGameFixtureOf<>;

} // namespace sq::test
