/*
 * Keeps the choice of float and bait in step with the stock. The boxes in P and K hold what is
 * checked and enabled, while FState.Koeder repeats the chosen bait as an index, so both must
 * change together. A float decides which baits may be used, and PoseClick applies that rule at
 * once. When a bait runs out, KoederVerbrauchen falls back to the light float with kMais.
 */
#include "core/angling/TAngling.h"

#include <limits>

namespace sq {

namespace {

bool GueltigerKoeder(int k) {
    return k >= 0 && k < TGameState::kBaitCount;
}
} // namespace

// Both ends are included and not checked here, so the caller must keep them within K. Boxes are
// switched off as well as on.
void TAngling::KoederFreigeben(int von, int bis) {
    for (int k = von; k <= bis; ++k)
        FState.K[static_cast<std::size_t>(k)].Enabled = Vorrat(k) > 0;
}

void TAngling::KoederClick(int k) {
    // A click on a disabled bait leaves the present choice as it was.
    if (!GueltigerKoeder(k) || !FState.K[static_cast<std::size_t>(k)].Enabled)
        return;
    for (auto& box : FState.K)
        box.Checked = false;
    FState.K[static_cast<std::size_t>(k)].Checked = true;
    FState.Koeder = k;
}

void TAngling::PoseClick(int p) {
    if (p < 0 || p >= TGameState::kFloatCount)
        return;
    auto& P = FState.P;
    auto& K = FState.K;
    for (auto& box : P)
        box.Checked = false;
    P[static_cast<std::size_t>(p)].Checked = true;
    // Empty baits are locked before the float's own rule, whichever float was clicked.
    for (int k = 0; k <= 5; ++k)
        if (Vorrat(k) < 1)
            K[static_cast<std::size_t>(k)].Enabled = false;

    if (P[kLeichtePose].Checked) {
        for (int k = 0; k <= 3; ++k)
            K[static_cast<std::size_t>(k)].Enabled = false;
        FState.Pose.Icon = TFloatIcon::Light;
        for (int k = 0; k <= 5; ++k)
            K[static_cast<std::size_t>(k)].Checked = false;
        // The light float brings its bait along, without a look at its stock.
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
            // Starts at 1, so the box at index 0 keeps its state.
            for (int k = 1; k < TGameState::kBaitCount; ++k)
                K[static_cast<std::size_t>(k)].Enabled = false;
            for (auto& box : K)
                box.Checked = false;
            K[kKoederfisch].Checked = true;
            FState.Koeder = kKoederfisch;
            FState.Pose.Icon = TFloatIcon::Ball;
        } else {
            // The light float's branch above has already been passed, so its lock on baits 0 to 3
            // is repeated here.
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
    // A stock of 2 becomes 1 and the tackle stays; a stock of 1 or 0 ends at 0, never below, and
    // changes the tackle.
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
    // These tests see the float as it is now: after the fallback above it is the light one, so
    // only baits 4 to 6 are refreshed.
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
    // A stock that was negative can still be at or below 0 after the addition, and then the box is
    // not enabled.
    if (anzahl > 0)
        FState.K[static_cast<std::size_t>(k)].Enabled = true;
}

void TAngling::TackleZuruecksetzen() {
    FState.Pose.Icon = TFloatIcon::Light;
    FState.CheckOnlyFloat(kLeichtePose);
    FState.Koeder = kMais;
    FState.K[kMais].Checked = true;
}

} // namespace sq
