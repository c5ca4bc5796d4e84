/*
 * Casts the float with SeeMouseUp and shifts it with PoseBewegen, checking its place, the marked
 * pond cell and the timers. A click at x, y puts the float at x + 30, y + 72 and marks cell x / 5,
 * y / 5, rounded down. With sound on, the cast borrows the drill timer for its delay, and the
 * timer's tag tells that tick from a fight step.
 */
#include "AnglingFixture.h"

namespace sq::test {
namespace {

TEST_F(AnglingTest, CastWithSoundHidesTheFloatForTheDelay) {
    Angling.SeeMouseUp(100, 0);
    EXPECT_EQ(State.Pose.Left, 130);
    EXPECT_EQ(State.Pose.Top, 72);
    EXPECT_FALSE(State.Pose.Visible);
    EXPECT_EQ(State.gDrill, 400); // the top edge: the fight's limit
    EXPECT_EQ(Angling.DrillTimer().Tag, kWurfTag);
    EXPECT_TRUE(Angling.DrillTimer().Enabled());
    EXPECT_EQ(Sounds.Played, std::vector<unsigned>{kSoundWurf});
    EXPECT_TRUE(State.AnhauenVisible);
    EXPECT_TRUE(Weiher.Step());
    EXPECT_TRUE(Weiher.IsFloatCell(20, 0));

    // One short of the delay and then the last unit: together they pin it at 1300 on the virtual
    // clock.
    Clock.Advance(1299);
    EXPECT_FALSE(State.Pose.Visible);
    Clock.Advance(1);
    EXPECT_TRUE(State.Pose.Visible);
    EXPECT_EQ(Angling.DrillTimer().Tag, kDrillTag);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_EQ(State.gDrill, 400); // the delay's tick is no fight step
    EXPECT_TRUE(Dialogs.Captions.empty());
}

TEST_F(AnglingTest, CastWithoutSoundShowsTheFloatAtOnce) {
    State.Sound = false;
    // A marker value: a cast without sound must leave gDrill as it is.
    State.gDrill = 123;
    // Row 399 is the last that takes a cast, and 399 / 5 gives cell row 79.
    Angling.SeeMouseUp(699, 399);
    EXPECT_EQ(State.Pose.Left, 729);
    EXPECT_EQ(State.Pose.Top, 471);
    EXPECT_TRUE(State.Pose.Visible);
    EXPECT_EQ(State.gDrill, 123);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_TRUE(Sounds.Played.empty());
    EXPECT_TRUE(Weiher.IsFloatCell(139, 79));
}

TEST_F(AnglingTest, CastDuringABiteEndsItSilently) {
    SetBite(5, 1.0, 600000);
    Angling.BissStarten();
    Angling.SeeMouseUp(50, 50);
    EXPECT_FALSE(Angling.BissTimer().Enabled());
    EXPECT_TRUE(Weiher.IsFloatCell(10, 10));
    EXPECT_TRUE(Dialogs.Captions.empty());
}

TEST_F(AnglingTest, CoverAndBankTakeNoCast) {
    State.EveningCoverVisible = true;
    Angling.SeeMouseUp(100, 100);
    // The cover is lifted again so that the next two clicks can only be refused for their place:
    // one pixel left of the water and one below it.
    State.EveningCoverVisible = false;
    Angling.SeeMouseUp(-1, 100);
    Angling.SeeMouseUp(100, 400);
    EXPECT_FALSE(State.AnhauenVisible);
    EXPECT_FALSE(Weiher.Step());
    EXPECT_TRUE(Sounds.Played.empty());
}

TEST_F(AnglingTest, CastDuringAFightWithSoundLeavesTheFightTimerStopped) {
    SetBite(5, 1.0, 600000);
    State.Pose.Top = 300;
    Angling.DrillStarten();
    // The delay takes over the timer the fight was running on, and its single tick switches that
    // timer off. The fight panel stays open all the same.
    Angling.SeeMouseUp(300, 200);
    Clock.Advance(1300);
    EXPECT_FALSE(Angling.DrillTimer().Enabled());
    EXPECT_TRUE(State.MPanelVisible[2]);
    EXPECT_TRUE(State.Pose.Visible);
}

TEST_F(AnglingTest, PoseBewegenMovesAlongTheCodesWithinLimits) {
    struct Case {
        int mode, direction, step;
        std::int32_t left, top;    // start
        std::int32_t wantL, wantT; // after the move and the limits
    };
    // Mode 0 follows the direction code: 0 to 2 go up (left, straight, right), 4 and 5 left and
    // right, 3, 7 and 6 down (left, straight, right); 8 and -1 stand still. Mode 1 moves down and
    // mode 2 up whatever code is set here, and mode 3 does not move. The limits apply after the
    // move, so 74 - 5 = 69 becomes 72, and they apply in mode 3 too.
    const Case cases[] = {
        {0, 0, 5, 300, 200, 295, 195},
        {0, 1, 5, 300, 200, 300, 195},
        {0, 2, 5, 300, 200, 305, 195},
        {0, 3, 5, 300, 200, 295, 205},
        {0, 4, 5, 300, 200, 295, 200},
        {0, 5, 5, 300, 200, 305, 200},
        {0, 6, 5, 300, 200, 305, 205},
        {0, 7, 5, 300, 200, 300, 205},
        {0, 8, 5, 300, 200, 300, 200},
        {0, -1, 5, 300, 200, 300, 200},
        {1, 0, 5, 300, 200, 300, 205},
        {2, 7, 5, 300, 200, 300, 195},
        {3, 0, 5, 300, 200, 300, 200},
        // limits: top 72..492, left 30..730
        {2, 0, 5, 300, 74, 300, 72},
        {1, 0, 5, 300, 490, 300, 492},
        {0, 4, 5, 32, 200, 30, 200},
        {0, 5, 5, 728, 200, 730, 200},
        {3, 0, 0, 10, 600, 30, 492},
    };
    for (const Case& c : cases) {
        State.Pose.Left = c.left;
        State.Pose.Top = c.top;
        State.Pose.Direction = c.direction;
        Angling.PoseBewegen(c.mode, c.step);
        EXPECT_EQ(State.Pose.Left, c.wantL)
            << c.mode << "/" << c.direction << " from " << c.left << "," << c.top;
        EXPECT_EQ(State.Pose.Top, c.wantT)
            << c.mode << "/" << c.direction << " from " << c.left << "," << c.top;
    }
}

} // namespace
} // namespace sq::test
