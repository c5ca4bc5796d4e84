/*
 * Works out a floating window's size and the places of speed buttons from plain boxes, without
 * touching a control.
 */
#include "core/panels/TMPanelRules.h"

#include <algorithm>

namespace panels {

namespace {
constexpr int FirstButtonLeft = 20;
constexpr int ButtonTop = 2;
} // namespace

TFloatSize GetFloatSize(const std::vector<TChildBox>& children, int floatX, int floatY) {
    // Starts at 10 by 10, so that stays the least size before the margins are added.
    TFloatSize size;
    for (const TChildBox& child : children) {
        size.Width = std::max(size.Width, child.Left + child.Width);
        size.Height = std::max(size.Height, child.Top + child.Height);
    }
    size.Width += floatX;
    size.Height += floatY;
    return size;
}

std::vector<std::optional<TButtonPlace>> ArrangeSpeedButtons(const std::vector<TButtonSlot>& children) {
    std::vector<std::optional<TButtonPlace>> places(children.size());
    int x = FirstButtonLeft;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i].IsSpeedButton || !children[i].Visible)
            continue;
        places[i] = TButtonPlace{x, ButtonTop};
        // Widths 25 and 30 give lefts 20 and 45; a skipped child leaves no gap.
        x += children[i].Width;
    }
    return places;
}

} // namespace panels
