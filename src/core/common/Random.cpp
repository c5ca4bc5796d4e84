#include "core/common/Random.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace sq {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine{20000101};
    return engine;
}
} // namespace

void SeedRandom(std::uint64_t seed) {
    Engine().seed(seed);
}

void SeedRandomFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint64_t>(now));
}

std::int32_t Random(std::int32_t n) {
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<std::int32_t> dist(0, n - 1);
    return dist(Engine());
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
