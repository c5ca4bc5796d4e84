#pragma once
#include "core/common/TextLines.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TWeiher.h"

#include <cstdint>
#include <vector>

namespace sq::bench {

constexpr int kStepMinute = 0;
constexpr int kStepMonth = 4;

// A population like the one a new game's run-in reaches: five stockings grown through the run-in
// (monthly ticks, unwatched, no hunger reckoning) into the sixth year, about 1,150 fish on about
// 1,450 lines.
struct TGrownPond {
    TStringList Lines;
    std::int32_t Minutes, Peaceful, Predators, Fish, Meals, Capacity;
    // The fish alone, as records.
    std::vector<TFishLine> Records() const;
};

const TGrownPond& GrownPond();

// The values the main window gives the pond for a game.
void SetGameValues(TWeiher& pond);
// Puts the grown population back on a blank picture; minute steps start at noon, so no yearly
// minute falls within the measured ticks.
void Restore(TWeiher& pond, const TGrownPond& grown, int stepUnit);

} // namespace sq::bench
