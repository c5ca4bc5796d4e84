/*
 * Checks how choosing a float and choosing, using up or adding bait change the game state
 * together. The helpers write the flags of State.K and State.P as strings of 0 and 1, element 0
 * first, so one comparison also shows that the neighbouring boxes did not move. KoederVorrat holds
 * the stock as text under the same index as the box. The tests build on the fixture's start: light
 * float and bait 6 checked.
 */
#include "AnglingFixture.h"

namespace sq::test {
namespace {

std::string Enabled(const TGameState& s) {
    std::string out;
    for (const auto& k : s.K)
        out += k.Enabled ? '1' : '0';
    return out;
}
std::string Checked(const TGameState& s) {
    std::string out;
    for (const auto& k : s.K)
        out += k.Checked ? '1' : '0';
    return out;
}
std::string Floats(const TGameState& s) {
    std::string out;
    for (const auto& p : s.P)
        out += p.Checked ? '1' : '0';
    return out;
}

TEST_F(AnglingTest, KoederClickSelectsOneBait) {
    // A second box checked by hand beside bait 6: the click has to clear both, so it cannot rely
    // on State.Koeder to find the old one.
    State.K[4].Checked = true;
    Angling.KoederClick(5);
    EXPECT_EQ(Checked(State), "0000010");
    EXPECT_EQ(State.Koeder, 5);
    Angling.KoederClick(1); // locked away on the light float
    EXPECT_EQ(Checked(State), "0000010");
    // The boxes run from 0 to 6, so 7 is the first number past the end and changes nothing.
    Angling.KoederClick(7);
    EXPECT_EQ(State.Koeder, 5);
}

TEST_F(AnglingTest, SteelLeaderWithoutBaitFishKeepsTheBait) {
    State.KoederVorrat[0] = "0";
    Angling.PoseClick(1);
    Angling.KoederClick(2);
    Angling.PoseClick(2);
    EXPECT_EQ(Dialogs.Captions, std::vector<std::string>{"Keine Köderfische mehr!"});
    // The refused float does not bring back the medium one chosen before; the tackle ends on the
    // light float, with bait 2 still chosen although its box is now locked.
    EXPECT_EQ(Floats(State), "100");
    EXPECT_EQ(Checked(State), "0010000");
    EXPECT_EQ(State.Koeder, 2);
    EXPECT_EQ(Enabled(State).substr(0, 4), "0000");
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Light);
    EXPECT_EQ(State.BaitCount(2), 5); // the notice costs no bait
}

TEST_F(AnglingTest, SteelLeaderWithBaitFishTakesOnlyBaitFish) {
    State.KoederVorrat[0] = "3";
    Angling.PoseClick(2);
    EXPECT_EQ(Floats(State), "001");
    // Stock does not count here: bait 2, for one, is in the box but locked.
    EXPECT_EQ(Enabled(State), "1000000");
    EXPECT_EQ(Checked(State), "1000000");
    EXPECT_EQ(State.Koeder, 0);
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Ball);
    EXPECT_TRUE(Dialogs.Captions.empty());
}

TEST_F(AnglingTest, MediumFloatOpensEveryBaitInStock) {
    // The "0" at index 2 is what closes the third box in the string below.
    State.KoederVorrat = {"2", "5", "0", "5", "5", "5", "999"};
    Angling.PoseClick(1);
    EXPECT_EQ(Floats(State), "010");
    EXPECT_EQ(Enabled(State), "1101111");
    EXPECT_EQ(Checked(State), "0000001"); // the bait stays
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Medium);
}

TEST_F(AnglingTest, LightFloatBackToMaize) {
    Angling.PoseClick(1);
    Angling.KoederClick(1);
    State.KoederVorrat[5] = "0";
    // Choosing the light float directly swaps bait 1 for bait 6, unlike the refused steel leader
    // above, which keeps the bait. Box 5 closes for lack of stock.
    Angling.PoseClick(0);
    EXPECT_EQ(Enabled(State), "0000101");
    EXPECT_EQ(Checked(State), "0000001");
    EXPECT_EQ(State.Koeder, 6);
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Light);
}

TEST_F(AnglingTest, LastRedWormOnTheMediumFloat) {
    State.KoederVorrat = {"2", "1", "5", "5", "5", "5", "999"};
    Angling.PoseClick(1);
    Angling.KoederClick(1);
    // Taking the last one resets float and bait but closes box 1 alone. A PoseClick(0) would also
    // have closed boxes 0, 2 and 3.
    Angling.KoederVerbrauchen(1);
    EXPECT_EQ(State.KoederVorrat[1], "0");
    EXPECT_EQ(Floats(State), "100");
    EXPECT_EQ(Checked(State), "0000001");
    EXPECT_EQ(State.Koeder, 6);
    EXPECT_EQ(Enabled(State), "1011111"); // K0, K2, K3 stay as they were
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Light);
}

TEST_F(AnglingTest, CountsNeverGoNegativeAndMaizeStaysChecked) {
    State.KoederVorrat[6] = "1";
    Angling.KoederVerbrauchen(6);
    // Bait 6 is the one the tackle falls back to, so its box closes at 0 but keeps its check.
    EXPECT_EQ(State.KoederVorrat[6], "0");
    EXPECT_TRUE(State.K[6].Checked);
    EXPECT_FALSE(State.K[6].Enabled);
    Angling.KoederVerbrauchen(6);
    EXPECT_EQ(State.KoederVorrat[6], "0");
    EXPECT_TRUE(State.K[6].Checked);
    // Numbers outside the box touch nothing, not even the tackle a used-up bait would reset.
    Angling.PoseClick(1);
    // Medium float and bait 4 differ from the reset state of light float and bait 6, so an
    // unwanted reset would show in the comparisons.
    Angling.KoederClick(4);
    const TStringList vorrat = State.KoederVorrat;
    const std::string enabled = Enabled(State), checked = Checked(State), floats = Floats(State);
    for (int k : {-1, 7}) {
        EXPECT_NO_THROW(Angling.KoederVerbrauchen(k)) << k;
        EXPECT_EQ(State.KoederVorrat, vorrat) << k;
        EXPECT_EQ(Enabled(State), enabled) << k;
        EXPECT_EQ(Checked(State), checked) << k;
        EXPECT_EQ(Floats(State), floats) << k;
        EXPECT_EQ(State.Koeder, 4) << k;
    }
}

TEST_F(AnglingTest, UsingUpRefreshesTheBoxesForTheFloat) {
    State.KoederVorrat = {"1", "5", "5", "5", "0", "5", "999"};
    Angling.PoseClick(1);
    State.KoederVorrat[4] = "3"; // bought meanwhile
    // Box 4 closed when the float was chosen with stock 0. Using bait 5 while some is left works
    // out the boxes anew from stock and float, which opens it.
    Angling.KoederVerbrauchen(5);
    EXPECT_EQ(Enabled(State), "1111111");
    Angling.PoseClick(0);
    State.KoederVorrat[5] = "0";
    // A stale flag set by hand: the next use must close the box again, since its stock is 0.
    State.K[5].Enabled = true;
    Angling.KoederVerbrauchen(6);
    EXPECT_EQ(Enabled(State), "0000101");
}

TEST_F(AnglingTest, BaitFishIntoTheBoxOnTheLightFloat) {
    Angling.KoederZufuegen(0);
    EXPECT_EQ(State.KoederVorrat[0], "1");
    // Adding bait opens its box at once, even on the light float, where a PoseClick(0) would close
    // it.
    EXPECT_TRUE(State.K[0].Enabled);
    EXPECT_EQ(Floats(State), "100");
}

TEST_F(AnglingTest, EveningTackleAndTheEndOfTheDay) {
    Angling.PoseClick(1);
    Angling.KoederClick(2);
    // Switched on by hand, so that the checks below see Feierabend turn these off and do not just
    // find them off.
    State.Pose.Visible = true;
    State.AnhauenVisible = true;
    Angling.DrillTimer().SetEnabled(true);
    Angling.Feierabend();
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_FALSE(State.Pose.Visible);
    EXPECT_FALSE(State.AnhauenVisible);
    EXPECT_FALSE(State.MPanelVisible[0]);
    EXPECT_FALSE(State.MPanelVisible[2]);
    Angling.TackleZuruecksetzen();
    EXPECT_EQ(Floats(State), "100");
    EXPECT_EQ(Checked(State), "0010001"); // the other boxes are not touched
    EXPECT_EQ(State.Koeder, 6);
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Light);
}

} // namespace
} // namespace sq::test
