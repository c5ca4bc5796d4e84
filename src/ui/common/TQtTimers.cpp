/*
 * Wraps QTimer behind the core's timer interface. Changes of interval or enabled state go through
 * Apply, which starts or stops the QTimer, and a timeout runs the handler before the factory's
 * AfterTick. A timer holds its factory by reference, so the factory must outlive it.
 */
#include "ui/common/TQtTimers.h"

#include <QCoreApplication>
#include <QTimer>

namespace sq {

namespace {

class TQtTimer : public ITimer {
  public:
    explicit TQtTimer(TQtTimerFactory& factory) : FFactory(factory) {
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.setInterval(FInterval);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (FHandler)
                FHandler();
            if (FFactory.AfterTick)
                FFactory.AfterTick();
        });
    }
    void SetInterval(int ms) override {
        // Even an unchanged value restarts the count: 900 ms into a 1000 ms interval, setting 1000
        // waits a full 1000 again.
        FInterval = ms;
        Apply(true);
    }
    int Interval() const override { return FInterval; }
    void SetEnabled(bool enabled) override {
        if (enabled == FEnabled)
            return;
        FEnabled = enabled;
        Apply(true);
    }
    bool Enabled() const override { return FEnabled; }
    void SetOnTimer(std::function<void()> handler) override { FHandler = std::move(handler); }

  private:
    // A QTimer of interval 0 would fire on every pass of the loop; ours gives no ticks then.
    void Apply(bool restart) {
        if (FEnabled && FInterval > 0) {
            FTimer.setInterval(FInterval);
            if (restart || !FTimer.isActive())
                FTimer.start();
        } else {
            FTimer.stop();
        }
    }

    TQtTimerFactory& FFactory;
    QTimer FTimer;
    int FInterval = 1000;
    bool FEnabled = false;
    std::function<void()> FHandler;
};

} // namespace

std::unique_ptr<ITimer> TQtTimerFactory::CreateTimer() {
    return std::make_unique<TQtTimer>(*this);
}

void TQtMessagePump::ProcessMessages() {
    // Due timers can tick inside this call, so other handlers may run before it returns.
    QCoreApplication::processEvents();
}

} // namespace sq
