#pragma once

#include <optional>
#include <vector>

namespace panels {

struct TChildBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TFloatSize {
    int Width = 10;
    int Height = 10;
};

// Client size of a floating window: every child counts, visible or not, plus the panel's margins.
TFloatSize GetFloatSize(const std::vector<TChildBox>& children, int floatX, int floatY);

struct TButtonSlot {
    bool IsSpeedButton = false;
    bool Visible = false;
    int Width = 0;
};

struct TButtonPlace {
    int Left = 0;
    int Top = 0;
};

// A row of speed buttons from x = 20 at y = 2; hidden ones and other controls stay where they are.
std::vector<std::optional<TButtonPlace>> ArrangeSpeedButtons(const std::vector<TButtonSlot>& children);

} // namespace panels
