#include "core/angling/TAngling.h"

#include "core/pond/TWeiher.h"

#include <limits>

namespace sq {

namespace {

bool GueltigerKoeder(int k) {
    return k >= 0 && k < TGameState::kBaitCount;
}
} // namespace

void TAngling::KoederFreigeben(int von, int bis) {
    for (int k = von; k <= bis; ++k)
        FState.K[static_cast<std::size_t>(k)].Enabled = Vorrat(k) > 0;
}

void TAngling::K0Click(int k) {
    if (!GueltigerKoeder(k) || !FState.K[static_cast<std::size_t>(k)].Enabled)
        return;
    for (auto& box : FState.K)
        box.Checked = false;
    FState.K[static_cast<std::size_t>(k)].Checked = true;
    FState.Koeder = k;
}

void TAngling::P0Click(int p) {
    if (p < 0 || p >= TGameState::kFloatCount)
        return;
    auto& P = FState.P;
    auto& K = FState.K;
    for (auto& box : P)
        box.Checked = false;
    P[static_cast<std::size_t>(p)].Checked = true;
    for (int k = 0; k <= 5; ++k)
        if (Vorrat(k) < 1)
            K[static_cast<std::size_t>(k)].Enabled = false;

    if (P[kLeichtePose].Checked) {
        for (int k = 0; k <= 3; ++k)
            K[static_cast<std::size_t>(k)].Enabled = false;
        FState.Pose.Icon = TFloatIcon::Light;
        for (int k = 0; k <= 5; ++k)
            K[static_cast<std::size_t>(k)].Checked = false;
        K[kMais].Checked = true;
        FState.Koeder = kMais;
    }
    if (P[kMittlerePose].Checked) {
        for (int k = 0; k < TGameState::kBaitCount; ++k)
            if (Vorrat(k) > 0)
                K[static_cast<std::size_t>(k)].Enabled = true;
        FState.Pose.Icon = TFloatIcon::Medium;
    }
    if (P[kWasserkugel].Checked) {
        if (Vorrat(kKoederfisch) > 0) {
            K[kKoederfisch].Enabled = true;
            for (int k = 1; k < TGameState::kBaitCount; ++k)
                K[static_cast<std::size_t>(k)].Enabled = false;
            for (auto& box : K)
                box.Checked = false;
            K[kKoederfisch].Checked = true;
            FState.Koeder = kKoederfisch;
            FState.Pose.Icon = TFloatIcon::Ball;
        } else {
            P[kLeichtePose].Checked = true;
            for (int k = 0; k <= 3; ++k)
                K[static_cast<std::size_t>(k)].Enabled = false;
            P[kWasserkugel].Checked = false;
            FischVerloren(kKeineKoederfische);
            FState.Pose.Icon = TFloatIcon::Light;
        }
    }
}

void TAngling::KoederVerbrauchen(int k) {
    if (!GueltigerKoeder(k))
        return;
    auto& K = FState.K;
    const std::int32_t rest = Vorrat(k) - 1;
    if (rest < 1) {
        FState.SetBaitCount(k, 0);
        K[static_cast<std::size_t>(k)].Enabled = false;
        K[static_cast<std::size_t>(k)].Checked = false;
        FState.Pose.Icon = TFloatIcon::Light;
        FState.CheckOnlyFloat(kLeichtePose);
        K[kMais].Checked = true;
        FState.Koeder = kMais;
    } else {
        FState.SetBaitCount(k, rest);
    }
    if (FState.P[kMittlerePose].Checked)
        KoederFreigeben(0, 6);
    if (FState.P[kLeichtePose].Checked)
        KoederFreigeben(4, 6);
}

void TAngling::KoederZufuegen(int k) {
    if (!GueltigerKoeder(k))
        return;
    const std::int32_t vorrat = Vorrat(k);
    // A stock at the 32-bit top stays there: one more bait fish would overflow it.
    const std::int32_t anzahl = vorrat < std::numeric_limits<std::int32_t>::max() ? vorrat + 1 : vorrat;
    FState.SetBaitCount(k, anzahl);
    if (anzahl > 0)
        FState.K[static_cast<std::size_t>(k)].Enabled = true;
}

void TAngling::AllesBeenden() {
    FDrillTimer->SetEnabled(false);
    FDrillTimer->Tag = kDrillTag;
    // A bite left running would start the stopped pond under the day-over dialog or the new game.
    FBissTimer->SetEnabled(false);
    FFanfareTimer->SetEnabled(false);
    FState.Pose.Visible = false;
    FState.AnhauenVisible = false;
}

void TAngling::Feierabend() {
    AllesBeenden();
    FState.MPanelVisible[kPanelKontrolle] = false;
    FState.MPanelVisible[kPanelSteuerung] = false;
}

void TAngling::SpielAbgeben() {
    AllesBeenden();
    FWeiher.SetFloat(kKeinFeld, kKeinFeld);
    FWeiher.FBiteKind = 0;
    FWeiher.FBiteAge = 0;
    FState.FischArt = 0;
    FState.FischGewicht = 0;
    FState.BissAbbruch = 0;
    FState.BissWechsel = 0;
    FState.BissBase = 0;
    FState.DrillBase = 0;
    FState.gDrill = 0;
    FState.gbrems = kBremseStart;
    ZeigeFangPanel(false);
}

void TAngling::TackleZuruecksetzen() {
    FState.Pose.Icon = TFloatIcon::Light;
    FState.CheckOnlyFloat(kLeichtePose);
    FState.Koeder = kMais;
    FState.K[kMais].Checked = true;
}

} // namespace sq
