#include "PondFixture.h"

#include <cstdio>

namespace sq::test {
namespace {

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A fixed seed, the game's values and a watched pond: any change to the rules or to the order of
// the random draws shows up here. The values were taken once from a run whose yearly figures
// looked like a living pond (see the simulator), and are kept to catch unintended changes.
TEST(PondGolden, SeededRunGivesTheStoredPond) {
    SeedRandom(20000101);
    TVirtualClock clock;
    TWeiher pond(clock);
    UseGameValues(pond);
    pond.Picture().SetDisplayed(true);
    pond.Clear();
    for (int i = 0; i < 3; ++i)
        pond.Stock();
    pond.SetStepUnit(4);
    std::int32_t bites = 0;
    pond.OnBiss = [&](TWeiher&) { ++bites; };
    pond.SetFloat(70, 40);
    for (int i = 0; i < 60; ++i)
        pond.Tick();
    pond.SetStepUnit(2);
    for (int i = 0; i < 200; ++i)
        pond.Tick();

    std::string all;
    for (const std::string& line : pond.FFishList.ToLines())
        all += line + "\n";
    char summary[200];
    std::snprintf(summary, sizeof summary, "%d %d %d %d %d %d %zu %d %016llx", pond.FMinutes,
                  pond.FPeacefulCount, pond.FPredatorCount, pond.FFishCount, pond.FCapacity, pond.FMeals,
                  pond.FFishList.size(), bites, static_cast<unsigned long long>(Fnv1a(all)));
    EXPECT_STREQ(summary, "2707200 773 46 819 781 49 1065 18 22bc889de63db975");
    EXPECT_GT(pond.FPredatorCount, 20);
    EXPECT_GT(pond.FPeacefulCount, 100);
}

// The picture a watched pond paints, read as the view reads it every few ticks, with the picture
// hidden for a while in between: the pixels are kept from a run that looked right.
TEST(PondGolden, WatchedRunPaintsTheStoredPicture) {
    SeedRandom(1234);
    TVirtualClock clock;
    TWeiher pond(clock);
    UseGameValues(pond);
    pond.Clear();
    for (int i = 0; i < 5; ++i)
        pond.Stock();
    pond.SetStepUnit(4);
    for (int i = 0; i < 10; ++i)
        pond.Tick();
    pond.SetStepUnit(0);
    std::int32_t bites = 0;
    pond.OnBiss = [&](TWeiher&) { ++bites; };
    pond.SetFloat(70, 40);
    std::uint64_t hash = 14695981039346656037ull;
    auto look = [&] {
        for (std::uint32_t pixel : pond.Picture().Pixels())
            hash = (hash ^ pixel) * 1099511628211ull;
    };
    pond.Picture().SetDisplayed(true);
    for (int i = 0; i < 3000; ++i) {
        pond.Tick();
        if (i % 37 == 0 && pond.Picture().Displayed())
            look();
        if (i == 1000)
            pond.Picture().SetDisplayed(false);
        if (i == 1500)
            pond.Picture().SetDisplayed(true);
    }
    look();
    char summary[80];
    std::snprintf(summary, sizeof summary, "%d %d %d %d %d %016llx", pond.FPredatorCount, pond.FFishCount,
                  pond.FMeals, bites, static_cast<int>(pond.FFishList.size()),
                  static_cast<unsigned long long>(hash));
    EXPECT_STREQ(summary, "37 373 45 52 389 84b34fe4ab8fbc60");
}

} // namespace
} // namespace sq::test
