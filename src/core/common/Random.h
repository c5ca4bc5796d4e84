#pragma once
#include <cstdint>

namespace sq {

// The one random source of the program. Seeded once from the clock at start-up; tests and the
// simulator seed it with a fixed number so that runs repeat.
void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();

// Uniform integer r with 0 <= r < n, unbiased; 0 for n of 0, 1 or below.
std::int32_t Random(std::int32_t n);

// A real made an integer: halves go to the even neighbour. Clamped to the 32-bit range.
std::int32_t Nearest(double x);

} // namespace sq
