#pragma once
#include <string>

namespace sq {

// A pop-up menu item as the rules leave it: what it says and whether it can be chosen.
struct TMenuItemState {
    std::string Caption;
    bool Enabled = true;
};

} // namespace sq
