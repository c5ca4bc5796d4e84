#include "PondFixture.h"
#include "core/pond/TFishList.h"

#include <stdexcept>

namespace sq::test {
namespace {

// Every line comes back to the byte, whether the list keeps it as a fish or as text, and reads as
// the text reader reads it.
TEST(FishListTest, EveryLineKeepsItsTextAndReadsAsItsText) {
    const TStringList lines = {"1-2+3_1#4",
                               "X",
                               "007-05+0100_1#3",
                               "70-40+-5_0#9",
                               "1-1+5_01#2",
                               "139-79+2147483647_-3#12",
                               "140-0+1_0#0",
                               "broken",
                               "",
                               "x",
                               "5-6+7_2#1"};
    TFishList list(lines);
    EXPECT_EQ(list.ToLines(), lines);
    EXPECT_TRUE(list == lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(list.IsTombstone(i), lines[i] == "X") << lines[i];
        const auto fish = list.Fish(i), expected = ReadFishLine(lines[i]);
        ASSERT_EQ(fish.has_value(), expected.has_value()) << lines[i];
        if (fish) {
            EXPECT_EQ(FishLineText(*fish), FishLineText(*expected)) << lines[i];
            EXPECT_EQ(fish->Direction, expected->Direction) << lines[i];
        }
    }

    list.SetText(0, "X");
    list.SetFish(1, TFishLine{3, 4, 5, 0, 6});
    list.InsertText(2, "007-05+0100_1#3");
    list.Erase(3);
    list.PushBack(TFishLine{200, 4, 5, 0, 6}); // off the grid: a line, but no fish
    EXPECT_EQ(list.Text(0), "X");
    EXPECT_EQ(list.Text(1), "3-4+5_0#6");
    EXPECT_EQ(list.Text(2), "007-05+0100_1#3");
    EXPECT_EQ(list.Text(3), "70-40+-5_0#9");
    EXPECT_EQ(list.Text(list.size() - 1), "200-4+5_0#6");
    EXPECT_FALSE(list.Fish(list.size() - 1).has_value());
    EXPECT_THROW(list.Text(list.size()), std::out_of_range);

    list.PurgeTombstones();
    EXPECT_EQ(list.size(), lines.size());
    EXPECT_EQ(list.Text(0), "3-4+5_0#6");
    list = list.ToLines(); // from its own lines
    EXPECT_EQ(list.size(), lines.size());
    EXPECT_EQ(list.Text(1), "007-05+0100_1#3");
    list.clear();
    EXPECT_TRUE(list.empty());
}

// A dropped line keeps its place, so the lines around it keep their indices, until the list is
// compacted; the list's lines leave it out all along, and the rest keep their order and bytes.
TEST(FishListTest, DroppedLinesKeepTheirPlaceUntilTheListIsCompacted) {
    const TStringList lines = {"1-2+3_1#4", "X", "007-05+0100_1#3", "5-6+7_0#1", "broken", "8-9+10_1#2"};
    TFishList list(lines);
    list.Drop(3);
    list.Drop(0);
    EXPECT_EQ(list.size(), lines.size());
    EXPECT_EQ(list.Text(5), "8-9+10_1#2");
    EXPECT_FALSE(list.Fish(3).has_value());
    EXPECT_FALSE(list.IsTombstone(3));
    const TStringList rest = {"X", "007-05+0100_1#3", "broken", "8-9+10_1#2"};
    EXPECT_EQ(list.ToLines(), rest);
    EXPECT_TRUE(list == rest);
    EXPECT_FALSE(list == lines);

    list.Compact();
    EXPECT_EQ(list.size(), rest.size());
    EXPECT_TRUE(list == rest);
    EXPECT_TRUE(list.IsTombstone(0));
    EXPECT_EQ(list.Fish(3)->Age, 10);
    list.Compact(); // nothing left to take out
    EXPECT_EQ(list.ToLines(), rest);

    list.Drop(2);
    list.PurgeTombstones(); // takes the dropped line along
    EXPECT_EQ(list.ToLines(), (TStringList{"007-05+0100_1#3", "8-9+10_1#2"}));
}

// Compacting lists the lines standing for the next tick: every line but the tombstones, whether
// or not the list knew them before the drop, and wherever the drops fall.
TEST(FishListTest, CompactingListsTheLinesStanding) {
    const TStringList lines = {"1-2+3_1#4", "X", "5-6+7_0#1", "8-9+10_1#2", "X", "11-12+13_0#3"};
    const struct {
        const char* What;
        bool KnownBefore;
        std::vector<std::size_t> Drops;
        std::vector<std::uint32_t> Standing;
    } cases[] = {
        {"known, a drop behind a tombstone", true, {3}, {0, 2, 4}},
        {"unknown, a drop behind a tombstone", false, {3}, {0, 2, 4}},
        {"known, the first line and the last", true, {5, 0}, {1, 2}},
        {"unknown, the first line and the last", false, {5, 0}, {1, 2}},
    };
    for (const auto& c : cases) {
        TFishList list(lines);
        if (c.KnownBefore)
            list.StandingLines();
        for (const std::size_t line : c.Drops)
            list.Drop(line);
        list.Compact();
        EXPECT_EQ(list.StandingLines(), c.Standing) << c.What;
    }
}

class FishListTickTest : public PondTest {};

// A line the pond did not write itself moves like any fish and is then written in the pond's
// format; a line it cannot read becomes a tombstone.
TEST_F(FishListTickTest, TheTickRewritesForeignLinesAndBuriesUnreadableOnes) {
    SetLines({"007-05+0100_2#04", "broken", "150-5+1_0#0"});
    Pond.Tick();
    ASSERT_EQ(Pond.FFishList.size(), 3u);
    EXPECT_EQ(Pond.FFishList.Text(0).substr(0, 10), "7-6+101_2#");
    EXPECT_EQ(Pond.FFishList.Text(1), "X");
    EXPECT_EQ(Pond.FFishList.Text(2), "X");
    EXPECT_EQ(Pond.FFishCount, 1);
}

} // namespace
} // namespace sq::test
