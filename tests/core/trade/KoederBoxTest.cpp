/*
 * Drives the bait shop through grid clicks and the buy button. Each test puts money and stock into
 * the fixture's game state, clicks a row, checks the caption and whether the button is on, then
 * buys and reads the state back. The box works on that same state object, so values written after
 * its construction count at once. Row 0 is the header, and row n stands for stock entry n - 1. The
 * row click must come before the purchase, since it selects what the button sells.
 */
#include "core/common/Convert.h"
#include "core/trade/TKoederBox.h"

#include <gtest/gtest.h>

using namespace sq;

namespace {

struct KoederBox : ::testing::Test {
    // Must stay declared before the box, which is constructed from it.
    TGameState state;
    TKoederBox box{state};

    // The buy handler is called whether or not the offer is enabled, so refused purchases can be
    // tested with it too.
    void Buy(int zeile) {
        box.GridMouseUp(0, zeile);
        box.KaufenClick();
    }
};

} // namespace

TEST_F(KoederBox, GridShowsNamesAndStockLinesAsTheyAre) {
    // Column 1 shows the stock text unparsed, column 0 the bait box names.
    state.KoederVorrat = {"0", "5", "5", "5", "5", "17", "999"};
    EXPECT_EQ(box.Cell(0, 0), "Köder");
    EXPECT_EQ(box.Cell(1, 0), "#");
    EXPECT_EQ(box.Cell(0, 6), "Kartoffeln");
    EXPECT_EQ(box.Cell(1, 6), "17");
    EXPECT_EQ(box.Cell(0, 7), "Mais");
    EXPECT_EQ(box.Cell(1, 7), "999");
    state.Vermoegen = 250;
    EXPECT_EQ(box.CashText(), "250");
}

TEST_F(KoederBox, OffersPerRowFollowTheMoney) {
    // Each row's caption, and whether the money allows it, at 99, 100 and 50.
    struct Case {
        std::int32_t vermoegen;
        int zeile;
        const char* caption;
        bool enabled;
    };
    const Case cases[] = {
        {1000, 1, "Köderfisch = unbezahlbar", false}, {99, 2, "10 Rotwurm kaufen (100)", false},
        {100, 2, "10 Rotwurm kaufen (100)", true},    {99, 3, "5 Tauwurm kaufen (100)", false},
        {99, 4, "10 Maden kaufen (100)", false},      {99, 5, "10 Teig kaufen (50)", true},
        {49, 5, "10 Teig kaufen (50)", false},        {50, 5, "10 Teig kaufen (50)", true},
        {99, 6, "5 Kartoffeln kaufen (100)", false},  {100, 6, "5 Kartoffeln kaufen (100)", true},
        {0, 7, "100 Mais kaufen (0)", true},
    };
    for (const auto& c : cases) {
        // Set before the click, so that the offer is worked out from this case's money.
        state.Vermoegen = c.vermoegen;
        box.GridMouseUp(1, c.zeile);
        EXPECT_EQ(box.Kaufen().Caption, c.caption) << c.zeile << " at " << c.vermoegen;
        EXPECT_EQ(box.Kaufen().Enabled, c.enabled) << c.zeile << " at " << c.vermoegen;
        EXPECT_EQ(box.Zeile(), c.zeile);
        EXPECT_EQ(box.Spalte(), 1);
    }
}

TEST_F(KoederBox, EachPackAddsItsSizeAndCostsItsPrice) {
    struct Case {
        int zeile;
        std::int32_t packs;
        std::int32_t preis;
    };
    const Case cases[] = {{2, 10, 100}, {3, 5, 100}, {4, 10, 100}, {5, 10, 50}, {6, 5, 100}, {7, 100, 0}};
    for (const auto& c : cases) {
        state.Vermoegen = 1000;
        // Refilled for each pack, so the loop below can compare the other entries with known
        // texts. Corn starts at 7, far below its limit.
        state.KoederVorrat = {"0", "5", "5", "5", "5", "5", "7"};
        const auto before = state.BaitCount(c.zeile - 1);
        Buy(c.zeile);
        EXPECT_EQ(state.BaitCount(c.zeile - 1), before + c.packs) << c.zeile;
        EXPECT_EQ(state.Vermoegen, 1000 - c.preis) << c.zeile;
        for (int other = 0; other < TGameState::kBaitCount; ++other) {
            if (other != c.zeile - 1) {
                EXPECT_EQ(state.KoederVorrat[other], other == 6 ? "7" : other == 0 ? "0" : "5");
            }
        }
    }
}

TEST_F(KoederBox, MoneyCasesAt99And100) {
    // Dough fits into 99 and leaves 49; worms need exactly 100 and leave 0; never below 0.
    state.Vermoegen = 99;
    // Refused, as 99 is one short of the price of 100.
    Buy(2);
    EXPECT_EQ(state.Vermoegen, 99);
    EXPECT_EQ(state.KoederVorrat[1], "5");
    // 99 - 50 leaves 49, and the stock goes from 5 to 15. The next pack is refused because 49 is
    // below 50.
    Buy(5);
    EXPECT_EQ(state.Vermoegen, 49);
    EXPECT_EQ(state.KoederVorrat[4], "15");
    Buy(5);
    EXPECT_EQ(state.Vermoegen, 49);

    state.Vermoegen = 100;
    Buy(2);
    EXPECT_EQ(state.Vermoegen, 0);
    EXPECT_EQ(state.KoederVorrat[1], "15");
    // With no money left only the free corn can still be bought, so the balance must stay at 0.
    for (int zeile = 1; zeile <= 7; ++zeile)
        Buy(zeile);
    EXPECT_EQ(state.Vermoegen, 0);
}

TEST_F(KoederBox, CornIsFreeUpToItsLimit) {
    // 999 and exactly 1000 still buy; above 1000 the offer says "Genug jetzt!" and is off.
    state.KoederVorrat[6] = "999";
    // The limit is checked against the stock before the purchase, so 999 still takes a full pack
    // and ends at 1099.
    Buy(7);
    EXPECT_EQ(state.KoederVorrat[6], "1099");
    box.GridMouseUp(0, 7);
    EXPECT_EQ(box.Kaufen().Caption, "Genug jetzt!");
    EXPECT_FALSE(box.Kaufen().Enabled);
    // Called although the button is off: the stock must hold even then.
    box.KaufenClick();
    EXPECT_EQ(state.KoederVorrat[6], "1099");

    state.KoederVorrat[6] = "1000";
    box.GridMouseUp(0, 7);
    EXPECT_EQ(box.Kaufen().Caption, "100 Mais kaufen (0)");
    EXPECT_TRUE(box.Kaufen().Enabled);
    box.KaufenClick();
    EXPECT_EQ(state.KoederVorrat[6], "1100");
    EXPECT_EQ(state.Vermoegen, 0);
}

TEST_F(KoederBox, HeaderRowKeepsTheLastOfferButBuysNothing) {
    // The header shows the previous caption, enabled even without money, and buys nothing.
    EXPECT_EQ(box.Kaufen().Caption, "&Kaufen");
    state.Vermoegen = 30;
    box.GridMouseUp(0, 2);
    EXPECT_FALSE(box.Kaufen().Enabled);
    box.GridMouseUp(1, 0);
    EXPECT_EQ(box.Kaufen().Caption, "10 Rotwurm kaufen (100)");
    EXPECT_TRUE(box.Kaufen().Enabled);
    box.KaufenClick();
    // Row -1 is stored as it comes and behaves like the header: the button is on, but a purchase
    // changes nothing.
    box.GridMouseUp(-1, -1);
    EXPECT_EQ(box.Zeile(), -1);
    EXPECT_TRUE(box.Kaufen().Enabled);
    box.KaufenClick();
    EXPECT_EQ(state.Vermoegen, 30);
    EXPECT_EQ(state.KoederVorrat, (TStringList{"0", "5", "5", "5", "5", "5", "999"}));
}

TEST_F(KoederBox, UnreadableStockLineStopsWithoutChange) {
    // A hand-edited count that is no number: the message comes up, money and stock stay.
    state.Vermoegen = 500;
    state.KoederVorrat[2] = "viele";
    // The click passes, because a worm row's offer does not need the stock count; only the
    // purchase reads it and throws.
    box.GridMouseUp(0, 3);
    EXPECT_THROW(box.KaufenClick(), TConversionError);
    EXPECT_EQ(state.Vermoegen, 500);
    EXPECT_EQ(state.KoederVorrat[2], "viele");

    box.GridMouseUp(0, 2);
    state.KoederVorrat[6] = "x";
    // The corn row has to read its count for the limit, so here the click itself throws, and the
    // earlier row and caption stay.
    EXPECT_THROW(box.GridMouseUp(0, 7), TConversionError);
    EXPECT_EQ(box.Zeile(), 2);
    EXPECT_EQ(box.Kaufen().Caption, "10 Rotwurm kaufen (100)");
}
