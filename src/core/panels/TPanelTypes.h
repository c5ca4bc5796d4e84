#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace panels {

// $00BBGGRR, red in the lowest byte; negative values name system colours.
using TColor = std::int32_t;

constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index));
}
constexpr bool IsSystemColor(TColor color) {
    return color < 0;
}
constexpr int SystemColorIndex(TColor color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFu);
}

constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;

constexpr int RedOf(TColor color) {
    return color & 0xFF;
}
constexpr int GreenOf(TColor color) {
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(TColor color) {
    return (color >> 16) & 0xFF;
}

// The order is part of the contract: handlers compare ordinals.
enum class TPanelAction {
    pnlBeforeOpen = 0,
    pnlClosed = 1,
    pnlBeforeClose = 2,
    pnlOpened = 3,
    pnlBeforeFloat = 4,
    pnlFloated = 5,
    pnlDocked = 6,
};
using enum TPanelAction;

enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

// Opaque handle the front end gives each child so that events still name the panel
// after it has left the bar (a floated panel is no longer a child).
using TPanelId = std::uintptr_t;

// What the bar needs to know about one of its child controls.
struct TPanelChild {
    TPanelId Id = 0;
    bool IsPanel = false;   // takes part in the layout
    bool IsManaged = false; // a TMPanel: caption, own colours, can float
    bool Visible = false;
    int Top = 0;
    int Height = 0;
    std::string TabCaption;
    int CaptionWidth = 0; // width of TabCaption + "a" in the bar's font, 0 without a caption
    bool ParentTabColor = true;
    TColor TabColor = 0xFF0000;
    TColor TabHighColor = 0xFFC0C0;
    bool Floatable = true;
};

struct TTabEntry {
    int Key = 0;
    int Start = 0;
    int Stop = 0;
    int ControlIndex = 0;
    bool Closed = false;
};

constexpr int MaxTabs = 51;

struct TTabTable {
    std::array<TTabEntry, MaxTabs> Entries{};
    int Count = 0;
};

} // namespace panels
