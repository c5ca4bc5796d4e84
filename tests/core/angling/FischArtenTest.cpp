#include "AnglingFixture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sq::test {
namespace {

constexpr std::int32_t kZehnJahre = 10 * 483840;

// The species table as the game knows it, written out by hand, and what a fish of ten years weighs by it:
// ten times the yearly weight, less (MinusProzent - 1) or plus (PlusProzent - 1) percent at most.
struct TZeile {
    const char* name;
    const char* bild;
    bool raub;
    double faktor;
    int plus, minus;
    bool edel;
    int preis;
    std::vector<int> koeder;
    int bissBase, bissAbbruch, bissWechsel, drillBase;
    double zehnJahreMin, zehnJahreMax;
};

// clang-format off
const std::array<TZeile, 10> kHandbuch{{
    {"Hecht",      "pic\\Hecht.bmp",    true,  1.0,  20, 20, true,  50, {0},             50,  10,   29,  80,  8.1,   11.9},
    {"Zander",     "pic\\Zander.bmp",   true,  0.8,  20, 20, true,  30, {0},             350, 20,   100, 90,  6.48,  9.52},
    {"Barsch",     "pic\\barsch.bmp",   true,  0.2,  20, 20, false, 0,  {0, 1, 2, 3},    110, 30,   35,  110, 1.62,  2.38},
    {"Kaulbarsch", "pic\\kbarsch.bmp",  true,  0.05, 20, 20, false, 0,  {0, 1, 2, 3},    100, 1000, 8,   170, 0.405, 0.595},
    {"Schleie",    "pic\\Schleie.bmp",  false, 0.28, 25, 25, true,  50, {1, 3, 4},       200, 5,    50,  100, 2.128, 3.472},
    {"Karpfen",    "pic\\karpfen.bmp",  false, 1.0,  15, 35, true,  25, {2, 4, 5},       100, 30,   30,  100, 6.6,   11.4},
    {"Aal",        "pic\\Aal.bmp",      false, 0.25, 30, 30, true,  30, {1, 2},          100, 30,   100, 100, 1.775, 3.225},
    {"Rotfeder",   "pic\\Rotfeder.bmp", false, 0.06, 15, 15, false, 0,  {1, 3, 4, 6},    120, 25,   35,  120, 0.516, 0.684},
    {"Rotauge",    "pic\\Rotauge.bmp",  false, 0.06, 20, 20, false, 0,  {1, 3, 4, 5, 6}, 120, 25,   35,  240, 0.486, 0.714},
    {"Brassen",    "pic\\Brassen.bmp",  false, 0.4,  28, 28, false, 0,  {2, 3, 4, 5, 6}, 120, 20,   50,  120, 2.92,  5.08},
}};
// clang-format on

TEST(FischArten, TableHoldsEveryFigureOfEverySpecies) {
    for (int i = 0; i < kFischArtCount; ++i) {
        const TZeile& z = kHandbuch[i];
        const TFischArt& row = FischArten[i];
        SCOPED_TRACE(z.name);
        EXPECT_STREQ(row.Name, z.name);
        EXPECT_STREQ(row.Bild, z.bild);
        EXPECT_EQ(row.Raubfisch, z.raub);
        EXPECT_EQ(row.Faktor, z.faktor);
        EXPECT_EQ(row.PlusProzent, z.plus);
        EXPECT_EQ(row.MinusProzent, z.minus);
        EXPECT_EQ(row.Edelfisch, z.edel);
        EXPECT_EQ(row.Preis, z.preis);
        EXPECT_EQ(row.BissBase, z.bissBase);
        EXPECT_EQ(row.BissAbbruch, z.bissAbbruch);
        EXPECT_EQ(row.BissWechsel, z.bissWechsel);
        EXPECT_EQ(row.DrillBase, z.drillBase);
        std::vector<int> nimmt;
        for (int k = -1; k <= 7; ++k)
            if (row.Nimmt(k))
                nimmt.push_back(k);
        EXPECT_EQ(nimmt, z.koeder);
    }
}

TEST_F(AnglingTest, EveryBiteTakesItsRowAndItsTenYearWeight) {
    // Through the bite itself: the record, both timer periods and the full spread of ten-year weights.
    std::array<double, 10> lo, hi;
    lo.fill(1e9);
    hi.fill(-1e9);
    Weiher.FBiteAge = kZehnJahre;
    for (std::int32_t kind : {1, 0}) {
        Weiher.FBiteKind = kind;
        for (int i = 0; i < 20000; ++i) {
            Angling.WeiherBiss();
            const int art = State.FischArt;
            ASSERT_EQ(art < 4, kind == 1) << art;
            const TZeile& z = kHandbuch[art];
            const double kg = State.FischGewicht;
            ASSERT_EQ(State.BissBase, z.bissBase) << z.name;
            ASSERT_EQ(State.BissAbbruch, z.bissAbbruch) << z.name;
            ASSERT_EQ(State.BissWechsel, z.bissWechsel) << z.name;
            ASSERT_EQ(State.DrillBase, z.drillBase) << z.name;
            ASSERT_EQ(Angling.BissTimer().Interval(), z.bissBase + Nearest(kg * (z.bissBase / 20))) << z.name;
            ASSERT_TRUE(Angling.BissTimer().Enabled());
            ASSERT_EQ(Angling.DrillTimer().Interval(), z.drillBase + 80 - Nearest(kg * 40)) << z.name;
            ASSERT_FALSE(Angling.DrillTimer().Enabled());
            lo[art] = std::min(lo[art], kg);
            hi[art] = std::max(hi[art], kg);
        }
    }
    for (int art = 0; art < kFischArtCount; ++art) {
        EXPECT_NEAR(lo[art], kHandbuch[art].zehnJahreMin, 1e-9) << kHandbuch[art].name;
        EXPECT_NEAR(hi[art], kHandbuch[art].zehnJahreMax, 1e-9) << kHandbuch[art].name;
    }
}

TEST_F(AnglingTest, AFishBetweenWholeYearsWeighsItsShareOfTheYearlyWeight) {
    // A day, three months, one and a half years, nine years and a week: each species' lightest and
    // heaviest bite are its base weight (age x Faktor / 483840) less (MinusProzent - 1) and plus
    // (PlusProzent - 1) percent, to the gram's millionth.
    const std::int32_t ages[] = {1440, 3 * 4 * 10080, 483840 + 483840 / 2, 9 * 483840 + 10080};
    for (const std::int32_t age : ages) {
        SCOPED_TRACE(age);
        std::array<double, 10> lo, hi;
        lo.fill(1e9);
        hi.fill(-1e9);
        Weiher.FBiteAge = age;
        for (std::int32_t kind : {1, 0}) {
            Weiher.FBiteKind = kind;
            for (int i = 0; i < 20000; ++i) {
                Angling.WeiherBiss();
                lo[State.FischArt] = std::min(lo[State.FischArt], State.FischGewicht);
                hi[State.FischArt] = std::max(hi[State.FischArt], State.FischGewicht);
            }
        }
        for (int art = 0; art < kFischArtCount; ++art) {
            const TZeile& z = kHandbuch[art];
            const double base = age / 483840.0 * z.faktor;
            EXPECT_NEAR(lo[art], base * (100 - (z.minus - 1)) / 100, 1e-9) << z.name;
            EXPECT_NEAR(hi[art], base * (100 + (z.plus - 1)) / 100, 1e-9) << z.name;
        }
    }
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

TEST(FischArten, NewbornWeighsNothing) {
    SeedRandom(5);
    for (int art = 0; art < kFischArtCount; ++art)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(GewichtWaehlen(art, 0), 0.0);
}

} // namespace
} // namespace sq::test
