#pragma once
#include <cstdint>

namespace sq {

// The pond's counters add as 32-bit words do: past the top the sum wraps around to the bottom,
// where a plain sum of two ints would be undefined.
constexpr std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace sq
