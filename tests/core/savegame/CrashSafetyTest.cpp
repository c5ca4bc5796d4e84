/*
 * Checks that a save of a four-file game set ends in the whole old game or the whole new one,
 * wherever it is broken off. The fixture leaves an old set on disk and a changed game in memory;
 * the tests then make the save fail, copy the folder between steps, or plant temps and marks by
 * hand. Faults come in through BeforeStep, a hook that TFileSetWriter calls ahead of each step.
 * What counts is what the next load makes of the folder.
 */
#include "SaveGameFixture.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;

namespace {

struct TInjectedFailure : TSaveGameError {
    TInjectedFailure(const std::string& path) : TSaveGameError("Die Datei \"" + path + "\" klemmt.", path) {}
};

} // namespace

// OldGame is read back from disk before the edits, so later loads are compared with it like for
// like. A set mixed from two saves would match neither game.
class CrashSafetyTest : public SaveGameTest {
  protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        SaveTheSet();
        OldGame = LoadedGame(Path("Spiel.sav"));
        // The game moves on: the next save differs in every file.
        Weiher.FFishList.PushBackText("1-1+1_0#1");
        Weiher.FMinutes += 60;
        State.Fangliste.clear();
        State.KoederVorrat[0] = "42";
        State.Vermoegen = 99;
    }

    // Worked out from the chosen path by the save's own naming, so something planted at Temps[2]
    // lies just where the next save will write that temp.
    TFileSetLayout Layout() const { return SaveGameLayout(DeriveSaveGameNames(Path("Spiel.sav"))); }

    TGameSnapshot OldGame;
};

TEST_F(CrashSafetyTest, AFailureBeforeTheCommitLeavesTheOldSetAndNoTemps) {
    // Each failure is reported under the player's file, never under a temp of ours.
    const TFileSetLayout layout = Layout();
    // Temps run in the order sav, lst, box, dat. The Commit row strikes when all four temps are
    // already written, so it leaves the most to clear away.
    const std::vector<std::tuple<TFileSetStep, std::string, std::string>> failures = {
        {TFileSetStep::WriteTemp, layout.Temps[0], "Spiel.sav"},
        {TFileSetStep::WriteTemp, layout.Temps[1], "Spiel.lst"},
        {TFileSetStep::WriteTemp, layout.Temps[2], "Spiel.box"},
        {TFileSetStep::WriteTemp, layout.Temps[3], "Spiel.dat"},
        {TFileSetStep::Commit, layout.Mark, "Spiel.sav"},
    };
    for (const auto& [failStep, failPath, failName] : failures) {
        TFileSetWriter writer;
        writer.BeforeStep = [&, failStep = failStep, failPath = failPath](TFileSetStep step,
                                                                          const std::string& path) {
            if (step == failStep && path == failPath)
                throw TSaveGameError("Die Datei \"" + failPath + "\" klemmt.", failPath);
        };
        try {
            SaveGame(Path("Spiel.sav"), Weiher, State, writer);
            ADD_FAILURE() << failName << ": saved";
        } catch (const TSaveGameError& error) {
            EXPECT_TRUE(error.File == failPath || error.File == Path(failName)) << error.File;
        }
        EXPECT_EQ(SetBytes(Dir), SavedSet) << failName;
        // The folder is listed before the load below, because a load sweeps stray temps away
        // itself and would hide what the failed save left.
        EXPECT_EQ(FilesInDir(),
                  (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}))
            << failName;
        EXPECT_EQ(LoadedGame(Path("Spiel.sav")), OldGame) << failName;
    }
}

TEST_F(CrashSafetyTest, AFileThatCannotBeCreatedFailsTheSaveWithTheOldSetIntact) {
    // A folder where the bait stock's temp would go, with something in it so that no clean-up
    // can clear the way: the disk itself refuses.
    const fs::path temp = Layout().Temps[2];
    fs::create_directory(temp);
    WriteBytes(temp / "drin", "x");
    try {
        SaveGame(Path("Spiel.sav"), Weiher, State);
        ADD_FAILURE() << "saved";
    } catch (const TSaveGameError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.File, Path("Spiel.box"));
        EXPECT_NE(message.find("\"" + Path("Spiel.box") + "\" kann nicht erstellt werden"), std::string::npos)
            << message;
        EXPECT_EQ(message.find(temp.filename().string()), std::string::npos)
            << "no temp in the message: " << message;
    }
    EXPECT_EQ(SetBytes(Dir), SavedSet);
    // Only the folder in the way may remain; any temp the save had managed to write must be gone.
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{temp.filename().string(), "Spiel.box", "Spiel.dat",
                                                      "Spiel.lst", "Spiel.sav"}));
    EXPECT_EQ(LoadedGame(Path("Spiel.sav")), OldGame);
}

TEST_F(CrashSafetyTest, SavingIntoAMissingFolderFailsAndCreatesNothing) {
    EXPECT_THROW(SaveGame(Path("fehlt/Spiel.sav"), Weiher, State), TSaveGameError);
    EXPECT_FALSE(fs::exists(Dir / "fehlt"));
    EXPECT_EQ(SetBytes(Dir), SavedSet);
}

TEST_F(CrashSafetyTest, AKillAtAnyMomentLeavesAWholeSetOldOrNew) {
    // At every step we copy the folder as a kill at that moment would leave it, then load each copy.
    std::vector<std::pair<std::string, fs::path>> copies;
    TFileSetWriter writer;
    // The hook runs ahead of its step, so copy n shows the folder after n finished steps: copy 0
    // is the untouched old set, copy 4 has all temps but no mark, copy 5 has the mark and no move
    // yet.
    writer.BeforeStep = [&](TFileSetStep, const std::string& path) {
        // Copies lie beside Dir, not in it, so none ends up inside the next. One left by an
        // earlier run must go first, since fs::copy fails on files that already exist.
        const fs::path copy = Dir.string() + "-kill" + std::to_string(copies.size());
        fs::remove_all(copy);
        fs::copy(Dir, copy);
        copies.emplace_back(fs::path(path).filename().string(), copy);
    };
    SaveGame(Path("Spiel.sav"), Weiher, State, writer);
    const TGameSnapshot newGame = LoadedGame(Path("Spiel.sav"));
    // Were the two games equal, every copy would count as old and the loop would prove nothing.
    ASSERT_NE(newGame, OldGame);

    // Whatever is not old is tallied as new, so a mixed set raises newCount too; the check inside
    // the loop is what reports it.
    int oldCount = 0;
    int newCount = 0;
    for (const auto& [step, copy] : copies) {
        const TGameSnapshot loaded = LoadedGame((copy / "Spiel.sav").string());
        EXPECT_TRUE(loaded == OldGame || loaded == newGame) << "killed before " << step;
        (loaded == OldGame ? oldCount : newCount) += 1;
        // The load has put the copy in order: no temps or marks are left to confuse the next one.
        for (const auto& entry : fs::directory_iterator(copy))
            EXPECT_FALSE(entry.path().filename().string().starts_with(kOwnFilePrefix)) << entry.path();
        EXPECT_EQ(LoadedGame((copy / "Spiel.sav").string()), loaded) << "a second load agrees";
        fs::remove_all(copy);
    }
    EXPECT_EQ(oldCount, 5) << "four temps and the mark: until the mark stands the old set counts";
    EXPECT_EQ(newCount, 5) << "four moves and the mark's removal";
}

TEST_F(CrashSafetyTest, AMoveThatFailsAfterTheCommitIsFinishedByTheNextLoad) {
    TFileSetWriter writer;
    writer.BeforeStep = [&](TFileSetStep step, const std::string& path) {
        // A move is announced by its target path, a temp's write by the temp's own path.
        if (step == TFileSetStep::MoveIntoPlace && path == Path("Spiel.box"))
            throw TInjectedFailure(path);
    };
    EXPECT_NO_THROW(SaveGame(Path("Spiel.sav"), Weiher, State, writer)) << "the new set is safe: no alarm";
    // Must be looked at before the load, which finishes the move and takes the mark away.
    EXPECT_TRUE(fs::exists(Layout().Mark));
    const TGameSnapshot loaded = LoadedGame(Path("Spiel.sav"));
    EXPECT_EQ(loaded.Vermoegen, 99);
    EXPECT_EQ(loaded.KoederVorrat[0], "42") << "the bait stock comes from the new set";
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}));
}

TEST_F(CrashSafetyTest, TempsWithoutACommitMarkAreIgnoredAndSweptAway) {
    WriteBytes(Layout().Temps[0], "halb geschrieben");
    WriteBytes(Layout().Temps[2], "1\r\n");
    EXPECT_EQ(LoadedGame(Path("Spiel.sav")), OldGame);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}));
}

TEST_F(CrashSafetyTest, ACommittedSetIsReadFromItsTempsWhileTheyCannotBeMoved) {
    // A folder we may not write to cannot be finished; the committed set is read where it lies.
    // Only a mark that names exactly this set vouches for the temps.
    const TFileSetLayout layout = Layout();
    WriteBytes(layout.Temps[2], "9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n");
    WriteBytes(layout.Mark, layout.MarkText);
    // The choice is made file by file: only the bait stock still has a temp, so the other three
    // are read from their final places.
    EXPECT_EQ(CommittedPaths(layout), (std::vector<std::string>{Path("Spiel.sav"), Path("Spiel.lst"),
                                                                layout.Temps[2], Path("Spiel.dat")}));
    // With one character too many the mark no longer counts, though the temp is still there: all
    // four paths fall back to the targets.
    WriteBytes(layout.Mark, layout.MarkText + "x");
    EXPECT_EQ(CommittedPaths(layout), layout.Targets);
    fs::remove(layout.Mark);
    EXPECT_EQ(CommittedPaths(layout), layout.Targets);
}
