/*
 * Checks the catch list, a flat list of strings with three lines to a catch, and the bait counts,
 * which are kept as text and converted when read.
 */
#include "core/common/Convert.h"
#include "core/state/TGameState.h"

#include <gtest/gtest.h>

using namespace sq;

TEST(GameState, CatchListIsRecordsOfThreeLines) {
    TGameState state;
    state.AppendCatch("06.00 Uhr Samstag    1.    Aprilwoche 2005", "Hecht", "1,234 Kg");
    state.AppendCatch("07.00 Uhr Samstag    1.    Aprilwoche 2005", "Aal", "0,085 Kg");
    EXPECT_EQ(state.Fangliste.size(), 6u);
    EXPECT_EQ(state.CatchCount(), 2);
    state.RemoveCatch(0);
    EXPECT_EQ(state.Fangliste,
              (TStringList{"07.00 Uhr Samstag    1.    Aprilwoche 2005", "Aal", "0,085 Kg"}));
    state.Fangliste.push_back("stray");
    // Four lines give 4 / 3 = 1 whole record. Removing that record below must leave the stray line
    // alone.
    EXPECT_EQ(state.CatchCount(), 1) << "a partial record does not count";
    state.RemoveCatch(0);
    EXPECT_EQ(state.Fangliste, TStringList{"stray"});
}

TEST(GameState, BaitCountsReadStrictly) {
    TGameState state;
    state.SetBaitCount(6, 998);
    EXPECT_EQ(state.BaitCount(6), 998);
    state.KoederVorrat[2] = "zwei";
    EXPECT_THROW(state.BaitCount(2), TConversionError);
}

