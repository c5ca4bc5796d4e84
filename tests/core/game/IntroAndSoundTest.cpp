/*
 * Runs the start menu and the sound board against scripted dialogs, a virtual clock and an audio
 * fake that logs its calls. The menu is modal, so a test puts the player's clicks into OnIntro,
 * which runs inside FormActivate or MenuClick, and checks afterwards what the game kept. The
 * counters for questions, closes and intro ends show that each step happened as often as it
 * should. ErsterStart decides much of this: it is true until a test clears it.
 */
#include "core/common/Random.h"
#include "core/common/TextLines.h"
#include "fakes/GameFixture.h"
#include "fakes/WaveFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using namespace sq;
using namespace sq::test;

namespace {
struct GameFixture : ::testing::Test, TGameFixture {
    void SetUp() override { SeedRandom(99); }
};
} // namespace

TEST_F(GameFixture, StartUpDefaults) {
    EXPECT_TRUE(game.State.ErsterStart);
    EXPECT_EQ(game.State.KoederVorrat, (TStringList{"0", "5", "5", "5", "5", "5", "999"}));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(game.State.K[k].Enabled, k > 3) << k;
    EXPECT_TRUE(game.State.K[6].Checked);
    EXPECT_TRUE(game.State.P[0].Checked);
    EXPECT_EQ(game.Weiher.FPeacefulLifeYears, 7);
    EXPECT_EQ(game.Weiher.FPredatorBrood, 8);
    EXPECT_EQ(game.Weiher.FPeacefulBrood, 3);
    EXPECT_EQ(game.Weiher.StepInterval(), 10);
    EXPECT_FALSE(game.SoundTimer->Enabled());
    EXPECT_EQ(game.SoundTimer->Interval(), 3000);
}

TEST_F(GameFixture, FirstStartMenuShowsNoResumeAndQuitClosesWithoutASecondQuestion) {
    dialogs.OnIntro = [&] {
        EXPECT_FALSE(game.Intro.View.AbbrechenVisible);
        EXPECT_FALSE(game.Intro.View.SpeichernVisible);
        EXPECT_TRUE(dialogs.OutOfSight);
        // The answer must be ready before the click, since the question is asked inside it. The
        // FormCloseQuery after the menu then agrees without raising the count, because ErsterStart
        // is still true.
        dialogs.QuitAnswer = true;
        game.Intro.SpielBeendenClick();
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
        // Going into the new-game pages stops the pond, so Abbrechen has to start it again. It
        // takes the pace from sbSpeed, which is why the interval is 300 afterwards and not the
        // default 10.
        game.Intro.NeuesSpielClick();
        EXPECT_FALSE(game.Weiher.Step());
        EXPECT_FALSE(game.Intro.FormCloseQuery());
        game.Intro.StoryBackClick();
        game.Intro.AbbrechenClick();
    };
    game.State.Phase = TDayCycle::kPhaseFishing;
    game.MenuClick();
    EXPECT_EQ(game.State.Phase, TDayCycle::kPhaseFishing) << "backing out of a new game keeps the day";
    EXPECT_EQ(game.Weiher.StepInterval(), 300);
    EXPECT_TRUE(game.Weiher.Step());
    EXPECT_FALSE(dialogs.OutOfSight);
    dialogs.QuitAnswer = false;
    EXPECT_FALSE(game.FormCloseQuery());
}

TEST_F(GameFixture, QuitFromTheMenuDuringAGameAsksOnceAndTheWindowClosingAsksOnce) {
    // "Ja" in the menu ends the game; the window's own close command still asks its one question.
    game.State.ErsterStart = false;
    // Starts as false, so the true at the end proves that the close callback ran and was allowed.
    // The count goes from 1 to 2 over the menu click and that callback together, so the whole way
    // out costs one question.
    bool mayClose = false;
    dialogs.OnCloseMainWindow = [&] { mayClose = game.FormCloseQuery(); };
    dialogs.QuitAnswer = false;
    EXPECT_FALSE(game.FormCloseQuery()) << "Alt+F4 during a game asks, and No keeps it";
    EXPECT_EQ(dialogs.QuitQuestions, 1);
    dialogs.OnIntro = [&] {
        dialogs.QuitAnswer = true;
        game.Intro.SpielBeendenClick();
    };
    game.MenuClick();
    EXPECT_EQ(dialogs.QuitQuestions, 2) << "one question in the menu, none more";
    EXPECT_EQ(dialogs.MainWindowCloses, 1);
    EXPECT_TRUE(mayClose);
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
    game.Intro.StockNextClick();
    EXPECT_EQ(game.Weiher.FPredatorCount, 30);
    EXPECT_EQ(game.Weiher.FPeacefulCount, 150);
    EXPECT_EQ(game.State.Vermoegen, 321);
    EXPECT_TRUE(game.State.Fangliste.empty());
    EXPECT_EQ(game.State.KoederVorrat, (TStringList{"0", "3", "3", "3", "3", "3", "999"}));
    // The run-in goes in months: 4 * 7 * 1440 = 40320 minutes for each tick. The hunger period is
    // 72 such months, or six years, 72 * 40320 = 2903040, against kGameHungerPeriod once fishing
    // starts.
    EXPECT_EQ(game.Weiher.FStepMinutes, 40320);
    EXPECT_EQ(game.Weiher.FHungerPeriod, 2903040);
    EXPECT_TRUE(game.Intro.View.RunInMeterVisible);
    EXPECT_FALSE(game.Intro.View.StockOfferVisible);
    game.Intro.SetStockChoice(9);
    EXPECT_EQ(game.Intro.View.cbFisch, 4) << "only the five entries exist";
}

TEST_F(GameFixture, SoundChoiceFollowsTheSwitches) {
    // Every number under every setting of the two switches, with all the variants it can choose.
    auto numbered = [](const std::string& stem, int count) {
        std::set<std::string> files;
        for (int i = 1; i <= count; ++i)
            files.insert("wav\\" + stem + std::to_string(i) + ".wav");
        return files;
    };
    const std::map<unsigned, std::set<std::string>> effects{
        {0, numbered("Vogel", 17)}, {1, numbered("Gemisch", 4)}, {2, numbered("wasser", 3)},
        {3, {"wav\\tick.wav"}},     {4, {"wav\\an.wav"}},        {6, {"wav\\wurf.wav"}},
        {7, {"wav\\Cut.wav"}},      {8, {"wav\\h.wav"}},         {9, {"wav\\Spool.wav"}},
    };
    for (bool sound : {true, false}) {
        for (bool musik : {true, false}) {
            game.State.Sound = sound;
            game.State.Musik = musik;
            // Number 5 follows the music switch, the other known numbers the effects switch. 10,
            // 11 and the largest unsigned value lie outside the table and must choose nothing
            // under any setting.
            for (unsigned n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 4294967295u}) {
                std::set<std::string> want{""};
                if (n == 5 && musik)
                    want = {"wav\\musik.wav"};
                else if (sound && effects.count(n))
                    want = effects.at(n);
                std::set<std::string> got;
                // The choice is random, so it is drawn often enough for all 17 bird files to turn
                // up; comparing whole sets also catches a name outside the range.
                for (int i = 0; i < 600; ++i)
                    got.insert(game.Sound.ChooseFile(n));
                EXPECT_EQ(got, want) << "sound " << n << " Sound " << sound << " Musik " << musik;
            }
        }
    }
}

TEST_F(GameFixture, EveryPlayStopsTheChannelAndOnlyExistingFilesPlay) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "sq_sound_test";
    fs::create_directories(root / "wav");
    SaveTextLines((root / "wav" / "musik.wav").string(), {"RIFF"});
    game.State.ProgPfad = root.string() + sq::kPathSeparator;
    game.State.Sound = false;
    // Play(5) stops the channel and plays, as music does not need the effects switch. Play(3) is
    // an effect with effects off and just stops. Play(4) is allowed, but its file is missing, so
    // it just stops too. That gives the four log entries below.
    game.Sound.Play(5);
    game.Sound.Play(3);
    game.State.Sound = true;
    game.Sound.Play(4); // no such file here
    EXPECT_EQ(audio.Log, (std::vector<std::string>{"stop", "play " + (root / "wav" / "musik.wav").string(),
                                                   "stop", "stop"}));
    fs::remove_all(root);
}

TEST_F(GameFixture, AmbientTimerWaitsThreeSecondsThenFiveToSeventeenAndSingsOneTimeInThree) {
    std::vector<std::string> files{"Gemisch1.wav", "Gemisch2.wav", "Gemisch3.wav", "Gemisch4.wav"};
    for (int i = 1; i <= 17; ++i)
        files.push_back("Vogel" + std::to_string(i) + ".wav");
    // All 21 files must exist: a missing one would leave a lone "stop" in the log and break the
    // checks for two entries.
    TWaveFolder folder("sq_ambient_test", files);
    game.State.ProgPfad = folder.ProgPfad();
    game.SoundTimer->SetEnabled(true);
    clock.Advance(2999);
    EXPECT_TRUE(audio.Log.empty());
    clock.Advance(1);
    EXPECT_EQ(audio.Log.size(), 2u) << "the channel stops, then one file plays";
    int birds = 0, mixes = 0;
    constexpr int ticks = 3000;
    for (int i = 0; i < ticks; ++i) {
        // Read anew in each round, because the timer draws its next interval when it fires.
        // Advancing by exactly that much gives one tick, and so one stop and one play.
        const int interval = game.SoundTimer->Interval();
        ASSERT_GE(interval, 5000);
        ASSERT_LE(interval, 16999);
        audio.Log.clear();
        clock.Advance(interval);
        ASSERT_EQ(audio.Log.size(), 2u) << i;
        birds += audio.Log[1].find("Vogel") != std::string::npos ? 1 : 0;
        mixes += audio.Log[1].find("Gemisch") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(birds + mixes, ticks);
    // With 3000 ticks the share of birds has a standard deviation of about 0.009, so 0.03 leaves
    // over three of them. The fixed seed makes the result repeat.
    EXPECT_NEAR(birds / double(ticks), 1.0 / 3, 0.03);
}

TEST_F(GameFixture, SaveThenLoadThroughTheMenuAndAFailedLoadKeepsTheMenuOpen) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "sq_intro_save_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.State.ErsterStart = false;
    game.Weiher.Stock();
    game.State.Vermoegen = 42;
    dialogs.SaveFile = (folder / "Spiel.sav").string();
    game.Intro.SpielSpeichernClick();
    EXPECT_EQ(dialogs.IntroEnds, 1);
    ASSERT_TRUE(dialogs.Errors.empty()) << dialogs.Errors.front();

    // Money is cleared after the save so that the two loads can be told apart: the failed one must
    // leave the 0, the good one bring back 42. The failed load comes first, while IntroEnds still
    // stands at 1 from the save.
    game.State.Vermoegen = 0;
    dialogs.OpenFile = (folder / "Fehlt.sav").string();
    game.Intro.SpielLadenClick();
    EXPECT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.IntroEnds, 1) << "the menu stays open";
    EXPECT_TRUE(game.SoundTimer->Enabled());
    EXPECT_EQ(game.State.Vermoegen, 0);

    dialogs.OpenFile = (folder / "Spiel.sav").string();
    game.Intro.SpielLadenClick();
    EXPECT_EQ(dialogs.IntroEnds, 2);
    EXPECT_EQ(game.State.Vermoegen, 42);
    EXPECT_EQ(game.State.Phase, TDayCycle::kPhaseFishing);
    EXPECT_EQ(game.Weiher.FFishCount, 60);
    fs::remove_all(folder);
}
