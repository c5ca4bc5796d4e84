#pragma once
#include <cstdint>

namespace sq {

// The one random source of the program. Seeded once from the clock at start-up; tests and the
// simulator seed it with a fixed number so that runs repeat.
void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();

// Uniform integer r with 0 <= r < n, unbiased; 0 for n of 0, 1 or below.
inline std::int32_t Random(std::int32_t n);

// A real made an integer: halves go to the even neighbour. Clamped to the 32-bit range.
std::int32_t Nearest(double x);

namespace random_detail {

// xoshiro256**: small, fast and of good quality; the pond draws several numbers per fish and tick,
// so the draw lives here where every caller can inline it.
class TXoshiro256 {
  public:
    constexpr explicit TXoshiro256(std::uint64_t seed) { Seed(seed); }
    constexpr void Seed(std::uint64_t seed) {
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
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t FState[4] = {};
};

extern TXoshiro256 gEngine;

// The rare rejections of Lemire's method, out of the way of the common draw.
std::uint64_t Reject(std::uint64_t product, std::uint32_t range);

} // namespace random_detail

inline std::int32_t Random(std::int32_t n) {
    if (n <= 1)
        return 0;
    // Lemire's multiply-and-reject: exact uniformity without a division on the common path.
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    std::uint64_t product = (random_detail::gEngine.Next() >> 32) * range;
    if (static_cast<std::uint32_t>(product) < range) [[unlikely]]
        product = random_detail::Reject(product, range);
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace sq
