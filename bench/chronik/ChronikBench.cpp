// A long game's chronicle in the saved game: a thousand year events saved with the whole set of
// four files (flushed to the disk, as every save is) and loaded back, and the section alone
// written and read in memory. A save and a load together must stay far below 50 ms.
#include "core/common/Random.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TChronikSection.h"
#include "core/savegame/TSaveGame.h"
#include "core/state/TGameState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace sq;

constexpr int kStockings = 5;

// Rows that look like a living pond's: the figures swing with the years as a real one's do.
std::vector<TChronikRow> LongChronik(int years) {
    std::vector<TChronikRow> rows;
    SeedRandom(7);
    for (int i = 0; i < years; ++i) {
        const std::int32_t minutes = 40320 + i * TWeiher::kYear;
        const std::int32_t peaceful = 300 + Random(600);
        const std::int32_t predators = 5 + Random(120);
        rows.push_back(TChronikRow{CalendarYear(minutes), minutes, peaceful, predators, peaceful + predators,
                                   800 - Random(400), Random(predators), peaceful + predators + Random(40)});
    }
    return rows;
}

class TScratch {
  public:
    TScratch() {
        std::string pattern = (fs::temp_directory_path() / "sq-chronik-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        FDir = pattern;
    }
    ~TScratch() { fs::remove_all(FDir); }
    std::string File(const char* name) const { return (FDir / name).string(); }

  private:
    fs::path FDir;
};

void BM_SaveAndLoadGameWithChronik(benchmark::State& state) {
    TScratch scratch;
    TVirtualClock clock;
    TWeiher pond(clock);
    TGameState game;
    game.KoederVorrat = {"0", "5", "5", "5", "5", "5", "999"};
    for (int i = 0; i < kStockings; ++i)
        pond.Stock();
    pond.FChronik.Assign(LongChronik(static_cast<int>(state.range(0))));
    TWeiher loaded(clock);
    TGameState loadedGame;
    const std::string file = scratch.File("Spiel.sav");
    for (auto _ : state) {
        SaveGame(file, pond, game);
        LoadGame(file, loaded, loadedGame);
    }
    if (loaded.FChronik.Rows() != pond.FChronik.Rows())
        state.SkipWithError("the chronicle did not come back");
}
BENCHMARK(BM_SaveAndLoadGameWithChronik)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ChronikSectionWriteAndRead(benchmark::State& state) {
    const auto rows = LongChronik(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TIniModel ini;
        TChronikSection::WriteTo(ini, rows);
        auto back = TChronikSection::ReadFrom(ini, "Spiel.dat");
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ChronikSectionWriteAndRead)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
