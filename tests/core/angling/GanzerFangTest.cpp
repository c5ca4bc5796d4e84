#include "AnglingFixture.h"

namespace sq::test {
namespace {

// One catch from the cast to the catch list, on the clock alone: the pond's own fish bites.
TEST_F(AnglingTest, WholeCatchFromCastToCatchList) {
    Weiher.OnBiss = [this](TWeiher&) { Angling.WeiherBiss(); };
    Angling.PoseClick(1);
    Angling.KoederClick(2);
    State.Sound = false;
    // A peaceful fish of about six years heading east; its first move takes it from column 50 to 51.
    Weiher.FFishList = {"50-40+3000000_0#2"};
    Weiher.FFishCount = Weiher.FPeacefulCount = 1;
    Dialogs.CatchAnswer = kFangMitnehmen;

    Angling.SeeMouseUp(257, 202); // cell 51, 40
    ASSERT_TRUE(State.Pose.Visible);
    ASSERT_TRUE(Clock.AdvanceUntil([&] { return Angling.BissTimer().Enabled(); }, 600));
    EXPECT_TRUE(Weiher.FFishList.empty());
    EXPECT_GE(State.FischGewicht, 0.3);

    Angling.AnhauenClick();
    ASSERT_TRUE(Dialogs.Captions.empty()) << Dialogs.Captions.front();
    ASSERT_TRUE(State.MPanelVisible[2]);
    ASSERT_EQ(State.gDrill, 472 - 274);
    if (Angling.DrillTimer().Interval() <= 0)
        Angling.sbBremsDownClick(); // a heavy fish only moves once the brake is touched
    while (State.gDrill > -5)
        Angling.sbDrillDownClick();

    ASSERT_TRUE(Clock.AdvanceUntil([&] { return !Dialogs.Catches.empty(); }, 2000));
    ASSERT_TRUE(Dialogs.Captions.empty());
    const TFangAnzeige& fang = Dialogs.Catches.front();
    EXPECT_EQ(fang.Fischname, FischArten[State.FischArt].Name);
    ASSERT_EQ(State.Fangliste.size(), 3u);
    EXPECT_EQ(State.Fangliste[1], fang.Fischname);
    EXPECT_EQ(State.Fangliste[2], WeightText(State.FischGewicht));
    EXPECT_EQ(State.Fangliste[0], Weiher.FDateText);
    EXPECT_TRUE(State.MPanelVisible[0]);
    EXPECT_FALSE(State.MPanelVisible[2]);
    EXPECT_EQ(Dialogs.IntervalWhileOpen, std::vector<int>{0});
}

} // namespace
} // namespace sq::test
