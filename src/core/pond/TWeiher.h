#pragma once
#include "core/common/TextLines.h"
#include "core/common/Timer.h"
#include "core/pond/Calendar.h"
#include "core/pond/TChronik.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TFishList.h"
#include "core/pond/TPondPicture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sq {

// The pond: the game's minute clock (its calendar in Calendar.h), the fish population (lines kept as
// records), the fish rules of every tick (TWeiherTick.cpp), and the picture the eating test reads back.
// Fields are public because the main window, the intro and the saved games read and write them directly.
class TWeiher {
  public:
    using TNotifyEvent = std::function<void(TWeiher& sender)>;

    static constexpr std::int32_t kHour = kHourMinutes;
    static constexpr std::int32_t kDay = kDayMinutes;
    static constexpr std::int32_t kWeek = kWeekMinutes;
    static constexpr std::int32_t kMonth = kMonthMinutes;
    static constexpr std::int32_t kYear = kYearMinutes;
    static constexpr std::int32_t kColumns = 140;
    static constexpr std::int32_t kRows = 80;
    static constexpr const char* kTombstone = "X";
    static constexpr const char* kCreationDateText = "00.00 Uhr Montag     1.   Januarwoche 2000";
    static constexpr TKalenderDatum kCreationDatum{0, 0, 2, 1, 0, 2000}; // the text's Monday

    explicit TWeiher(ITimerFactory& timers);
    ~TWeiher();
    TWeiher(const TWeiher&) = delete;
    TWeiher& operator=(const TWeiher&) = delete;

    // Clock and calendar
    std::int32_t FMinutes = 0;
    std::int32_t FStepMinutes = 1;
    std::string FDateText = kCreationDateText;
    TKalenderDatum FDatum = kCreationDatum; // the parts FDateText was written from

    // Fish store
    TFishList FFishList;
    std::int32_t FPeacefulCount = 0;
    std::int32_t FPredatorCount = 0;
    std::int32_t FFishCount = 0;
    std::int32_t FMeals = 0;

    // Simulation parameters
    std::int32_t FCapacity = 800;
    std::int32_t FBaseCapacity = 800;
    std::int32_t FHungerPeriod = 967680;
    std::int32_t FPeacefulLifeYears = 5;
    std::int32_t FPredatorBrood = 10;
    std::int32_t FPeacefulBrood = 10;

    // The float cell and the fish that bit last
    std::int32_t FFloatX = 140;
    std::int32_t FFloatY = 80;
    std::int32_t FBiteKind = 0;
    std::int32_t FBiteAge = 0;

    // A row for every year event; a new pond (Clear) starts an empty one.
    TChronik FChronik;

    TNotifyEvent OnStep;
    TNotifyEvent OnYear;
    TNotifyEvent OnBiss;

    bool Step() const { return FStep; }
    void SetStep(bool value);
    std::uint16_t StepInterval() const { return FStepInterval; }
    void SetStepInterval(std::uint16_t value);

    void SetStepUnit(std::int32_t unit);
    void Stock();
    void Clear();

    void AddFish(std::int32_t kind, std::int32_t age);
    // Throw TFileError; a failed load leaves the list as it was.
    void SaveFishList(const std::string& fileName) const;
    void LoadFishList(const std::string& fileName);
    // Sets the four counters from the lines the list holds (after a load without a counter file);
    // FMeals becomes 0.
    void RecountFish();

    void SetFloat(std::int32_t x, std::int32_t y);
    bool IsFloatCell(std::int32_t x, std::int32_t y) const { return x == FFloatX && y == FFloatY; }

    TPondPicture& Picture() { return FPicture; }
    const TPondPicture& Picture() const { return FPicture; }

    // One tick of the pond; the timer calls it, the simulator and the tests may too.
    void Tick();

  private:
    void DoStep();
    void DoYear();
    void DoBiss();
    void LoseFish(std::int32_t kind);
    // Before an existing line, never after the last one; own, where given, follows its line.
    void InsertAtRandom(const TFishLine& fish, std::size_t* own);

    // The tick's rules, in the order they act on a fish (TWeiherTick.cpp).

    // What the clock and the picture mean for every fish of a tick; taken once a tick and again
    // after a bite, whose handler may change them.
    struct TMinuteRules {
        bool Displayed;
        bool PredatorSpawn;
        bool PeacefulSpawn;
        bool Quiet;                // no one spawns: the short path may be tried
        std::int64_t PeacefulLife; // the age past which a peaceful fish dies
        std::int64_t Oldest[2];    // by kind, peaceful and predator: the oldest age the short path takes
    };
    TMinuteRules MinuteRules() const;
    // Where a fish swims this tick: its heading and the cell it leads to.
    struct TCourse {
        std::int32_t Direction, X, Y;
    };
    static TCourse HeadFor(const TFishLine& fish);
    static TCourse HeadAnew(const TFishLine& fish);
    // Where the line of the fish in hand stands, while it stands: young put in before it push it on.
    struct TOwnLine {
        std::size_t Index;
        bool Standing;
    };
    // Moves the fish of a record; is true where the list may have changed.
    bool MoveRecord(std::size_t index, TFishLine& fish, TMinuteRules& rules);
    // Moves the fish of any line, a tombstone aside; is true where the list may have changed.
    bool MoveLine(std::size_t index, TMinuteRules& rules);
    void MoveFish(std::size_t index, TMinuteRules& rules);
    // Everything after the course: the turn, the new cell, spawning, dying.
    void SwimOn(std::size_t index, TFishLine* record, const TFishLine& fish, TCourse course,
                TMinuteRules& rules);
    // Is false where the fish left the pond there: eaten, or bitten at the float.
    bool EnterCell(std::size_t index, TFishLine* record, const TFishLine& fish, TCourse course, int sizeClass,
                   TMinuteRules& rules);
    bool Eaten(std::size_t index, std::int32_t kind);
    void Bite(std::size_t index, const TFishLine& fish, TMinuteRules& rules);
    TFishLine Moved(const TFishLine& fish, TCourse course) const;
    void SpawnPredators(TCourse course, TOwnLine& own);
    void SpawnPeaceful(TCourse course);
    void Die(TOwnLine& own, std::int32_t kind);
    void ReckonHunger();
    void DrawCapacity();

    std::unique_ptr<ITimer> FTimer;
    bool FStep = false;
    std::uint16_t FStepInterval = 10;
    TPondPicture FPicture;
};

} // namespace sq
