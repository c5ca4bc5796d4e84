/*
 * Pins the basic services the rest builds on: random draws, rounding, number and text conversion,
 * line files, the virtual clock and the search for data files. The random generator is one state
 * shared by the whole program, so the tests that need a known sequence seed it first. The file
 * tests write under fixed names in the temporary folder and remove them at the end.
 */
#include "core/common/Convert.h"
#include "core/common/DataPath.h"
#include "core/common/FileLayer.h"
#include "core/common/Random.h"
#include "core/common/TextLines.h"
#include "core/common/VirtualClock.h"
#include "core/common/Windows1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

using namespace sq;

TEST(Random, StaysInRangeReachesBothEndsAndIsZeroForTinyRanges) {
    // Every value 0..n-1 must come up, never n; 0, 1 and negatives give 0.
    SeedRandom(7);
    // The asserts hold each draw within 0 to 16, so 17 different values mean that none is missing.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = Random(17);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 17);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 17u);
    for (int n : {0, 1, -5})
        EXPECT_EQ(Random(n), 0);
}

TEST(Random, SameSeedSameSequence) {
    SeedRandom(42);
    std::vector<int> a, b;
    for (int i = 0; i < 50; ++i)
        a.push_back(Random(1000));
    SeedRandom(42);
    for (int i = 0; i < 50; ++i)
        b.push_back(Random(1000));
    EXPECT_EQ(a, b);
}

// The ranges are used in turn, and each draw is folded into the hash by xor and multiplication, so
// order counts as well as value and a single different draw changes the result. With 0 and 1 in
// the list, the hashes also pin whether such ranges use up a draw. Changing a range, their order
// or the number of draws calls for new hashes.
TEST(Random, SequenceIsPinned) {
    // Saved games and the simulator's runs repeat only while the draws do: these values come from
    // the source as it first shipped. A range just above 2^30 rejects about one draw in four.
    const std::int32_t ranges[] = {7, 15, 5, 2, 1073741825, 2147483647, 1000, 0, 1, 140};
    const struct {
        std::uint64_t seed;
        std::uint64_t hash;
    } cases[] = {{0, 0x0f29087edfe078a5ull}, {42, 0x2109336e79f5bde0ull}, {20000101, 0x83d5e9658872a906ull}};
    for (const auto& c : cases) {
        SeedRandom(c.seed);
        std::uint64_t hash = 14695981039346656037ull;
        for (int i = 0; i < 100000; ++i)
            hash = (hash ^ static_cast<std::uint32_t>(Random(ranges[i % 10]))) * 1099511628211ull;
        EXPECT_EQ(hash, c.hash) << "seed " << c.seed;
    }
    // Single values from the range that rejects draws: they show where a sequence strays, which a
    // hash cannot.
    SeedRandom(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(Random(1073741825));
    EXPECT_EQ(draws, (std::vector<int>{90047179, 406926945, 992881490, 1064941344, 772298017, 912689617,
                                       817519517, 626366552}));
}

// A tie goes to the even number, so 1.5 and 2.5 both give 2. A value too large for 32 bits, such
// as 1e12, is held at the largest integer instead of wrapping.
TEST(Nearest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0},     {1.5, 2},  {2.5, 2},  {-0.5, 0},         {-1.5, -2},
                 {400.5, 400}, {0.49, 0}, {2.51, 3}, {1e12, 2147483647}};
    for (auto c : cases)
        EXPECT_EQ(Nearest(c.in), c.out) << c.in;
}

TEST(Convert, AcceptsOnlyAWholeDecimal32BitInteger) {
    EXPECT_EQ(TryStrToInt("0"), 0);
    EXPECT_EQ(TryStrToInt("999"), 999);
    EXPECT_EQ(TryStrToInt("-12"), -12);
    EXPECT_EQ(TryStrToInt("2147483647"), 2147483647);
    // Nothing is trimmed or read in part, and 2147483648 is one more than fits.
    for (const char* bad : {"", " 1", "1 ", "1a", "2147483648", "0x10", "+", "-", "1,5"})
        EXPECT_FALSE(TryStrToInt(bad).has_value()) << bad;
    // Where TryStrToInt returns an empty optional, StrToInt throws.
    EXPECT_THROW(StrToInt("abc"), TConversionError);
}

TEST(TextLines, SplitAcceptsEveryLineEndAndAnUnendedLastLine) {
    EXPECT_EQ(SplitLines(""), TStringList{});
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (TStringList{"a", "b", "c", "d"}));
    // A line end closes its line and opens no further one, so two of them give two lines, not
    // three. The pair \r\n counts as one end.
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (TStringList{"a", ""}));
    EXPECT_EQ(SplitLines("\n"), TStringList{""});
    EXPECT_EQ(JoinLines({"a", "", "X"}), "a\r\n\r\nX\r\n");
}

TEST(TextLines, SaveAndLoadRoundTripThroughWindows1252) {
    auto path = (std::filesystem::temp_directory_path() / "sq_textlines_test.txt").string();
    TStringList lines{"12-40+967680_1#3", "X", "Köderfisch", "Größe €"};
    SaveTextLines(path, lines);
    std::string raw = ReadWholeFile(path);
    // In UTF-8 the letters ö and ß both start with the byte C3, so finding it would mean the text
    // was written unconverted.
    EXPECT_EQ(raw.find("\xC3"), std::string::npos) << "must be stored as single bytes";
    // The literal is split because d and e are hex digits and would otherwise be read as part of
    // the \xF6 escape.
    EXPECT_NE(raw.find("K\xF6"
                       "derfisch\r\n"),
              std::string::npos);
    EXPECT_EQ(LoadTextLines(path), lines);
    std::filesystem::remove(path);
    EXPECT_THROW(LoadTextLines(path), TFileError);
}

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Starts at 1, so the zero byte is left out. The codes Windows-1252 assigns no character to
    // are included and must survive as well.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToWindows1252("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD"), "?"); // no byte for it
}

TEST(VirtualClock, FiresInDeadlineOrderAndRestartsOnChanges) {
    TVirtualClock clock;
    auto fast = clock.CreateTimer();
    auto slow = clock.CreateTimer();
    std::vector<std::string> log;
    fast->SetOnTimer([&] { log.push_back("fast@" + std::to_string(clock.Now())); });
    slow->SetOnTimer([&] { log.push_back("slow@" + std::to_string(clock.Now())); });
    fast->SetInterval(10);
    slow->SetInterval(25);
    fast->SetEnabled(true);
    slow->SetEnabled(true);
    clock.Advance(30);
    EXPECT_EQ(log, (std::vector<std::string>{"fast@10", "fast@20", "slow@25", "fast@30"}));
    log.clear();
    // The timer stays enabled but falls silent. The slow one keeps its own rhythm from its last
    // tick at 25, so the advance from 30 to 130 reaches 50, 75, 100 and 125.
    fast->SetInterval(0); // no ticks at all
    clock.Advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"slow@50", "slow@75", "slow@100", "slow@125"}));
}

TEST(VirtualClock, NestedAdvanceRunsOtherTimersButNotTheFiringOne) {
    // A modal dialog opened inside a handler keeps the other timers running.
    TVirtualClock clock;
    auto outer = clock.CreateTimer();
    auto inner = clock.CreateTimer();
    int outerCount = 0, innerCount = 0;
    outer->SetInterval(10);
    inner->SetInterval(10);
    outer->SetOnTimer([&] {
        ++outerCount;
        // The nested advance runs from 10 to 110. The inner timer is due at 10 too and ticks at
        // 10, 20 and so on to 110, which makes 11. The outer one is still inside its handler and
        // gets no tick.
        if (outerCount == 1)
            clock.Advance(100);
    });
    inner->SetOnTimer([&] { ++innerCount; });
    outer->SetEnabled(true);
    inner->SetEnabled(true);
    clock.Advance(10);
    EXPECT_EQ(outerCount, 1);
    EXPECT_EQ(innerCount, 11);
    // The clock stays where the nested advance left it, although the outer call only asked for 10.
    EXPECT_EQ(clock.Now(), 110);
    int steps = 0;
    // The condition is asked again while time passes and holds at its fourth call; the next line
    // runs out its limit of 50 instead.
    EXPECT_TRUE(clock.AdvanceUntil([&] { return ++steps > 3; }, 1000));
    EXPECT_FALSE(clock.AdvanceUntil([] { return false; }, 50));
}

TEST(DataPath, ResolvesEitherSeparatorAndAnyLetterCase) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "sq_datapath_test";
    fs::remove_all(root);
    fs::create_directories(root / "pic");
    // Two names that differ in the first letter's case and in the extension, so a match on the
    // stem alone would pick the wrong file.
    SaveTextLines((root / "pic" / "Karpfen.bmp").string(), {"x"});
    SaveTextLines((root / "pic" / "karpfen.ico").string(), {"x"});
    std::string prog = root.string() + kPathSeparator;
    EXPECT_EQ(ResolveDataPath(prog, "pic\\Karpfen.bmp"), (root / "pic" / "Karpfen.bmp").string());
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(ResolveDataPath(prog, "PIC/karpfen.BMP"), (root / "pic" / "Karpfen.bmp").string());
    EXPECT_EQ(ResolveDataPath(prog, "pic/karpfen.ico"), (root / "pic" / "karpfen.ico").string());
    EXPECT_EQ(ResolveDataPath(prog, "pic\\Hecht.bmp"), (root / "pic" / "Hecht.bmp").string())
        << "missing: plain path";
    fs::remove_all(root);
}
