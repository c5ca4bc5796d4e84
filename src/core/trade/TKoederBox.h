#pragma once
#include "core/state/TGameState.h"
#include "core/trade/TMenuItemState.h"

#include <cstdint>
#include <string>

namespace sq {

// The bait box's rules: what each grid row offers, and buying it. The dialog only shows the cells
// and the menu item this class describes and forwards the clicks.
class TKoederBox {
  public:
    static constexpr int kColumnCount = 2;
    static constexpr int kRowCount = 8; // the header and the seven baits
    static constexpr int kBaitFishRow = 1;
    static constexpr int kCornRow = 7;
    static constexpr std::int32_t kCornLimit = 1000;

    explicit TKoederBox(TGameState& state);

    // The text of one grid cell as the dialog shows it after opening or a purchase.
    std::string Cell(int spalte, int zeile) const;
    std::string CashText() const;

    // A mouse release over the grid; -1 where it hit no cell. Sets the caption and state of Kaufen.
    void GridMouseUp(int spalte, int zeile);
    // The menu item chosen: buys by Zeile. A disabled item cannot be chosen, so nothing happens then.
    // A stock line that is not a number throws TConversionError before anything changes.
    void KaufenClick();

    int Spalte() const { return FSpalte; }
    int Zeile() const { return FZeile; }
    const TMenuItemState& Kaufen() const { return FKaufen; }

  private:
    TGameState& FState;
    int FSpalte = -1;
    int FZeile = -1;
    TMenuItemState FKaufen{"&Kaufen", true};
};

} // namespace sq
