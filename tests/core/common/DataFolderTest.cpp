#include "core/common/DataPath.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sq;

// Where the pictures are: beside a program in its build folder, or where the package put them.
TEST(DataFolder, BesideTheProgramFirstThenTheInstalledPlaceThenTheProgramFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "sq_data_folder_test";
    fs::remove_all(root);
    fs::create_directories(root / "build" / "bin" / "pic");
    fs::create_directories(root / "usr" / "games");
    fs::create_directories(root / "usr" / "share" / "games" / "sumpfquell" / "pic");
    fs::create_directories(root / "bare");
    const std::string relative = "../share/games/sumpfquell";
    const std::string build = (root / "build" / "bin").string() + "/";
    const std::string games = (root / "usr" / "games").string() + "/";
    const std::string installed = (root / "usr" / "share" / "games" / "sumpfquell").string() + "/";
    const std::string bare = (root / "bare").string();

    EXPECT_EQ(FindDataFolder(build, relative), build);
    EXPECT_TRUE(DataBesideProgram(build, FindDataFolder(build, relative)));
    EXPECT_EQ(FindDataFolder(games, relative), installed);
    EXPECT_FALSE(DataBesideProgram(games, FindDataFolder(games, relative)));
    EXPECT_EQ(FindDataFolder(games, installed), installed) << "an absolute place works too";
    EXPECT_EQ(FindDataFolder(bare, relative), bare + "/") << "nothing anywhere: the program's folder";
    EXPECT_EQ(FindDataFolder(games, ""), games);
    fs::remove_all(root);
}
