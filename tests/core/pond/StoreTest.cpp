/*
 * Checks how the pond keeps its fish as text lines of the form X-Y+Age_Kind#Direction, with "X" as
 * a line that holds no fish. It covers reading and writing a line, the rewrite in each tick,
 * stocking, adding, clearing, and the way to a file and back. The lines and the counters are
 * separate state: assigning FFishList or loading a file leaves the counters stale until
 * RecountFish runs, which SetLines does for the tests.
 */
#include "PondFixture.h"

#include "core/common/TextLines.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sq::test {
namespace {

class StoreTest : public PondTest {
  protected:
    // Tests that never wrote the file pass through here too: removing a missing file only returns
    // false.
    ~StoreTest() override { std::filesystem::remove(FilePath); }

    // Binary mode keeps the line ends exactly as given on every system. The stream closes on
    // return, so the bytes are on file before a load reads them.
    void WriteFile(const std::string& bytes) {
        std::ofstream out(FilePath, std::ios::binary);
        out << bytes;
    }
    // A missing file gives an empty string, just as an empty one does.
    std::string ReadFile() {
        std::ifstream in(FilePath, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The test name keeps tests apart when they run in parallel processes. It can be asked for
    // here because gtest sets the current test before it builds the fixture.
    std::string FilePath =
        (std::filesystem::temp_directory_path() /
         ("pond-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sav"))
            .string();
};

TEST(FishLine, ReadsFieldsBetweenTheFirstSeparators) {
    auto fish = ReadFishLine("12-40+967680_1#3");
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->X, 12);
    EXPECT_EQ(fish->Y, 40);
    EXPECT_EQ(fish->Age, 967680);
    EXPECT_EQ(fish->Kind, 1);
    EXPECT_EQ(fish->Direction, 3);
    EXPECT_EQ(FishLineText(*fish), "12-40+967680_1#3");

    // Only the first minus separates X from Y; the one after the plus is the sign of the age.
    auto odd = ReadFishLine("0-79+-5_2#9"); // what only an edited file holds, but still a fish
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Age, -5);
    EXPECT_EQ(odd->Kind, 2);
    EXPECT_EQ(odd->Direction, 9);
}

TEST(FishLine, RefusesWhatTheTickCouldNotRead) {
    // Besides broken shapes, this holds cells just off the grid (X 140, Y 80), ages past 32 bits
    // and a trailing blank. In "-1-0+5_0#0" the first minus stands at the very start and leaves no
    // X.
    for (const char* line : {"X", "", "12-40+967680_1", "12-40+967680#3_1", "a-40+5_1#3", "12-40+5_1#",
                             "12-40+5_1#3 ", "140-0+5_0#0", "0-80+5_0#0", "-1-0+5_0#0", "1-2+99999999999_0#0",
                             "1-2+99999999999999999999999999_0#0"})
        EXPECT_FALSE(ReadFishLine(line)) << line;
    // The result is a zero-based index of the first bad line. The "X" at index 1 is passed over
    // although ReadFishLine refuses it, and "nope" is never reported.
    EXPECT_EQ(FindMalformedFishLine({"1-1+1_1#1", "X", "2-2+2_0#2", "oops", "nope"}), 3u);
    EXPECT_FALSE(FindMalformedFishLine({"1-1+1_1#1", "X"}));
}

TEST_F(StoreTest, TickRewritesEveryLineInTheOneFormatAcrossDigitBoundaries) {
    // Columns, rows and ages that gain or lose a digit in this tick; kind 2 never dies of age.
    SetLines({Fish(9, 9, 0, 0, 2), Fish(99, 50, 9, 1, 2), Fish(10, 10, 999, 0, 6), Fish(100, 10, 9999, 1, 6),
              Fish(50, 9, 99999, 0, 4), Fish(50, 10, 99999999, 2, 0), Fish(139, 79, 999999, 2, 7),
              Fish(70, 40, 9999999, 2, 3)});
    // Each fish moves one cell in its direction and ages by one: direction 2 takes (9, 9) to (10,
    // 9), direction 7 takes (139, 79) to (138, 78). The last column is not compared below.
    const TFishLine expected[] = {{10, 9, 1, 0, 0},         {100, 50, 10, 1, 0},     {9, 10, 1000, 0, 0},
                                  {99, 10, 10000, 1, 0},    {50, 10, 100000, 0, 0},  {50, 9, 100000000, 2, 0},
                                  {138, 78, 1000000, 2, 0}, {71, 41, 10000000, 2, 0}};
    Pond.Tick();
    ASSERT_EQ(Pond.FFishList.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TFishLine fish = At(i);
        EXPECT_EQ(fish.X, expected[i].X) << i;
        EXPECT_EQ(fish.Y, expected[i].Y) << i;
        EXPECT_EQ(fish.Age, expected[i].Age) << i;
        EXPECT_EQ(fish.Kind, expected[i].Kind) << i;
        EXPECT_EQ(Pond.FFishList.Text(i), FishLineText(fish)) << i;
    }
    // A line changed behind the pond's back, to one of the same length, is read afresh.
    Pond.FFishList.SetText(7, Fish(20, 20, 5000000, 2, 4));
    for (int step = 0; step < 30; ++step) {
        Pond.SetStepUnit(step % 2 == 0 ? 0 : 4);
        Pond.Tick();
        // Exact numbers are checked only for the first step, where the direction is still the 4
        // set by hand, one row down.
        if (step == 0) {
            EXPECT_EQ(At(7).Y, 21);
            EXPECT_EQ(At(7).Age, 5000001);
        }
        for (const std::string& line : Pond.FFishList.ToLines()) {
            if (line == TWeiher::kTombstone)
                continue;
            // Reading and writing back must give the same text, so a leading zero or a digit left
            // over from a longer number would show up.
            const auto fish = ReadFishLine(line);
            ASSERT_TRUE(fish.has_value()) << line;
            EXPECT_EQ(line, FishLineText(*fish));
        }
    }
}

TEST_F(StoreTest, StockingPutsTenPredatorsFirstThenFiftyPeacefulBeforeThem) {
    Pond.Stock();
    ASSERT_EQ(Pond.FFishList.size(), 60u);
    EXPECT_EQ(Pond.FPredatorCount, 10);
    EXPECT_EQ(Pond.FPeacefulCount, 50);
    EXPECT_EQ(Pond.FFishCount, 60);
    EXPECT_TRUE(Pond.Step());
    EXPECT_EQ(At(59).Kind, 1) << "the tenth predator stays last";
    std::vector<std::string> predators;
    for (std::size_t i = 0; i < Pond.FFishList.size(); ++i) {
        const TFishLine fish = At(i);
        // Random(n) stays below n, so stocking never uses the last column 139, the last row 79 or
        // direction 7.
        EXPECT_LT(fish.X, 139);
        EXPECT_LT(fish.Y, 79);
        EXPECT_LT(fish.Direction, 7);
        EXPECT_LT(fish.Age, fish.Kind == 1 ? 1451520 : 1867680);
        if (fish.Kind == 1)
            predators.push_back(Pond.FFishList.Text(i));
    }

    // The predators keep the order in which they were drawn: replay the draws.
    SeedRandom(4711);
    std::vector<std::string> drawn;
    for (int i = 0; i < 10; ++i) {
        TFishLine fish;
        // The draws must come in this order, X, Y, age, direction, or the same seed gives other
        // fish. The replay matches from the first draw because the predators are drawn before any
        // peaceful fish.
        fish.X = Random(139);
        fish.Y = Random(79);
        fish.Age = Random(1451520);
        fish.Direction = Random(7);
        fish.Kind = 1;
        drawn.push_back(FishLineText(fish));
    }
    EXPECT_EQ(predators, drawn);

    // Stocking again adds another 60 fish to those already there.
    Pond.Stock();
    EXPECT_EQ(Pond.FFishList.size(), 120u);
    EXPECT_EQ(Pond.FPredatorCount, 20);
    EXPECT_EQ(Pond.FPeacefulCount, 100);
    EXPECT_EQ(At(119).Kind, 1);
    ExpectCountersMatchLines();
}

TEST_F(StoreTest, AddFishGoesBeforeAnExistingLine) {
    Pond.AddFish(1, 500000);
    EXPECT_EQ(Pond.FFishList.ToLines(), (TStringList{"69-79+500000_1#0"}));
    EXPECT_EQ(Pond.FPredatorCount, 1);
    EXPECT_EQ(Pond.FFishCount, 1);
    Pond.AddFish(0, 7);
    EXPECT_EQ(Pond.FFishList.ToLines(), (TStringList{"69-79+7_0#0", "69-79+500000_1#0"}));
    EXPECT_EQ(Pond.FPeacefulCount, 1);
    EXPECT_EQ(Pond.FFishCount, 2);
    // Many adds are needed, as a place picked at random could miss the end once or twice by luck.
    for (int i = 0; i < 50; ++i)
        Pond.AddFish(3, i); // any kind but 1 counts as peaceful
    EXPECT_EQ(Pond.FFishList.Text(Pond.FFishList.size() - 1), "69-79+500000_1#0")
        << "never after the last line";
    EXPECT_EQ(Pond.FPeacefulCount, 51);
    ExpectCountersMatchLines();
}

TEST_F(StoreTest, ClearEmptiesThePondButKeepsTheSettings) {
    Pond.Stock();
    // These values are set by hand so that whatever Clear resets, or wrongly resets, can be seen.
    Pond.FMinutes = 12345;
    Pond.FMeals = 4;
    Pond.FDateText = "kept";
    Pond.FStepMinutes = 60;
    Pond.FCapacity = 333;
    Pond.SetFloat(3, 4);
    Pond.Clear();
    EXPECT_TRUE(Pond.FFishList.empty());
    EXPECT_EQ(Pond.FMinutes, 0);
    EXPECT_EQ(Pond.FMeals, 0);
    EXPECT_EQ(Pond.FFishCount, 0);
    EXPECT_EQ(Pond.FPredatorCount, 0);
    EXPECT_EQ(Pond.FPeacefulCount, 0);
    EXPECT_EQ(Pond.FDateText, "kept");
    EXPECT_EQ(Pond.FStepMinutes, 60);
    EXPECT_EQ(Pond.FCapacity, 333);
    EXPECT_TRUE(Pond.IsFloatCell(3, 4));
    EXPECT_TRUE(Pond.Step());
}

TEST_F(StoreTest, SaveWritesEveryLineWithCrLfAndLoadGivesThemBack) {
    SetLines({"1-2+3_1#4", "X", "5-6+7_0#1", "X"});
    Pond.SaveFishList(FilePath);
    EXPECT_EQ(ReadFile(), "1-2+3_1#4\r\nX\r\n5-6+7_0#1\r\nX\r\n");
    const TStringList saved = Pond.FFishList.ToLines();
    Pond.FFishList = {"9-9+9_0#0"};
    // A deliberately wrong count: it must survive the load, so whoever loads has to call
    // RecountFish afterwards.
    Pond.FPredatorCount = 42;
    Pond.LoadFishList(FilePath);
    EXPECT_EQ(Pond.FFishList.ToLines(), saved);
    EXPECT_EQ(Pond.FPredatorCount, 42) << "loading leaves the counters to the caller";
}

TEST_F(StoreTest, LoadAcceptsEveryLineEnd) {
    // One file mixes LF, CR and CRLF and ends without any. CRLF must count as a single end, or an
    // empty line would appear before the last fish.
    WriteFile("1-2+3_1#4\n5-6+7_0#1\r8-8+8_0#0\r\n9-9+9_1#2");
    Pond.LoadFishList(FilePath);
    EXPECT_EQ(Pond.FFishList.ToLines(), (TStringList{"1-2+3_1#4", "5-6+7_0#1", "8-8+8_0#0", "9-9+9_1#2"}));
    WriteFile("");
    Pond.LoadFishList(FilePath);
    EXPECT_TRUE(Pond.FFishList.empty());
}

TEST_F(StoreTest, FailedLoadLeavesTheListAsItWas) {
    SetLines({"1-2+3_1#4"});
    EXPECT_THROW(Pond.LoadFishList(FilePath + ".missing"), TFileError);
    EXPECT_EQ(Pond.FFishList.ToLines(), (TStringList{"1-2+3_1#4"}));
    EXPECT_THROW(Pond.SaveFishList("/nonexistent-folder/pond.sav"), TFileError);
}

TEST_F(StoreTest, RecountSetsTheCountersFromTheLines) {
    // "X" and "broken" count as no fish, and kind 2 counts as peaceful, which makes two predators
    // and two peaceful fish from six lines.
    Pond.FFishList = {"1-2+3_1#4", "X", "5-6+7_0#1", "5-6+7_2#1", "broken", "1-1+1_1#1"};
    Pond.FMeals = 3;
    Pond.RecountFish();
    EXPECT_EQ(Pond.FPredatorCount, 2);
    EXPECT_EQ(Pond.FPeacefulCount, 2);
    EXPECT_EQ(Pond.FFishCount, 4);
    // Recounting also resets the meals, so a caller that still needs them must save them first, as
    // ExpectCountersMatchLines does.
    EXPECT_EQ(Pond.FMeals, 0);
}

} // namespace
} // namespace sq::test
