// Which panels a player finds open when the game comes back to the water after the evening.
#include "core/common/Random.h"
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace sq;
using namespace sq::test;

namespace {

constexpr std::int32_t kMondayWeek1April2005At2059 = 2544299;
constexpr std::int32_t kMondayWeek3December2005At2059 = 2887019;
constexpr int kWinterPage = -1;

using TPanels = std::array<bool, TGameState::kPanelCount>; // Steuerung, Köder, Kontrolle, Pose und Vorfach

// The panels open on the evening and on the next day at the water, for one way back.
struct TEvening {
    TPanels Evening{};
    TPanels Back{};
};

TEvening ComeBack(std::int32_t start, int choice, const TPanels& before) {
    TGameFixture fixture;
    TGame& game = fixture.game;
    TScriptedGameDialogs& dialogs = fixture.dialogs;
    TVirtualClock& clock = fixture.clock;
    SeedRandom(1234);
    game.Weiher.FMinutes = start;
    game.Weiher.AddFish(0, 0);
    game.State.Phase = TDayCycle::kPhaseFishing;
    game.Weiher.SetStepInterval(10);
    game.Weiher.SetStep(true);
    game.State.MPanelVisible = before;
    TEvening seen;
    dialogs.OnDayOver = [&] {
        seen.Evening = game.State.MPanelVisible;
        if (choice == kWinterPage) {
            game.DayCycle.OverWinterClick();
        } else {
            game.DayCycle.OverNaJaClick();
            game.DayCycle.Over.Choice = choice;
            game.DayCycle.OverOkClick();
        }
    };
    clock.Advance(20);
    EXPECT_EQ(dialogs.DayOverRuns, 1);
    EXPECT_TRUE(
        clock.AdvanceUntil([&] { return game.State.Phase == TDayCycle::kPhaseFishing; }, 10'000'000, 10));
    seen.Back = game.State.MPanelVisible;
    return seen;
}

} // namespace

TEST(EveningPanels, EveryWayBackOpensTheControlsAndLeavesThePlayersOwnPanelsAsTheyWere) {
    // The evening closes the controls and the fight's gauges; every way back opens the controls
    // again and never the gauges. Bait and tackle panels stay as the player left them, open or shut.
    struct TWay {
        const char* Name;
        std::int32_t Start;
        int Choice;
    };
    const TWay ways[] = {
        {"Morgen", kMondayWeek1April2005At2059, 0},
        {"Woche", kMondayWeek1April2005At2059, 1},
        {"Monat", kMondayWeek1April2005At2059, 2},
        {"Winter", kMondayWeek3December2005At2059, kWinterPage},
    };
    struct TDay {
        const char* Name;
        TPanels Before, Evening, Back;
    };
    const TDay days[] = {
        {"a quiet day", {true, false, false, false}, {false, false, false, false}, {true, false, false, false}},
        {"a fight into the evening, bait and tackle open",
         {false, true, true, true},
         {false, true, false, true},
         {true, true, false, true}},
        {"bait open, tackle shut", {true, true, false, false}, {false, true, false, false}, {true, true, false, false}},
    };
    for (const auto& way : ways)
        for (const auto& day : days) {
            SCOPED_TRACE(std::string(way.Name) + ", " + day.Name);
            const TEvening seen = ComeBack(way.Start, way.Choice, day.Before);
            EXPECT_EQ(seen.Evening, day.Evening);
            EXPECT_EQ(seen.Back, day.Back);
        }
}
