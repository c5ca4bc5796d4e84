#include "core/common/Random.h"
#include "core/common/TextLines.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sq;
using namespace sq::test;

namespace {
struct GameFixture : ::testing::Test {
    TVirtualClock clock;
    TRecordingAudio audio;
    TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;
    TGame game{clock, clock, audio, dialogs, anglingDialogs};
    void SetUp() override {
        game.FormCreate("/nonexistent/");
        SeedRandom(99);
    }
};
} // namespace

TEST_F(GameFixture, StartUpDefaults) {
    EXPECT_TRUE(game.State.ErsterStart);
    EXPECT_EQ(game.State.KoederVorrat, (TStringList{"0", "5", "5", "5", "5", "5", "999"}));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(game.State.K[k].Enabled, k > 3) << k;
    EXPECT_TRUE(game.State.K[6].Checked);
    EXPECT_TRUE(game.State.P[0].Checked);
    EXPECT_EQ(game.Weiher1.FPeacefulLifeYears, 7);
    EXPECT_EQ(game.Weiher1.FPredatorBrood, 8);
    EXPECT_EQ(game.Weiher1.FPeacefulBrood, 3);
    EXPECT_EQ(game.Weiher1.StepInterval(), 10);
    EXPECT_FALSE(game.SoundTimer->Enabled());
    EXPECT_EQ(game.SoundTimer->Interval(), 3000);
}

TEST_F(GameFixture, FirstStartMenuShowsNoResumeAndQuitClosesWithoutASecondQuestion) {
    dialogs.OnIntro = [&] {
        EXPECT_FALSE(game.Intro.View.AbbrechenVisible);
        EXPECT_FALSE(game.Intro.View.SpeichernVisible);
        EXPECT_TRUE(dialogs.OutOfSight);
        dialogs.QuitAnswer = true;
        game.Intro.TransparentBtn7Click();
    };
    game.FormActivate();
    EXPECT_EQ(dialogs.QuitQuestions, 1);
    EXPECT_EQ(dialogs.MainWindowCloses, 1);
    EXPECT_TRUE(game.FormCloseQuery()) << "at the first start the intro has asked already";
    EXPECT_EQ(dialogs.QuitQuestions, 1);
}

TEST_F(GameFixture, MenuDuringAGameOffersResumeAndAbbrechenRestartsThePond) {
    game.State.ErsterStart = false;
    game.State.sbSpeed = 300;
    game.SoundTimer->SetEnabled(true);
    dialogs.OnIntro = [&] {
        EXPECT_TRUE(game.Intro.View.AbbrechenVisible);
        EXPECT_FALSE(game.SoundTimer->Enabled()) << "the menu silences the ambient sounds";
        game.Intro.TransparentBtn1Click();
        EXPECT_FALSE(game.Weiher1.Step());
        EXPECT_FALSE(game.Intro.FormCloseQuery());
        game.Intro.TransparentBtn4Click();
        game.Intro.TransparentBtn9Click();
    };
    game.State.Phase = TDayCycle::kPhaseFishing;
    game.MenuClick();
    EXPECT_EQ(game.State.Phase, TDayCycle::kPhaseFishing) << "backing out of a new game keeps the day";
    EXPECT_EQ(game.Weiher1.StepInterval(), 300);
    EXPECT_TRUE(game.Weiher1.Step());
    EXPECT_FALSE(dialogs.OutOfSight);
    dialogs.QuitAnswer = false;
    EXPECT_FALSE(game.FormCloseQuery());
}

TEST_F(GameFixture, ClosingTheFirstMenuByTheWindowSystemLeavesTheProgram) {
    dialogs.OnIntro = [&] { game.IntroCloseRequested(); };
    game.FormActivate();
    EXPECT_EQ(dialogs.MainWindowCloses, 1);
}

TEST_F(GameFixture, NewGameStocksByTheChoiceAndKeepsTheMoney) {
    game.State.Vermoegen = 321;
    game.State.Fangliste = {"a", "b", "c"};
    game.Intro.SetStockChoice(2);
    game.Intro.TransparentBtn2Click();
    EXPECT_EQ(game.Weiher1.FPredatorCount, 30);
    EXPECT_EQ(game.Weiher1.FPeacefulCount, 150);
    EXPECT_EQ(game.State.Vermoegen, 321);
    EXPECT_TRUE(game.State.Fangliste.empty());
    EXPECT_EQ(game.State.KoederVorrat, (TStringList{"0", "3", "3", "3", "3", "3", "999"}));
    EXPECT_EQ(game.Weiher1.FStepMinutes, 40320);
    EXPECT_EQ(game.Weiher1.FHungerPeriod, 2903040);
    EXPECT_TRUE(game.Intro.View.TrackBar1Visible);
    EXPECT_FALSE(game.Intro.View.Panel1Visible);
    game.Intro.SetStockChoice(9);
    EXPECT_EQ(game.Intro.View.cbFisch, 4) << "only the five entries exist";
}

TEST_F(GameFixture, SoundChoiceFollowsTheSwitches) {
    for (int i = 0; i < 300; ++i) {
        std::string bird = game.Sound.ChooseFile(0);
        int n = std::stoi(bird.substr(std::string("wav\\Vogel").size()));
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 17);
    }
    EXPECT_EQ(game.Sound.ChooseFile(10), "");
    game.State.Sound = false;
    EXPECT_EQ(game.Sound.ChooseFile(3), "");
    EXPECT_EQ(game.Sound.ChooseFile(5), "wav\\musik.wav");
    game.State.Musik = false;
    game.State.Sound = true;
    EXPECT_EQ(game.Sound.ChooseFile(5), "");
}

TEST_F(GameFixture, EveryPlayStopsTheChannelAndOnlyExistingFilesPlay) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "sq_sound_test";
    fs::create_directories(root / "wav");
    SaveTextLines((root / "wav" / "musik.wav").string(), {"RIFF"});
    game.State.ProgPfad = root.string() + "/";
    game.State.Sound = false;
    game.Sound.Play(5);
    game.Sound.Play(3);
    game.State.Sound = true;
    game.Sound.Play(4); // no such file here
    EXPECT_EQ(audio.Log, (std::vector<std::string>{"stop", "play " + (root / "wav" / "musik.wav").string(),
                                                   "stop", "stop"}));
    fs::remove_all(root);
}

TEST_F(GameFixture, AmbientTimerWaitsThreeSecondsThenFiveToSeventeen) {
    game.SoundTimer->SetEnabled(true);
    clock.Advance(2999);
    EXPECT_TRUE(audio.Log.empty());
    clock.Advance(1);
    EXPECT_EQ(audio.Log.size(), 1u);
    for (int i = 0; i < 50; ++i) {
        int interval = game.SoundTimer->Interval();
        ASSERT_GE(interval, 5000);
        ASSERT_LE(interval, 16999);
        clock.Advance(interval);
    }
}

TEST_F(GameFixture, SaveThenLoadThroughTheMenuAndAFailedLoadKeepsTheMenuOpen) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "sq_intro_save_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.State.ErsterStart = false;
    game.Weiher1.Stock();
    game.State.Vermoegen = 42;
    dialogs.SaveFile = (folder / "Spiel.sav").string();
    game.Intro.TransparentBtn8Click();
    EXPECT_EQ(dialogs.IntroEnds, 1);
    ASSERT_TRUE(dialogs.Errors.empty()) << dialogs.Errors.front();

    game.State.Vermoegen = 0;
    dialogs.OpenFile = (folder / "Fehlt.sav").string();
    game.Intro.TransparentBtn6Click();
    EXPECT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.IntroEnds, 1) << "the menu stays open";
    EXPECT_TRUE(game.SoundTimer->Enabled());
    EXPECT_EQ(game.State.Vermoegen, 0);

    dialogs.OpenFile = (folder / "Spiel.sav").string();
    game.Intro.TransparentBtn6Click();
    EXPECT_EQ(dialogs.IntroEnds, 2);
    EXPECT_EQ(game.State.Vermoegen, 42);
    EXPECT_EQ(game.State.Phase, TDayCycle::kPhaseFishing);
    EXPECT_EQ(game.Weiher1.FFishCount, 60);
    fs::remove_all(folder);
}
