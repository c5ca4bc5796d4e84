#pragma once
#include <cstddef>
#include <vector>

namespace sq {

// One ring on the water: where it was born, how old it is (below 0: not yet born) and how it came.
struct TWaterRing {
    enum class TKind { Stir, Splash };
    double X = 0;
    double Y = 0;
    int AgeMs = 0;
    TKind Kind = TKind::Stir;
};

// How a ring looks at its age: the half axes of its ellipse and how strongly it shows (0 to 1).
struct TRingLook {
    double RadiusX = 0;
    double RadiusY = 0;
    double Opacity = 0;
};

// The rings the float leaves on the water. Fed with the float's corner whenever the picture moves,
// shows or hides; aged by the animation. A jump or a float that appears is a splash, a small move a
// stir; the float gone takes its rings with it.
class TWaterRings {
  public:
    // Where the float meets the water inside its 33 x 41 picture: the icons are painted so.
    static constexpr int kWaterlineX = 16;
    static constexpr int kWaterlineY = 29;
    // Moves up to this many pixels are the fish at work; farther is a new cast.
    static constexpr int kLongestStir = 12;
    // A fish working the float every 50 ms would lay the rings on top of each other.
    static constexpr int kStirGapMs = 150;
    static constexpr int kStirLifeMs = 1100;
    static constexpr int kSplashLifeMs = 1400;
    static constexpr int kSplashRings = 3;
    static constexpr int kSplashStaggerMs = 160;
    static constexpr std::size_t kMostRings = 16;

    void FollowFloat(int left, int top, bool visible);
    void Advance(int ms);
    void Clear();

    bool Empty() const { return FRings.empty(); }
    const std::vector<TWaterRing>& Rings() const { return FRings; }
    static TRingLook Look(const TWaterRing& ring);

  private:
    void Add(TWaterRing ring);

    std::vector<TWaterRing> FRings;
    bool FFloatShown = false;
    int FLeft = 0;
    int FTop = 0;
};

} // namespace sq
