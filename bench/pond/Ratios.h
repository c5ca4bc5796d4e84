#pragma once
#include <cstdio>

namespace sq::bench {

// Minute ticks of the grown pond and passes of the fish kernel, taken in turns so that a busy
// machine slows both alike; prints the medians per fish and tick and their ratio, hidden and shown.
// Returns false if a ratio is above the limit.
bool PrintTickRatios(int rounds, double limit, std::FILE* out);

} // namespace sq::bench
