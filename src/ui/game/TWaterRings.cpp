#include "ui/game/TWaterRings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sq {

namespace {

// The water the float can reach, in window coordinates of the waterline; far water looks flatter
// and smaller than the water at the angler's feet.
constexpr double kFarWater = 72 + TWaterRings::kWaterlineY;
constexpr double kNearWater = 492 + TWaterRings::kWaterlineY;
// Sizes in pixels at the angler's feet: a ring is born this wide and spreads by the rest.
constexpr double kBornRadius = 4.0;
constexpr double kSplashSpread = 30.0;
constexpr double kStirSpread = 18.0;
constexpr double kSplashStrength = 0.85;
constexpr double kStirStrength = 0.8;

int LifeMs(const TWaterRing& ring) {
    return ring.Kind == TWaterRing::TKind::Splash ? TWaterRings::kSplashLifeMs : TWaterRings::kStirLifeMs;
}

} // namespace

void TWaterRings::FollowFloat(int left, int top, bool visible) {
    if (!visible) {
        Clear();
        FFloatShown = false;
        return;
    }
    const bool appeared = !FFloatShown;
    const int jump = std::max(std::abs(left - FLeft), std::abs(top - FTop));
    FFloatShown = true;
    FLeft = left;
    FTop = top;
    const double x = left + kWaterlineX;
    const double y = top + kWaterlineY;
    if (appeared || jump > kLongestStir) {
        // The bait lands: a few rings, one after the other, wider than any a fish makes.
        for (int i = 0; i < kSplashRings; ++i)
            Add({x, y, -i * kSplashStaggerMs, TWaterRing::TKind::Splash});
        return;
    }
    if (jump == 0)
        return;
    const bool recent = std::any_of(FRings.begin(), FRings.end(), [](const TWaterRing& r) {
        return r.Kind == TWaterRing::TKind::Stir && r.AgeMs < kStirGapMs;
    });
    if (!recent)
        Add({x, y, 0, TWaterRing::TKind::Stir});
}

void TWaterRings::Add(TWaterRing ring) {
    if (FRings.size() >= kMostRings)
        FRings.erase(FRings.begin()); // the oldest has faded most
    FRings.push_back(ring);
}

void TWaterRings::Advance(int ms) {
    for (TWaterRing& r : FRings)
        r.AgeMs += std::max(ms, 0);
    std::erase_if(FRings, [](const TWaterRing& r) { return r.AgeMs >= LifeMs(r); });
}

void TWaterRings::Clear() {
    FRings.clear();
}

TRingLook TWaterRings::Look(const TWaterRing& ring) {
    const int life = LifeMs(ring);
    if (ring.AgeMs < 0 || ring.AgeMs >= life)
        return {};
    const double u = static_cast<double>(ring.AgeMs) / life;
    const double spread = 1.0 - (1.0 - u) * (1.0 - u); // fast at first, then slowing as it spends itself
    const bool splash = ring.Kind == TWaterRing::TKind::Splash;
    const double depth = std::clamp((ring.Y - kFarWater) / (kNearWater - kFarWater), 0.0, 1.0);
    const double radius =
        (kBornRadius + (splash ? kSplashSpread : kStirSpread) * spread) * (0.7 + 0.3 * depth);
    const double fade = (1.0 - u) * std::sqrt(1.0 - u);
    return {radius, radius * (0.24 + 0.12 * depth), (splash ? kSplashStrength : kStirStrength) * fade};
}

} // namespace sq
