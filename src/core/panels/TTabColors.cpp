/*
 * Derives the highlight colour from a tab colour and picks the colour pair for a child's tab.
 */
#include "core/panels/TTabColors.h"

#include <algorithm>
#include <cstdint>

namespace panels {

TColor DeriveTabHighColor(TColor tabColor) {
    const auto raw = static_cast<std::uint32_t>(tabColor);
    std::uint32_t result = raw & 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Capping before the shift keeps a channel from carrying into the next: 0xFF0000 becomes
        // 0xFFC0C0.
        const std::uint32_t part = std::min<std::uint32_t>(((raw >> shift) & 0xFFu) + 192u, 255u);
        result |= part << shift;
    }
    return static_cast<TColor>(result);
}

TTabColors TabColorsOf(const TPanelChild& child, TTabColors barColors) {
    if (child.IsManaged && !child.ParentTabColor)
        return {child.TabColor, child.TabHighColor};
    return barColors;
}

} // namespace panels
