#include "core/trade/TKoederBox.h"

#include "core/common/Translatable.h"

#include <array>
#include <limits>

namespace sq {

namespace {

struct TAngebot {
    const char* Caption;
    std::int32_t Pack;
    std::int32_t Preis;
};

// Rows 1 to 7; the bait fish row is never for sale and corn has its own test.
constexpr std::array<TAngebot, TGameState::kBaitCount> kAngebote = {{
    {QT_TRANSLATE_NOOP("sq::Kern", "Köderfisch = unbezahlbar"), 0, 0},
    {QT_TRANSLATE_NOOP("sq::Kern", "10 Rotwurm kaufen (100)"), 10, 100},
    {QT_TRANSLATE_NOOP("sq::Kern", "5 Tauwurm kaufen (100)"), 5, 100},
    {QT_TRANSLATE_NOOP("sq::Kern", "10 Maden kaufen (100)"), 10, 100},
    {QT_TRANSLATE_NOOP("sq::Kern", "10 Teig kaufen (50)"), 10, 50},
    {QT_TRANSLATE_NOOP("sq::Kern", "5 Kartoffeln kaufen (100)"), 5, 100},
    {QT_TRANSLATE_NOOP("sq::Kern", "100 Mais kaufen (0)"), 100, 0},
}};

constexpr const char* kGenugJetzt = QT_TRANSLATE_NOOP("sq::Kern", "Genug jetzt!");

bool IsBaitRow(int zeile) {
    return zeile >= 1 && zeile <= TGameState::kBaitCount;
}

} // namespace

TKoederBox::TKoederBox(TGameState& state) : FState(state) {}

std::string TKoederBox::Cell(int spalte, int zeile) const {
    if (zeile == 0)
        return spalte == 0 ? QT_TRANSLATE_NOOP("sq::Kern", "Köder") : spalte == 1 ? "#" : "";
    if (!IsBaitRow(zeile))
        return "";
    const int kind = zeile - 1;
    if (spalte == 0)
        return kBaitBoxNames[kind];
    if (spalte == 1 && kind < static_cast<int>(FState.KoederVorrat.size()))
        return FState.KoederVorrat[kind];
    return "";
}

std::string TKoederBox::CashText() const {
    return std::to_string(FState.Vermoegen);
}

void TKoederBox::GridMouseUp(int spalte, int zeile) {
    // The corn count is read first: a stock line that is not a number stops here with nothing changed.
    const bool cornFull = zeile == kCornRow && FState.BaitCount(kCornRow - 1) > kCornLimit;
    FSpalte = spalte;
    FZeile = zeile;
    FKaufen.Enabled = true;
    if (!IsBaitRow(zeile))
        return; // the header and the margin keep the last offer
    const TAngebot& angebot = kAngebote[zeile - 1];
    FKaufen.Caption = angebot.Caption;
    if (zeile == kBaitFishRow) {
        FKaufen.Enabled = false;
    } else if (cornFull) {
        FKaufen.Caption = kGenugJetzt;
        FKaufen.Enabled = false;
    } else if (FState.Vermoegen < angebot.Preis) {
        FKaufen.Enabled = false;
    }
}

void TKoederBox::KaufenClick() {
    if (!FKaufen.Enabled)
        return;
    if (FZeile < 2 || FZeile > kCornRow)
        return; // the header's leftover offer buys nothing
    const TAngebot& angebot = kAngebote[FZeile - 1];
    const int kind = FZeile - 1;
    const std::int64_t count = static_cast<std::int64_t>(FState.BaitCount(kind)) + angebot.Pack;
    if (count > std::numeric_limits<std::int32_t>::max())
        return; // a hand-edited stock this full takes no more
    FState.SetBaitCount(kind, static_cast<std::int32_t>(count));
    FState.Vermoegen -= angebot.Preis;
}

} // namespace sq
