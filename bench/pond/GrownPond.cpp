/*
 * Grows one pond population on first use, keeps it for the rest of the process and copies it back
 * into a pond before measured ticks. Restore covers the fish, counts, time and capacity. The
 * hunger period, life span and broods come from SetGameValues, which the caller applies once to
 * each pond.
 */
#include "GrownPond.h"

#include "core/common/Random.h"
#include "core/common/VirtualClock.h"

namespace sq::bench {

namespace {

// The run-in's own hunger period reaches beyond it, so no predator starves while the pond grows.
constexpr std::int32_t kRunInHungerPeriod = 2903040;
constexpr std::uint64_t kGrowSeed = 5;
constexpr int kGrowMonths = 66;

} // namespace

std::vector<TFishLine> TGrownPond::Records() const {
    std::vector<TFishLine> records;
    // Lines that ReadFishLine does not read as a fish are skipped, so there can be fewer records
    // than lines.
    for (const std::string& line : Lines)
        if (auto fish = ReadFishLine(line))
            records.push_back(*fish);
    return records;
}

void SetGameValues(TWeiher& pond) {
    pond.FHungerPeriod = 967680;
    pond.FPeacefulLifeYears = 7;
    pond.FPredatorBrood = 8;
    pond.FPeacefulBrood = 3;
}

const TGrownPond& GrownPond() {
    static const TGrownPond grown = [] {
        // Runs on the first call only and reseeds the random source, so a seed set before that
        // call is lost.
        SeedRandom(kGrowSeed);
        TVirtualClock clock;
        TWeiher pond(clock);
        SetGameValues(pond);
        // Must follow SetGameValues, which would put back 967680, a third of this period.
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
        pond.FMinutes += 12 * 60;
    pond.SetStepUnit(stepUnit);
    pond.Picture().Repaint(); // no fish of the last run left on a shown picture
}

} // namespace sq::bench
