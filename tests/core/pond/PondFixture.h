#pragma once
#include "core/common/Random.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TWeiher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace sq::test {

inline std::string Fish(std::int32_t x, std::int32_t y, std::int32_t age, std::int32_t kind,
                        std::int32_t dir) {
    return FishLineText(TFishLine{x, y, age, kind, dir});
}

// A pond on the virtual clock with a fixed seed; lines are set by hand and the counters follow them.
class PondTest : public ::testing::Test {
  protected:
    PondTest() { SeedRandom(4711); }

    void SetLines(std::initializer_list<std::string> lines) {
        Pond.FFishList = lines;
        Pond.RecountFish();
    }

    // Runs one tick that lands on the given minute.
    void TickTo(std::int32_t minute) {
        Pond.FMinutes = minute - Pond.FStepMinutes;
        Pond.Tick();
        ASSERT_EQ(Pond.FMinutes, minute);
    }

    // The counters must always agree with the lines the list holds.
    void ExpectCountersMatchLines() {
        const auto peaceful = Pond.FPeacefulCount, predators = Pond.FPredatorCount, all = Pond.FFishCount;
        const auto meals = Pond.FMeals;
        Pond.RecountFish();
        EXPECT_EQ(peaceful, Pond.FPeacefulCount);
        EXPECT_EQ(predators, Pond.FPredatorCount);
        EXPECT_EQ(all, Pond.FFishCount);
        EXPECT_EQ(all, peaceful + predators);
        Pond.FMeals = meals;
    }

    std::ptrdiff_t Tombstones() const {
        const TStringList lines = Pond.FFishList.ToLines();
        return std::count(lines.begin(), lines.end(), TWeiher::kTombstone);
    }

    TFishLine At(std::size_t index) const {
        auto fish = ReadFishLine(Pond.FFishList.Text(index));
        EXPECT_TRUE(fish.has_value()) << Pond.FFishList.Text(index);
        return fish.value_or(TFishLine{});
    }

    TVirtualClock Clock;
    TWeiher Pond{Clock};
};

// The values the game and the simulator give a pond, beyond the class's own defaults.
inline void UseGameValues(TWeiher& pond) {
    pond.FHungerPeriod = 967680;
    pond.FPeacefulLifeYears = 7;
    pond.FPredatorBrood = 8;
    pond.FPeacefulBrood = 3;
}

} // namespace sq::test
