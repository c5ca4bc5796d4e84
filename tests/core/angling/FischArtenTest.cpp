#include "AnglingFixture.h"

#include <array>
#include <cmath>

namespace sq::test {
namespace {

TEST(FischArten, TableRowsAsTheAnglersKnowThem) {
    // A few cells that every later rule leans on: names, pictures, noble flags, bait sets.
    EXPECT_STREQ(FischArten[0].Name, "Hecht");
    EXPECT_STREQ(FischArten[3].Bild, "pic\\kbarsch.bmp");
    EXPECT_STREQ(FischArten[5].Bild, "pic\\karpfen.bmp");
    const std::array<bool, 10> edel{true, true, false, false, true, true, true, false, false, false};
    for (int i = 0; i < kFischArtCount; ++i) {
        EXPECT_EQ(FischArten[i].Edelfisch, edel[i]) << i;
        EXPECT_EQ(FischArten[i].Raubfisch, i < 4) << i;
        EXPECT_EQ(FischArten[i].Preis > 0, edel[i]) << i;
    }
    // Read by bait: which species take it.
    const std::array<std::vector<int>, 7> nimmt{{{0, 1, 2, 3},
                                                 {2, 3, 4, 6, 7, 8},
                                                 {2, 3, 5, 6, 9},
                                                 {2, 3, 4, 7, 8, 9},
                                                 {4, 5, 7, 8, 9},
                                                 {5, 8, 9},
                                                 {7, 8, 9}}};
    for (int k = 0; k < 7; ++k) {
        std::vector<int> got;
        for (int i = 0; i < kFischArtCount; ++i)
            if (FischArten[i].Nimmt(k))
                got.push_back(i);
        EXPECT_EQ(got, nimmt[k]) << "bait " << k;
    }
    EXPECT_FALSE(FischArten[0].Nimmt(-1));
}

TEST(FischArten, CascadeGivesTheShares) {
    // A cascade in the wrong order shifts these shares by several percent.
    SeedRandom(1);
    constexpr int n = 60000;
    std::array<int, 10> raub{}, fried{};
    for (int i = 0; i < n; ++i) {
        raub[ArtWaehlen(1)]++;
        fried[ArtWaehlen(0)]++;
    }
    const std::array<double, 10> erwartet{1.0 / 3, 2.0 / 15, 8.0 / 45, 16.0 / 45, 0.05,
                                          0.095,   0.171,    0.1368,   0.1824,    0.3648};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(raub[i] / double(n), erwartet[i], 0.008) << i;
        EXPECT_EQ(fried[i], 0) << i;
    }
    for (int i = 4; i < 10; ++i) {
        EXPECT_NEAR(fried[i] / double(n), erwartet[i], 0.008) << i;
        EXPECT_EQ(raub[i], 0) << i;
    }
}

TEST(FischArten, OnlyFlagOneMeansPredator) {
    SeedRandom(2);
    for (std::int32_t kind : {0, 2, 7, -1})
        for (int i = 0; i < 200; ++i)
            EXPECT_GE(ArtWaehlen(kind), 4) << kind;
}

TEST(FischArten, WeightStaysWithinTheDeviationsAndReachesThem) {
    SeedRandom(3);
    for (int art = 0; art < kFischArtCount; ++art) {
        const TFischArt& row = FischArten[art];
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 4000; ++i) {
            const double rel = GewichtWaehlen(art, kMinutesPerYear) / row.Faktor;
            lo = std::min(lo, rel);
            hi = std::max(hi, rel);
        }
        EXPECT_NEAR(lo, 1 - (row.MinusProzent - 1) * 0.01, 1e-9) << row.Name;
        EXPECT_NEAR(hi, 1 + (row.PlusProzent - 1) * 0.01, 1e-9) << row.Name;
    }
}

TEST(FischArten, TenYearOldPeacefulFish) {
    SeedRandom(4);
    const std::int32_t zehnJahre = 10 * kMinutesPerYear;
    for (int i = 0; i < 2000; ++i) {
        const double karpfen = GewichtWaehlen(5, zehnJahre);
        EXPECT_GE(karpfen, 6.6 - 1e-9);
        EXPECT_LE(karpfen, 11.4 + 1e-9);
        const double rotfeder = GewichtWaehlen(7, zehnJahre);
        EXPECT_GE(rotfeder, 0.516 - 1e-9);
        EXPECT_LE(rotfeder, 0.684 + 1e-9);
    }
}

TEST(FischArten, NewbornWeighsNothing) {
    SeedRandom(5);
    for (int art = 0; art < kFischArtCount; ++art)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(GewichtWaehlen(art, 0), 0.0);
}

TEST_F(AnglingTest, FischWaehlenFillsTheBiteRecordAndTheFightPeriod) {
    Weiher.FBiteKind = 1;
    Weiher.FBiteAge = 2 * kMinutesPerYear;
    for (int i = 0; i < 50; ++i) {
        Angling.FischWaehlen();
        const TFischArt& row = FischArten[State.FischArt];
        ASSERT_LT(State.FischArt, 4);
        EXPECT_EQ(State.BissBase, row.BissBase);
        EXPECT_EQ(State.BissAbbruch, row.BissAbbruch);
        EXPECT_EQ(State.BissWechsel, row.BissWechsel);
        EXPECT_EQ(State.DrillBase, row.DrillBase);
        EXPECT_EQ(Angling.DrillTimer().Interval(), row.DrillBase + 80 - Nearest(State.FischGewicht * 40));
        EXPECT_FALSE(Angling.DrillTimer().Enabled());
    }
}

} // namespace
} // namespace sq::test
