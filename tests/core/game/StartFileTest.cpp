#include "core/common/Random.h"
#include "core/common/TextLines.h"
#include "core/savegame/TSaveGame.h"
#include "fakes/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sq;
using namespace sq::test;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadedDay = "08.00 Uhr Samstag    1.    Aprilwoche 2005";

struct StartFileFixture : ::testing::Test, TGameFixture {
    // One folder per test: ctest runs them side by side.
    fs::path folder =
        fs::temp_directory_path() /
        ("sq_start_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        SeedRandom(7);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A good save of a stocked pond with some money, written as the game writes it.
    std::string WriteGoodSave(const std::string& name) {
        TGameFixture otherFixture;
        TGame& other = otherFixture.game;
        other.Weiher.Stock();
        other.Weiher.FMinutes = 2540160 + 8 * 60;
        other.State.Vermoegen = 42;
        const std::string file = (folder / name).string();
        SaveGame(file, other.Weiher, other.State);
        return file;
    }

    // What "Spiel laden" says about this file when it is chosen in the menu's open dialog.
    std::string MessageOfTheMenuLoad(const std::string& file) {
        TGameFixture menu;
        TGame& menuGame = menu.game;
        TScriptedGameDialogs& menuDialogs = menu.dialogs;
        menuDialogs.OpenFile = file;
        menuGame.Intro.SpielLadenClick();
        return menuDialogs.Errors.empty() ? std::string() : menuDialogs.Errors.front();
    }
};

} // namespace

TEST_F(StartFileFixture, AGoodSaveStartsTheFishingDayWithoutTheMenu) {
    game.SetStartFile(WriteGoodSave("Spiel.sav"));
    game.FormActivate();
    EXPECT_EQ(dialogs.IntroRuns, 0);
    EXPECT_TRUE(dialogs.Errors.empty());
    EXPECT_FALSE(dialogs.OutOfSight) << "the main window comes back";
    EXPECT_FALSE(game.State.ErsterStart) << "a running game asks before the program ends";
    EXPECT_EQ(game.State.Phase, TDayCycle::kPhaseFishing);
    EXPECT_EQ(game.State.Vermoegen, 42);
    EXPECT_EQ(game.Weiher.FFishCount, 60);
    EXPECT_TRUE(game.SoundTimer->Enabled()) << "as after a load from the menu";
    EXPECT_EQ(game.State.Datum, kLoadedDay) << "the loaded day shows before the pond has ticked";
    EXPECT_EQ(game.State.DatumFelder, (TKalenderDatum{8, 0, 0, 1, 3, 2005})) << "and so do its parts";
}

TEST_F(StartFileFixture, AMenuLoadShowsTheLoadedDayAtOnce) {
    // The pond is stopped at the first start until the first cast; the date is the loaded one.
    dialogs.OpenFile = WriteGoodSave("Spiel.sav");
    dialogs.OnIntro = [&] { game.Intro.SpielLadenClick(); };
    game.FormActivate();
    EXPECT_FALSE(game.Weiher.Step());
    EXPECT_EQ(game.State.Datum, kLoadedDay);
    EXPECT_EQ(game.Weiher.FDateText, kLoadedDay);
}

TEST_F(StartFileFixture, ABadSaveTellsWhatTheMenuLoadTellsAndThenShowsTheMenu) {
    const std::string good = WriteGoodSave("Gut.sav");
    // A bait stock of three lines: the save is malformed, though every file is there.
    const std::string shortBox = WriteGoodSave("Kurz.sav");
    SaveTextLines((folder / "Kurz.box").string(), {"0", "3", "3"});
    // The catch list has gone missing.
    const std::string noList = WriteGoodSave("OhneListe.sav");
    fs::remove(folder / "OhneListe.lst");
    fs::create_directories(folder / "Ordner.sav");

    const std::string cases[] = {(folder / "Fehlt.sav").string(), shortBox, noList,
                                 (folder / "Ordner.sav").string(), ""};
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        TGameFixture start;
        TGame& startGame = start.game;
        TScriptedGameDialogs& startDialogs = start.dialogs;
        const std::string expected = MessageOfTheMenuLoad(file);
        ASSERT_FALSE(expected.empty()) << "the menu's load refuses this file too";
        startDialogs.OnIntro = [&] {
            // The message came first, and the menu is the first start's, with nothing loaded.
            EXPECT_EQ(startDialogs.Errors.size(), 1u);
            EXPECT_FALSE(startGame.Intro.View.AbbrechenVisible);
            startDialogs.OpenFile = good;
            startGame.Intro.SpielLadenClick();
        };
        startGame.SetStartFile(file);
        startGame.FormActivate();
        ASSERT_EQ(startDialogs.Errors.size(), 1u);
        EXPECT_EQ(startDialogs.Errors.front(), expected);
        EXPECT_EQ(startDialogs.IntroRuns, 1);
        EXPECT_EQ(startGame.State.Vermoegen, 42) << "the menu still loads a good save afterwards";
        EXPECT_FALSE(startGame.State.ErsterStart);
    }
}

TEST_F(StartFileFixture, TheStartFileIsOpenedOnlyOnce) {
    game.SetStartFile((folder / "Fehlt.sav").string());
    game.FormActivate();
    game.MenuClick();
    EXPECT_EQ(dialogs.Errors.size(), 1u);
    EXPECT_EQ(dialogs.IntroRuns, 2);
}
