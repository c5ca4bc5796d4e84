/*
 * Runs timers on a millisecond counter instead of real time. Each timer enters itself in the
 * clock's map under a rising id and leaves it when destroyed; the map does not own the timers.
 * Advance asks NextDue for the earliest armed timer, moves the clock to its deadline and runs its
 * handler, until nothing is due before the target.
 */
#include "core/common/VirtualClock.h"

#include <algorithm>

namespace sq {

class TVirtualClock::TVirtualTimer : public ITimer {
  public:
    explicit TVirtualTimer(TVirtualClock* clock) : FClock(clock) { FClock->Register(this); }
    ~TVirtualTimer() override {
        if (FClock)
            FClock->Unregister(this);
    }
    void SetInterval(int ms) override {
        FInterval = ms;
        Restart();
    }
    int Interval() const override { return FInterval; }
    void SetEnabled(bool enabled) override {
        if (enabled == FEnabled)
            return;
        FEnabled = enabled;
        Restart();
    }
    bool Enabled() const override { return FEnabled; }
    void SetOnTimer(std::function<void()> handler) override { FHandler = std::move(handler); }

    bool Armed() const { return FClock && FEnabled && FInterval > 0 && !FFiring; }
    void Restart() {
        if (FClock)
            FDue = FClock->FNow + FInterval;
    }

    TVirtualClock* FClock;
    std::uint64_t FId = 0;
    int FInterval = 1000;
    bool FEnabled = false;
    bool FFiring = false;
    std::int64_t FDue = 0;
    std::function<void()> FHandler;
};

// Timers may outlive the clock. Without this their destructors would call Unregister on a dead
// object.
TVirtualClock::~TVirtualClock() {
    for (auto& [id, timer] : FTimers)
        timer->FClock = nullptr;
}

std::unique_ptr<ITimer> TVirtualClock::CreateTimer() {
    return std::make_unique<TVirtualTimer>(this);
}

void TVirtualClock::Register(TVirtualTimer* timer) {
    timer->FId = FNextId++;
    FTimers[timer->FId] = timer;
}

void TVirtualClock::Unregister(TVirtualTimer* timer) {
    FTimers.erase(timer->FId);
}

TVirtualClock::TVirtualTimer* TVirtualClock::NextDue(std::int64_t until) const {
    TVirtualTimer* best = nullptr;
    for (const auto& [id, timer] : FTimers) {
        if (!timer->Armed() || timer->FDue > until)
            continue;
        // Strictly less, so of two equal deadlines the lower id wins, which is the timer created
        // first.
        if (!best || timer->FDue < best->FDue)
            best = timer;
    }
    return best;
}

void TVirtualClock::Advance(std::int64_t ms) {
    const std::int64_t target = FNow + std::max<std::int64_t>(ms, 0);
    while (TVirtualTimer* timer = NextDue(target)) {
        // A nested Advance may have moved the clock past this deadline, and it must not run back.
        // If a timer of interval 10 fires at 10 and its handler advances 50, its next tick within
        // the outer target comes at 60, not 20.
        FNow = std::max(FNow, timer->FDue);
        // Set before the handler runs, so that a SetInterval in the handler has the last word.
        timer->FDue = FNow + timer->FInterval;
        const std::uint64_t id = timer->FId;
        timer->FFiring = true;
        auto handler = timer->FHandler; // the handler may replace itself while it runs
        if (handler)
            handler();
        // The handler may have destroyed its timer, so the pointer is not used again; ids are not
        // reused within the map.
        auto it = FTimers.find(id);
        if (it != FTimers.end())
            it->second->FFiring = false;
    }
    FNow = std::max(FNow, target);
}

bool TVirtualClock::AdvanceUntil(const std::function<bool()>& done, std::int64_t maxMs, std::int64_t stepMs) {
    const std::int64_t end = FNow + maxMs;
    while (!done()) {
        if (FNow >= end)
            return false;
        // Shortens the last step: 100 ms in steps of 30 go 30, 30, 30, 10.
        Advance(std::min(stepMs, end - FNow));
    }
    return true;
}

} // namespace sq
