#pragma once
#include "core/angling/TAngling.h"
#include "core/angling/TFischArten.h"
#include "core/common/Random.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sq::test {

class TRecordingSoundBoard : public ISoundBoard {
  public:
    void Play(unsigned n) override { Played.push_back(n); }
    void PlayFanfare() override { ++Fanfares; }
    int Count(unsigned n) const {
        int c = 0;
        for (unsigned p : Played)
            c += p == n ? 1 : 0;
        return c;
    }
    std::vector<unsigned> Played;
    int Fanfares = 0;
};

// Answers the dialogs from a script and notes what the pond was doing while each was open.
class TScriptedDialogs : public IAnglingDialogs {
  public:
    explicit TScriptedDialogs(const TWeiher& weiher) : FWeiher(weiher) {}

    int ZeigeLeerForm(const std::string& caption) override {
        Captions.push_back(caption);
        IntervalWhileOpen.push_back(FWeiher.StepInterval());
        if (WhileOpen)
            WhileOpen();
        return 1;
    }
    int ZeigeFischForm(const TFangAnzeige& fang) override {
        Catches.push_back(fang);
        IntervalWhileOpen.push_back(FWeiher.StepInterval());
        if (WhileOpen)
            WhileOpen();
        return CatchAnswer;
    }

    std::vector<std::string> Captions;
    std::vector<TFangAnzeige> Catches;
    std::vector<int> IntervalWhileOpen;
    int CatchAnswer = kFangReinsetzen;
    std::function<void()> WhileOpen;

  private:
    const TWeiher& FWeiher;
};

// A fishing page as the main window sets it up at start: light float, maize, worms and bait fish
// locked away, the pond stopped and empty.
class AnglingTest : public ::testing::Test {
  protected:
    AnglingTest() {
        SeedRandom(4711);
        State.P[0].Checked = true;
        State.K[6].Checked = true;
        for (int k = 0; k <= 3; ++k)
            State.K[k].Enabled = false;
        State.Koeder = 6;
        State.MPanelVisible = {true, false, false, false};
        State.sbSpeed = 500;
        Weiher.SetStepInterval(500);
    }

    // A bite of the given fish without the rolls: what WeiherBiss leaves behind for a known fish.
    void SetBite(int art, double kg, std::int32_t age, std::int32_t kind = 0) {
        Weiher.FBiteAge = age;
        Weiher.FBiteKind = kind;
        const TFischArt& row = FischArten[art];
        State.FischArt = art;
        State.FischGewicht = kg;
        State.BissAbbruch = row.BissAbbruch;
        State.BissWechsel = row.BissWechsel;
        State.BissBase = row.BissBase;
        State.DrillBase = row.DrillBase;
        Angling.DrillTimer().SetInterval(row.DrillBase + 80 - Nearest(kg * 40));
    }

    void SelectTackle(int p, int bait) {
        State.P = {};
        State.P[p].Checked = true;
        State.K = {};
        State.K[bait].Checked = true;
        State.Koeder = bait;
    }

    TVirtualClock Clock;
    TGameState State;
    TWeiher Weiher{Clock};
    TRecordingSoundBoard Sounds;
    TScriptedDialogs Dialogs{Weiher};
    TAngling Angling{State, Weiher, Clock, Sounds, Dialogs};
};

} // namespace sq::test
