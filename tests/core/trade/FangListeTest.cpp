/*
 * Drives the catch list's grid and its sell and delete commands against a real game state. A click
 * with GridMouseUp picks a row and prices its catch, and VerkaufenClick or LoeschenClick then acts
 * on that row, so each test clicks first. The results are read from the shared state: the catch
 * list, the money and the record book.
 */
#include "core/angling/TFischArten.h"
#include "core/common/Convert.h"
#include "core/trade/TFangListe.h"

#include <gtest/gtest.h>

using namespace sq;

namespace {

struct FangListe : ::testing::Test {
    // Must stay ahead of liste, which takes it in its initialiser; members are initialised in the
    // order they are declared.
    TGameState state;
    TFangListe liste{state, &VerkaufsPreis};
};

} // namespace

TEST_F(FangListe, GridHasHeaderAndOneRowPerCatch) {
    EXPECT_EQ(liste.RowCount(), 1);
    EXPECT_EQ(liste.Cell(0, 0), "Datum");
    EXPECT_EQ(liste.Cell(1, 0), "Fischart");
    EXPECT_EQ(liste.Cell(2, 0), "Gewicht");
    state.AppendCatch("d1", "Hecht", "2,345 Kg");
    state.AppendCatch("d2", "Aal", "0,800 Kg");
    state.Fangliste.push_back("half a record"); // a broken tail is not a row
    // Seven lines make two whole records, and the header adds one row. Grid row n therefore shows
    // record n - 1.
    EXPECT_EQ(liste.RowCount(), 3);
    EXPECT_EQ(liste.Cell(0, 2), "d2");
    EXPECT_EQ(liste.Cell(1, 2), "Aal");
    EXPECT_EQ(liste.Cell(2, 1), "2,345 Kg");
}

TEST_F(FangListe, PricesWithIntegerArithmeticRemainderDropped) {
    struct Case {
        const char* art;
        const char* gewicht;
        std::int32_t erloes;
        const char* caption;
        bool enabled;
    };
    // The prices work out in grams with the division last: a Hecht of 2345 g at 50 a kilo is 2345
    // * 50 / 1000 = 117, an Aal of 1999 g at 30 is 59, and a Karpfen of 39 g at 25 is 0. A price
    // of 0 still leaves the sale enabled with "(0)" in the caption, while a kind that is not for
    // sale has no amount and a disabled entry.
    const Case cases[] = {
        {"Hecht", "2,345 Kg", 117, "Verkaufen (117)", true},
        {"Karpfen", "0,039 Kg", 0, "Verkaufen (0)", true},
        {"Schleie", "12,500 Kg", 625, "Verkaufen (625)", true},
        {"Aal", "1,999 Kg", 59, "Verkaufen (59)", true},
        {"Zander", "3,000 Kg", 90, "Verkaufen (90)", true},
        {"Karpfen", "2,000 Kg", 50, "Verkaufen (50)", true},
        {"Brassen", "2,000 Kg", 0, "Verkaufen", false},
        {"Barsch", "0,500 Kg", 0, "Verkaufen", false},
        {"Kaulbarsch", "0,050 Kg", 0, "Verkaufen", false},
        {"Rotfeder", "0,600 Kg", 0, "Verkaufen", false},
        {"Rotauge", "0,600 Kg", 0, "Verkaufen", false},
        // The name must be the species' own, as the catch dialog wrote it.
        {"hecht", "2,345 Kg", 0, "Verkaufen", false},
        {"Hecht ", "2,345 Kg", 0, "Verkaufen", false},
        {"", "2,345 Kg", 0, "Verkaufen", false},
    };
    for (const auto& c : cases) {
        state.Fangliste.clear();
        state.AppendCatch("Datum", c.art, c.gewicht);
        // The list holds just this one catch, so it is always row 1. The click does the pricing,
        // and without it the checks below would read the previous case.
        ASSERT_TRUE(liste.GridMouseUp(1, 1)) << c.art;
        EXPECT_EQ(liste.Erloes(), c.erloes) << c.art;
        EXPECT_EQ(liste.Verkaufen().Caption, c.caption) << c.art;
        EXPECT_EQ(liste.Verkaufen().Enabled, c.enabled) << c.art;
        EXPECT_TRUE(liste.Loeschen().Enabled);
    }
}

TEST_F(FangListe, SellingTheMiddleOfThreeMovesTheThirdUp) {
    state.Vermoegen = 10;
    state.AppendCatch("d1", "Aal", "1,000 Kg");
    state.AppendCatch("d2", "Hecht", "2,345 Kg");
    state.AppendCatch("d3", "Brassen", "1,000 Kg");
    // Row 2 is the second record, the Hecht, worth 117: 10 + 117 = 127.
    ASSERT_TRUE(liste.GridMouseUp(2, 2));
    liste.VerkaufenClick();
    EXPECT_EQ(state.Vermoegen, 127);
    EXPECT_EQ(state.Fangliste, (TStringList{"d1", "Aal", "1,000 Kg", "d3", "Brassen", "1,000 Kg"}));
    EXPECT_EQ(liste.RowCount(), 3); // header and two catches
    EXPECT_EQ(liste.Cell(0, 2), "d3");
}

TEST_F(FangListe, DeletingGivesNoMoneyAndSellingForZeroStillRemoves) {
    state.Vermoegen = 10;
    state.AppendCatch("d1", "Hecht", "5,000 Kg");
    state.AppendCatch("d2", "Karpfen", "0,039 Kg");
    ASSERT_TRUE(liste.GridMouseUp(0, 1));
    liste.LoeschenClick();
    EXPECT_EQ(state.Vermoegen, 10);
    EXPECT_EQ(state.Fangliste, (TStringList{"d2", "Karpfen", "0,039 Kg"}));
    // Deleting the first catch moved the Karpfen up to row 1, so the same row is clicked again to
    // price it.
    ASSERT_TRUE(liste.GridMouseUp(0, 1));
    liste.VerkaufenClick();
    EXPECT_EQ(state.Vermoegen, 10);
    EXPECT_TRUE(state.Fangliste.empty());
    EXPECT_EQ(liste.RowCount(), 1);
}

TEST_F(FangListe, FishNotForSaleCannotBeSoldButCanBeDeleted) {
    state.Vermoegen = 10;
    state.AppendCatch("d1", "Brassen", "3,000 Kg");
    ASSERT_TRUE(liste.GridMouseUp(0, 1));
    // The command itself refuses the sale and does not rely on the disabled menu entry. The row
    // stays chosen, so the delete that follows needs no new click.
    liste.VerkaufenClick();
    EXPECT_EQ(state.CatchCount(), 1);
    liste.LoeschenClick();
    EXPECT_EQ(state.CatchCount(), 0);
    EXPECT_EQ(state.Vermoegen, 10);
}

TEST_F(FangListe, NoMenuOnHeaderMarginOrEmptyList) {
    // GridMouseUp returns true only when a catch was hit. Row 1 does not exist yet here, but the
    // same row is accepted at the end, once there is a catch.
    EXPECT_FALSE(liste.GridMouseUp(0, 1)); // empty list: only the header exists
    EXPECT_FALSE(liste.GridMouseUp(0, 0));
    EXPECT_FALSE(liste.GridMouseUp(-1, -1));
    state.AppendCatch("d1", "Hecht", "1,000 Kg");
    EXPECT_FALSE(liste.GridMouseUp(1, 0));
    EXPECT_TRUE(liste.GridMouseUp(1, 1));
}

TEST_F(FangListe, UnreadableWeightStopsPricingAndChangesNothing) {
    // After a good pricing, a broken weight text throws and leaves row, proceeds and menu as they were.
    state.Vermoegen = 7;
    state.AppendCatch("d1", "Hecht", "2,345 Kg");
    state.AppendCatch("d2", "Hecht", "2345 Kg");
    ASSERT_TRUE(liste.GridMouseUp(0, 1));
    const TStringList before = state.Fangliste;
    // The record book's reading refuses the same texts: a weight without its unit is no weight either.
    for (const char* bad : {"2345 Kg", "x,345 Kg", "2,34 Kg", "2,3a5 Kg", "-2,345 Kg", "2,-34 Kg", ",345 Kg",
                            "99999999,000 Kg", "2,345", "2,3456 Kg"}) {
        // Index 5 is the weight of the second record: 3 * 1 + 2.
        state.Fangliste[5] = bad;
        try {
            liste.GridMouseUp(0, 2);
            ADD_FAILURE() << bad << " was read";
        } catch (const TConversionError& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
        // Row 1 and its price come from the good click before the loop. They must survive every
        // failed one, or a sale could pair one catch's price with another's row.
        EXPECT_EQ(liste.Zeile(), 1) << bad;
        EXPECT_EQ(liste.Erloes(), 117) << bad;
        EXPECT_EQ(liste.Verkaufen().Caption, "Verkaufen (117)") << bad;
    }
    liste.VerkaufenClick(); // the menu of row 1 is still what a sale would act on
    // 7 + 117 = 124, and the catch that remains is the one with the unreadable weight.
    EXPECT_EQ(state.Vermoegen, 124);
    EXPECT_EQ(state.CatchCount(), 1);
}

TEST_F(FangListe, TheRecordBookCountsTheProceedsOfSalesButNotOfThrowingAway) {
    state.AppendCatch("d1", "Hecht", "2,345 Kg");
    state.AppendCatch("d2", "Brassen", "1,000 Kg");
    state.AppendCatch("d3", "Schleie", "12,500 Kg");
    ASSERT_TRUE(liste.GridMouseUp(1, 2));
    // Refused, so the Brassen stays in the list and the rows do not shift.
    liste.VerkaufenClick(); // a bream is not for sale
    ASSERT_TRUE(liste.GridMouseUp(1, 1));
    liste.VerkaufenClick();
    // With the Hecht sold, row 2 is now the Schleie. It would have brought 625, but it is deleted,
    // so book and purse both stay at 117.
    ASSERT_TRUE(liste.GridMouseUp(1, 2));
    liste.LoeschenClick();
    EXPECT_EQ(state.Fangbuch.Erloes, 117);
    EXPECT_EQ(state.Vermoegen, 117);
}
