/*
 * Runs the pond around its tick: ties the timer to Tick, stocks, empties, saves and loads the
 * population, and passes events to the handlers. The fish counters are kept beside the list, so
 * Stock and AddFish raise them by hand, and a load leaves them alone until they are set or
 * RecountFish is called.
 */
#include "core/pond/TWeiher.h"

#include "core/common/Random.h"

#include <array>

namespace sq {

namespace {

constexpr std::int32_t kPredatorsPerStocking = 10;
constexpr std::int32_t kPeacefulPerStocking = 50;
constexpr std::int32_t kStockPredatorAges = 1451520;
constexpr std::int32_t kStockPeacefulAges = 1867680;

// Where a fish given back to the pond comes in.
constexpr std::int32_t kReturnColumn = 69;
constexpr std::int32_t kReturnRow = 79;

// A stocked fish anywhere but the last column and row, on any heading but the seventh.
TFishLine StockedFish(std::int32_t kind, std::int32_t ages) {
    TFishLine fish;
    // Separate statements fix the order of the draws: column, row, age, heading.
    fish.X = Random(TWeiher::kColumns - 1);
    fish.Y = Random(TWeiher::kRows - 1);
    fish.Age = Random(ages);
    fish.Direction = Random(7);
    fish.Kind = kind;
    return fish;
}

} // namespace

TWeiher::TWeiher(ITimerFactory& timers) : FTimer(timers.CreateTimer()) {
    FTimer->SetInterval(FStepInterval);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer([this] { Tick(); });
}

TWeiher::~TWeiher() {
    // The handler holds this pond's address, so it is taken off before the pond goes.
    FTimer->SetOnTimer(nullptr);
    FTimer->SetEnabled(false);
}

void TWeiher::SetStep(bool value) {
    if (value == FStep)
        return;
    FStep = value;
    FTimer->SetEnabled(value);
}

void TWeiher::SetStepInterval(std::uint16_t value) {
    if (value == FStepInterval)
        return;
    FStepInterval = value;
    FTimer->SetInterval(value);
}

void TWeiher::SetStepUnit(std::int32_t unit) {
    static constexpr std::array<std::int32_t, 5> stepMinutes = {1, kHour, kDay, kWeek, kMonth};
    if (unit < 0 || unit >= static_cast<std::int32_t>(stepMinutes.size()))
        return;
    FStepMinutes = stepMinutes[static_cast<std::size_t>(unit)];
    // Rounds the clock down to a whole step: at 60 minutes a step, 130 becomes 120. The tick tests
    // minutes of the year for equality, and a clock between whole steps could jump past them.
    FMinutes = FMinutes / FStepMinutes * FStepMinutes;
}

void TWeiher::Stock() {
    // Predators go in first, at the end, so the peaceful fish have lines to be inserted before.
    for (std::int32_t i = 0; i < kPredatorsPerStocking; ++i) {
        FFishList.PushBack(StockedFish(1, kStockPredatorAges));
        ++FPredatorCount;
        ++FFishCount;
    }
    for (std::int32_t i = 0; i < kPeacefulPerStocking; ++i) {
        InsertAtRandom(StockedFish(0, kStockPeacefulAges), nullptr);
        ++FPeacefulCount;
        ++FFishCount;
    }
    SetStep(true);
}

void TWeiher::Clear() {
    FMinutes = 0;
    FFishList.clear();
    FMeals = 0;
    FPeacefulCount = 0;
    FPredatorCount = 0;
    FFishCount = 0;
    FChronik.Clear();
    FPicture.Repaint();
}

// Kind 1 counts as a predator and any other as peaceful, the same split as in LoseFish, so a fish
// leaves the counter it entered.
void TWeiher::AddFish(std::int32_t kind, std::int32_t age) {
    TFishLine fish;
    fish.X = kReturnColumn;
    fish.Y = kReturnRow;
    fish.Age = age;
    fish.Kind = kind;
    fish.Direction = 0;
    InsertAtRandom(fish, nullptr);
    if (kind == 1)
        ++FPredatorCount;
    else
        ++FPeacefulCount;
    ++FFishCount;
}

void TWeiher::SaveFishList(const std::string& fileName) const {
    SaveTextLines(fileName, FFishList.ToLines());
}

void TWeiher::LoadFishList(const std::string& fileName) {
    TStringList lines = LoadTextLines(fileName); // throws before the list is touched
    FFishList.FromLines(lines);
}

void TWeiher::RecountFish() {
    FPeacefulCount = 0;
    FPredatorCount = 0;
    for (std::size_t i = 0; i < FFishList.size(); ++i) {
        // Tombstones and unreadable lines yield no fish and go uncounted.
        auto fish = FFishList.Fish(i);
        if (!fish)
            continue;
        if (fish->Kind == 1)
            ++FPredatorCount;
        else
            ++FPeacefulCount;
    }
    FFishCount = FPeacefulCount + FPredatorCount;
    FMeals = 0;
}

void TWeiher::SetFloat(std::int32_t x, std::int32_t y) {
    FFloatX = x;
    FFloatY = y;
}

void TWeiher::DoStep() {
    // Calling an empty std::function would throw, so an unset handler is skipped.
    if (OnStep)
        OnStep(*this);
}

void TWeiher::DoYear() {
    // The row goes in first, so the handler finds the year already recorded.
    FChronik.Record(ChronikRowOf(*this));
    if (OnYear)
        OnYear(*this);
}

void TWeiher::DoBiss() {
    if (OnBiss)
        OnBiss(*this);
}

void TWeiher::InsertAtRandom(const TFishLine& fish, std::size_t* own) {
    // Before an existing line, never after the last one, counting no line eaten this tick.
    FFishList.Compact();
    const auto at = static_cast<std::size_t>(Random(static_cast<std::int32_t>(FFishList.size()) - 1));
    FFishList.Insert(at, fish);
    // A line put in at or before the caller's own pushes that one on: with own at 5, an insert at
    // 3 or 5 makes it 6, one at 7 leaves it.
    if (own && at <= *own)
        ++*own;
}

} // namespace sq
