#include "core/common/Random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace sq {

namespace random_detail {

// Built at compile time, so the first draw of a run waits for no initialisation.
constinit TXoshiro256 gEngine{20000101};

std::uint64_t Reject(std::uint64_t product, std::uint32_t range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (static_cast<std::uint32_t>(product) < threshold)
        product = (gEngine.Next() >> 32) * range;
    return product;
}

} // namespace random_detail

void SeedRandom(std::uint64_t seed) {
    random_detail::gEngine.Seed(seed);
}

void SeedRandomFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint64_t>(now));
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
