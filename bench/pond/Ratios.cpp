/*
 * Compares the CPU time of a pond tick with that of a kernel pass that starts from the same fish.
 * For each round the pond is restored, the random source seeded and 64 ticks timed; then the same
 * seed is set again and 64 passes of a fresh kernel are timed. Medians over the rounds give the
 * ratios held to the limit.
 */
#include "Ratios.h"

#include "FishKernel.h"
#include "GrownPond.h"

#include "core/common/Random.h"
#include "core/common/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace sq::bench {

namespace {

// Ticks per round; the pond is put back before each round so that every round does the same work.
constexpr int kTicksPerRound = 64;
constexpr std::uint64_t kTickSeed = 99;

// CPU time of the calling thread alone, so time spent waiting does not count; only the difference
// between two readings is used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Needs at least one value, so rounds must be 1 or more. An even count averages the middle two: 1,
// 2, 4, 9 give (2 + 4) / 2 = 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TRound {
    double Pond, Kernel; // ns per fish and tick
};

TRound Round(TWeiher& pond, const TGrownPond& grown, const std::vector<TFishLine>& records, bool shown) {
    Restore(pond, grown, kStepMinute);
    SeedRandom(kTickSeed);
    double fish = 0;
    double start = ThreadSeconds();
    for (int i = 0; i < kTicksPerRound; ++i) {
        // Summed tick by tick because the population can change; 64 ticks of 1,000 fish in 0.0064
        // s come to 100 ns per fish.
        fish += pond.FFishCount;
        pond.Tick();
    }
    const double pondSeconds = ThreadSeconds() - start;

    SeedRandom(kTickSeed);
    TFishKernel kernel(records);
    start = ThreadSeconds();
    for (int i = 0; i < kTicksPerRound; ++i)
        kernel.Pass(shown);
    const double kernelSeconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(kernel.Seen());
    return TRound{pondSeconds * 1e9 / fish,
                  kernelSeconds * 1e9 / (static_cast<double>(kernel.size()) * kTicksPerRound)};
}

} // namespace

bool PrintTickRatios(int rounds, double limit, std::FILE* out) {
    const TGrownPond& grown = GrownPond();
    const std::vector<TFishLine> records = grown.Records();
    TVirtualClock clock;
    TWeiher pond(clock);
    SetGameValues(pond);
    std::vector<double> pondNs[2], kernelNs[2];
    for (int r = 0; r < rounds; ++r)
        for (int shown = 0; shown < 2; ++shown) {
            // Set before Round, so that the repaint in Restore already happens in the mode to be
            // measured.
            pond.Picture().SetDisplayed(shown != 0);
            const TRound round = Round(pond, grown, records, shown != 0);
            pondNs[shown].push_back(round.Pond);
            kernelNs[shown].push_back(round.Kernel);
        }
    std::fprintf(out,
                 "Minute ticks of %d fish on %zu lines, CPU ns per fish and tick, medians of %d rounds:\n",
                 grown.Fish, grown.Lines.size(), rounds);
    bool within = true;
    for (int shown = 0; shown < 2; ++shown) {
        const double tick = Median(pondNs[shown]), kernel = Median(kernelNs[shown]);
        const double ratio = tick / kernel;
        // A ratio equal to the limit still passes, and a failure in the hidden mode does not stop
        // the shown one from being printed.
        within = within && ratio <= limit;
        std::fprintf(out, "  %-6s  tick %6.2f  kernel %6.2f  ratio %5.2f%s\n", shown ? "shown" : "hidden",
                     tick, kernel, ratio, ratio <= limit ? "" : "  (above the limit)");
    }
    return within;
}

} // namespace sq::bench
