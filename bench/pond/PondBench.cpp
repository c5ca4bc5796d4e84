// One pond tick at a population like the one a new game's run-in reaches: five stockings grown
// through the run-in (monthly ticks, unwatched, no hunger reckoning) into the sixth year, about
// 1,150 fish on about 1,450 lines. The run-in ticks every 9 ms, so a tick must stay far below.
// Figures: per_fish is CPU time per fish per tick; compare medians of several repetitions.
#include "core/common/Random.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"

#include <benchmark/benchmark.h>

namespace {

using sq::TWeiher;

constexpr int kStepMinute = 0;
constexpr int kStepMonth = 4;
// Restoring the grown pond every so many ticks keeps the population near its starting size.
constexpr int kTicksPerRestore = 64;
// The run-in's own hunger period reaches beyond it, so no predator starves while the pond grows.
constexpr std::int32_t kRunInHungerPeriod = 2903040;
constexpr std::uint64_t kGrowSeed = 5;
constexpr int kGrowMonths = 66;

void SetGameValues(TWeiher& pond) {
    pond.FHungerPeriod = 967680;
    pond.FPeacefulLifeYears = 7;
    pond.FPredatorBrood = 8;
    pond.FPeacefulBrood = 3;
}

struct TGrownPond {
    sq::TStringList Lines;
    std::int32_t Minutes, Peaceful, Predators, Fish, Meals, Capacity;
};

const TGrownPond& GrownPond() {
    static const TGrownPond grown = [] {
        sq::SeedRandom(kGrowSeed);
        sq::TVirtualClock clock;
        TWeiher pond(clock);
        SetGameValues(pond);
        pond.FHungerPeriod = kRunInHungerPeriod;
        pond.Clear();
        for (int i = 0; i < 5; ++i)
            pond.Stock();
        pond.SetStepUnit(kStepMonth);
        for (int i = 0; i < kGrowMonths; ++i)
            pond.Tick();
        return TGrownPond{pond.FFishList.ToLines(), pond.FMinutes, pond.FPeacefulCount, pond.FPredatorCount,
                          pond.FFishCount,          pond.FMeals,   pond.FCapacity};
    }();
    return grown;
}

void Restore(TWeiher& pond, const TGrownPond& grown, int stepUnit) {
    pond.FFishList = grown.Lines;
    pond.FMinutes = grown.Minutes;
    pond.FPeacefulCount = grown.Peaceful;
    pond.FPredatorCount = grown.Predators;
    pond.FFishCount = grown.Fish;
    pond.FMeals = grown.Meals;
    pond.FCapacity = grown.Capacity;
    if (stepUnit == kStepMinute)
        pond.FMinutes += 12 * 60; // noon: no yearly minute falls within the measured ticks
    pond.SetStepUnit(stepUnit);
}

void BM_PondTick(benchmark::State& state) {
    const int stepUnit = static_cast<int>(state.range(0));
    const bool displayed = state.range(1) != 0;
    const TGrownPond& grown = GrownPond();
    sq::SeedRandom(99);
    sq::TVirtualClock clock;
    TWeiher pond(clock);
    SetGameValues(pond);
    pond.Picture().SetDisplayed(displayed);
    Restore(pond, grown, stepUnit);
    std::int64_t fish = 0;
    std::int64_t lines = 0;
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % kTicksPerRestore == 0) {
            state.PauseTiming();
            Restore(pond, grown, stepUnit);
            state.ResumeTiming();
        }
        fish += pond.FFishCount;
        lines += static_cast<std::int64_t>(pond.FFishList.size());
        pond.Tick();
    }
    state.counters["fish"] = static_cast<double>(grown.Fish);
    state.counters["lines"] = static_cast<double>(grown.Lines.size());
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(fish), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(stepUnit == kStepMinute ? "minute" : "month") +
                   (displayed ? " watched" : " hidden"));
}

BENCHMARK(BM_PondTick)
    ->Args({kStepMinute, 0})
    ->Args({kStepMinute, 1})
    ->Args({kStepMonth, 0})
    ->Args({kStepMonth, 1});

} // namespace
