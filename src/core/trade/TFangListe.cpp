/*
 * Presents the catches of the game state as a grid and discards or sells the clicked one. A mouse
 * release has to come first: it stores the row, its proceeds and the state of the sell item, and
 * the menu clicks then act on those stored values without pricing again.
 */
#include "core/trade/TFangListe.h"

#include "core/common/Convert.h"
#include "core/common/Translatable.h"
#include "core/records/GewichtText.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sq {

namespace {

constexpr std::array<const char*, TFangListe::kColumnCount> kHeaders = {
    QT_TRANSLATE_NOOP("sq::Kern", "Datum"), QT_TRANSLATE_NOOP("sq::Kern", "Fischart"),
    QT_TRANSLATE_NOOP("sq::Kern", "Gewicht")};

[[noreturn]] void Unreadable(std::string_view gewichtText) {
    throw TConversionError(
        TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "'%1' ist keine gültige Gewichtsangabe."),
                       {TMeldung::Wortlaut(std::string(gewichtText))}));
}

} // namespace

TFangListe::TFangListe(TGameState& state, TPreis preis) : FState(state), FPreis(preis) {}

int TFangListe::RowCount() const {
    return FState.CatchCount() + 1;
}

std::string TFangListe::Cell(int spalte, int zeile) const {
    if (spalte < 0 || spalte >= kColumnCount)
        return "";
    if (zeile == 0)
        return kHeaders[spalte];
    if (zeile < 1 || zeile >= RowCount())
        return "";
    // The header takes row 0, so row 2, column 1 reads line (2 - 1) * 3 + 1 = 4, the species of
    // the second catch.
    return FState.Fangliste[static_cast<std::size_t>((zeile - 1) * kColumnCount + spalte)];
}

std::string TFangListe::CashText() const {
    return std::to_string(FState.Vermoegen);
}

bool TFangListe::GridMouseUp(int spalte, int zeile) {
    if (zeile <= 0 || zeile >= RowCount()) {
        FSpalte = spalte;
        FZeile = zeile;
        return false; // the header, an empty list or the margin: no menu
    }
    // Priced aside first, so that an unreadable weight leaves row, proceeds and menu as they were.
    const std::string gewicht = Cell(2, zeile);
    const auto gramm = GrammAusGewichtText(gewicht);
    if (!gramm)
        Unreadable(gewicht);
    std::int32_t erloes = *gramm;
    TMenuItemState verkaufen{QT_TRANSLATE_NOOP("sq::Kern", "Verkaufen"), false};
    if (const auto preis = FPreis(Cell(1, zeile))) {
        // The price is per kilogram and the weight in grams: 2500 g at 50 gives 125, and 1999 g at
        // 25 gives 49, the fraction being dropped. The product is formed in 64 bits because it can
        // exceed 32 before the division.
        erloes = static_cast<std::int32_t>(static_cast<std::int64_t>(erloes) * *preis / 1000);
        verkaufen = {"Verkaufen (" + std::to_string(erloes) + ")", true};
    } else {
        erloes = 0;
    }
    FSpalte = spalte;
    FZeile = zeile;
    FErloes = erloes;
    FVerkaufen = verkaufen;
    return true;
}

void TFangListe::RemoveRow() {
    // Grid rows count from 1 below the header, catches from 0.
    if (FZeile >= 1)
        FState.RemoveCatch(FZeile - 1);
}

void TFangListe::LoeschenClick() {
    RemoveRow();
}

void TFangListe::VerkaufenClick() {
    if (!FVerkaufen.Enabled)
        return; // a fish that is not for sale
    RemoveRow();
    FState.Fangbuch.Verkauft(FErloes);
    // Added in 64 bits and capped at the 32-bit maximum, so a large fortune stays at the top
    // instead of wrapping to a negative one.
    const std::int64_t vermoegen = static_cast<std::int64_t>(FState.Vermoegen) + FErloes;
    FState.Vermoegen = static_cast<std::int32_t>(
        std::min<std::int64_t>(vermoegen, std::numeric_limits<std::int32_t>::max()));
}

} // namespace sq
