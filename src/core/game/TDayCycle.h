#pragma once
#include "core/angling/TAngling.h"
#include "core/common/Timer.h"
#include "core/game/IGameDialogs.h"
#include "core/game/TViewStates.h"
#include "core/pond/TWeiher.h"
#include "core/state/ISoundBoard.h"
#include "core/state/TGameState.h"

#include <string>

namespace sq {

// The main window's day: the date on screen, the phase machine that runs the run-in years, the
// hours to 06.00, the evening at 21.00 with the day-over dialog, the nights and breaks, bait
// spoilage and the winter; and the time controls.
class TDayCycle {
  public:
    static constexpr std::int32_t kPhaseFishing = 100;
    static constexpr std::uint16_t kRunInInterval = 9;
    static constexpr std::uint16_t kNightInterval = 10;
    static constexpr std::int32_t kGameHungerPeriod = 967680;
    static constexpr std::int32_t kRunInHungerPeriod = 2903040;
    static constexpr std::int32_t kSpeedFastest = 200;
    static constexpr std::int32_t kSpeedSlowest = 1000;
    static constexpr std::int32_t kSpeedStep = 100;
    static constexpr std::int32_t kIntervalFieldMax = 1000000;

    TDayCycle(TGameState& state, TWeiher& pond, ISoundBoard& sound, ITimer& soundTimer, IMessagePump& pump,
              IGameDialogs& dialogs, TIntroState& intro);

    // The evening closes the angling's day and sets its tackle for the next morning.
    void SetAngling(TAngling* angling) { FAngling = angling; }

    void WeiherStep();
    void WeiherYear();
    void EndOfDay();
    bool InDayEnd() const { return FInDayEnd; }

    // Speed buttons beside "Spielgeschwindigkeit"
    void SpeedUpClick();
    void SpeedDownClick();
    // The interval field: a new value (typed, spun or set by the program) runs the change rule
    // only when it differs; a text that is not a number counts as 0.
    void SetIntervalField(std::int32_t value);
    void spIntervalChangeText(const std::string& text);
    void StepUnitClick(int item);

    // The day-over dialog
    TDayOverState Over;
    void OverShown();
    void OverNaJaClick();
    void OverOkClick();
    void OverWinterClick();

  private:
    void spIntervalChange();
    void StartFishingDay();
    void ResumeNextMorning();
    void SpoilBaits(std::initializer_list<int> kinds);
    void ApplySpeed();

    TGameState& FState;
    TWeiher& FPond;
    ISoundBoard& FSound;
    ITimer& FSoundTimer;
    IMessagePump& FPump;
    IGameDialogs& FDialogs;
    TIntroState& FIntro;
    TAngling* FAngling = nullptr;
    // A bite that ends under the open day-over dialog restarts the pond, which reaches 21.00 again;
    // one evening must not open a second dialog on top of itself.
    bool FInDayEnd = false;
};

} // namespace sq
