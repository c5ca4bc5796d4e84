#include "AnglingFixture.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace sq::test {
namespace {

constexpr std::int32_t kJahr = 483840;
constexpr std::int32_t kZehnJahre = 10 * kJahr;

// What a player meets with a fish of each species, by its number: the name the catch dialog shows;
// whether one of 250 g must go back (a noble fish under the size limit); the periods of the bite
// timer and the fight timer while a fish of no weight is on; one chance in how many ticks it lets go
// of the bait and turns the float; and the lightest and heaviest a fish of ten years can be.
struct TArtImSpiel {
    const char* Name;
    bool Schonmass;
    int BissMs, DrillMs;
    int LaesstLos, Dreht;
    double ZehnJahreMin, ZehnJahreMax;
};

// clang-format off
const std::array<TArtImSpiel, kFischArtCount> kArten{{
    {"Hecht",      true,  50,  160, 10,   29,  8.1,   11.9},
    {"Zander",     true,  350, 170, 20,   100, 6.48,  9.52},
    {"Barsch",     false, 110, 190, 30,   35,  1.62,  2.38},
    {"Kaulbarsch", false, 100, 250, 1000, 8,   0.405, 0.595},
    {"Schleie",    true,  200, 180, 5,    50,  2.128, 3.472},
    {"Karpfen",    true,  100, 180, 30,   30,  6.6,   11.4},
    {"Aal",        true,  100, 180, 30,   100, 1.775, 3.225},
    {"Rotfeder",   false, 120, 200, 25,   35,  0.516, 0.684},
    {"Rotauge",    false, 120, 320, 25,   35,  0.486, 0.714},
    {"Brassen",    false, 120, 200, 20,   50,  2.92,  5.08},
}};
// clang-format on

struct TSpanne {
    std::array<double, kFischArtCount> Min, Max;
};

class FischArtenTest : public AnglingTest {
  protected:
    // Many bites of pond fish of this age from both groups, and the weights each species came out
    // with; every bite's timers are checked on the way.
    TSpanne Spannen(std::int32_t age) {
        TSpanne s;
        s.Min.fill(1e9);
        s.Max.fill(-1e9);
        Weiher.FBiteAge = age;
        for (std::int32_t kind : {1, 0}) {
            Weiher.FBiteKind = kind;
            for (int i = 0; i < 20000; ++i) {
                Angling.WeiherBiss();
                const int art = State.FischArt;
                const TArtImSpiel& z = kArten[static_cast<std::size_t>(art)];
                const double kg = State.FischGewicht;
                EXPECT_EQ(art < 4, kind == 1) << art;
                EXPECT_EQ(Angling.BissTimer().Interval(), z.BissMs + Nearest(kg * (z.BissMs / 20))) << z.Name;
                EXPECT_EQ(Angling.DrillTimer().Interval(), z.DrillMs - Nearest(kg * 40)) << z.Name;
                if (HasFailure())
                    return s;
                s.Min[art] = std::min(s.Min[art], kg);
                s.Max[art] = std::max(s.Max[art], kg);
            }
        }
        return s;
    }
};

TEST_F(FischArtenTest, EachSpeciesShowsItsNameAndBitesAtItsOwnPace) {
    for (int art = 0; art < kFischArtCount; ++art) {
        const TArtImSpiel& z = kArten[static_cast<std::size_t>(art)];
        State.FischArt = art;
        State.FischGewicht = 0.25;
        const TFangAnzeige fang = Angling.FangZeigen();
        EXPECT_EQ(fang.Fischname, z.Name);
        EXPECT_EQ(fang.MitnehmenAktiv, !z.Schonmass) << z.Name;
    }
    // Newborn fish weigh nothing, so the timers run at the species' own pace.
    std::array<bool, kFischArtCount> gesehen{};
    Weiher.FBiteAge = 0;
    for (std::int32_t kind : {1, 0}) {
        Weiher.FBiteKind = kind;
        for (int i = 0; i < 2000; ++i) {
            Angling.WeiherBiss();
            const TArtImSpiel& z = kArten[static_cast<std::size_t>(State.FischArt)];
            gesehen[static_cast<std::size_t>(State.FischArt)] = true;
            ASSERT_EQ(Angling.BissTimer().Interval(), z.BissMs) << z.Name;
            ASSERT_TRUE(Angling.BissTimer().Enabled());
            ASSERT_EQ(Angling.DrillTimer().Interval(), z.DrillMs) << z.Name;
            ASSERT_FALSE(Angling.DrillTimer().Enabled());
            // The bite's ticks draw these chances (see the bite tests).
            ASSERT_EQ(State.BissAbbruch, z.LaesstLos) << z.Name;
            ASSERT_EQ(State.BissWechsel, z.Dreht) << z.Name;
        }
    }
    EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), true), kFischArtCount);
}

TEST_F(FischArtenTest, EachBaitIsTakenByItsOwnSpecies) {
    const std::array<std::set<std::string>, TGameState::kBaitCount> nimmt{{
        {"Hecht", "Zander", "Barsch", "Kaulbarsch"},
        {"Barsch", "Kaulbarsch", "Schleie", "Aal", "Rotfeder", "Rotauge"},
        {"Barsch", "Kaulbarsch", "Karpfen", "Aal", "Brassen"},
        {"Barsch", "Kaulbarsch", "Schleie", "Rotfeder", "Rotauge", "Brassen"},
        {"Schleie", "Karpfen", "Rotfeder", "Rotauge", "Brassen"},
        {"Karpfen", "Rotauge", "Brassen"},  // Kartoffel
        {"Rotfeder", "Rotauge", "Brassen"}, // Mais: no noble fish
    }};
    for (int bait = 0; bait < TGameState::kBaitCount; ++bait) {
        std::set<std::string> beissen;
        for (int art = 0; art < kFischArtCount; ++art) {
            SelectTackle(kLeichtePose, bait);
            SetBite(art, 0.5, 1000);
            if (Angling.BissPruefen())
                beissen.insert(Angling.FangZeigen().Fischname);
        }
        EXPECT_EQ(beissen, nimmt[static_cast<std::size_t>(bait)])
            << kBaitCaptions[static_cast<std::size_t>(bait)];
    }
}

TEST_F(FischArtenTest, AFishOfTenYearsWeighsWithinItsSpeciesSpan) {
    // Ten times the yearly weight, less (MinusProzent - 1) or plus (PlusProzent - 1) percent at most.
    const TSpanne s = Spannen(kZehnJahre);
    for (int art = 0; art < kFischArtCount; ++art) {
        const TArtImSpiel& z = kArten[static_cast<std::size_t>(art)];
        EXPECT_NEAR(s.Min[art], z.ZehnJahreMin, 1e-9) << z.Name;
        EXPECT_NEAR(s.Max[art], z.ZehnJahreMax, 1e-9) << z.Name;
    }
}

TEST_F(FischArtenTest, AFishBetweenWholeYearsWeighsItsShareOfTheTenYearSpan) {
    // A day, three months, one and a half years, nine years and a week: the weight grows with the
    // age in minutes, not in whole years.
    const TSpanne zehn = Spannen(kZehnJahre);
    for (const std::int32_t age : {1440, 3 * 4 * 10080, kJahr + kJahr / 2, 9 * kJahr + 10080}) {
        const TSpanne s = Spannen(age);
        const double anteil = static_cast<double>(age) / kZehnJahre;
        for (int art = 0; art < kFischArtCount; ++art) {
            EXPECT_NEAR(s.Min[art], zehn.Min[art] * anteil, 1e-9) << kArten[art].Name << " at " << age;
            EXPECT_NEAR(s.Max[art], zehn.Max[art] * anteil, 1e-9) << kArten[art].Name << " at " << age;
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
