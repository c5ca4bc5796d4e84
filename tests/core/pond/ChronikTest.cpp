#include "core/pond/TChronik.h"

#include "PondFixture.h"

#include <vector>

namespace sq::test {
namespace {

// The pond as the simulator runs it: game values, watched, month steps.
void SetUpLikeTheSimulator(TWeiher& pond, std::uint64_t seed, int stockings) {
    SeedRandom(seed);
    UseGameValues(pond);
    pond.Picture().SetDisplayed(true);
    pond.Clear();
    for (int i = 0; i < stockings; ++i)
        pond.Stock();
    pond.SetStepUnit(4);
}

// Read from the sender's fields at the moment of the event, column by column.
TChronikRow Reported(const TWeiher& pond) {
    return TChronikRow{pond.FMinutes / TWeiher::kYear + 2000,
                       pond.FMinutes,
                       pond.FPeacefulCount,
                       pond.FPredatorCount,
                       pond.FFishCount,
                       pond.FCapacity,
                       pond.FMeals,
                       static_cast<std::int32_t>(pond.FFishList.size())};
}

TEST(Chronik, RowsAreWhatThePondReportedAtEachYearEvent) {
    // Every year event leaves one row, in order, with the figures the event's handler saw.
    TVirtualClock clock;
    TWeiher pond(clock);
    SetUpLikeTheSimulator(pond, 99, 3);
    std::vector<TChronikRow> reported;
    pond.OnYear = [&](TWeiher& sender) { reported.push_back(Reported(sender)); };
    for (int tick = 0; tick < 12 * 8; ++tick)
        pond.Tick();
    ASSERT_EQ(reported.size(), 8u);
    EXPECT_EQ(pond.FChronik.Rows(), reported);
    EXPECT_EQ(pond.FChronik.Rows().front().Minutes, 40320) << "the first event falls in February 2000";

    // A new pond begins a new history.
    pond.Clear();
    EXPECT_TRUE(pond.FChronik.Rows().empty());
}

TEST(Chronik, SeededRunPrintsWhatTheSimulatorPrinted) {
    // Taken once from sumpfquell-sim --seed 3 --stock 2 --years 6 --observer, before the pond kept
    // its own chronicle: the same seed must give the same CSV, header and all.
    TVirtualClock clock;
    TWeiher pond(clock);
    SetUpLikeTheSimulator(pond, 3, 2);
    while (pond.FChronik.Rows().size() < 6)
        pond.Tick();
    EXPECT_EQ(ChronikCsv(pond.FChronik.Rows()), "year,minutes,peaceful,predators,fish,capacity,meals,lines\n"
                                                "2000,40320,100,20,120,800,0,120\n"
                                                "2001,524160,131,20,151,800,0,156\n"
                                                "2002,1008000,202,5,207,800,0,207\n"
                                                "2003,1491840,316,5,321,800,2,328\n"
                                                "2004,1975680,498,4,502,768,0,503\n"
                                                "2005,2459520,730,10,740,510,11,784\n");
}

TEST(Chronik, CsvLineReadsBackOnlyWhenItIsEightIntegers) {
    const TChronikRow edges{-2438, -2147483647 - 1, 2147483647, 1, -2147483647 - 1, -399, 0, 7};
    const std::string line = ChronikCsvLine(edges);
    EXPECT_EQ(line, "-2438,-2147483648,2147483647,1,-2147483648,-399,0,7");
    EXPECT_EQ(ParseChronikCsvLine(line), edges);

    const char* refused[] = {
        "",
        "2001,524160,131,20,151,800,0",            // seven columns
        "2001,524160,131,20,151,800,0,156,1",      // nine
        "2001,524160,131,20,151,800,0,156,",       // a trailing comma
        "2001,,131,20,151,800,0,156",              // an empty column
        "2001,524160,131,20,151,800,0,2147483648", // past 32 bits
        "2001,524160,+131,20,151,800,0,156",       // a sign the strict reading refuses
        "2001, 524160,131,20,151,800,0,156",       // a blank inside
        "2001,524160,131,20,151,800,0,156x",
        "2001;524160;131;20;151;800;0;156",
    };
    for (const char* text : refused)
        EXPECT_FALSE(ParseChronikCsvLine(text)) << text;
}

TEST(Chronik, EveryChangeGivesARevisionNotSeenBefore) {
    // A view that drew one revision must notice a loaded chronicle of as many rows as before.
    TChronik a;
    TChronik b;
    const auto start = a.Revision();
    a.Record(TChronikRow{2000, 40320, 1, 1, 2, 800, 0, 2});
    b.Record(TChronikRow{2000, 40320, 5, 5, 10, 800, 0, 10});
    EXPECT_NE(a.Revision(), start);
    EXPECT_NE(a.Revision(), b.Revision());
    const auto shown = a.Revision();
    a.Assign(b.Rows());
    EXPECT_EQ(a.Rows().size(), 1u);
    EXPECT_NE(a.Revision(), shown);
    EXPECT_NE(a.Revision(), b.Revision());
}

} // namespace
} // namespace sq::test
