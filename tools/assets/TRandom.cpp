/*
 * Produces repeatable pseudo-random numbers: the seed fixes the whole sequence, and the other
 * draws are built on Next, which advances the state.
 */
#include "TRandom.h"

#include <cmath>

namespace assets {

TRandom::TRandom(std::uint64_t seed) : FState(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

std::uint64_t TRandom::Next() {
    // splitmix64
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double TRandom::Uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double TRandom::Range(double low, double high) {
    return low + (high - low) * Uniform();
}

int TRandom::Int(int n) {
    return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

double TRandom::Gauss() {
    double u1 = Uniform();
    double u2 = Uniform();
    // The logarithm of zero is infinite, hence the floor.
    if (u1 < 1e-300)
        u1 = 1e-300;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

} // namespace assets
