/*
 * Starts a new game, lets the pond's run-in years pass on the virtual clock and compares the
 * stored chronicle with rows the test collects itself at each year event.
 */
#include "core/common/Random.h"
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sq;
using namespace sq::test;

TEST(ChronikRunIn, NewGameChronicleHoldsTheRunInYearsAsThePondReportedThem) {
    // The run-in's year events are the first rows of a new game; rows of the game before are gone.
    TGameFixture fixture;
    TGame& game = fixture.game;
    TVirtualClock& clock = fixture.clock;
    SeedRandom(1234);
    // A row left from an earlier game: if the new game kept it, the comparison with the reported
    // rows would fail.
    game.Weiher.FChronik.Record(TChronikRow{2000, 40320, 1, 1, 2, 800, 0, 2});

    std::vector<TChronikRow> reported;
    // The game's own handler is kept and called after the row is taken, so the copy shows the pond
    // before that handler acts and the game still runs on.
    const auto dayCycle = game.Weiher.OnYear;
    game.Weiher.OnYear = [&](TWeiher& pond) {
        reported.push_back(TChronikRow{
            pond.FMinutes / TWeiher::kYear + 2000, pond.FMinutes, pond.FPeacefulCount, pond.FPredatorCount,
            pond.FFishCount, pond.FCapacity, pond.FMeals, static_cast<std::int32_t>(pond.FFishList.size())});
        dayCycle(pond);
    };
    game.Intro.SetStockChoice(1);
    game.Intro.StockNextClick();
    ASSERT_TRUE(
        clock.AdvanceUntil([&] { return game.State.Phase == TDayCycle::kPhaseFishing; }, 10'000'000, 10));

    ASSERT_EQ(reported.size(), 6u) << "February 2000 to February 2005";
    EXPECT_EQ(game.Weiher.FChronik.Rows(), reported);
    EXPECT_EQ(reported.front().Year, 2000);
    EXPECT_EQ(reported.back().Year, 2005);
    EXPECT_GT(reported.back().Peaceful, 0) << "a stocked pond, not an empty one";
}
