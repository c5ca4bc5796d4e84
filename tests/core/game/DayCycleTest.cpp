/*
 * Drives a whole game on a virtual clock through its evenings, the ways back to the water and a
 * new game's run-in, and checks the state it lands in. The evening tests set the pond to 20.59,
 * let two ticks bring on the evening and answer the day-over dialog inside the OnDayOver callback,
 * which runs while the clock is still advancing. The expected dates rest on weeks of 10080
 * minutes, months of four weeks and years of 48.
 */
#include "core/angling/TFischArten.h"
#include "core/common/Random.h"
#include "fakes/GameFixture.h"
#include "fakes/WaveFolder.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sq::test;

namespace {

// Week 1 of April 2005 begins on a Saturday at minute 2540160, and 20.59 is minute 1259 of a day:
// 2540160 + 2 * 1440 + 1259 = 2544299.
constexpr std::int32_t kMondayWeek1April2005At2059 = 2544299;
// 34 weeks after the April Monday: 2544299 + 34 * 10080 = 2887019.
constexpr std::int32_t kMondayWeek3December2005At2059 = 2887019;

struct DayCycleFixture : ::testing::Test, TGameFixture {
    void SetUp() override { SeedRandom(1234); }

    // A fishing day in progress at the given minute, with one quiet fish so the pond keeps ticking.
    void FishingAt(std::int32_t minutes) {
        game.Weiher.FMinutes = minutes;
        game.Weiher.AddFish(0, 0);
        game.State.Phase = TDayCycle::kPhaseFishing;
        game.Weiher.SetStepUnit(0);
        game.Weiher.SetStepInterval(10);
        game.Weiher.SetStep(true);
    }

    // Moves the clock in steps of 10 ms and gives false if no fishing day came within 10,000,000
    // ms. The phase must have left kPhaseFishing before the call, or the wait can end without a
    // night having passed.
    bool RunUntilFishingAgain() {
        return clock.AdvanceUntil([&] { return game.State.Phase == TDayCycle::kPhaseFishing; }, 10'000'000,
                                  10);
    }
};

} // namespace

TEST_F(DayCycleFixture, NewGameRunsFiveYearsAndStartsFishingAtSixInApril2005) {
    // The run-in's phases end in the first fishing day, closing the intro on the way.
    game.Intro.SetStockChoice(0);
    game.State.Fangbuch.Gehakt(kHecht);
    game.State.Fangbuch.Angeltage = 7;
    game.Intro.StockNextClick();
    EXPECT_FALSE(game.Intro.FormCloseQuery()) << "the run-in must not be closed";
    ASSERT_TRUE(RunUntilFishingAgain());
    EXPECT_EQ(game.State.Datum, "06.00 Uhr Samstag    1.    Aprilwoche 2005");
    EXPECT_EQ(game.State.DatumFelder, (TKalenderDatum{6, 0, 0, 1, 3, 2005})) << "the parts of the same day";
    // Week 252 begins at 2540160, and 361 minutes more is 06.01. The date above still reads 06.00
    // because the text lags one tick behind the minutes.
    EXPECT_EQ(game.Weiher.FMinutes, 2540521);
    EXPECT_EQ(game.Weiher.FStepMinutes, 1);
    EXPECT_EQ(game.Weiher.StepInterval(), 500);
    EXPECT_EQ(game.Weiher.FHungerPeriod, TDayCycle::kGameHungerPeriod);
    EXPECT_TRUE(game.SoundTimer->Enabled());
    EXPECT_EQ(dialogs.IntroEnds, 1);
    EXPECT_EQ(game.State.KoederVorrat[0], "0");
    TFangbuch ersterTag;
    ersterTag.Angeltage = 1;
    EXPECT_EQ(game.State.Fangbuch, ersterTag) << "a new game opens a new book at its first day";
    EXPECT_TRUE(game.Intro.FormCloseQuery());
    EXPECT_EQ(game.Intro.View.Datum, "1.    Aprilwoche 2005");
    EXPECT_EQ(game.Intro.View.DatumFelder, game.State.DatumFelder);
    EXPECT_EQ(game.Intro.View.RunInMeterPosition, 2540160 / 10080);
}

TEST_F(DayCycleFixture, EachComeBackChoiceResumesOnItsDayAndSpoilsItsBaits) {
    // Baits are listed by kind. A day spoils entry 0, a week also entry 3, a month also 4 to 6,
    // the winter all seven. From the Monday in week 1 of April, "Monat" ends 26 days later on the
    // first Saturday of May; from week 3 of December, the winter takes 16 weeks less two days, to
    // the Saturday of week 3 of April.
    struct Case {
        const char* name;
        std::int32_t start;
        int choice; // -1: the winter page's button
        const char* resumes;
        TStringList baits;
    } cases[] = {
        {"Morgen",
         kMondayWeek1April2005At2059,
         0,
         "06.00 Uhr Dienstag   1.    Aprilwoche 2005",
         {"0", "5", "5", "5", "5", "5", "999"}},
        {"Woche",
         kMondayWeek1April2005At2059,
         1,
         "06.00 Uhr Montag     2.    Aprilwoche 2005",
         {"0", "5", "5", "0", "5", "5", "999"}},
        {"Monat",
         kMondayWeek1April2005At2059,
         2,
         "06.00 Uhr Samstag    1.      Maiwoche 2005",
         {"0", "5", "5", "0", "0", "0", "0"}},
        {"Winter",
         kMondayWeek3December2005At2059,
         -1,
         "06.00 Uhr Samstag    3.    Aprilwoche 2006",
         {"0", "0", "0", "0", "0", "0", "0"}},
        {"Winter from the last week",
         kMondayWeek3December2005At2059 + 10080,
         -1,
         "06.00 Uhr Samstag    4.    Aprilwoche 2006",
         {"0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a game of its own, since DayOverRuns and Angeltage are checked as
        // absolute numbers.
        TGameFixture localFixture;
        TGame& local = localFixture.game;
        TScriptedGameDialogs& localDialogs = localFixture.dialogs;
        TVirtualClock& localClock = localFixture.clock;
        local.State.KoederVorrat = {"4", "5", "5", "5", "5", "5", "999"};
        local.Weiher.FMinutes = c.start;
        local.Weiher.AddFish(0, 0);
        local.State.Phase = TDayCycle::kPhaseFishing;
        local.Weiher.SetStepInterval(10);
        local.Weiher.SetStep(true);
        localDialogs.OnDayOver = [&] {
            // Page 3 is the winter page; page 1 leads through OverNaJaClick to the choice.
            // OverOkClick acts on Over.Choice, so the choice must be set before it.
            EXPECT_EQ(local.DayCycle.Over.Page, c.choice < 0 ? 3 : 1);
            if (c.choice < 0) {
                local.DayCycle.OverWinterClick();
            } else {
                local.DayCycle.OverNaJaClick();
                local.DayCycle.Over.Choice = c.choice;
                local.DayCycle.OverOkClick();
            }
        };
        localClock.Advance(20); // the first tick still shows the text of the tick before
        ASSERT_EQ(localDialogs.DayOverRuns, 1);
        EXPECT_TRUE(local.State.EveningCoverVisible);
        EXPECT_EQ(local.State.Phase, 101);
        EXPECT_FALSE(local.SoundTimer->Enabled());
        ASSERT_TRUE(localClock.AdvanceUntil([&] { return local.State.Phase == TDayCycle::kPhaseFishing; },
                                            10'000'000, 10));
        EXPECT_EQ(local.State.Datum, c.resumes);
        EXPECT_EQ(local.State.KoederVorrat, c.baits);
        EXPECT_FALSE(local.State.EveningCoverVisible);
        EXPECT_FALSE(local.State.NaechstesJahr);
        EXPECT_EQ(local.SoundTimer->Enabled(), c.choice != 0) << "after \"Morgen\" the birds stay quiet";
        EXPECT_EQ(localDialogs.DayOverRuns, 1);
        EXPECT_EQ(local.State.Fangbuch.Angeltage, 1) << "every way back to the water is a day of fishing";
    }
}

TEST_F(DayCycleFixture, EveningResetsTackleAndHidesTheFishingControls) {
    FishingAt(kMondayWeek1April2005At2059);
    // These values differ from what the evening should leave behind, so a missing reset would
    // show: P[2] against P[0], bait 0 against 6, Ball against Light.
    game.State.P[0].Checked = false;
    game.State.P[2].Checked = true;
    game.State.Koeder = 0;
    game.State.K[6].Checked = false;
    game.State.Pose.Visible = true;
    game.State.Pose.Icon = TFloatIcon::Ball;
    game.State.AnhauenVisible = true;
    game.State.MPanelVisible[2] = true;
    TWaveFolder folder("sq_evening_test", {"musik.wav", "tick.wav"});
    game.State.ProgPfad = folder.ProgPfad();
    bool checkedInside = false;
    dialogs.OnDayOver = [&] {
        checkedInside = true;
        // An ASSERT in a lambda leaves just the lambda, not the test. It keeps back() off an empty
        // log, while checkedInside, set before it, proves that the dialog came up at all.
        ASSERT_FALSE(audio.Log.empty());
        EXPECT_EQ(audio.Log.back(), folder.Played("musik.wav")) << "the evening plays the music";
        EXPECT_FALSE(game.Weiher.Step());
        EXPECT_FALSE(game.State.Pose.Visible);
        EXPECT_FALSE(game.State.AnhauenVisible);
        EXPECT_FALSE(game.State.MPanelVisible[0]);
        EXPECT_FALSE(game.State.MPanelVisible[2]);
        EXPECT_EQ(game.DayCycle.Over.Caption, "Der Tag neigt sich dem Ende!");
        EXPECT_EQ(game.DayCycle.Over.Choice, 0);
    };
    clock.Advance(20);
    EXPECT_TRUE(checkedInside);
    EXPECT_TRUE(game.State.P[0].Checked);
    EXPECT_FALSE(game.State.P[2].Checked);
    EXPECT_EQ(game.State.Koeder, 6);
    EXPECT_TRUE(game.State.K[6].Checked);
    EXPECT_EQ(game.State.Pose.Icon, TFloatIcon::Light);
    EXPECT_EQ(game.Weiher.StepInterval(), 10);
    EXPECT_EQ(game.Weiher.FDateText.substr(0, 5), "22.00");
}

TEST_F(DayCycleFixture, NoSecondEveningWhileTheDialogIsOpen) {
    // A bite ending under the dialog restarts the pond; it reaches 21.xx again and must not nest.
    FishingAt(kMondayWeek1April2005At2059);
    dialogs.OnDayOver = [&] {
        // Up to 500 ticks of 10 ms run inside the dialog's own callback. A nested evening would
        // enter this lambda again and push DayOverRuns past 1.
        game.Weiher.SetStep(true);
        clock.Advance(5000);
    };
    clock.Advance(20);
    EXPECT_EQ(dialogs.DayOverRuns, 1);
}

TEST_F(DayCycleFixture, GarNichtDeclinedRunsThroughTheWinterBreakWithOneDialog) {
    // The close question declined, the evening goes on as for any choice; choice 3 is neither week
    // nor month, so the break runs to its end: sixteen weeks less two days, every bait spoilt.
    FishingAt(kMondayWeek1April2005At2059);
    // At the first start FormCloseQuery agrees without asking, so the flag must be off for
    // QuitAnswer to count. mayClose starts as true so that the false below proves the callback
    // ran.
    game.State.ErsterStart = false;
    dialogs.QuitAnswer = false;
    bool mayClose = true;
    dialogs.OnCloseMainWindow = [&] { mayClose = game.FormCloseQuery(); };
    dialogs.OnDayOver = [&] {
        game.DayCycle.OverNaJaClick();
        game.DayCycle.Over.Choice = 3;
        game.DayCycle.OverOkClick();
    };
    clock.Advance(20);
    EXPECT_EQ(dialogs.MainWindowCloses, 1);
    EXPECT_EQ(dialogs.QuitQuestions, 1);
    EXPECT_FALSE(mayClose);
    ASSERT_TRUE(RunUntilFishingAgain());
    // Sixteen weeks are four calendar months, from week 1 of April to week 1 of August; two days
    // less turns Monday into Saturday.
    EXPECT_EQ(game.State.Datum, "06.00 Uhr Samstag    1.   Augustwoche 2005");
    EXPECT_EQ(game.State.KoederVorrat, (TStringList{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dialogs.DayOverRuns, 1);
    EXPECT_TRUE(game.SoundTimer->Enabled());
}

TEST_F(DayCycleFixture, SpeedButtonsStayWithinTheirBoundsAndDriveThePond) {
    // The value is the time between two ticks, so faster means smaller: speeding up ends at 200,
    // slowing down at 1000.
    for (int i = 0; i < 5; ++i)
        game.DayCycle.SpeedUpClick();
    EXPECT_EQ(game.State.sbSpeed, 200);
    EXPECT_EQ(game.Weiher.StepInterval(), 200);
    EXPECT_EQ(game.State.spInterval, 200);
    for (int i = 0; i < 12; ++i)
        game.DayCycle.SpeedDownClick();
    EXPECT_EQ(game.State.sbSpeed, 1000);
    EXPECT_EQ(game.Weiher.StepInterval(), 1000);
    game.DayCycle.spIntervalChangeText("70000");
    // The interval keeps the low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(game.Weiher.StepInterval(), 70000 & 0xFFFF);
    game.DayCycle.spIntervalChangeText("zehn");
    EXPECT_EQ(game.Weiher.StepInterval(), 0) << "a non-number stops the ticks";
    game.DayCycle.StepUnitClick(2);
    EXPECT_EQ(game.Weiher.FStepMinutes, 1440);
}

TEST_F(DayCycleFixture, TheHiddenGestureNeedsAllThreeModifiers) {
    // The first call leaves out just the third modifier and must change nothing. The pond's
    // picture comes and goes with the observer page.
    game.ObserverSpotMouseUp(true, true, false);
    EXPECT_EQ(game.State.ActivePage, TGameState::kFishingPage);
    EXPECT_FALSE(game.Weiher.Picture().Displayed());
    game.ObserverSpotMouseUp(true, true, true);
    EXPECT_EQ(game.State.ActivePage, TGameState::kObserverPage);
    EXPECT_TRUE(game.Weiher.Picture().Displayed());
    game.AngelnClick();
    EXPECT_EQ(game.State.ActivePage, TGameState::kFishingPage);
    EXPECT_FALSE(game.Weiher.Picture().Displayed());
}
