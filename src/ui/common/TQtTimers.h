#pragma once
#include "core/common/Timer.h"

#include <functional>

namespace sq {

// Timers on Qt's event loop. After every tick the factory's AfterTick runs, so the window can
// mirror what the core changed.
class TQtTimerFactory : public ITimerFactory {
  public:
    std::unique_ptr<ITimer> CreateTimer() override;
    std::function<void()> AfterTick;
};

class TQtMessagePump : public IMessagePump {
  public:
    void ProcessMessages() override;
};

} // namespace sq
