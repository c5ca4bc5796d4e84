#include "core/common/Random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace sq {

namespace {

// xoshiro256**: small, fast and of good quality; the pond draws several numbers per fish and tick.
class TXoshiro256 {
  public:
    explicit TXoshiro256(std::uint64_t seed) { Seed(seed); }
    void Seed(std::uint64_t seed) {
        for (auto& word : FState) { // splitmix64 spreads one seed over the whole state
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(FState[1] * 5, 7) * 9;
        const std::uint64_t t = FState[1] << 17;
        FState[2] ^= FState[0];
        FState[3] ^= FState[1];
        FState[1] ^= FState[2];
        FState[0] ^= FState[3];
        FState[2] ^= t;
        FState[3] = Rotl(FState[3], 45);
        return result;
    }

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t FState[4];
};

TXoshiro256& Engine() {
    static TXoshiro256 engine{20000101};
    return engine;
}

} // namespace

void SeedRandom(std::uint64_t seed) {
    Engine().Seed(seed);
}

void SeedRandomFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint64_t>(now));
}

std::int32_t Random(std::int32_t n) {
    if (n <= 1)
        return 0;
    // Lemire's multiply-and-reject: exact uniformity without a division on the common path.
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    std::uint64_t product = (Engine().Next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = (Engine().Next() >> 32) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(product >> 32);
}

std::int32_t Nearest(double x) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(x))
        return 0;
    double r = std::nearbyint(x); // the default rounding mode sends halves to even
    if (r < lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r > hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

} // namespace sq
