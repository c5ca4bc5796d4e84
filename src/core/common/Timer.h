#pragma once
#include <functional>
#include <memory>

namespace sq {

// A window timer as the rules see it. An interval of 0 or less gives no ticks. Setting the interval
// or switching it on starts the count anew.
class ITimer {
  public:
    virtual ~ITimer() = default;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetOnTimer(std::function<void()> handler) = 0;
    // Free for the owner's use; the cast delay marks its timer with it.
    int Tag = 0;
};

class ITimerFactory {
  public:
    virtual ~ITimerFactory() = default;
    virtual std::unique_ptr<ITimer> CreateTimer() = 0;
};

// Lets the window handle what is pending, so the screen and the input stay alive in long handlers.
class IMessagePump {
  public:
    virtual ~IMessagePump() = default;
    virtual void ProcessMessages() = 0;
};

class TNullMessagePump : public IMessagePump {
  public:
    void ProcessMessages() override {}
};

} // namespace sq
