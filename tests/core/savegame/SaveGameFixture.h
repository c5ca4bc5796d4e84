#pragma once
#include "core/common/Utf8Path.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TSaveGame.h"
#include "core/state/TGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace sqtest {

namespace fs = std::filesystem;

// Everything a load may change, so a test can say "nothing changed" in one comparison.
struct TGameSnapshot {
    sq::TStringList FishList, Fangliste, KoederVorrat;
    std::int32_t Minutes, Peaceful, Predators, Fish, Meals, Vermoegen, Phase, sbSpeed, Koeder;
    std::uint16_t StepInterval;
    bool Step;
    std::vector<std::pair<bool, bool>> Boxes;
    sq::TFloatIcon Icon;
    sq::TFangbuch Fangbuch;
    std::vector<sq::TChronikRow> Chronik;

    static TGameSnapshot Of(const sq::TWeiher& w, const sq::TGameState& s) {
        TGameSnapshot g{w.FFishList.ToLines(),
                        s.Fangliste,
                        s.KoederVorrat,
                        w.FMinutes,
                        w.FPeacefulCount,
                        w.FPredatorCount,
                        w.FFishCount,
                        w.FMeals,
                        s.Vermoegen,
                        s.Phase,
                        s.sbSpeed,
                        s.Koeder,
                        w.StepInterval(),
                        w.Step(),
                        {},
                        s.Pose.Icon,
                        s.Fangbuch,
                        w.FChronik.Rows()};
        for (const auto& k : s.K)
            g.Boxes.emplace_back(k.Checked, k.Enabled);
        for (const auto& p : s.P)
            g.Boxes.emplace_back(p.Checked, p.Enabled);
        return g;
    }
    bool operator==(const TGameSnapshot&) const = default;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The four files of a saved game, in the order the writer takes them.
inline constexpr const char* kSetNames[] = {"Spiel.sav", "Spiel.lst", "Spiel.box", "Spiel.dat"};

// The bytes of the four files of "Spiel.sav" in folder.
inline std::vector<std::string> SetBytes(const fs::path& folder) {
    std::vector<std::string> bytes;
    for (const char* name : kSetNames)
        bytes.push_back(ReadBytes(folder / name));
    return bytes;
}

// What a fresh pond and game state hold once the game chosen is loaded into them.
inline TGameSnapshot LoadedGame(const std::string& chosen) {
    sq::TVirtualClock clock;
    sq::TWeiher weiher(clock);
    sq::TGameState state;
    sq::LoadGame(chosen, weiher, state);
    return TGameSnapshot::Of(weiher, state);
}

// The money of the game chosen: each test game tells itself apart by it.
inline std::int32_t MoneyOf(const std::string& chosen) {
    return LoadedGame(chosen).Vermoegen;
}

// The saved set with one file made bad: what it holds ("-" removes it), the line, 1-based, that
// the refusal names (0 where no single line is at fault), and what else its message must say.
struct TBadFile {
    std::string Label;
    const char* File;
    std::string Bytes;
    int Line;
    const char* Says = "";
};

// The names in a folder as the player reads them, in order.
inline std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(sq::Utf8OfPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// "" when the work goes through, else the message of the saved game's refusal.
template <class TWork> std::string RefusalOf(TWork work) {
    try {
        work();
    } catch (const sq::TSaveGameError& error) {
        return error.what();
    }
    return {};
}

// A new folder below parent that nobody else uses, named stem and a random tail.
inline fs::path MakeScratchFolder(const fs::path& parent, const std::string& stem) {
    std::mt19937_64 rng(std::random_device{}());
    for (;;) {
        const fs::path folder = parent / (stem + std::to_string(rng() % 1000000000u));
        if (fs::create_directory(folder))
            return folder;
    }
}

// How a piece of work run in a child process ended.
enum class TChildEnd { Returned, Threw, TimedOut, Crashed };

#ifdef _WIN32
// Windows has no fork. What runs here on Windows cannot hang (it has no named pipes or endless
// devices in the file system), so the work runs in this process.
template <class TWork> TChildEnd RunInChild(TWork work, std::chrono::milliseconds) {
    try {
        work();
    } catch (...) {
        return TChildEnd::Threw;
    }
    return TChildEnd::Returned;
}
#else

// Runs the work in a child process, so that a load that hangs or floods the memory fails the test
// instead of taking the whole run with it.
template <class TWork> TChildEnd RunInChild(TWork work, std::chrono::milliseconds limit) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            work();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return TChildEnd::TimedOut;
        }
        ::usleep(2000);
    }
    if (!WIFEXITED(status))
        return TChildEnd::Crashed;
    return WEXITSTATUS(status) == 0 ? TChildEnd::Returned : TChildEnd::Threw;
}
#endif

// A folder of its own for every test, a pond on a clock that never moves, and a small game in it.
class SaveGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Dir = MakeScratchFolder(fs::temp_directory_path(), "sq-savegame-");
        SetUpSmallGame();
    }
    void TearDown() override { fs::remove_all(Dir); }

    void SetUpSmallGame() {
        Weiher.FFishList = {"12-40+967680_1#3", "X", "0-0+0_0#0", "139-79+5_0#7"};
        Weiher.FMinutes = 2540160;
        Weiher.SetStepInterval(250);
        Weiher.FPeacefulCount = 2;
        Weiher.FPredatorCount = 1;
        Weiher.FFishCount = 3;
        Weiher.FMeals = 4;
        State.Vermoegen = 1234;
        State.Fangliste = {"06.00 Uhr Samstag     1.      Märzwoche 2005", "Hecht", "1,234 Kg"};
        State.KoederVorrat = {"1", "2", "3", "4", "5", "6", "7"};
    }

    std::string Path(const std::string& name) const { return (Dir / name).string(); }

    // Saves the small game as "Spiel.sav" and keeps its bytes, for RestoreSet and for comparing.
    void SaveTheSet() {
        sq::SaveGame(Path("Spiel.sav"), Weiher, State);
        SavedSet = SetBytes(Dir);
    }
    // Puts the saved set back in place of whatever a case left there.
    void RestoreSet() {
        for (std::size_t i = 0; i < SavedSet.size(); ++i) {
            fs::remove(Dir / kSetNames[i]);
            WriteBytes(Dir / kSetNames[i], SavedSet[i]);
        }
    }

    // "" when the game chosen loads into the fixture's pond and state, else the refusal.
    std::string RefusalOfLoad(const std::string& chosen) {
        return RefusalOf([&] { sq::LoadGame(chosen, Weiher, State); });
    }
    // "" when the fixture's game saves as chosen, else the refusal.
    std::string RefusalOfSave(const std::string& chosen) {
        return RefusalOf([&] { sq::SaveGame(chosen, Weiher, State); });
    }

    // Expects the load of "Spiel.sav" refused, naming the file (a name in Dir) and its line in the
    // error and in the message ("Zeile N" where a line is at fault), with nothing of the game
    // changed. Returns the message.
    std::string ExpectLoadRefused(const std::string& file, int line) {
        const auto before = TGameSnapshot::Of(Weiher, State);
        std::string message;
        try {
            sq::LoadGame(Path("Spiel.sav"), Weiher, State);
            ADD_FAILURE() << "loaded";
        } catch (const sq::TSaveGameError& error) {
            message = error.what();
            EXPECT_EQ(error.File, Path(file));
            EXPECT_EQ(error.Line, line);
            EXPECT_NE(message.find(Path(file)), std::string::npos) << message;
            if (line > 0) {
                EXPECT_NE(message.find("Zeile " + std::to_string(line)), std::string::npos) << message;
            }
        }
        EXPECT_TRUE(TGameSnapshot::Of(Weiher, State) == before) << "the game changed";
        return message;
    }

    // The saved set with the one bad file in it, refused as ExpectLoadRefused expects.
    std::string ExpectRefused(const TBadFile& bad) {
        SCOPED_TRACE(bad.Label);
        RestoreSet();
        if (bad.Bytes == "-")
            fs::remove(Dir / bad.File);
        else
            WriteBytes(Dir / bad.File, bad.Bytes);
        const std::string message = ExpectLoadRefused(bad.File, bad.Line);
        EXPECT_NE(message.find(bad.Says), std::string::npos) << message;
        return message;
    }

    std::vector<std::string> FilesInDir() const { return NamesIn(Dir); }

    fs::path Dir;
    sq::TVirtualClock Clock;
    sq::TWeiher Weiher{Clock};
    sq::TGameState State;
    std::vector<std::string> SavedSet; // by SaveTheSet
};

} // namespace sqtest
