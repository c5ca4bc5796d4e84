/*
 * Checks how a catch book turns into what the player reads: one row for each species, one line for
 * each way to lose a fish, and dates cut into two lines. The tests fill a TFangbuch by hand and
 * compare the rows built from it, so no running game is needed. The record fanfare is tested here
 * too, against an audio fake that logs its calls.
 */
#include "core/angling/TFischArten.h"
#include "core/common/VirtualClock.h"
#include "core/game/TFangbuchTabelle.h"
#include "core/game/TGame.h"
#include "core/help/LexikonDaten.h"
#include "fakes/FakeGamePorts.h"
#include "fakes/WaveFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace sq;
using namespace sq::test;

namespace {

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(FangbuchTabelle, SpeciesComeInTheEncyclopediasOrderWithTheRuffeWhereItsNamePutsIt) {
    const auto zeilen = FangbuchZeilen(TFangbuch{});
    std::vector<std::string> namen;
    for (const auto& z : zeilen)
        namen.push_back(z.Name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Aal", "Barsch", "Brassen", "Hecht", "Karpfen", "Kaulbarsch",
                                               "Rotauge", "Rotfeder", "Schleie", "Zander"}));
    // The encyclopedia's nine pictures name the same files in the same order.
    std::vector<std::string> bilder;
    // The ruffe has a row but no encyclopedia entry, so it is left out before the lists are
    // compared; ten species become nine pictures.
    for (const auto& z : zeilen)
        if (z.Name != "Kaulbarsch")
            bilder.push_back(Lower(z.Bild));
    std::vector<std::string> lexikon;
    for (const auto& eintrag : LexikonEintraege())
        lexikon.push_back(Lower(eintrag.Bild));
    EXPECT_EQ(bilder, lexikon);
}

TEST(FangbuchTabelle, RowsCarryTheBookOfTheirSpeciesAndSqueezeTheDates) {
    TFangbuch book;
    book.Gehakt(kHecht);
    // The date carries the padding of the game's display, three and four spaces here, and the row
    // must bring each run down to one. As the only catch, it is both record and first.
    book.Gelandet(kHecht, "2,345 Kg", "14.35 Uhr Samstag   1.    Aprilwoche 2001");
    book.Mitgenommen(kHecht);
    const auto zeilen = FangbuchZeilen(book);
    const auto hecht =
        std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.Art == kHecht; });
    ASSERT_NE(hecht, zeilen.end());
    EXPECT_EQ(hecht->Name, "Hecht");
    EXPECT_EQ(hecht->Gehakt, 1);
    EXPECT_EQ(hecht->Mitgenommen, 1);
    EXPECT_EQ(hecht->Rekord, "2,345 Kg");
    EXPECT_EQ(hecht->RekordDatum, "14.35 Uhr Samstag 1. Aprilwoche 2001");
    EXPECT_EQ(hecht->ErsterFang, "14.35 Uhr Samstag 1. Aprilwoche 2001");
    for (const auto& z : zeilen) {
        if (z.Art != kHecht) {
            EXPECT_TRUE(z.Gehakt == 0 && z.Rekord.empty()) << z.Name;
        }
    }
}

TEST(FangbuchTabelle, EveryOutcomeCodeHasItsLineAndOnlyTheMissAndTheNoticeHoldNoFish) {
    TFangbuch book;
    // Code 2 is booked twice, so a line that just marked a loss instead of counting it would fail.
    // Codes never booked still get a line with 0, while 8 to 10 have none.
    for (int code : {0, 2, 2, 11})
        book.Verloren(code);
    const auto verluste = FangbuchVerluste(book);
    std::vector<int> codes;
    for (const auto& v : verluste) {
        codes.push_back(v.Code);
        EXPECT_EQ(v.MitFisch, v.Code != 3 && v.Code != 11) << v.Text;
        EXPECT_EQ(v.Anzahl, book.Verluste[static_cast<std::size_t>(v.Code)]) << v.Text;
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 11}));
}

TEST(FangbuchFanfare, PlaysItsOwnFileOnlyWithSoundOn) {
    TWaveFolder folder("sq_fanfare_test", {"rekord.wav"});
    TGameState state;
    state.ProgPfad = folder.ProgPfad();
    TRecordingAudio audio;
    TSoundBoard board(state, audio);
    state.Musik = true;
    // Music stays on to show that the fanfare obeys the effects switch alone. Unlike
    // TSoundBoard::Play, it leaves the channel untouched when that switch is off.
    state.Sound = false;
    board.PlayFanfare();
    EXPECT_TRUE(audio.Log.empty()) << "with the effects off nothing is even stopped";
    state.Sound = true;
    board.PlayFanfare();
    ASSERT_EQ(audio.Log.size(), 2u);
    EXPECT_EQ(audio.Log[0], "stop");
    EXPECT_EQ(audio.Log[1], folder.Played("rekord.wav"));
}

} // namespace

TEST(FangbuchTabelle, ADateSplitsIntoTimeAndDayOverTheWeek) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(DatumInZweiZeilen("14.35 Uhr Samstag 1. Aprilwoche 2001"),
              (P{"14.35 Uhr Samstag", "1. Aprilwoche 2001"}));
    EXPECT_EQ(DatumInZweiZeilen("00.00 Uhr Donnerstag 4. Septemberwoche 2000"),
              (P{"00.00 Uhr Donnerstag", "4. Septemberwoche 2000"}));
    // The cut comes after the third word, so a text of three words or fewer stays whole in the
    // first line and the second is empty.
    EXPECT_EQ(DatumInZweiZeilen("von Hand"), (P{"von Hand", ""}));
    EXPECT_EQ(DatumInZweiZeilen("a b c"), (P{"a b c", ""}));
    EXPECT_EQ(DatumInZweiZeilen(""), (P{"", ""}));
}
