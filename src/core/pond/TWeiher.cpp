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

constexpr std::int32_t kPredatorsPerStocking = 10;
constexpr std::int32_t kPeacefulPerStocking = 50;
constexpr std::int32_t kStockPredatorAges = 1451520;
constexpr std::int32_t kStockPeacefulAges = 1867680;

constexpr std::int32_t kReturnColumn = 69;
constexpr std::int32_t kReturnRow = 79;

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

// Division rounding down, so that a clock before day 0 still names a weekday and a month.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

void AppendTwoDigits(std::string& text, std::int64_t value) {
    if (value < 10)
        text += '0';
    text += std::to_string(value);
}

} // namespace

std::string DateText(std::int32_t minutes) {
    static constexpr std::array<const char*, 7> weekdays = {
        "Samstag   ", "Sonntag   ", "Montag    ", "Dienstag  ", "Mittwoch  ", "Donnerstag", "Freitag   "};
    static constexpr std::array<const char*, 12> months = {
        "   Januar", "  Februar", "     M\u00e4rz", "    April", "      Mai", "     Juni",
        "     Juli", "   August", "September",      "  Oktober", " November", " Dezember"};
    const std::int64_t m = minutes;
    const std::int64_t day = FloorDiv(m, TWeiher::kDay);
    const std::int64_t week = FloorDiv(day, 7);
    std::string text;
    text.reserve(48);
    AppendTwoDigits(text, FloorMod(FloorDiv(m, TWeiher::kHour), 24));
    text += '.';
    AppendTwoDigits(text, FloorMod(m, TWeiher::kHour));
    text += " Uhr ";
    text += weekdays[static_cast<std::size_t>(FloorMod(day, 7))];
    text += ' ';
    text += std::to_string(FloorMod(week, 4) + 1);
    text += '.';
    text += months[static_cast<std::size_t>(FloorMod(FloorDiv(week, 4), 12))];
    text += "woche ";
    text += std::to_string(FloorDiv(m, TWeiher::kYear) + 2000);
    return text;
}

TWeiher::TWeiher(ITimerFactory& timers) : FTimer(timers.CreateTimer()) {
    FTimer->SetInterval(FStepInterval);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer([this] { Tick(); });
}

TWeiher::~TWeiher() {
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
    FMinutes = FMinutes / FStepMinutes * FStepMinutes;
}

void TWeiher::Stock() {
    for (std::int32_t i = 0; i < kPredatorsPerStocking; ++i) {
        TFishLine fish;
        fish.X = Random(kColumns - 1);
        fish.Y = Random(kRows - 1);
        fish.Age = Random(kStockPredatorAges);
        fish.Direction = Random(7);
        fish.Kind = 1;
        FFishList.PushBack(fish);
        ++FPredatorCount;
        ++FFishCount;
    }
    for (std::int32_t i = 0; i < kPeacefulPerStocking; ++i) {
        TFishLine fish;
        fish.X = Random(kColumns - 1);
        fish.Y = Random(kRows - 1);
        fish.Age = Random(kStockPeacefulAges);
        fish.Direction = Random(7);
        fish.Kind = 0;
        InsertAtRandom(fish, nullptr);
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

bool TWeiher::IsFloatCell(std::int32_t x, std::int32_t y) const {
    return x == FFloatX && y == FFloatY;
}

TWeiher::TMinuteRules TWeiher::MinuteRules() const {
    const std::int32_t minuteOfYear = FMinutes % kYear;
    TMinuteRules rules{};
    // A hidden picture neither draws nor reads; asking it once spares the calls for every fish.
    rules.Displayed = FPicture.Displayed();
    rules.PredatorSpawn = minuteOfYear == kPredatorSpawnMinute;
    rules.PeacefulSpawn = IsPeacefulSpawnMinute(minuteOfYear);
    rules.Quiet = !rules.PredatorSpawn && !rules.PeacefulSpawn;
    rules.PeacefulLife = static_cast<std::int64_t>(FPeacefulLifeYears) * kYear;
    return rules;
}

// A predator now and then takes a new heading at random; a peaceful fish now and then veers by
// one step, and a veer past either end wraps as it always has (7 to 0, -1 to 6).
[[gnu::always_inline]] static inline std::int32_t Turned(std::int32_t kind, std::int32_t direction) {
    if (kind == 1) {
        if (Random(15) == 3)
            direction = Random(7);
    } else if (Random(5) == 3) {
        direction += Random(2) - 1;
        if (direction > 7)
            direction = 0;
        else if (direction < 0)
            direction = 6;
    }
    return direction;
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

// Most fish swim on to a free cell on a quiet minute; they are done here, with the draws and the
// strokes on the picture of the full rules, which take every other fish.
[[gnu::always_inline]] inline bool TWeiher::MoveRecord(std::size_t index, TFishLine& fish,
                                                       TMinuteRules& rules) {
    const TFishLine old = fish;
    const TCourse course = HeadFor(old);
    // A predator of the top class neither moves nor outlives the tick; a peaceful fish may die.
    const std::int64_t oldest = old.Kind == 1   ? kPredatorDeathAge - 1
                                : old.Kind == 0 ? rules.PeacefulLife
                                                : std::numeric_limits<std::int64_t>::max();
    const int sizeClass = rules.Displayed ? TPondPicture::SizeClass(old.Kind, old.Age) : 0;
    if (!rules.Quiet || old.Age > oldest || IsFloatCell(course.X, course.Y) ||
        (rules.Displayed && FPicture.RedRing(course.X, course.Y, sizeClass))) [[unlikely]] {
        if (rules.Displayed)
            FPicture.DrawFishOfClass(old.X, old.Y, old.Kind, sizeClass, false);
        SwimOn(index, &fish, old, course, rules);
        return true;
    }
    if (rules.Displayed)
        FPicture.SwimFish(old.X, old.Y, course.X, course.Y, old.Kind, sizeClass);
    std::int32_t direction = course.Direction;
    direction = Turned(old.Kind, direction);
    fish.X = course.X;
    fish.Y = course.Y;
    fish.Age = Clamp32(static_cast<std::int64_t>(old.Age) + FStepMinutes);
    fish.Direction = direction;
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
    FDateText = DateText(FMinutes);
    // The bound is taken once: young inserted below the current index push lines past it.
    TMinuteRules rules = MinuteRules();
    std::size_t size = FFishList.size();
    for (std::size_t i = size; i-- > 0;) {
        if (i >= size)
            continue;
        if (TFishLine* fish = FFishList.Record(i)) {
            if (!MoveRecord(i, *fish, rules))
                continue;
        } else if (FFishList.IsTombstone(i)) {
            continue;
        } else {
            MoveFish(i, rules);
        }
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

void TWeiher::DoStep() {
    if (OnStep)
        OnStep(*this);
}

void TWeiher::DoYear() {
    FChronik.Record(ChronikRowOf(*this));
    if (OnYear)
        OnYear(*this);
}

void TWeiher::DoBiss() {
    if (OnBiss)
        OnBiss(*this);
}

void TWeiher::LoseFish(std::int32_t kind) {
    if (kind == 1)
        --FPredatorCount;
    else
        --FPeacefulCount;
    --FFishCount;
}

void TWeiher::InsertAtRandom(const TFishLine& fish, std::size_t* own) {
    // Before an existing line, never after the last one, counting no line eaten this tick.
    FFishList.Compact();
    const auto at = static_cast<std::size_t>(Random(static_cast<std::int32_t>(FFishList.size()) - 1));
    FFishList.Insert(at, fish);
    if (own && at <= *own)
        ++*own;
}

void TWeiher::MoveFish(std::size_t index) {
    TMinuteRules rules = MinuteRules();
    MoveFish(index, rules);
}

void TWeiher::MoveFish(std::size_t index, TMinuteRules& rules) {
    if (index >= FFishList.size())
        return;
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
    // Where the fish's line stands, while it stands.
    std::size_t own = index;
    bool standing = true;
    const int sizeClass = TPondPicture::SizeClass(fish.Kind, fish.Age);
    std::int32_t direction = course.Direction;
    const std::int32_t newX = course.X, newY = course.Y;

    direction = Turned(fish.Kind, direction);

    if (sizeClass < kTopPredatorClass) {
        // The pixel at the fish's size in the top row of its new cell.
        const std::uint32_t colour =
            rules.Displayed ? FPicture.CellColour(newX, newY, sizeClass) : TPondPicture::kNoColour;
        if (colour == TPondPicture::kPredatorRed) {
            if (FMeals < FPredatorCount) {
                // Taken out after the loop: the lines behind it, all moved already, stay put.
                FFishList.Drop(index);
                standing = false;
                LoseFish(fish.Kind);
                ++FMeals;
            }
            // else the predators are sated: the fish stays where it was, undrawn and no older
        } else {
            if (rules.Displayed)
                FPicture.DrawFishOfClass(newX, newY, fish.Kind, sizeClass, true);
            if (IsFloatCell(newX, newY)) {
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
                standing = false;
                LoseFish(fish.Kind);
            } else {
                const std::int32_t age = Clamp32(static_cast<std::int64_t>(fish.Age) + FStepMinutes);
                if (record) {
                    record->X = newX;
                    record->Y = newY;
                    record->Age = age;
                    record->Direction = direction;
                } else {
                    FFishList.SetFish(index, TFishLine{newX, newY, age, fish.Kind, direction});
                }
            }
        }
    }

    // A fish dies at most once: a deleted or already marked line is left alone.
    auto die = [&] {
        if (!standing)
            return;
        FFishList.SetTombstone(own);
        standing = false;
        LoseFish(fish.Kind);
    };

    if (fish.Kind == 1) {
        if (rules.PredatorSpawn && (sizeClass == 3 || sizeClass == 4)) {
            for (std::int32_t i = 0; i < FPredatorBrood; ++i) {
                if (Nearest(FCapacity * 0.5) <= FPredatorCount)
                    continue;
                if (FPeacefulCount < 1 && Random(5) != 2)
                    continue;
                TFishLine young{newX, newY, 0, 1, direction};
                InsertAtRandom(young, standing ? &own : nullptr);
                ++FPredatorCount;
                ++FFishCount;
            }
        }
        if (fish.Age >= kPredatorDeathAge)
            die();
    } else if (fish.Kind == 0) {
        if (rules.PeacefulSpawn && (sizeClass == 1 || sizeClass == 2) && Random(3) == 1) {
            if (Random(4) == 0)
                die();
            for (std::int32_t i = 0; i < FPeacefulBrood; ++i) {
                const std::int32_t youngAge = Random(kYoungPeacefulAges);
                if (FPeacefulCount >= FCapacity)
                    continue;
                FFishList.PushBack(TFishLine{newX, newY, youngAge, 0, direction});
                ++FPeacefulCount;
                ++FFishCount;
            }
        }
        if (static_cast<std::int64_t>(fish.Age) > static_cast<std::int64_t>(FPeacefulLifeYears) * kYear)
            die();
    }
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
