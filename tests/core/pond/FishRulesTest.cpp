/*
 * Checks what one tick does to the fish: swimming, turning, eating, biting, spawning, dying and
 * starving, and the yearly capacity draw. A test writes fish lines as column, row, age, kind and
 * heading, runs a tick and reads the lines, counters and picture back. Kind 0 is peaceful and kind
 * 1 a predator. The tick walks the list from its end, so the last line moves first, and many tests
 * place their fish by that order. Eating depends on the picture, so it has to be displayed first.
 * TickTo runs a single tick that ends on the given minute, which is how the calendar rules are
 * reached.
 */
#include "PondFixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace sq::test {
namespace {

// The index is the class and the value the youngest age in it, in minutes. Predators change class
// at one, two and five years of 483840 minutes.
constexpr std::int32_t kPredatorClassAge[] = {0, 483840, 967680, 2419200};
constexpr std::int32_t kPeacefulClassAge[] = {0, 648000, 1451520};

// Google Test builds a new fixture for each test, but the cases looped over inside one test share
// a pond, so those that must not inherit anything call Pond.Clear() first.
class FishRulesTest : public PondTest {
  protected:
    std::size_t CountKind(std::int32_t kind) const {
        const TStringList lines = Pond.FFishList.ToLines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                auto fish = ReadFishLine(line);
                return fish && fish->Kind == kind;
            }));
    }
};

TEST_F(FishRulesTest, FishSwimsOneCellAlongItsHeading) {
    // Rows grow downwards; a heading from an edited file (7) still moves up and left.
    const std::pair<int, int> change[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                          {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    for (std::int32_t kind : {0, 1})
        for (std::int32_t dir = 0; dir < 8; ++dir) {
            // The expected cell follows from the heading written here. A turn made in the same
            // tick shows only in the new heading, not in this move.
            SetLines({Fish(50, 40, 1000, kind, dir)});
            Pond.Tick();
            const TFishLine fish = At(0);
            EXPECT_EQ(fish.X, 50 + change[dir].first) << kind << " " << dir;
            EXPECT_EQ(fish.Y, 40 + change[dir].second) << kind << " " << dir;
            EXPECT_EQ(fish.Age, 1001);
            EXPECT_EQ(fish.Kind, kind);
        }
}

TEST_F(FishRulesTest, FishAtTheEdgeOrWithABadHeadingNeverLeavesAndAlwaysMoves) {
    // These headings point off the 140 by 80 grid, or are no heading at all, as 9 and -3.
    const std::string lines[] = {Fish(0, 40, 0, 0, 6),  Fish(0, 0, 0, 1, 7),   Fish(139, 79, 0, 0, 3),
                                 Fish(139, 0, 0, 1, 1), Fish(70, 79, 0, 0, 4), Fish(70, 40, 0, 0, 9),
                                 Fish(0, 0, 0, 1, -3)};
    // The new heading is drawn at random, so each line is tried many times.
    for (int round = 0; round < 50; ++round)
        for (const std::string& line : lines) {
            SetLines({line});
            const TFishLine before = At(0);
            Pond.Tick();
            const TFishLine after = At(0);
            EXPECT_TRUE(after.X >= 0 && after.X < 140 && after.Y >= 0 && after.Y < 80) << line;
            // The larger of the two distances is 1 for a straight and for a diagonal step, and 0
            // for a fish that stands still.
            EXPECT_EQ(std::max(std::abs(after.X - before.X), std::abs(after.Y - before.Y)), 1) << line;
            EXPECT_TRUE(after.Direction >= 0 && after.Direction <= 6) << line;
        }
}

TEST_F(FishRulesTest, PeacefulFishTurnsOneStepAnticlockwiseFromNorthToWest) {
    std::set<std::int32_t> headings;
    for (int round = 0; round < 300; ++round) {
        SetLines({Fish(50, 40, 0, 0, 0)});
        Pond.Tick();
        headings.insert(At(0).Direction);
    }
    // Heading 7 lies between north and west but is left out, so the turn goes from 0 straight to
    // 6. The set must hold both values: some fish keep their heading and some turn.
    EXPECT_EQ(headings, (std::set<std::int32_t>{0, 6}));
}

TEST_F(FishRulesTest, NoRuleEverGivesHeadingSeven) {
    SetLines({Fish(50, 40, 0, 0, 2), Fish(20, 20, 0, 1, 5), Fish(0, 0, 0, 0, 0)});
    Pond.FPeacefulLifeYears = 100;
    // 3000 minutes are about two days, too short to reach a spawning date or a predator's death of
    // age.
    for (int i = 0; i < 3000; ++i) {
        Pond.Tick();
        for (std::size_t j = 0; j < Pond.FFishList.size(); ++j)
            ASSERT_LT(At(j).Direction, 7);
    }
}

TEST_F(FishRulesTest, PreyIsEatenWhenAPredatorOfTheSameOrHigherClassStandsInItsCell) {
    // The predator comes later in the list, so it moves first and is drawn at (11, 10) before
    // the prey swims into that cell.
    for (int predatorClass = 0; predatorClass < 4; ++predatorClass)
        for (std::int32_t preyKind : {0, 1})
            for (int preyClass = 0; preyClass < (preyKind == 1 ? 4 : 3); ++preyClass) {
                Pond.Clear();
                // A predator is found by the colour in the cell, so a pond that is not displayed
                // would show no meal.
                Pond.Picture().SetDisplayed(true);
                const std::int32_t preyAge =
                    (preyKind == 1 ? kPredatorClassAge : kPeacefulClassAge)[preyClass];
                SetLines({Fish(12, 10, preyAge, preyKind, 6),
                          Fish(10, 10, kPredatorClassAge[predatorClass], 1, 2)});
                Pond.Tick();
                // Classes are compared, not ages: a predator of 483840 minutes eats a peaceful
                // fish of 648000, since both are in class 1.
                const bool eaten = predatorClass >= preyClass;
                EXPECT_EQ(Pond.FFishList.size(), eaten ? 1u : 2u)
                    << predatorClass << " " << preyKind << preyClass;
                EXPECT_EQ(Pond.FMeals, eaten ? 1 : 0);
                EXPECT_EQ(Pond.FFishCount, eaten ? 1 : 2);
                ExpectCountersMatchLines();
            }
}

TEST_F(FishRulesTest, NothingIsEatenWhileThePondIsHidden) {
    SetLines({Fish(12, 10, 0, 0, 6), Fish(10, 10, 2419200, 1, 2)});
    Pond.Tick();
    EXPECT_EQ(Pond.FFishList.size(), 2u);
    EXPECT_EQ(Pond.FMeals, 0);
    // A cell is 5 pixels wide, and the tests read the pixel one in from its corner: cell (11, 10)
    // gives 11 * 5 + 1 = 56 and 10 * 5 + 1 = 51.
    EXPECT_EQ(Pond.Picture().Pixel(56, 51), TPondPicture::kNoColour);
}

TEST_F(FishRulesTest, SatedPredatorsSpareTheFishWhichStaysUndrawnAndNoOlder) {
    Pond.Picture().SetDisplayed(true);
    const std::string prey = Fish(12, 10, 1451520, 0, 6);
    SetLines({prey, Fish(10, 10, 2419200, 1, 2)});
    // Predators eat only while there are fewer meals than predators; with one of each the prey is
    // spared.
    Pond.FMeals = 1; // as many meals as predators
    // The prey is drawn beforehand, so that white at its old cell proves that the tick erased it.
    Pond.Picture().DrawFish(12, 10, 0, 1451520, true);
    Pond.Tick();
    // The whole line is compared: a spared fish keeps its cell, age and heading.
    EXPECT_EQ(Pond.FFishList.Text(0), prey);
    EXPECT_EQ(Pond.FMeals, 1);
    EXPECT_EQ(Pond.FPeacefulCount, 1);
    EXPECT_EQ(Pond.Picture().Pixel(61, 51), TPondPicture::kWhite) << "erased at its old cell";
    EXPECT_EQ(Pond.Picture().Pixel(56, 51), TPondPicture::kPredatorRed) << "and not drawn at the new one";
}

TEST_F(FishRulesTest, FishThatReachesTheFloatBitesAndLeavesThePond) {
    struct Case {
        std::int32_t kind, age;
    };
    for (const Case c : {Case{0, 700000}, Case{1, 2419200}}) {
        Pond.Clear();
        Pond.Picture().SetDisplayed(true);
        // The second fish swims down from (20, 20) onto the float at (20, 21); the first one is
        // far away and must stay.
        SetLines({Fish(100, 70, 0, 0, 2), Fish(20, 20, c.age, c.kind, 4)});
        Pond.SetFloat(20, 21);
        int bites = 0;
        std::size_t linesSeen = 0;
        // The handler runs before the line is taken out, so code called from here must not expect
        // the list to be shorter already.
        Pond.OnBiss = [&](TWeiher& sender) {
            ++bites;
            linesSeen = sender.FFishList.size();
        };
        Pond.Tick();
        EXPECT_EQ(bites, 1);
        EXPECT_EQ(linesSeen, 2u) << "the handler still sees the line";
        EXPECT_EQ(Pond.FBiteKind, c.kind);
        EXPECT_EQ(Pond.FBiteAge, c.age) << "the age before this tick's growth";
        EXPECT_EQ(Pond.FFishList.size(), 1u);
        EXPECT_EQ(Pond.FFishCount, 1);
        ExpectCountersMatchLines();
        EXPECT_EQ(Pond.Picture().Pixel(101, 106),
                  c.kind == 1 ? TPondPicture::kPredatorRed : TPondPicture::kPeacefulGreen)
            << "its square stays at the float";
    }
}

TEST_F(FishRulesTest, TwoFishCanBiteInOneTick) {
    SetLines({Fish(20, 22, 5, 0, 0), Fish(20, 20, 6, 0, 4)});
    Pond.SetFloat(20, 21);
    std::vector<std::int32_t> ages;
    Pond.OnBiss = [&](TWeiher& sender) { ages.push_back(sender.FBiteAge); };
    Pond.Tick();
    // The last line moves first, so the fish of age 6 bites before the one of age 5.
    EXPECT_EQ(ages, (std::vector<std::int32_t>{6, 5}));
    EXPECT_TRUE(Pond.FFishList.empty());
}

TEST_F(FishRulesTest, PredatorAtTheFloatEatsTheNextFishThatComes) {
    Pond.Picture().SetDisplayed(true);
    // The second line bites first and its red square stays at the float. The peaceful fish then
    // swims into that cell and is eaten instead of biting, which leaves the predator at (100, 60)
    // as the only line.
    SetLines({Fish(20, 22, 0, 0, 0), Fish(20, 20, 2419200, 1, 4), Fish(100, 60, 0, 1, 2)});
    Pond.SetFloat(20, 21);
    int bites = 0;
    Pond.OnBiss = [&](TWeiher&) { ++bites; };
    Pond.Tick();
    EXPECT_EQ(bites, 1);
    EXPECT_EQ(Pond.FMeals, 1);
    EXPECT_EQ(Pond.FFishList.size(), 1u);
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, OldPredatorDiesWithoutMovingOrBeingDrawn) {
    Pond.Picture().SetDisplayed(true);
    // The limit is ten years, 4838400 minutes, and the age before the tick's growth is tested. The
    // second fish therefore reaches the limit in this tick and still lives.
    SetLines({Fish(30, 30, 4838400, 1, 2), Fish(60, 30, 4838399, 1, 2)});
    Pond.Picture().DrawFish(30, 30, 1, 4838400, true);
    Pond.Tick();
    // Death leaves a tombstone, so the lines behind it keep their indices.
    EXPECT_EQ(Pond.FFishList.Text(0), "X");
    EXPECT_EQ(Pond.FFishList.Text(1), Fish(61, 30, 4838400, 1, At(1).Direction))
        << "one minute younger still lives";
    EXPECT_EQ(Pond.FPredatorCount, 1);
    EXPECT_EQ(Pond.FFishCount, 1);
    EXPECT_EQ(Pond.Picture().Pixel(151, 151), TPondPicture::kWhite);
    EXPECT_EQ(Pond.Picture().Pixel(156, 151), TPondPicture::kWhite);
}

TEST_F(FishRulesTest, PeacefulFishDiesPastItsYearsAndOtherKindsNeverDo) {
    Pond.FPeacefulLifeYears = 5;
    // A peaceful fish may reach its limit and dies only beyond it, while a predator dies on
    // reaching its own. Kind 2 has no limit.
    SetLines(
        {Fish(10, 10, 5 * 483840, 0, 2), Fish(10, 20, 5 * 483840 + 1, 0, 2), Fish(10, 30, 99999999, 2, 2)});
    TickTo(161280); // a spawning minute: the odd kind must not spawn either
    EXPECT_NE(Pond.FFishList.Text(0), "X");
    // Only the part from the age on is compared, and the heading is read back because it is
    // random.
    EXPECT_EQ(Pond.FFishList.Text(2).substr(Pond.FFishList.Text(2).find('+')),
              "+100000000_2#" + std::to_string(At(2).Direction));
    EXPECT_EQ(Tombstones(), 1);
    EXPECT_EQ(Pond.FFishList.Text(1), "X");
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, AnAgeAtTheEndOfItsRangeStaysThere) {
    // Only an edited file holds such a fish: the odd kind never dies, so its age runs on to the end.
    const struct {
        // The sum must stop at 2147483647 and not overflow. With a step of 10080, 2147473567 just
        // reaches that end, and one less gives 2147483646.
        std::int32_t Step, Age, Older;
    } cases[] = {{1, 2147483642, 2147483643}, {10080, 2147483642, 2147483647}, {10080, 2147473567, 2147483647},
                 {10080, 2147473566, 2147483646}};
    for (const auto& c : cases) {
        Pond.FStepMinutes = c.Step;
        SetLines({Fish(10, 10, c.Age, 2, 2)});
        Pond.Tick();
        EXPECT_EQ(At(0).Age, c.Older) << c.Step << " " << c.Age;
    }
}

TEST_F(FishRulesTest, MalformedLineBecomesATombstoneAndTheTickGoesOn) {
    // The third line has no heading and the fourth names column 500, which is off the grid; both
    // are treated like text that is no line at all.
    SetLines({"junk", Fish(10, 10, 0, 0, 2), "1-2+3_4", "500-3+0_0#2"});
    Pond.Tick();
    EXPECT_EQ(Pond.FFishList.ToLines(), (TStringList{"X", Fish(11, 10, 1, 0, At(1).Direction), "X", "X"}));
    EXPECT_EQ(Pond.FFishCount, 1);
}

TEST_F(FishRulesTest, PredatorsSpawnInMarchUpToHalfTheCapacity) {
    // Nearest(capacity / 2) caps the predators; the half goes to the even neighbour.
    struct Case {
        std::int32_t capacity, age, minute;
        std::size_t predators;
    };
    // Minute 80640 is the first of March. A brood of 8 and its parent make 9; capacity 5 gives 2.5
    // and so 2 predators, capacity 7 gives 3.5 and so 4. A parent one minute under five years, or
    // a clock one minute late, gives no young.
    const Case cases[] = {
        {800, 2419200, 80640, 9}, {800, 4838400, 80640, 8}, {5, 2419200, 80640, 2},   {6, 2419200, 80640, 3},
        {7, 2419200, 80640, 4},   {800, 2419199, 80640, 1}, {800, 2419200, 80641, 1}, {-2, 2419200, 80640, 1},
    };
    for (const auto& c : cases) {
        Pond.Clear();
        Pond.FPredatorBrood = 8;
        Pond.FCapacity = c.capacity;
        // The peaceful fish has to be there: without one, most of the young would not be added.
        SetLines({Fish(100, 70, 0, 0, 2), Fish(10, 10, c.age, 1, 2)});
        TickTo(c.minute);
        EXPECT_EQ(static_cast<std::size_t>(Pond.FPredatorCount), c.predators)
            << c.capacity << " " << c.age << " " << c.minute;
        ExpectCountersMatchLines();
        if (c.age < 4838400) {
            // Young predators go in before their parent, unlike peaceful young, which are
            // appended.
            EXPECT_EQ(At(Pond.FFishList.size() - 1).Age, c.age + 1) << "the parent stays the last line";
        } else {
            EXPECT_EQ(Pond.FFishList.Text(Pond.FFishList.size() - 1), "X") << "spawns, then dies of age";
        }
    }
}

TEST_F(FishRulesTest, WithoutPeacefulFishOnlyOneYoungPredatorInFiveIsAdded) {
    Pond.FPredatorBrood = 1000;
    // The capacity is set far too high to matter, so that only the chance of one in five limits
    // the brood.
    Pond.FCapacity = 1000000;
    SetLines({Fish(10, 10, 2419200, 1, 2)});
    TickTo(80640);
    // About 200 of the 1000 young are expected. The bounds lie 70 to either side, more than five
    // standard deviations, so chance hardly ever breaks them.
    EXPECT_GT(Pond.FPredatorCount, 1 + 130);
    EXPECT_LT(Pond.FPredatorCount, 1 + 270);
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, PeacefulFishSpawnOnTheFourMondaysOfMay) {
    struct Case {
        std::int32_t minute, stepMinutes, age;
        bool young;
    };
    // The first four cases are the first minute of each week in May. The last three fail by one
    // day, by the month, and by an age below 648000, where class 1 begins.
    const Case cases[] = {
        {161280, 1, 700000, true}, {171360, 1, 700000, true},     {181440, 1, 1500000, true},
        {191520, 1, 700000, true}, {161280, 40320, 700000, true}, {161280 + 1440, 1, 700000, false},
        {80640, 1, 700000, false}, {161280, 1, 600000, false},
    };
    for (const auto& c : cases) {
        Pond.Clear();
        Pond.FStepMinutes = c.stepMinutes;
        Pond.FPeacefulBrood = 3;
        TStringList parents;
        // A single parent may have no young even on the right minute; with sixty of them, none at
        // all is very unlikely.
        for (int i = 0; i < 60; ++i)
            parents.push_back(Fish(10 + i, 10 + i % 7, c.age, 0, 2));
        Pond.FFishList = parents;
        // The lines were assigned directly, so the counters must be brought in line with them
        // before the tick uses them.
        Pond.RecountFish();
        TickTo(c.minute);
        const std::size_t young = Pond.FFishList.size() - 60;
        EXPECT_EQ(young > 0, c.young) << c.minute << " " << c.age;
        for (std::size_t i = 60; i < Pond.FFishList.size(); ++i) {
            EXPECT_EQ(At(i).Kind, 0);
            EXPECT_LT(At(i).Age, 250000) << "young are appended and first move in the next tick";
        }
        ExpectCountersMatchLines();
    }
}

TEST_F(FishRulesTest, PeacefulYoungStopAtTheCapacity) {
    Pond.FPeacefulBrood = 10;
    TStringList parents;
    for (int i = 0; i < 60; ++i)
        parents.push_back(Fish(10 + i, 10 + i % 7, 700000, 0, 2));
    Pond.FFishList = parents;
    Pond.RecountFish();
    Pond.FCapacity = 62;
    TickTo(161280);
    // Sixty parents leave room for two young, though each brood could bring more. The size check
    // below makes sure that spawning really took place and was cut off.
    EXPECT_LE(Pond.FPeacefulCount, 62);
    EXPECT_GE(Pond.FFishList.size(), 62u);
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, BittenFishCanStillSpawnAndIsCountedOffOnce) {
    bool spawnedAfterBite = false;
    // Spawning is a matter of chance, so seeds are tried until a bitten fish leaves young; the
    // bite and the counters must be right for every seed tried.
    for (std::uint64_t seed = 1; seed <= 100 && !spawnedAfterBite; ++seed) {
        SeedRandom(seed);
        Pond.Clear();
        SetLines({Fish(20, 20, 700000, 0, 4)});
        Pond.SetFloat(20, 21);
        int bites = 0;
        Pond.OnBiss = [&](TWeiher&) { ++bites; };
        TickTo(161280);
        ASSERT_EQ(bites, 1);
        ExpectCountersMatchLines();
        // The only parent left with its bite, so any line still in the list is its young.
        spawnedAfterBite = !Pond.FFishList.empty();
    }
    EXPECT_TRUE(spawnedAfterBite);
}

TEST_F(FishRulesTest, FishThatBitesPastItsYearsLeavesOnceAndSparesTheFishBehindIt) {
    // Its line is gone with the bite; dying of age in the same tick must not strike the next line.
    Pond.FPeacefulLifeYears = 5;
    SetLines({Fish(20, 20, 5 * 483840 + 1, 0, 4), Fish(100, 70, 0, 0, 2)});
    Pond.SetFloat(20, 21);
    int bites = 0;
    Pond.OnBiss = [&](TWeiher&) { ++bites; };
    Pond.Tick();
    EXPECT_EQ(bites, 1);
    ASSERT_EQ(Pond.FFishList.size(), 1u);
    // The size alone would not show the neighbour turned into a tombstone, so its one step from
    // column 100 is checked too.
    EXPECT_EQ(At(0).X, 101);
    EXPECT_EQ(At(0).Y, 70);
    EXPECT_EQ(Pond.FFishCount, 1);
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, HungerStarvesTheUnfedPredatorsNearestTheStart) {
    // The example: 3 meals and 10 old predators leave the last 3 of them alive.
    Pond.Picture().SetDisplayed(true);
    TStringList lines;
    for (int i = 0; i < 10; ++i) {
        // Each predator has its own age, so the survivors can be told apart afterwards. The
        // peaceful fish and the tombstone between them make sure that only predators are counted.
        lines.push_back(Fish(5 + 10 * i, 10, 600000 + 100 * i, 1, 2));
        if (i % 3 == 0)
            lines.push_back(Fish(5 + 10 * i, 60, 0, 0, 2));
        if (i == 4)
            lines.push_back("X");
    }
    Pond.FFishList = lines;
    Pond.RecountFish();
    Pond.FMeals = 3;
    TickTo(967680);
    std::vector<std::int32_t> survivors;
    for (std::size_t i = 0; i < Pond.FFishList.size(); ++i)
        if (At(i).Kind == 1)
            survivors.push_back(At(i).Age);
    // The last three had 600700, 600800 and 600900 and grew by one minute in this tick.
    EXPECT_EQ(survivors, (std::vector<std::int32_t>{600701, 600801, 600901}));
    EXPECT_EQ(Pond.FPredatorCount, 3);
    EXPECT_EQ(Pond.FMeals, 0);
    EXPECT_EQ(Tombstones(), 0);
    // The first predator swam from column 5 to column 6 before it starved, so the cell it had
    // reached is the one checked.
    EXPECT_EQ(Pond.Picture().Pixel(5 * 6 + 1, 51), TPondPicture::kWhite) << "a starved predator is erased";
    ExpectCountersMatchLines();
}

TEST_F(FishRulesTest, UnwatchedPondStarvesEveryOldPredatorButNoYoungOne) {
    // Only predators older than 500000 after the move can starve: 500001 becomes 500002 and dies,
    // 499999 becomes 500000 and lives.
    SetLines({Fish(10, 10, 100000, 1, 2), Fish(20, 10, 500001, 1, 2), Fish(30, 10, 700000, 1, 2),
              Fish(40, 10, 499999, 1, 2)});
    TickTo(2 * 967680);
    ASSERT_EQ(Pond.FFishList.size(), 2u);
    EXPECT_EQ(At(0).Age, 100001);
    EXPECT_EQ(At(1).Age, 500000) << "the reckoning reads the lines after the move";
}

TEST_F(FishRulesTest, NoHungerReckoningAtMinuteZeroOrOffThePeriod) {
    SetLines({Fish(20, 10, 700000, 1, 2)});
    // This tick ends on minute 0, which is a multiple of the period but must not count; the next
    // one ends a minute past the period. The predator is unfed and old enough to starve in either.
    Pond.FMinutes = -1;
    Pond.Tick();
    TickTo(967681);
    EXPECT_EQ(Pond.FPredatorCount, 1);
}

TEST_F(FishRulesTest, CapacityIsDrawnFromThePeacefulPressure) {
    struct Case {
        std::int32_t peaceful, capacity, lowest, highest;
    };
    const Case cases[] = {
        {399, 800, 800, 800},   // below half: back to the base
        {500, 800, 401, 800},   // r = 1
        {1200, 800, -399, 800}, // r = 2
        {500, 0, 800, 800},     // an empty capacity returns to the base
        {500, -300, 800, 800},  // so does a negative one
    };
    for (const auto& c : cases) {
        std::int32_t lowest = 1 << 30, highest = -(1 << 30);
        for (int round = 0; round < 400; ++round) {
            Pond.Clear();
            // The draw reads the counter, so the list can stay empty.
            Pond.FPeacefulCount = c.peaceful;
            Pond.FCapacity = c.capacity;
            TickTo(40320);
            lowest = std::min(lowest, Pond.FCapacity);
            highest = std::max(highest, Pond.FCapacity);
        }
        EXPECT_GE(lowest, c.lowest) << c.peaceful << "/" << c.capacity;
        EXPECT_LE(highest, c.highest) << c.peaceful << "/" << c.capacity;
        // For the range 401 to 800 the lowest of 400 draws must be under 501 and the highest at
        // least 781. The added 1 lets the cases pass whose range is the single value 800.
        EXPECT_LT(lowest, c.lowest + (c.highest - c.lowest) / 4 + 1) << "the draw spreads over its range";
        EXPECT_GE(highest, c.highest - (c.highest - c.lowest) / 20) << "and reaches near its top";
    }
}

} // namespace
} // namespace sq::test
