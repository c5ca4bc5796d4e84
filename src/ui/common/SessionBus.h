#pragma once
#include <thread>

namespace sq {

// Qt's accessibility bridge connects to the session bus when the event loop starts, and the loop
// waits for it before the first window can map. Where no session bus runs, the bus library first
// starts one of its own (dbus-launch), which takes some tens of milliseconds of other programs'
// time. Connecting on a thread of its own as soon as the application exists lets that happen while
// the game makes its first window. Keep it until the application ends.
class TSessionBusAhead {
  public:
    TSessionBusAhead();

  private:
    std::jthread FConnecting;
};

} // namespace sq
