#include "SaveGameFixture.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace sq;
using namespace sqtest;

namespace {

// A game that tells itself apart from every other by its money and its one fish.
void MakeGame(TWeiher& weiher, TGameState& state, std::int32_t mark) {
    weiher.FFishList = {std::to_string(mark % 140) + "-1+5_0#2"};
    state.Vermoegen = mark;
    state.Fangliste = {"Zeile " + std::to_string(mark), "Hecht", "1,000 Kg"};
    state.KoederVorrat = {std::to_string(mark), "1", "1", "1", "1", "1", "1"};
}

// The mark of the game chosen, once its money and its bait stock agree on it.
std::int32_t MarkOf(const std::string& chosen) {
    const TGameSnapshot game = LoadedGame(chosen);
    EXPECT_EQ(game.KoederVorrat.front(), std::to_string(game.Vermoegen)) << chosen << ": a mixed set";
    return game.Vermoegen;
}

#ifndef _WIN32
mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}
#endif

} // namespace

TEST_F(SaveGameTest, GamesNamedLikeTemporariesOrMarksSurviveAnotherGamesSaveAndLoad) {
    // Every one of these is a whole game of its own, chosen by the player in the save dialog.
    const std::vector<std::string> others = {"Spiel.sav.tmp",    "Spiel.sav.commit", "Spiel.lst.tmp",
                                             "Spiel.box.tmp",    "Spiel.dat.tmp",    "Spiel.sav.commit.tmp",
                                             ".sumpfquell-Spiel"};
    for (std::size_t i = 0; i < others.size(); ++i) {
        MakeGame(Weiher, State, 100 + static_cast<std::int32_t>(i));
        try {
            SaveGame(Path(others[i]), Weiher, State);
        } catch (const TSaveGameError& error) {
            // A name the game keeps for itself may be refused, in German, but never taken.
            EXPECT_NE(std::string(error.what()).find(others[i]), std::string::npos) << error.what();
        }
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> before;
    for (const auto& name : fs::directory_iterator(Dir))
        before.emplace_back(name.path().filename().string(),
                            std::vector<std::string>{ReadBytes(name.path())});

    MakeGame(Weiher, State, 7);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 7);
    MakeGame(Weiher, State, 8);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 8);

    for (const auto& [name, bytes] : before)
        EXPECT_EQ(ReadBytes(Dir / name), bytes.front()) << name << " was touched";
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (fs::exists(Dir / others[i])) {
            EXPECT_EQ(MarkOf(Path(others[i])), 100 + static_cast<std::int32_t>(i)) << others[i];
        }
    }
}

TEST_F(SaveGameTest, AnInterruptedCommitOfTheEarlierNamingIsStillFinished) {
    // Left by a save that was killed after its mark: two files moved, two still waiting.
    MakeGame(Weiher, State, 1);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    MakeGame(Weiher, State, 2);
    SaveGame(Path("Neu.sav"), Weiher, State);
    for (const char* ending : {"sav", "lst"})
        fs::rename(Dir / ("Neu." + std::string(ending)), Dir / ("Spiel." + std::string(ending)));
    for (const char* ending : {"box", "dat"})
        fs::rename(Dir / ("Neu." + std::string(ending)), Dir / ("Spiel." + std::string(ending) + ".tmp"));
    WriteBytes(Dir / "Spiel.sav.commit", "Spiel.sav\r\nSpiel.lst\r\nSpiel.box\r\nSpiel.dat\r\n");
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 2);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}));

    // A mark of another set, or a file that only has the name of one, is left alone.
    WriteBytes(Dir / "Spiel.sav.commit", "Anders.sav\r\nAnders.lst\r\nAnders.box\r\nAnders.dat\r\n");
    WriteBytes(Dir / "Spiel.box.tmp", "9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n");
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 2);
    MakeGame(Weiher, State, 3);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 3);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.sav.commit"),
              "Anders.sav\r\nAnders.lst\r\nAnders.box\r\nAnders.dat\r\n");
    EXPECT_EQ(ReadBytes(Dir / "Spiel.box.tmp"), "9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n");
}

TEST(SaveGameNames, CompanionsGiveWayByCharactersNotBytes) {
    struct TCase {
        const char* Chosen;
        const char* CatchList;
    };
    const TCase cases[] = {
        {"/a/Teichäöü", "/a/Teichlst"},
        {"/a/Teich.sää", "/a/Teich.lst"},
        {"/a/Teich€€€", "/a/Teichlst"},
        {"/a/Fisch🐟🐟🐟", "/a/Fischlst"},
        {"/a/äöü", "/a/äöü.lst"},     // three characters, six bytes: nothing to
                                      // spare
        {"/a/ab\xFF\xFE", "/a/alst"}, // a byte that is no UTF-8 counts as one character
    };
    for (const auto& c : cases) {
        const auto names = DeriveSaveGameNames(c.Chosen);
        EXPECT_EQ(names.CatchList, c.CatchList) << c.Chosen;
    }
}

TEST_F(SaveGameTest, NamesAsLongAsTheDiskAllowsSaveAndLoad) {
    for (std::size_t length : {245u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'a') + ".sav";
        MakeGame(Weiher, State, static_cast<std::int32_t>(length));
        ASSERT_NO_THROW(SaveGame(Path(name), Weiher, State)) << length;
        EXPECT_EQ(MarkOf(Path(name)), static_cast<std::int32_t>(length));
    }
    // One past the disk's limit is refused in German, naming the player's file.
    const std::string tooLong = std::string(252, 'b') + ".sav";
    try {
        SaveGame(Path(tooLong), Weiher, State);
        ADD_FAILURE() << "saved";
    } catch (const TSaveGameError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(Path(tooLong)), std::string::npos) << message;
        EXPECT_NE(message.find("zu lang"), std::string::npos) << message;
        EXPECT_EQ(message.find("too long"), std::string::npos) << message;
    }
}

TEST_F(SaveGameTest, SavingWritesThroughLinksAndKeepsEachFilesMode) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no mode bits, and its links need rights to make: a save replaces a "
                    "link itself there";
#else
    fs::create_directory(Dir / "echt");
    MakeGame(Weiher, State, 1);
    SaveGame(Path("echt/Teich.sav"), Weiher, State);
    const char* endings[] = {"sav", "lst", "box", "dat"};
    const mode_t modes[] = {0600, 0640, 0600, 0604};
    for (int i = 0; i < 4; ++i) {
        const std::string target = "echt/Teich." + std::string(endings[i]);
        fs::create_symlink(target, Dir / ("Spiel." + std::string(endings[i])));
        ::chmod((Dir / target).c_str(), modes[i]);
    }
    MakeGame(Weiher, State, 2);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    for (int i = 0; i < 4; ++i) {
        const fs::path link = Dir / ("Spiel." + std::string(endings[i]));
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(ModeOf(Dir / "echt" / ("Teich." + std::string(endings[i]))), modes[i]) << endings[i];
    }
    EXPECT_EQ(MarkOf(Path("echt/Teich.sav")), 2) << "the link's target holds the new game";
    EXPECT_EQ(MarkOf(Path("Spiel.sav")), 2);
    EXPECT_EQ(FilesInDir(),
              (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav", "echt"}));
    EXPECT_EQ(NamesIn(Dir / "echt"),
              (std::vector<std::string>{"Teich.box", "Teich.dat", "Teich.lst", "Teich.sav"}));
#endif
}

TEST_F(SaveGameTest, ALinkToSomethingThatIsNoFileIsNotReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in the file system and no links of ours";
#else
    // A pipe where the settings go: writing "through" it would replace it with a plain file.
    MakeGame(Weiher, State, 1);
    SaveGame(Path("Spiel.sav"), Weiher, State);
    fs::remove(Dir / "Spiel.dat");
    ASSERT_EQ(::mkfifo((Dir / "Rohr").c_str(), 0644), 0);
    fs::create_symlink("Rohr", Dir / "Spiel.dat");
    // In a child: reading the pipe for the settings' foreign lines would wait for ever.
    EXPECT_EQ(RunInChild([&] { SaveGame(Path("Spiel.sav"), Weiher, State); }, std::chrono::seconds(20)),
              TChildEnd::Threw);
    EXPECT_TRUE(fs::is_fifo(Dir / "Rohr"));
    EXPECT_TRUE(fs::is_symlink(Dir / "Spiel.dat"));
#endif
}
