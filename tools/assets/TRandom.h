#pragma once

#include <cstdint>

namespace assets {

constexpr double TwoPi = 6.283185307179586;

// Our own generator: the standard distributions may differ between libraries, and every build
// must paint the same pond and sing the same birds.
class TRandom {
  public:
    explicit TRandom(std::uint64_t seed);
    std::uint64_t Next();
    double Uniform(); // 0 <= r < 1
    double Range(double low, double high);
    int Int(int n); // 0 <= r < n
    double Gauss(); // mean 0, deviation 1
    bool Chance(double p) { return Uniform() < p; }

  private:
    std::uint64_t FState;
};

} // namespace assets
