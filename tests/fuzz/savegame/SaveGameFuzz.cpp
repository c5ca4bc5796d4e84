// Feeds one buffer, cut into the four files at "\n====\n", to the checks a load makes. Whatever
// passes must survive being written and read again unchanged, and must then be playable: applied
// to a pond that runs some ticks, with the observer page open so fish are eaten, through a hunger
// reckoning. The record book's section must come back the same, too. Nothing may crash, and nothing
// may overflow, on the way.
#include "core/common/Random.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TSaveGame.h"
#include "core/state/TGameState.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kCut = "\n====\n";
constexpr int kTicks = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string parts[4];
    int count = 0;
    while (count < 3) {
        const auto cut = rest.find(kCut);
        if (cut == std::string_view::npos)
            break;
        parts[count++] = std::string(rest.substr(0, cut));
        rest.remove_prefix(cut + kCut.size());
    }
    parts[count++] = std::string(rest);

    const sq::TSaveGameNames names{"f.sav", "f.lst", "f.box", "f.dat"};
    sq::TSaveGameFiles files{parts[0], parts[1], parts[2], std::nullopt};
    if (count == 4)
        files.Settings = parts[3];
    sq::TSaveGame game;
    try {
        game = sq::ParseSaveGame(files, names);
    } catch (const sq::TSaveGameError& error) {
        if (error.File.empty())
            std::abort(); // every rejection names its file
        return 0;
    }
    if (game.KoederVorrat.size() != 7)
        std::abort();

    const sq::TSaveGameFiles again{
        sq::EncodeSaveGameLines(game.FishList), sq::EncodeSaveGameLines(game.Fangliste),
        sq::EncodeSaveGameLines(game.KoederVorrat), sq::EncodeSaveGameLines(sq::SettingsToWrite({}, game))};
    const sq::TSaveGame back = sq::ParseSaveGame(again, names);
    const auto& s = game.Settings;
    const auto& b = back.Settings;
    if (back.FishList != game.FishList || back.Fangliste != game.Fangliste ||
        back.KoederVorrat != game.KoederVorrat || b.Minutes != s.Minutes ||
        b.StepInterval != s.StepInterval || b.PeacefulCount != s.PeacefulCount ||
        b.PredatorCount != s.PredatorCount || b.Meals != s.Meals || b.Vermoegen != s.Vermoegen ||
        back.Fangbuch != game.Fangbuch || back.Chronik != game.Chronik)
        std::abort();

    sq::SeedRandom(size);
    sq::TVirtualClock clock;
    sq::TWeiher weiher(clock);
    sq::TGameState state;
    sq::ApplySaveGame(game, weiher, state);
    if (state.Fangbuch != back.Fangbuch)
        std::abort();
    // The book read back must be one the game can go on counting in.
    state.Fangbuch.Gelandet(0, "1,000 Kg", "x");
    state.Fangbuch.Verkauft(1);
    state.Fangbuch.TagBegonnen();
    if (state.Fangbuch.GelandetGesamt() < 0 || state.Fangbuch.VerlorenGesamt() < 0)
        std::abort();
    if (weiher.FChronik.Rows() != back.Chronik)
        std::abort();
    // The counters' sum must fit in the pond's 32-bit total: their ranges are chosen so.
    const std::int64_t sum = static_cast<std::int64_t>(weiher.FPeacefulCount) + weiher.FPredatorCount;
    if (sum != weiher.FFishCount)
        std::abort();
    for (int i = 0; i < kTicks; ++i)
        weiher.Tick();
    weiher.Picture().SetDisplayed(true);
    weiher.Tick();
    // One minute before the next reckoning, wherever the loaded clock stood.
    weiher.FStepMinutes = 1;
    weiher.FMinutes = weiher.FHungerPeriod - 1;
    weiher.Tick();
    if (weiher.FMeals != 0)
        std::abort(); // the reckoning ran and counted the meals afresh
    return 0;
}
