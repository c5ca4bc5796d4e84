/*
 * Covers the fight from the strike to its end. AnhauenClick tests the hook against the weight and,
 * if it holds, the fight starts: DrillStarten derives the line from the float's position and
 * starts the timer. Each tick lets the fish pull line and float away by 5, while reeling takes 5
 * back, until the line runs out, the float snags, the tackle gives way or the fish is landed. The
 * brake sets the timer's period. Rules that depend on chance are measured over many ticks or fixed
 * seeds.
 */
#include "AnglingFixture.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace sq::test {
namespace {

// Starts fights directly through DrillStarten, so a test can pair any fish with any float without
// passing the hook test.
class DrillTest : public AnglingTest {
  protected:
    void StartFight(int art, double kg, std::int32_t age, int p, int bait, std::int32_t left = 300,
                    std::int32_t top = 200) {
        SelectTackle(p, bait);
        SetBite(art, kg, age);
        // Must come before DrillStarten, which works out the line from the float: a top of 272,
        // for instance, gives a line of 200.
        State.Pose = {left, top, true, 0};
        Angling.DrillStarten();
    }
    // One fight tick from a fresh line, so that only the rule under test can end it.
    int CountOutcomes(int ticks, const std::string& caption) {
        // Counts the ticks that end with this caption; other outcomes are passed over.
        int n = 0;
        for (int i = 0; i < ticks; ++i) {
            // A line of 100 is far from both 400 and -5, and a top of 200 is far from the snag row
            // at 400.
            State.gDrill = 100;
            State.Pose.Top = 200;
            State.Pose.Left = 300;
            // A loss in the previous round has switched the timer off.
            Angling.DrillTimer().SetEnabled(true);
            // The number of captions tells a new message from one left by an earlier tick, which
            // the last caption alone could not.
            const std::size_t before = Dialogs.Captions.size();
            Angling.DrillTimerTimer();
            if (Dialogs.Captions.size() > before && Dialogs.Captions.back() == caption)
                ++n;
        }
        return n;
    }
};

TEST_F(DrillTest, StrikeHookTestsInWholeGrams) {
    struct Case {
        int p;
        double kg;
        const char* lost; // nullptr: hooked
        bool heavy;
    };
    // The light hook holds up to 350 g, and the other two need at least 250 g. Above 2500 g on the
    // medium float the fish is still hooked, but the heavy fish sound is added.
    const Case cases[] = {
        {0, 0.350, nullptr, false},
        {0, 0.3505, nullptr, false}, // 350.5 g rounds to the even 350
        {0, 0.351, "Der Haken war zu klein!", false},
        {1, 0.249, "Der Haken war wohl zu groß!", false},
        {2, 0.249, "Der Haken war wohl zu groß!", false},
        {1, 0.250, nullptr, false},
        {2, 0.250, nullptr, false},
        {1, 2.500, nullptr, false},
        {1, 2.501, nullptr, true},
    };
    for (const Case& c : cases) {
        SelectTackle(c.p, c.p == 2 ? 0 : 4);
        // Refilled for each case, so that no strike fails for lack of bait.
        State.KoederVorrat = {"50", "50", "50", "50", "50", "50", "50"};
        SetBite(5, c.kg, 600000);
        State.AnhauenVisible = true;
        Angling.BissStarten();
        // Cleared after the bite has begun, so the records hold what the strike alone caused.
        Dialogs.Captions.clear();
        Sounds.Played.clear();
        Angling.AnhauenClick();
        const std::string what = std::to_string(c.p) + " " + std::to_string(c.kg);
        ASSERT_FALSE(Sounds.Played.empty());
        EXPECT_EQ(Sounds.Played.front(), kSoundAnhauen) << what;
        EXPECT_EQ(Sounds.Count(kSoundSchwererFisch), c.heavy ? 1 : 0) << what;
        EXPECT_FALSE(State.AnhauenVisible) << what;
        EXPECT_FALSE(Angling.BissTimer().Enabled()) << what;
        // The float's cell is moved to the largest possible coordinates, where no real pond cell
        // can match it.
        EXPECT_TRUE(Weiher.IsFloatCell(std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::max()))
            << what;
        if (c.lost) {
            EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{c.lost}) << what;
            EXPECT_FALSE(Angling.DrillTimer().Enabled()) << what;
            EXPECT_TRUE(State.MPanelVisible[0]) << what;
        } else {
            EXPECT_TRUE(Dialogs.Captions.empty()) << what;
            EXPECT_TRUE(Angling.DrillTimer().Enabled()) << what;
            EXPECT_TRUE(State.MPanelVisible[2]) << what;
            EXPECT_FALSE(State.MPanelVisible[0]) << what;
            EXPECT_FALSE(Weiher.Step()) << what; // still until the first fight tick
            Angling.DrillTimer().SetEnabled(false);
        }
        // Holds for hooked fish as well: the pond is stopped through Step, and its interval stays
        // at 500.
        EXPECT_EQ(Weiher.StepInterval(), 500) << what;
    }
}

TEST_F(DrillTest, MissCostsOneBaitAndOneMoreEveryThirdStrike) {
    State.KoederVorrat[6] = "100000";
    constexpr int strikes = 3000;
    std::set<std::string> messages;
    for (int i = 0; i < strikes; ++i) {
        Angling.AnhauenClick();
        messages.insert(Dialogs.Captions.back());
    }
    const double used = (100000 - State.BaitCount(6)) / double(strikes);
    // One bait per miss and a third of another make 4/3. If the extra one is a one in three draw,
    // the average of 3000 strikes scatters by about 0.009, so 0.04 is more than four times that.
    EXPECT_NEAR(used, 4.0 / 3.0, 0.04);
    EXPECT_EQ(messages, (std::set<std::string>{"Das war wohl nichts!", "Der hat nicht gesessen!",
                                               "Ein bißchen zu früh!", "Das war wohl etwas zu spät!"}));
    EXPECT_EQ(Weiher.FFishCount, strikes); // every miss puts the last fish back
}

TEST_F(DrillTest, DrillStartenTakesTheLineFromTheFloat) {
    Weiher.SetStep(true);
    StartFight(5, 1.0, 600000, 1, 4, 300, 272);
    EXPECT_EQ(State.gDrill, 200);
    EXPECT_TRUE(State.MPanelVisible[2]);
    EXPECT_FALSE(State.MPanelVisible[0]);
    EXPECT_FALSE(Weiher.Step());
    EXPECT_TRUE(Angling.DrillTimer().Enabled());
    // For a 1 kg Karpfen the start period is 100 + 80 less 40 per kg, which is 140. The brake's
    // value plays no part until it is moved.
    EXPECT_EQ(Angling.DrillTimer().Interval(), 100 + 80 - 40);
    EXPECT_EQ(State.gbrems, 10); // the brake keeps its setting
}

TEST_F(DrillTest, FishPullsFiveAwayEachTickAndThePondRuns) {
    StartFight(5, 1.0, 600000, 1, 4, 300, 272);
    // Each fight tick ends whatever bite may still be running.
    Angling.BissTimer().SetInterval(1000000);
    // Thirty pulls take the line from 200 to 350 and the float's top from 272 to 122, short of the
    // line's end and moving away from the snag row.
    for (int i = 0; i < 30; ++i) {
        const TPoseState vorher = State.Pose;
        const std::int32_t line = State.gDrill;
        Angling.BissTimer().SetEnabled(true);
        Clock.Advance(Angling.DrillTimer().Interval());
        ASSERT_TRUE(Dialogs.Captions.empty()) << i;
        EXPECT_FALSE(Angling.BissTimer().Enabled());
        EXPECT_EQ(State.gDrill, line + 5);
        EXPECT_EQ(State.Pose.Top, vorher.Top - 5);
        EXPECT_TRUE(State.Pose.Left == vorher.Left || State.Pose.Left == vorher.Left - 5);
        EXPECT_TRUE(Weiher.Step());
        EXPECT_EQ(Weiher.StepInterval(), 500);
    }
}

// A pull may still reach 400 without harm; the next tick finds the line used up and ends the
// fight. Line and float stay where they were, which shows that the test comes before the pull.
TEST_F(DrillTest, LineOfFourHundredEndsTheFightBeforeAnyPull) {
    StartFight(5, 1.0, 600000, 1, 4);
    State.gDrill = 395;
    Angling.DrillTimerTimer();
    EXPECT_EQ(State.gDrill, 400);
    EXPECT_TRUE(Dialogs.Captions.empty());
    const std::int32_t top = State.Pose.Top;
    Angling.DrillTimerTimer();
    EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{"Die Leine war zu kurz!"});
    EXPECT_EQ(State.gDrill, 400);
    EXPECT_EQ(State.Pose.Top, top);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
}

// The tick that starts at -4 ends at 1 without a catch, and the one that starts at -5 ends at 0
// with a landing.
TEST_F(DrillTest, LandingOnlyFromMinusFive) {
    Dialogs.CatchAnswer = kFangMitnehmen;
    StartFight(9, 1.0, 600000, 1, 4);
    State.gDrill = -4;
    Angling.DrillTimerTimer();
    EXPECT_TRUE(Dialogs.Catches.empty());
    EXPECT_EQ(State.gDrill, 1);
    State.gDrill = -5;
    Angling.DrillTimerTimer();
    ASSERT_EQ(Dialogs.Catches.size(), 1u);
    EXPECT_EQ(State.gDrill, 0); // the line gauge keeps its last value
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    // The fight step goes on after the landing: the pond is running again.
    EXPECT_TRUE(Weiher.Step());
    EXPECT_EQ(Weiher.StepInterval(), 500);
}

// The float starts at 405 and the pull brings it to the snag row at 400. About half of the 300
// seeds snag; in the rest the landing follows, so each seed ends in exactly one of the two.
TEST_F(DrillTest, SnagRowOutsideTheGapAndTheFirstOutcomeEndsTheTick) {
    int snags = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        StartFight(9, 1.0, 600000, 1, 4, 300, 405);
        // Has to follow StartFight, which sets the line anew from the float.
        State.gDrill = -5; // a landing would follow if the snag let it
        Dialogs.Captions.clear();
        Dialogs.Catches.clear();
        Angling.DrillTimerTimer();
        if (!Dialogs.Captions.empty()) {
            ASSERT_TRUE(Dialogs.Captions.back() == "Hier liegt was im Wasser!" ||
                        Dialogs.Captions.back() == "Sch... Seerosen!");
            EXPECT_TRUE(Dialogs.Catches.empty()) << seed;
            ++snags;
        } else {
            EXPECT_EQ(Dialogs.Catches.size(), 1u) << seed;
        }
    }
    EXPECT_GT(snags, 120);
    EXPECT_LT(snags, 180);
}

TEST_F(DrillTest, SnagGapHoldsFromFiveHundredFiftyToFiveHundredSeventyFive) {
    // Each edge from both sides: the pull leaves the float at its start or 5 to the left, so these
    // starts land it on 549, 550, 575 and 576.
    std::map<std::int32_t, int> ticks, snags;
    // Each edge value is reached from two starts: 550, for example, from 550 without a step to the
    // left and from 555 with one. That makes up to 200 ticks, about half of which should land
    // there.
    for (std::int32_t start : {549, 550, 554, 555, 575, 576, 580, 581}) {
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            StartFight(9, 1.0, 600000, 1, 4, start, 405);
            Dialogs.Captions.clear();
            Angling.DrillTimerTimer();
            ASSERT_EQ(State.Pose.Top, 400);
            const std::int32_t left = State.Pose.Left;
            ++ticks[left];
            if (!Dialogs.Captions.empty() && (Dialogs.Captions.back() == "Hier liegt was im Wasser!" ||
                                              Dialogs.Captions.back() == "Sch... Seerosen!"))
                ++snags[left];
            Angling.DrillTimer().SetEnabled(false);
        }
    }
    // Reading snags for a column that was never counted adds a zero entry, so the comparison with
    // 0 works there too.
    for (std::int32_t safe : {550, 575}) {
        EXPECT_GT(ticks[safe], 50) << safe;
        EXPECT_EQ(snags[safe], 0) << safe;
    }
    for (std::int32_t outside : {549, 576}) {
        // The lower bounds on ticks keep the checks from passing merely because the float hardly
        // ever came to a column.
        EXPECT_GT(ticks[outside], 50) << outside;
        EXPECT_GT(snags[outside], ticks[outside] / 4) << outside;
        EXPECT_LT(snags[outside], ticks[outside] * 3 / 4) << outside;
    }
}

// The leader is cut about once in 30 ticks, so 3000 ticks give around 100 with a scatter near 10.
// The Zander is the counter-check that the rule belongs to the pike and not to the bait or float.
TEST_F(DrillTest, PikeCutsEveryLeaderButSteel) {
    const char* cut = "Der Hecht hat das Vorfach durchtrennt!";
    State.KoederVorrat = {"100000", "100000", "100000", "100000", "100000", "100000", "100000"};
    StartFight(0, 0.3, 100000, 0, 4);
    const int onLight = CountOutcomes(3000, cut);
    StartFight(0, 1.0, 600000, 1, 0);
    const int onMedium = CountOutcomes(3000, cut);
    StartFight(0, 3.0, 3000000, 2, 0);
    const int onSteel = CountOutcomes(3000, cut);
    StartFight(1, 1.0, 600000, 1, 0);
    const int zander = CountOutcomes(3000, cut);
    EXPECT_NEAR(onLight, 100, 35);
    EXPECT_NEAR(onMedium, 100, 35);
    EXPECT_EQ(onSteel, 0);
    EXPECT_EQ(zander, 0);
    // Neither the steel leader nor the Zander may add a sound, and each cut makes exactly one.
    EXPECT_EQ(Sounds.Count(kSoundSchnurReisst), onLight + onMedium);
}

// The tear comes about once in 50 ticks, and only above an age of 250000. At that chance 1000
// ticks without one would be next to impossible, so the zero counts show that the rule is off.
TEST_F(DrillTest, SmallHookTearsOutOfOldFishOnTheLightFloat) {
    const char* torn = "Der Haken war zu klein!";
    State.KoederVorrat[4] = "100000";
    StartFight(9, 0.3, 250001, 0, 4);
    EXPECT_NEAR(CountOutcomes(3000, torn), 60, 25);
    StartFight(9, 0.3, 250000, 0, 4);
    EXPECT_EQ(CountOutcomes(1000, torn), 0);
    StartFight(9, 1.0, 600000, 1, 4);
    EXPECT_EQ(CountOutcomes(1000, torn), 0);
}

// A heavy fish can push the period to zero, or below it at 5 kg (80 + 80 - 200 = -40). The timer
// then gives no ticks although it is enabled, and the fight stands still.
TEST_F(DrillTest, PeriodOfZeroOrLessGivesNoTicksUntilTheBrakeMoves) {
    StartFight(0, 4.0, 2000000, 2, 0); // 80 + 80 - 160 = 0
    EXPECT_EQ(Angling.DrillTimer().Interval(), 0);
    const std::int32_t line = State.gDrill;
    Clock.Advance(60000);
    EXPECT_EQ(State.gDrill, line);
    SetBite(0, 5.0, 2000000);
    EXPECT_LT(Angling.DrillTimer().Interval(), 0);
    Angling.DrillTimer().SetEnabled(true);
    Clock.Advance(60000);
    EXPECT_EQ(State.gDrill, line);
    Angling.sbBremsDownClick();
    // Moving the brake replaces the period by brake plus species base, here 6 + 80, with the
    // weight left out. That brings it above zero, and the next 86 ms hold one tick.
    EXPECT_EQ(Angling.DrillTimer().Interval(), 6 + 80);
    Clock.Advance(86);
    EXPECT_EQ(State.gDrill, line + 5);
}

// Reeling takes 5 off the line and brings the float 5 down, through zero and beyond, so -5 can be
// reached for a landing. With the brake at 0 a click changes neither.
TEST_F(DrillTest, ReelNeedsTheBrakeAndHasNoLowerLimit) {
    StartFight(9, 1.0, 600000, 1, 4, 300, 200);
    State.gDrill = 3;
    Angling.sbDrillDownClick();
    EXPECT_EQ(State.gDrill, -2);
    EXPECT_EQ(State.Pose.Top, 205);
    Angling.sbDrillDownClick();
    EXPECT_EQ(State.gDrill, -7);
    State.gbrems = 0;
    Angling.sbDrillDownClick();
    EXPECT_EQ(State.gDrill, -7);
    EXPECT_EQ(State.Pose.Top, 210);
    EXPECT_TRUE(Sounds.Played.empty());
}

// The period follows the brake as brake + 100 for the Karpfen. Four clicks lead from 10 to 18, and
// the fifth reaches 20, which snaps the line and sets the brake back to 10.
TEST_F(DrillTest, BrakeTightensByTwoAndBreaksAtTwenty) {
    StartFight(5, 1.0, 600000, 1, 4);
    for (int want : {12, 14, 16, 18}) {
        Angling.sbBremsUpClick();
        EXPECT_EQ(State.gbrems, want);
        EXPECT_EQ(Angling.DrillTimer().Interval(), want + 100);
        EXPECT_TRUE(Angling.DrillTimer().Enabled());
    }
    EXPECT_TRUE(Dialogs.Captions.empty());
    Sounds.Played.clear();
    Angling.sbBremsUpClick();
    EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{"Die Bremse ist zu fest!"});
    // The order matters: the brake is heard first, then the line.
    EXPECT_EQ(Sounds.Played, (std::vector<unsigned>{kSoundBremse, kSoundSchnurReisst}));
    EXPECT_EQ(State.gbrems, 10);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_FALSE(State.MPanelVisible[2]);
}

TEST_F(DrillTest, BrakeLoosensByFourDownToZero) {
    StartFight(5, 1.0, 600000, 1, 4);
    // A step of 4 from 2 would give -2, so this shows the stop at 0.
    State.gbrems = 2;
    Angling.sbBremsDownClick();
    EXPECT_EQ(State.gbrems, 0);
    EXPECT_EQ(Angling.DrillTimer().Interval(), 100);
    EXPECT_EQ(Sounds.Played, std::vector<unsigned>{kSoundBremse});
    State.gbrems = 10;
    Angling.sbBremsDownClick();
    EXPECT_EQ(State.gbrems, 6);
}

// No fight is needed for the break: 18 + 2 reaches 20, and a fish with the last bite's age and
// kind goes into the pond.
TEST_F(DrillTest, BrakeOutsideAFightStillBreaksTheLine) {
    State.gbrems = 18;
    Weiher.FBiteKind = 1;
    Weiher.FBiteAge = 1234;
    Angling.sbBremsUpClick();
    EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{"Die Bremse ist zu fest!"});
    ASSERT_EQ(Weiher.FFishList.size(), 1u);
    EXPECT_EQ(Weiher.FFishList.Text(0), "69-79+1234_1#0");
}

// Striking before the cast's delay has run out must not let the rest of the cast disturb the
// fight. The first tick still comes on time, and the float stays visible.
TEST_F(DrillTest, StrikeInsideTheCastDelayStillFights) {
    SelectTackle(1, 4);
    Angling.SeeMouseUp(300, 200);
    SetBite(5, 1.0, 600000);
    Angling.BissStarten();
    Angling.AnhauenClick();
    ASSERT_TRUE(Angling.DrillTimer().Enabled());
    const std::int32_t line = State.gDrill;
    Clock.Advance(Angling.DrillTimer().Interval());
    EXPECT_EQ(State.gDrill, line + 5);
    EXPECT_TRUE(State.Pose.Visible);
}

} // namespace
} // namespace sq::test
