// A record that came after a lighter first fish: its weight, its date and the first catch's date
// are three different things, and a save must keep each in its own place.
#include "SaveGameFixture.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;

namespace {

constexpr int kHecht = 0; // the book counts the species in the table's order
constexpr const char* kErsterTag = "06.10 Uhr Samstag     1.      Aprilwoche 2005";
constexpr const char* kRekordTag = "14.30 Uhr Dienstag    2.      Maiwoche 2005";
constexpr const char* kLetzterTag = "19.45 Uhr Freitag     3.      Juniwoche 2005";

} // namespace

TEST_F(SaveGameTest, ARecordAfterALighterFirstFishKeepsItsOwnDateThroughSaveAndLoad) {
    TFangbuch book;
    const struct {
        const char* Gewicht;
        const char* Datum;
    } pike[] = {{"1,100 Kg", kErsterTag}, {"3,250 Kg", kRekordTag}, {"2,000 Kg", kLetzterTag}};
    for (const auto& fish : pike) {
        book.TagBegonnen();
        book.Gehakt(kHecht);
        book.Gelandet(kHecht, fish.Gewicht, fish.Datum);
        book.Mitgenommen(kHecht);
    }
    ASSERT_EQ(book.Arten[kHecht].RekordGewicht, "3,250 Kg");
    ASSERT_EQ(book.Arten[kHecht].RekordDatum, kRekordTag);
    ASSERT_EQ(book.Arten[kHecht].ErsterFang, kErsterTag);
    State.Fangbuch = book;
    SaveGame(Path("Spiel.sav"), Weiher, State);
    const std::string dat = ReadBytes(Dir / "Spiel.dat");
    // Weight, the record's date, then the first catch's date.
    EXPECT_NE(dat.find("\r\nHecht=3;3;3;0;0;3,250 Kg;14.30 Uhr Dienstag    2.      Maiwoche 2005;"
                       "06.10 Uhr Samstag     1.      Aprilwoche 2005\r\n"),
              std::string::npos)
        << dat;

    State.Fangbuch = {};
    LoadGame(Path("Spiel.sav"), Weiher, State);
    const TFangbuchArt& hecht = State.Fangbuch.Arten[kHecht];
    EXPECT_EQ(hecht.RekordGewicht, "3,250 Kg");
    EXPECT_EQ(hecht.RekordDatum, kRekordTag);
    EXPECT_EQ(hecht.ErsterFang, kErsterTag);
    EXPECT_EQ(State.Fangbuch, book);
    // The game goes on counting in the loaded book: a lighter fish is no record, a heavier one is.
    EXPECT_FALSE(State.Fangbuch.Gelandet(kHecht, "3,250 Kg", kLetzterTag));
    EXPECT_TRUE(State.Fangbuch.Gelandet(kHecht, "3,251 Kg", kLetzterTag));
    EXPECT_EQ(State.Fangbuch.Arten[kHecht].ErsterFang, kErsterTag);
}
