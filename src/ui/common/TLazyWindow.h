#pragma once
#include <functional>
#include <memory>

namespace sq {

// A window that is made the first time it is needed and then kept for the rest of the run, so
// that it keeps its state from one showing to the next. Start-up only pays for what the player
// sees first.
template <typename T> class TLazyWindow {
  public:
    explicit TLazyWindow(std::function<std::unique_ptr<T>()> make) : FMake(std::move(make)) {}

    T& Get() {
        if (!FWindow)
            FWindow = FMake();
        return *FWindow;
    }
    // The window if it has been made; a window never made has nothing to hide or bring up to date.
    T* IfMade() const { return FWindow.get(); }

  private:
    std::function<std::unique_ptr<T>()> FMake;
    std::unique_ptr<T> FWindow;
};

} // namespace sq
