/*
 * Checks the record book's bookkeeping: when a landed fish sets a species record, how the counters
 * stop at the largest 32-bit value, and which losses enter the total. Weights arrive as text such
 * as "1,500 Kg" and dates as text that is stored unchanged. Calls with an unknown species, an
 * unknown loss code or a sale of nothing must leave the book as it was.
 */
#include "core/records/TFangbuch.h"

#include <gtest/gtest.h>

#include <limits>

namespace sq {
namespace {

constexpr const char* kTag = "10.00 Uhr Samstag   1.    Aprilwoche 2001";
constexpr const char* kSpaeter = "11.00 Uhr Samstag   1.    Aprilwoche 2001";

TEST(Fangbuch, ARecordMustBeStrictlyHeavierThanTheLastOne) {
    // The first fish of a species sets its record; after that only a heavier weight text does.
    struct TCase {
        const char* Gewicht;
        bool Rekord;
        const char* RekordDanach;
    };
    // The rows run in order on one book, each against the record left by the one before. The last
    // row needs a comparison by number: as plain text "9,999 Kg" would sort above "10,000 Kg".
    const TCase cases[] = {
        {"1,500 Kg", true, "1,500 Kg"},   {"1,500 Kg", false, "1,500 Kg"}, {"1,499 Kg", false, "1,500 Kg"},
        {"1,501 Kg", true, "1,501 Kg"},   {"0,999 Kg", false, "1,501 Kg"}, {"10,000 Kg", true, "10,000 Kg"},
        {"9,999 Kg", false, "10,000 Kg"},
    };
    TFangbuch book;
    int gelandet = 0;
    for (const TCase& c : cases) {
        // Asked before landing, because landing sets the record and the same weight would no
        // longer beat it. The question itself must not change the book.
        EXPECT_EQ(book.WaereRekord(0, c.Gewicht), c.Rekord) << c.Gewicht;
        EXPECT_EQ(book.Gelandet(0, c.Gewicht, gelandet == 0 ? kTag : kSpaeter), c.Rekord) << c.Gewicht;
        ++gelandet;
        EXPECT_EQ(book.Arten[0].RekordGewicht, c.RekordDanach) << c.Gewicht;
        EXPECT_EQ(book.Arten[0].Gelandet, gelandet);
    }
    EXPECT_EQ(book.Arten[0].ErsterFang, kTag) << "the first catch keeps its date";
    EXPECT_EQ(book.Arten[0].RekordDatum, kSpaeter);
    EXPECT_EQ(book.Arten[1], TFangbuchArt{}) << "another species is untouched";
}

TEST(Fangbuch, CountsStopAtTheTopAndIgnoreWhatIsNoSpeciesOrCode) {
    TFangbuch book;
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    book.Arten[3].Gehakt = top;
    book.Angeltage = top;
    // Only 5 below the top, so a sale of 100 has to stop at the top instead of overflowing.
    book.Erloes = top - 5;
    book.Gehakt(3);
    book.TagBegonnen();
    book.Verkauft(100);
    EXPECT_EQ(book.Arten[3].Gehakt, top);
    EXPECT_EQ(book.Angeltage, top);
    EXPECT_EQ(book.Erloes, top);

    const TFangbuch before = book;
    book.Gehakt(-1);
    book.Gehakt(10);
    book.Mitgenommen(10);
    book.Verloren(TFangbuch::kVerlustCodes);
    book.Verloren(-1);
    book.Verkauft(0);
    book.Verkauft(-7);
    EXPECT_FALSE(book.Gelandet(10, "1,000 Kg", kTag));
    EXPECT_EQ(book, before);
}

TEST(Fangbuch, LostFishCountEveryOutcomeButTheMissAndTheNotice) {
    TFangbuch book;
    // Code c is counted c + 1 times, so each code has its own count and leaving out a wrong one
    // changes the total.
    for (int code = 0; code < TFangbuch::kVerlustCodes; ++code)
        for (int i = 0; i <= code; ++i)
            book.Verloren(code);
    // 1+2+...+12 = 78, less the miss and the notice, which had no fish on the line.
    EXPECT_EQ(book.VerlorenGesamt(), 78 - (kDanebenGehauen + 1) - (kKeineKoederfische + 1));
    // The largest value plus 3 would overflow, so the sum over all species has to stop at the top
    // as well.
    book.Arten[2].Gelandet = std::numeric_limits<std::int32_t>::max();
    book.Arten[5].Gelandet = 3;
    EXPECT_EQ(book.GelandetGesamt(), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace sq
