#pragma once

#include "core/panels/TPanelTypes.h"

namespace panels {

// Each of red, green and blue lifted by 192 and capped; the top byte rides along.
TColor DeriveTabHighColor(TColor tabColor);

struct TTabColors {
    TColor Tab;
    TColor High;
};

// A managed panel with ParentTabColor off wears its own colours, every other tab the bar's.
TTabColors TabColorsOf(const TPanelChild& child, TTabColors barColors);

} // namespace panels
