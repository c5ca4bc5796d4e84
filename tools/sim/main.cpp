// The pond without a window: stock it (or load a fish list), let it run for some years and print
// one CSV row per year, so that the population can be watched and compared between changes.
#include "TSimOptions.h"
#include "Utf8Arguments.h"

#include "core/common/Random.h"
#include "core/common/TextLines.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TChronik.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TWeiher.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// The values the main window gives the pond for a game.
constexpr std::int32_t kGameHungerPeriod = 967680;
constexpr std::int32_t kGamePeacefulLifeYears = 7;
constexpr std::int32_t kGamePredatorBrood = 8;
constexpr std::int32_t kGamePeacefulBrood = 3;

constexpr int kBadArguments = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "sumpfquell-sim: %s\n", message.c_str());
    return kBadArguments;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sq;
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    std::string error;
    const auto options = ParseSimOptions(args, error);
    if (!options) {
        std::fputs(kSimUsage, stderr);
        return Fail(error);
    }
    if (options->Help) {
        std::fputs(kSimUsage, stdout);
        return 0;
    }

    SeedRandom(options->Seed);
    TVirtualClock clock;
    TWeiher pond(clock);
    pond.FHungerPeriod = kGameHungerPeriod;
    pond.FPeacefulLifeYears = kGamePeacefulLifeYears;
    pond.FPredatorBrood = kGamePredatorBrood;
    pond.FPeacefulBrood = kGamePeacefulBrood;
    pond.Picture().SetDisplayed(options->Observer);

    pond.Clear();
    if (options->LoadFile.empty()) {
        for (std::int32_t i = 0; i < options->Stockings; ++i)
            pond.Stock();
    } else {
        try {
            // We check every line before the pond sees any of them.
            const TStringList lines = LoadTextLines(options->LoadFile);
            if (auto bad = FindMalformedFishLine(lines))
                return Fail(options->LoadFile + ", line " + std::to_string(*bad + 1) + ": '" + lines[*bad] +
                            "' is no fish line");
            pond.LoadFishList(options->LoadFile);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
        pond.RecountFish();
        pond.SetStep(true);
    }
    pond.SetStepUnit(options->StepUnit);

    // The pond keeps its own chronicle; it is printed at the end, so that a failed save leaves
    // nothing half-printed.
    const auto years = static_cast<std::size_t>(options->Years);
    while (pond.FChronik.Rows().size() < years && pond.Step())
        pond.Tick();

    if (!options->SaveFile.empty()) {
        try {
            pond.SaveFishList(options->SaveFile);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
    }
    std::fputs(ChronikCsv(pond.FChronik.Rows()).c_str(), stdout);
    return 0;
}
