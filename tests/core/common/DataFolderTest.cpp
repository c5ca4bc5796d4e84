/*
 * Checks how the folder with the pictures is found from the program's folder, and how paths are
 * taken apart and put together on each platform. FindDataFolder looks for a pic folder beside the
 * program, then in the installed place, and falls back on the program's folder. DataBesideProgram
 * then tells from the two folders whether the first case applied.
 */
#include "core/common/DataPath.h"
#include "core/common/FileLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sq;

// Where the pictures are: beside a program in its build folder, or where the package put them.
TEST(DataFolder, BesideTheProgramFirstThenTheInstalledPlaceThenTheProgramFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "sq_data_folder_test";
    fs::remove_all(root);
    fs::create_directories(root / "build" / "bin" / "pic");
    // No pic folder here, so the search has to go on to the installed place.
    fs::create_directories(root / "usr" / "games");
    fs::create_directories(root / "usr" / "share" / "games" / "sumpfquell" / "pic");
    fs::create_directories(root / "bare");
    const std::string relative = "../share/games/sumpfquell";
    const std::string build = (root / "build" / "bin").string() + kPathSeparator;
    const std::string games = (root / "usr" / "games").string() + kPathSeparator;
    const std::string installed = (root / "usr" / "share" / "games" / "sumpfquell").string() + kPathSeparator;
    // Left without a separator at the end, to show that the folder found gets one.
    const std::string bare = (root / "bare").string();

    EXPECT_EQ(FindDataFolder(build, relative), build);
    EXPECT_TRUE(DataBesideProgram(build, FindDataFolder(build, relative)));
    // The relative place is counted from the program's folder, and its .. is resolved:
    // usr/games/../share becomes usr/share.
    EXPECT_EQ(FindDataFolder(games, relative), installed);
    EXPECT_FALSE(DataBesideProgram(games, FindDataFolder(games, relative)));
    EXPECT_EQ(FindDataFolder(games, installed), installed) << "an absolute place works too";
    EXPECT_EQ(FindDataFolder(bare, relative), bare + kPathSeparator)
        << "nothing anywhere: the program's folder";
    // With no installed place given, the search ends at the program's folder, though the pictures
    // exist under usr/share.
    EXPECT_EQ(FindDataFolder(games, ""), games);
    fs::remove_all(root);
}

TEST(DataFolder, AProgramOnADriveOrAShareFindsItsFolder) {
    // Nothing of these exists: the folder is read from the name alone, and a missing picture
    // comes back as the plain path in the platform's own form.
#ifdef _WIN32
    EXPECT_EQ(FolderOf("C:\\Spiele\\Sumpfquell\\sumpfquell.exe"), "C:\\Spiele\\Sumpfquell\\");
    EXPECT_EQ(FolderOf("\\\\server\\freigabe\\Sumpfquell\\sumpfquell.exe"),
              "\\\\server\\freigabe\\Sumpfquell\\");
    EXPECT_EQ(ResolveDataPath("\\\\server\\freigabe\\Sumpfquell\\", "pic/Teich.bmp"),
              "\\\\server\\freigabe\\Sumpfquell\\pic\\Teich.bmp");
    EXPECT_EQ(ResolveDataPath("Q:\\Sumpfquell\\", "pic\\Teich.bmp"), "Q:\\Sumpfquell\\pic\\Teich.bmp");
#else
    EXPECT_EQ(FolderOf("/spiele/b\\c/sumpfquell"), "/spiele/b\\c/") << "a backslash is part of a name";
    // Only the data name has its backslash turned into a slash; the one in the program's folder
    // belongs to a name and stays.
    EXPECT_EQ(ResolveDataPath("/nirgends/b\\c/", "pic\\Teich.bmp"), "/nirgends/b\\c/pic/Teich.bmp");
#endif
}
