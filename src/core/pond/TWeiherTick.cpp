// The pond's tick: how every fish swims, turns, eats, bites, spawns and dies, the hunger and the
// capacity of the year. The draws of the random source come in a fixed order that saved runs and
// the simulator's rows depend on: a change here must keep it.
#include "core/pond/TWeiher.h"

#include "core/common/Random.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace sq {

namespace {

constexpr std::array<std::int32_t, 8> kColumnChange = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<std::int32_t, 8> kRowChange = {-1, -1, 0, 1, 1, 1, 0, -1};

// Minutes of the year (all at 00.00) on which the rules act.
constexpr std::int32_t kCapacityDrawMinute = 40320;
constexpr std::int32_t kPredatorSpawnMinute = 80640;
constexpr std::array<std::int32_t, 4> kPeacefulSpawnMinutes = {161280, 171360, 181440, 191520};

constexpr std::int32_t kPredatorDeathAge = 4838400;
constexpr std::int32_t kStarvingAge = 500000;
constexpr std::int32_t kYoungPeacefulAges = 250000;
constexpr int kTopPredatorClass = 4;

// An age a step on, held at the ends of its range.
[[gnu::always_inline]] inline std::int32_t Older(std::int32_t age, std::int32_t step) {
    std::int32_t older;
    if (__builtin_add_overflow(age, step, &older)) [[unlikely]]
        older =
            step > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return older;
}

std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool IsPeacefulSpawnMinute(std::int32_t minuteOfYear) {
    return std::find(kPeacefulSpawnMinutes.begin(), kPeacefulSpawnMinutes.end(), minuteOfYear) !=
           kPeacefulSpawnMinutes.end();
}

bool Inside(std::int32_t x, std::int32_t y) {
    return x >= 0 && x < TWeiher::kColumns && y >= 0 && y < TWeiher::kRows;
}

// A predator now and then takes a new heading at random; a peaceful fish now and then veers by
// one step, and a veer past either end wraps as it always has (7 to 0, -1 to 6).
// Predators and peaceful fish come in no order: the first draw takes its range without a branch.
[[gnu::always_inline]] inline std::int32_t Turned(std::int32_t kind, std::int32_t direction) {
    const bool predator = kind == 1;
    if (Random(predator ? 15 : 5) != 3) [[likely]]
        return direction;
    if (predator)
        return Random(7);
    direction += Random(2) - 1;
    if (direction > 7)
        direction = 0;
    else if (direction < 0)
        direction = 6;
    return direction;
}

} // namespace

TWeiher::TMinuteRules TWeiher::MinuteRules() const {
    const std::int32_t minuteOfYear = FMinutes % kYear;
    TMinuteRules rules{};
    // A hidden picture neither draws nor reads; asking it once spares the calls for every fish.
    rules.Displayed = FPicture.Displayed();
    rules.PredatorSpawn = minuteOfYear == kPredatorSpawnMinute;
    rules.PeacefulSpawn = IsPeacefulSpawnMinute(minuteOfYear);
    rules.Quiet = !rules.PredatorSpawn && !rules.PeacefulSpawn;
    rules.PeacefulLife = static_cast<std::int64_t>(FPeacefulLifeYears) * kYear;
    rules.Oldest[0] = rules.PeacefulLife;
    rules.Oldest[1] = kPredatorDeathAge - 1;
    return rules;
}

// The heading as it stands, where it leads into the pond; else drawn anew.
[[gnu::always_inline]] inline TWeiher::TCourse TWeiher::HeadFor(const TFishLine& fish) {
    if (static_cast<std::uint32_t>(fish.Direction) <= 7) {
        const TCourse course{fish.Direction, fish.X + kColumnChange[static_cast<std::size_t>(fish.Direction)],
                             fish.Y + kRowChange[static_cast<std::size_t>(fish.Direction)]};
        if (Inside(course.X, course.Y)) [[likely]]
            return course;
    }
    return HeadAnew(fish);
}

TWeiher::TCourse TWeiher::HeadAnew(const TFishLine& fish) {
    std::int32_t direction = fish.Direction;
    if (direction < 0 || direction > 7)
        direction = Random(7); // a heading from an edited file that would leave the fish stuck
    TCourse course{direction, fish.X + kColumnChange[static_cast<std::size_t>(direction)],
                   fish.Y + kRowChange[static_cast<std::size_t>(direction)]};
    while (!Inside(course.X, course.Y)) {
        course.Direction = Random(7);
        course.X = fish.X + kColumnChange[static_cast<std::size_t>(course.Direction)];
        course.Y = fish.Y + kRowChange[static_cast<std::size_t>(course.Direction)];
    }
    return course;
}

// The fish as it swims on: in its new cell, on its new heading, a step older.
[[gnu::always_inline]] inline TFishLine TWeiher::Moved(const TFishLine& fish, TCourse course) const {
    return TFishLine{course.X, course.Y, Clamp32(static_cast<std::int64_t>(fish.Age) + FStepMinutes),
                     fish.Kind, course.Direction};
}

// Most fish swim on to a free cell on a quiet minute; they are done here, with the draws and the
// strokes on the picture of the full rules, which take every other fish. The record is read once
// into locals: no copy of it goes through memory on this path.
[[gnu::always_inline]] inline bool TWeiher::MoveRecord(std::size_t index, TFishLine& fish,
                                                       TMinuteRules& rules) {
    const std::int32_t x = fish.X, y = fish.Y, age = fish.Age, kind = fish.Kind;
    const TCourse course = HeadFor(fish);
    // A predator of the top class neither moves nor outlives the tick; a peaceful fish may die.
    const std::int64_t oldest =
        static_cast<std::uint32_t>(kind) <= 1 ? rules.Oldest[kind] : std::numeric_limits<std::int64_t>::max();
    const bool plain = rules.Quiet && age <= oldest && !IsFloatCell(course.X, course.Y);
    if (!plain || (rules.Displayed && !FPicture.SwimFishUnlessRed(x, y, course.X, course.Y, kind, age)))
        [[unlikely]] {
        if (rules.Displayed)
            FPicture.DrawFish(x, y, kind, age, false);
        // Sated predators spare a fish that swims at one, as in the full rules: it stays where it
        // was, rubbed out, no older and on its old heading; only the turn's draws are made.
        if (plain && FMeals >= FPredatorCount) {
            Turned(kind, course.Direction);
            return false;
        }
        // The rules write the record back while they still read the fish as it was.
        const TFishLine old = fish;
        SwimOn(index, &fish, old, course, rules);
        return true;
    }
    fish.X = course.X;
    fish.Y = course.Y;
    fish.Age = Older(age, FStepMinutes);
    fish.Direction = Turned(kind, course.Direction);
    return false;
}

void TWeiher::Tick() {
    DoStep();
    if (FFishList.empty()) {
        FPicture.Repaint();
        SetStep(false);
    }
    // Wraps instead of overflowing; the clock would need four thousand game years to get there.
    FMinutes = static_cast<std::int32_t>(static_cast<std::uint32_t>(FMinutes) +
                                         static_cast<std::uint32_t>(FStepMinutes));
    FDatum = KalenderDatum(FMinutes);
    AssignDateText(FDateText, FDatum);
    TMinuteRules rules = MinuteRules();
    // The lines are taken from the last to the first. A fifth of them may be tombstones, at no
    // place one could foresee: the lines standing are listed first, and while the list keeps its
    // shape only they are visited.
    const std::uint64_t shape = FFishList.Shape();
    const std::vector<std::uint32_t>& standing = FFishList.StandingLines();
    std::size_t i = 0;
    for (std::size_t n = standing.size(); n-- > 0;) {
        // A new shape makes the standing lines anew: the line is taken before.
        const std::size_t line = standing[n];
        if (MoveLine(line, rules) && FFishList.Shape() != shape) {
            i = line;
            break;
        }
    }
    // Once lines went in or out, every line below the last one moved is taken as it now stands.
    // The bound is taken once: young inserted below the current index push lines past it.
    std::size_t size = FFishList.size();
    while (i-- > 0) {
        if (i < size && MoveLine(i, rules))
            size = FFishList.size();
    }
    FFishList.Compact();
    if (FMinutes != 0 && FHungerPeriod != 0 && FMinutes % FHungerPeriod == 0)
        ReckonHunger();
    if (FMinutes % kYear == kCapacityDrawMinute) {
        DrawCapacity();
        DoYear();
    }
}

[[gnu::always_inline]] inline bool TWeiher::MoveLine(std::size_t index, TMinuteRules& rules) {
    if (TFishLine* fish = FFishList.Record(index))
        return MoveRecord(index, *fish, rules);
    if (FFishList.IsTombstone(index))
        return false;
    MoveFish(index, rules);
    return true;
}

void TWeiher::MoveFish(std::size_t index, TMinuteRules& rules) {
    // A record is read and rewritten where it stands; a line kept as text is parsed.
    TFishLine* const record = FFishList.Record(index);
    TFishLine fish;
    if (record) {
        fish = *record;
    } else if (!FFishList.ReadFish(index, fish)) {
        // A line the pond cannot read is no fish and was never counted; it goes with the next purge.
        FFishList.SetTombstone(index);
        return;
    }
    if (rules.Displayed)
        FPicture.DrawFish(fish.X, fish.Y, fish.Kind, fish.Age, false);
    SwimOn(index, record, fish, HeadFor(fish), rules);
}

void TWeiher::SwimOn(std::size_t index, TFishLine* record, const TFishLine& fish, TCourse course,
                     TMinuteRules& rules) {
    const int sizeClass = TPondPicture::SizeClass(fish.Kind, fish.Age);
    course.Direction = Turned(fish.Kind, course.Direction);
    TOwnLine own{index, true};
    if (sizeClass < kTopPredatorClass)
        own.Standing = EnterCell(index, record, fish, course, sizeClass, rules);
    if (fish.Kind == 1) {
        if (rules.PredatorSpawn && (sizeClass == 3 || sizeClass == 4))
            SpawnPredators(course, own);
        if (fish.Age >= kPredatorDeathAge)
            Die(own, fish.Kind);
    } else if (fish.Kind == 0) {
        if (rules.PeacefulSpawn && (sizeClass == 1 || sizeClass == 2) && Random(3) == 1) {
            if (Random(4) == 0)
                Die(own, fish.Kind);
            SpawnPeaceful(course);
        }
        if (fish.Age > rules.PeacefulLife)
            Die(own, fish.Kind);
    }
}

[[gnu::always_inline]] inline bool TWeiher::EnterCell(std::size_t index, TFishLine* record,
                                                      const TFishLine& fish, TCourse course, int sizeClass,
                                                      TMinuteRules& rules) {
    // The pixel at the fish's size in the top row of its new cell.
    const std::uint32_t colour =
        rules.Displayed ? FPicture.CellColour(course.X, course.Y, sizeClass) : TPondPicture::kNoColour;
    if (colour == TPondPicture::kPredatorRed)
        return !Eaten(index, fish.Kind);
    if (rules.Displayed)
        FPicture.DrawFishOfClass(course.X, course.Y, fish.Kind, sizeClass, true);
    if (IsFloatCell(course.X, course.Y)) {
        Bite(index, fish, rules);
        return false;
    }
    if (record)
        *record = Moved(fish, course);
    else
        FFishList.SetFish(index, Moved(fish, course));
    return true;
}

// Sated predators spare the fish: it stays where it was, undrawn and no older.
[[gnu::always_inline]] inline bool TWeiher::Eaten(std::size_t index, std::int32_t kind) {
    if (FMeals >= FPredatorCount)
        return false;
    // Taken out after the loop: the lines behind it, all moved already, stay put.
    FFishList.Drop(index);
    LoseFish(kind);
    ++FMeals;
    return true;
}

void TWeiher::Bite(std::size_t index, const TFishLine& fish, TMinuteRules& rules) {
    // The handler sees the list as it would be saved; the fish's own index holds.
    FFishList.Compact();
    const std::string bitten = FFishList.Text(index);
    FBiteAge = fish.Age;
    FBiteKind = fish.Kind;
    DoBiss();
    rules = MinuteRules();
    // The handler should leave the list alone; if it did not, find the fish again.
    std::size_t at = index;
    if (at >= FFishList.size() || FFishList.Text(at) != bitten) {
        at = 0;
        while (at < FFishList.size() && FFishList.Text(at) != bitten)
            ++at;
    }
    if (at < FFishList.size())
        FFishList.Erase(at);
    LoseFish(fish.Kind);
}

// Young predators go in at random places, up to half the capacity; without peaceful fish to feed
// on, only one in five of them.
void TWeiher::SpawnPredators(TCourse course, TOwnLine& own) {
    for (std::int32_t i = 0; i < FPredatorBrood; ++i) {
        if (Nearest(FCapacity * 0.5) <= FPredatorCount)
            continue;
        if (FPeacefulCount < 1 && Random(5) != 2)
            continue;
        InsertAtRandom(TFishLine{course.X, course.Y, 0, 1, course.Direction},
                       own.Standing ? &own.Index : nullptr);
        ++FPredatorCount;
        ++FFishCount;
    }
}

// Young peaceful fish go at the end, each with an age drawn whether or not the capacity takes it.
void TWeiher::SpawnPeaceful(TCourse course) {
    for (std::int32_t i = 0; i < FPeacefulBrood; ++i) {
        const std::int32_t youngAge = Random(kYoungPeacefulAges);
        if (FPeacefulCount >= FCapacity)
            continue;
        FFishList.PushBack(TFishLine{course.X, course.Y, youngAge, 0, course.Direction});
        ++FPeacefulCount;
        ++FFishCount;
    }
}

// A fish dies at most once: a deleted or already marked line is left alone.
[[gnu::always_inline]] inline void TWeiher::Die(TOwnLine& own, std::int32_t kind) {
    if (!own.Standing)
        return;
    FFishList.SetTombstone(own.Index);
    own.Standing = false;
    LoseFish(kind);
}

void TWeiher::LoseFish(std::int32_t kind) {
    if (kind == 1)
        --FPredatorCount;
    else
        --FPeacefulCount;
    --FFishCount;
}

void TWeiher::ReckonHunger() {
    // Counters from a saved game may lie far apart; their difference is taken where it cannot overflow.
    const std::int64_t hungry = static_cast<std::int64_t>(FPredatorCount) - FMeals;
    std::int64_t starved = 0;
    for (std::size_t i = 0; i < FFishList.size() && starved < hungry; ++i) {
        const std::optional<TFishLine> fish = FFishList.Fish(i);
        if (!fish || fish->Kind != 1 || fish->Age <= kStarvingAge)
            continue;
        FPicture.DrawFish(fish->X, fish->Y, fish->Kind, fish->Age, false);
        FFishList.SetTombstone(i);
        LoseFish(1);
        ++starved;
    }
    FMeals = 0;
    FFishList.PurgeTombstones();
}

void TWeiher::DrawCapacity() {
    // An empty capacity blocked all young for a year, as a negative one does; like a negative one
    // it sends the pond back to its base.
    const double ratio = FCapacity == 0 ? 0.0 : static_cast<double>(FPeacefulCount) / FCapacity;
    const std::int32_t r = Nearest(ratio);
    std::int32_t spread = Nearest(r * 100.0 * FBaseCapacity * 0.01 - FBaseCapacity * 0.5);
    if (spread < 0)
        spread = 0;
    FCapacity = Clamp32(static_cast<std::int64_t>(FBaseCapacity) - Random(spread));
}

} // namespace sq
