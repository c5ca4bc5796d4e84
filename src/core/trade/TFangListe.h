#pragma once
#include "core/common/Translatable.h"
#include "core/state/TGameState.h"
#include "core/trade/TMenuItemState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sq {

// The catch list's rules: the grid it shows, pricing a row, throwing a catch away or selling it.
class TFangListe {
  public:
    static constexpr int kColumnCount = 3;

    // The price per kilogram of a species, none for a fish that does not sell. The species table
    // knows it; the caller hands it in, so that trade keeps to the state alone.
    using TPreis = std::optional<std::int32_t> (*)(std::string_view art);

    TFangListe(TGameState& state, TPreis preis);

    // Row 0 is the header; row k + 1 shows catch k.
    int RowCount() const;
    std::string Cell(int spalte, int zeile) const;
    std::string CashText() const;

    // A mouse release over the grid (-1 outside every cell). True when the menu is to open: not on
    // the header or outside. An unreadable weight text throws TConversionError and changes nothing.
    bool GridMouseUp(int spalte, int zeile);
    void LoeschenClick();
    void VerkaufenClick();

    int Spalte() const { return FSpalte; }
    int Zeile() const { return FZeile; }
    std::int32_t Erloes() const { return FErloes; }
    const TMenuItemState& Loeschen() const { return FLoeschen; }
    const TMenuItemState& Verkaufen() const { return FVerkaufen; }

  private:
    void RemoveRow();

    TGameState& FState;
    TPreis FPreis;
    int FSpalte = -1;
    int FZeile = -1;
    std::int32_t FErloes = 0;
    TMenuItemState FLoeschen{QT_TRANSLATE_NOOP("sq::Kern", "Löschen"), true};
    TMenuItemState FVerkaufen{QT_TRANSLATE_NOOP("sq::Kern", "Verkaufen"), false};
};

} // namespace sq
