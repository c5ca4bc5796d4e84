// Real processes killed at random moments of a save and of the recovery that follows one: after
// every kill a load must give the whole old set or the whole new one, and leave nothing of ours.
#include "SaveGameFixture.h"

#include <gtest/gtest.h>

#ifdef _WIN32
TEST(KillTest, NeedsPosixProcesses) {
    GTEST_SKIP() << "the kills fork the test and end the child with SIGKILL; Windows has neither, and "
                    "the crash safety there rests on the same writer, which CrashSafetyTest walks "
                    "through step by step";
}
#else

#include <random>
#include <thread>

using namespace sq;
using namespace sqtest;
using namespace std::chrono_literals;

namespace {

// Every file of a generation tells its number, so a mixed set shows at once.
void MakeGeneration(TWeiher& weiher, TGameState& state, std::int32_t gen) {
    TStringList fish;
    for (std::int32_t i = 0; i <= gen % 7; ++i)
        fish.push_back(std::to_string(i) + "-" + std::to_string(gen % 80) + "+" + std::to_string(gen) +
                       "_0#1");
    weiher.FFishList = fish;
    weiher.FMinutes = gen;
    state.Vermoegen = gen;
    state.Fangliste.clear();
    for (std::int32_t i = 0; i <= gen % 3; ++i)
        state.AppendCatch("Fang " + std::to_string(gen), "Hecht", "1,000 Kg");
    state.KoederVorrat = {std::to_string(gen), "1", "2", "3", "4", "5", "6"};
}

// The generation a load finds, or -1 for a set whose files disagree.
std::int32_t GenerationIn(const std::string& chosen) {
    const TGameSnapshot loaded = LoadedGame(chosen);
    const std::int32_t gen = loaded.Vermoegen;
    TVirtualClock clock;
    TWeiher expectedPond(clock);
    TGameState expected;
    MakeGeneration(expectedPond, expected, gen);
    const bool whole = loaded.FishList == expectedPond.FFishList.ToLines() && loaded.Minutes == gen &&
                       loaded.Fangliste == expected.Fangliste &&
                       loaded.KoederVorrat[0] == std::to_string(gen);
    return whole ? gen : -1;
}

std::vector<std::string> OwnFilesIn(const fs::path& dir) {
    std::vector<std::string> own;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kOwnFilePrefix))
            own.push_back(name);
    }
    return own;
}

// Runs the work in a child that the parent kills after the given time, unless it ends first.
// Returns whether the kill came before the end.
template <class TWork> bool KilledAfter(std::chrono::microseconds delay, TWork work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            work();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, 100us));
    }
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed on its own";
    }
    return WIFSIGNALED(status);
}

std::chrono::microseconds Elapsed(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - since);
}

// The folders the test runs in: the system's temp folder, and one beside the build, which is on
// the disk even where the temp folder is held in memory.
std::vector<fs::path> Places() {
    std::vector<fs::path> places{fs::temp_directory_path()};
#ifdef SUMPFQUELL_SCRATCH_DIR
    places.emplace_back(SUMPFQUELL_SCRATCH_DIR);
#endif
    return places;
}

} // namespace

class KillTest : public ::testing::TestWithParam<fs::path> {
  protected:
    void SetUp() override {
        fs::create_directories(GetParam());
        std::string pattern = (GetParam() / "sq-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        Chosen = (Dir / "Spiel.sav").string();
        const auto seed = std::random_device{}();
        Rng.seed(seed);
        RecordProperty("seed", std::to_string(seed));
    }
    void TearDown() override { fs::remove_all(Dir); }

    void Save(std::int32_t gen, const TFileSetWriter& writer = {}) {
        TVirtualClock clock;
        TWeiher weiher(clock);
        TGameState state;
        MakeGeneration(weiher, state, gen);
        SaveGame(Chosen, weiher, state, writer);
    }

    // A whole set of one of the two generations, and nothing of ours left beside it.
    void ExpectOldOrNew(std::int32_t oldGen, std::int32_t newGen, std::int32_t& found,
                        const std::string& when) {
        found = GenerationIn(Chosen);
        EXPECT_TRUE(found == oldGen || found == newGen) << when << ": found " << found;
        EXPECT_EQ(OwnFilesIn(Dir), std::vector<std::string>{}) << when;
    }

    fs::path Dir;
    std::string Chosen;
    std::mt19937 Rng;
};

TEST_P(KillTest, ASaveKilledAtARandomMomentLeavesTheOldSetOrTheNew) {
    Save(0);
    // How long a save takes here, so the kills spread over all of it and a little past.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i)
        KilledAfter(10s, [&] { Save(1); });
    const auto saveTime = Elapsed(start) / 3;
    Save(0);

    constexpr int kKills = 150;
    std::uniform_int_distribution<std::int64_t> moment(0, saveTime.count() * 3 / 2);
    int killedMidway = 0, foundOld = 0, foundNew = 0, leftovers = 0;
    std::int32_t gen = 0;
    for (int i = 0; i < kKills; ++i) {
        const std::int32_t next = gen + 1;
        const bool killed = KilledAfter(std::chrono::microseconds(moment(Rng)), [&] { Save(next); });
        killedMidway += killed;
        leftovers += !OwnFilesIn(Dir).empty();
        std::int32_t found = -1;
        ExpectOldOrNew(gen, next, found, "kill " + std::to_string(i));
        if (::testing::Test::HasFailure())
            return;
        (found == next ? foundNew : foundOld) += 1;
        if (!killed) {
            EXPECT_EQ(found, next) << "a save that ended is the new set";
        }
        gen = found;
    }
    std::printf("[ figures  ] %s: save %lld us, %d saves, %d killed midway, %d left temps or a mark, "
                "%d loaded old, %d loaded new\n",
                Dir.parent_path().c_str(), static_cast<long long>(saveTime.count()), kKills, killedMidway,
                leftovers, foundOld, foundNew);
    EXPECT_GT(killedMidway, 0) << "the kills fell after every save: no test of anything";
}

TEST_P(KillTest, ALoadKilledWhileItFinishesAnInterruptedSaveLeavesTheOldSetOrTheNew) {
    // A saving process ends itself at one of its steps, as a kill there would; then a loading process
    // is killed at one of the recovery's steps or at a random moment, and the next load must agree.
    constexpr int kRounds = 120;
    int committed = 0, killedInRecovery = 0, randomKills = 0;
    std::int32_t gen = 0;
    Save(gen);
    std::uniform_int_distribution<int> saveStep(0, 9);
    std::uniform_int_distribution<int> recoveryStep(0, 5);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int round = 0; round < kRounds; ++round) {
        const std::int32_t next = gen + 1;
        // Steps 0-4: the four temps and the mark, the old set counts; 5-9: the moves and the mark's removal.
        const int dieAt = saveStep(Rng);
        KilledAfter(10s, [&] {
            int step = 0;
            TFileSetWriter writer;
            writer.BeforeStep = [&](TFileSetStep, const std::string&) {
                if (step++ == dieAt)
                    ::raise(SIGKILL);
            };
            Save(next, writer);
        });
        const bool interrupted = !OwnFilesIn(Dir).empty();
        committed += dieAt >= 5;

        if (round % 2 == 0) {
            const int recoveryDieAt = recoveryStep(Rng);
            const bool killed = KilledAfter(10s, [&] {
                int step = 0;
                TFileSetWriter writer;
                writer.BeforeStep = [&](TFileSetStep, const std::string&) {
                    if (step++ == recoveryDieAt)
                        ::raise(SIGKILL);
                };
                TVirtualClock clock;
                TWeiher weiher(clock);
                TGameState state;
                LoadGame(Chosen, weiher, state, writer);
            });
            killedInRecovery += killed && interrupted;
        } else {
            randomKills +=
                KilledAfter(std::chrono::microseconds(microseconds(Rng)), [&] { GenerationIn(Chosen); });
        }
        std::int32_t found = -1;
        ExpectOldOrNew(gen, next, found,
                       "round " + std::to_string(round) + ", save died at step " + std::to_string(dieAt));
        if (::testing::Test::HasFailure())
            return;
        EXPECT_EQ(found, dieAt >= 5 ? next : gen) << "once the mark stands the new set counts";
        gen = found;
    }
    std::printf("[ figures  ] %s: %d interrupted saves (%d after the mark), %d loads killed inside a "
                "recovery step, %d loads killed at a random moment\n",
                Dir.parent_path().c_str(), kRounds, committed, killedInRecovery, randomKills);
    EXPECT_GT(killedInRecovery, 0);
}

INSTANTIATE_TEST_SUITE_P(OnEveryDisk, KillTest, ::testing::ValuesIn(Places()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                             return info.index == 0 ? std::string("TempFolder") : std::string("BuildFolder");
                         });
#endif
