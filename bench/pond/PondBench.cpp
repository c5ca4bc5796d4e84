// One pond tick at the population a new game's run-in reaches. The run-in ticks every 9 ms, so a
// tick must stay far below. per_fish is CPU time per fish per tick; the kernel cases are the
// yardstick, and after the cases a summary takes both in turns and prints their ratio.
//   pond_bench [Google Benchmark flags] [--ratios_only] [--rounds=N]
#include "FishKernel.h"
#include "GrownPond.h"
#include "Ratios.h"

#include "core/common/Random.h"
#include "core/common/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace sq::bench;
using sq::TWeiher;

// Restoring the grown pond every so many ticks keeps the population near its starting size.
constexpr int kTicksPerRestore = 64;
// A ratio above this fails the summary.
constexpr double kRatioLimit = 3.0;
constexpr int kDefaultRounds = 201;

void BM_PondTick(benchmark::State& state) {
    const int stepUnit = static_cast<int>(state.range(0));
    const bool displayed = state.range(1) != 0;
    const TGrownPond& grown = GrownPond();
    sq::SeedRandom(99);
    sq::TVirtualClock clock;
    TWeiher pond(clock);
    SetGameValues(pond);
    pond.Picture().SetDisplayed(displayed);
    Restore(pond, grown, stepUnit);
    std::int64_t fish = 0;
    int ticks = 0;
    for (auto _ : state) {
        if (++ticks % kTicksPerRestore == 0) {
            state.PauseTiming();
            Restore(pond, grown, stepUnit);
            state.ResumeTiming();
        }
        fish += pond.FFishCount;
        pond.Tick();
    }
    state.counters["fish"] = static_cast<double>(grown.Fish);
    state.counters["lines"] = static_cast<double>(grown.Lines.size());
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(fish), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(stepUnit == kStepMinute ? "minute" : "month") +
                   (displayed ? " watched" : " hidden"));
}

BENCHMARK(BM_PondTick)
    ->Args({kStepMinute, 0})
    ->Args({kStepMinute, 1})
    ->Args({kStepMonth, 0})
    ->Args({kStepMonth, 1});

void BM_FishKernel(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    sq::SeedRandom(99);
    TFishKernel kernel(GrownPond().Records());
    std::int64_t fish = 0;
    for (auto _ : state) {
        kernel.Pass(shown);
        fish += static_cast<std::int64_t>(kernel.size());
    }
    benchmark::DoNotOptimize(kernel.Seen());
    state.counters["per_fish"] = benchmark::Counter(
        static_cast<double>(fish), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(shown ? "shown" : "hidden");
}

BENCHMARK(BM_FishKernel)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    // Our own flags come out before Google Benchmark reads the rest.
    bool ratiosOnly = false;
    int rounds = kDefaultRounds;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ratios_only") == 0)
            ratiosOnly = true;
        else if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    if (!ratiosOnly)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return PrintTickRatios(rounds, kRatioLimit, stdout) ? 0 : 1;
}
