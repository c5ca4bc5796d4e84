#pragma once
#include "core/common/Timer.h"

#include <cstdint>
#include <map>

namespace sq {

// Timers on a clock that moves only when told. Advance may be called from inside a timer handler,
// as a modal dialog's own loop would; a timer whose handler is still running does not fire again
// until it returns (as with Qt's timers).
class TVirtualClock : public ITimerFactory, public IMessagePump {
  public:
    TVirtualClock() = default;
    TVirtualClock(const TVirtualClock&) = delete;
    TVirtualClock& operator=(const TVirtualClock&) = delete;
    ~TVirtualClock() override;

    std::unique_ptr<ITimer> CreateTimer() override;
    void ProcessMessages() override {}

    // Fires every timer that falls due within the next ms milliseconds, in deadline order.
    void Advance(std::int64_t ms);
    // Advances in steps of stepMs until done() holds, at most maxMs; true when it held.
    bool AdvanceUntil(const std::function<bool()>& done, std::int64_t maxMs, std::int64_t stepMs = 1);
    std::int64_t Now() const { return FNow; }

  private:
    class TVirtualTimer;
    friend class TVirtualTimer;
    void Register(TVirtualTimer* timer);
    void Unregister(TVirtualTimer* timer);
    TVirtualTimer* NextDue(std::int64_t until) const;

    std::int64_t FNow = 0;
    std::uint64_t FNextId = 0;
    std::map<std::uint64_t, TVirtualTimer*> FTimers;
};

} // namespace sq
