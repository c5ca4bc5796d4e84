/*
 * Covers a bite from its start to the moment the fish lets go. BissStarten sets the timer's period
 * and a direction, and each tick then asks BissPruefen whether float, fish age, evening cover and
 * bait still fit; if they do not, the float twitches once and the timer stops. Tackle and bite are
 * set before BissStarten, and ticks come either from the test clock or from calling BissTimerTimer
 * directly, which needs no time to pass.
 */
#include "AnglingFixture.h"

#include <set>

namespace sq::test {
namespace {

TEST_F(AnglingTest, BiteTimerPeriodGrowsWithTheWeight) {
    struct Case {
        int art;
        double kg;
        int period;
    };
    // The weight adds kg times a twentieth of the base, taken in whole numbers. For the Zander 350
    // / 20 is 17, so 2.5 kg give 42.5; a fraction of 17.5 would lead to 394 instead of 392.
    const Case cases[] = {
        {0, 1.0, 52},   // Hecht: 50 + 1 * 2
        {0, 0.0, 50},   // no weight, the bare base
        {1, 2.5, 392},  // Zander: 350 + Nearest(42.5), the half goes to the even 42
        {3, 0.06, 100}, // Kaulbarsch: 100 + Nearest(0.3)
        {4, 3.0, 230},  // Schleie: 200 + 3 * 10
    };
    for (const Case& c : cases) {
        SetBite(c.art, c.kg, 100000);
        Angling.BissStarten();
        EXPECT_EQ(Angling.BissTimer().Interval(), c.period) << c.art << " " << c.kg;
        EXPECT_TRUE(Angling.BissTimer().Enabled());
    }
}

TEST_F(AnglingTest, BiteStartsInAnyOfTheFirstSevenDirections) {
    std::set<int> seen;
    SetBite(0, 1.0, 100000);
    for (int i = 0; i < 300; ++i) {
        Angling.BissStarten();
        seen.insert(State.Pose.Direction);
    }
    // Comparing the whole set also proves that no direction outside 0 to 6 is ever drawn here.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(AnglingTest, BiteNotificationNeitherSoundsNorShowsNorStopsThePond) {
    // The pond must be running beforehand, or the later check that it still runs would show
    // nothing.
    Weiher.SetStep(true);
    Weiher.FBiteKind = 0;
    Weiher.FBiteAge = 300000;
    Angling.WeiherBiss();
    EXPECT_TRUE(Angling.BissTimer().Enabled());
    EXPECT_TRUE(Weiher.Step());
    EXPECT_FALSE(State.Pose.Visible);
    EXPECT_TRUE(Sounds.Played.empty());
    EXPECT_GE(State.FischArt, 4);
}

TEST_F(AnglingTest, BissPruefenTable) {
    struct Case {
        int p, bait, art;
        std::int32_t age;
        bool cover, want;
    };
    // Rows come in pairs that differ in one condition, so a wrong answer points at its rule.
    // Species 5 at age 1000 is refused on maize and accepted on Teig, which leaves the bait as the
    // cause.
    const Case cases[] = {
        {0, 6, 7, 400000, false, true}, // light float up to 400000
        {0, 6, 7, 400001, false, false},
        {1, 6, 7, 499999, false, false}, // the gap: no float at all
        {1, 6, 7, 500000, false, true},
        {2, 0, 0, 1999999, false, false},
        {2, 0, 0, 2000000, false, true},
        {0, 6, 7, 1000, true, false},    // the evening cover
        {0, 6, 5, 1000, false, false},   // no noble fish takes maize
        {0, 4, 5, 1000, false, true},    // Karpfen on Teig
        {1, 3, 5, 600000, false, false}, // but not on Maden
        {1, 0, 1, 600000, false, true},  // Zander on bait fish
        {1, 1, 1, 600000, false, false},
        {1, 5, 8, 600000, false, true}, // Kartoffel: Karpfen, Rotauge,
                                        // Brassen
        {1, 5, 7, 600000, false, false},
        {1, 2, 6, 600000, false, true}, // Aal on Tauwurm
    };
    for (const Case& c : cases) {
        SelectTackle(c.p, c.bait);
        SetBite(c.art, 0.5, c.age);
        State.EveningCoverVisible = c.cover;
        EXPECT_EQ(Angling.BissPruefen(), c.want)
            << "P" << c.p << " K" << c.bait << " art " << c.art << " age " << c.age << " cover " << c.cover;
    }
}

TEST_F(AnglingTest, MaizeWinsOverAnyOtherCheckedBait) {
    SelectTackle(1, 4);
    State.K[6].Checked = true;
    EXPECT_EQ(Angling.GepruefterKoeder(), 6);
    State.K[6].Checked = false;
    // Baits 2 and 4 are now both checked, and the lower number wins once maize is out of the way.
    State.K[2].Checked = true;
    EXPECT_EQ(Angling.GepruefterKoeder(), 2);
    State.K = {};
    EXPECT_EQ(Angling.GepruefterKoeder(), -1);
    // Species and age would suit the medium float, so the refusal comes from having no bait at
    // all.
    SetBite(9, 0.5, 600000);
    EXPECT_FALSE(Angling.BissPruefen());
}

TEST_F(AnglingTest, RefusedBiteIsOneTwitchAndThePondGoesOn) {
    SetBite(5, 1.0, 100000); // a Karpfen on maize
    State.Pose = {300, 200, true, 0};
    Angling.BissStarten();
    const TPoseState vorher = State.Pose;
    Clock.Advance(Angling.BissTimer().Interval());
    EXPECT_FALSE(Angling.BissTimer().Enabled());
    EXPECT_TRUE(Weiher.Step());
    const int moved = std::abs(State.Pose.Left - vorher.Left) + std::abs(State.Pose.Top - vorher.Top);
    EXPECT_GE(moved, 1);
    EXPECT_LE(moved, 2); // one pixel each way at most
    const TPoseState danach = State.Pose;
    // At 105 ms a tick, 2000 ms would hold 19 more, so a timer left running would move the float.
    Clock.Advance(2000);
    EXPECT_EQ(State.Pose.Left, danach.Left);
    EXPECT_EQ(State.Pose.Top, danach.Top);
}

TEST_F(AnglingTest, AgeBetweenTheFloatsOnlyTwitchesWhicheverFloat) {
    for (int p = 0; p < 3; ++p) {
        // Each float gets a bait that its fish takes, so the age of 450000 is the one reason left
        // to refuse: too old for the light float, too young for the other two.
        SelectTackle(p, p == 2 ? 0 : 4);
        SetBite(p == 2 ? 0 : 5, 0.3, 450000);
        Angling.BissStarten();
        Angling.BissTimerTimer();
        EXPECT_FALSE(Angling.BissTimer().Enabled()) << p;
    }
}

TEST_F(AnglingTest, ChangingTheBaitDuringABiteTakesEffectAtTheNextTick) {
    SelectTackle(1, 4);
    SetBite(5, 1.0, 600000);
    State.BissAbbruch = 0; // this Karpfen never lets go by itself
    Angling.BissStarten();
    for (int i = 0; i < 20; ++i)
        Angling.BissTimerTimer();
    EXPECT_TRUE(Angling.BissTimer().Enabled());
    Angling.KoederClick(3); // to Maden, which it does not take
    Angling.BissTimerTimer();
    EXPECT_FALSE(Angling.BissTimer().Enabled());
}

// Pins the order in which a tick uses the random numbers, by drawing them once by hand and then
// replaying the same seed. One more draw, or two swapped, breaks the prediction.
TEST_F(AnglingTest, BiteTickDrawsLetGoThenTurnThenDirection) {
    SelectTackle(1, 4);
    SetBite(5, 1.0, 600000);
    State.BissAbbruch = 2;
    State.BissWechsel = 2;
    State.Pose = {300, 200, true, 6};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        const bool losgelassen = Random(2) == 1;
        const bool gedreht = Random(2) == 1;
        // From direction 6 a turn leads to 0, 1 or 2. This draw happens only on a turn, and the
        // direction is expected even when the fish lets go in the same tick.
        const int richtung = gedreht ? Random(3) : 6;
        State.Pose.Direction = 6;
        // An earlier seed may have ended the bite. BissStarten is no substitute, because it draws
        // a direction itself.
        Angling.BissTimer().SetEnabled(true);
        SeedRandom(seed);
        Angling.BissTimerTimer();
        EXPECT_EQ(Angling.BissTimer().Enabled(), !losgelassen) << seed;
        EXPECT_EQ(State.Pose.Direction, richtung) << seed;
    }
}

} // namespace
} // namespace sq::test
