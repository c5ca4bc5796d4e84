/*
 * Pins how the catch book is stored as the [Fangbuch] section of Spiel.dat, next to the settings
 * in [1]. EinNachmittag builds the shared book, and the tests push it through SaveGame and
 * LoadGame: against exact bytes, against an empty book, into a file with foreign content, and last
 * against malformed lines, which must leave the game in memory as it was.
 */
#include "SaveGameFixture.h"
#include "core/common/Windows1252.h"
#include "core/savegame/TFangbuchSection.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;

namespace {

constexpr const char* kMaerz = "06.00 Uhr Samstag     1.      März"
                               "woche 2005";

// A book of one afternoon: two pike, a roach for the bait box, a lost fish and a sale.
TFangbuch EinNachmittag() {
    // Species go by their place in the section: 0 is Hecht, 5 Karpfen, 8 Rotauge. Verloren takes
    // another index, a place in the list of twelve losses, so 2 and 3 give 0;0;1;1 and eight more
    // zeros.
    TFangbuch book;
    book.TagBegonnen();
    book.Gehakt(0);
    book.Gelandet(0, "2,345 Kg", kMaerz);
    book.Mitgenommen(0);
    book.Gehakt(0);
    // Lighter than the first pike, so record and first catch both stay with that one and the Hecht
    // line carries the same date twice. Its five counts read hooked, landed, taken along, put
    // back, bait box: 2;2;1;1;0.
    book.Gelandet(0, "1,100 Kg", "07.15 Uhr Samstag     1.      Märzwoche 2005");
    book.Reingesetzt(0);
    book.Gehakt(8);
    book.Gelandet(8, "0,045 Kg", "08.30 Uhr Samstag     1.      Märzwoche 2005");
    book.InKoederbox(8);
    book.Gehakt(5);
    book.Verloren(2);
    book.Verloren(3);
    book.Verkauft(117);
    return book;
}

} // namespace

TEST_F(SaveGameTest, TheBookSurvivesSaveAndLoadByteForByte) {
    State.Fangbuch = EinNachmittag();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    const std::string dat = ReadBytes(Dir / "Spiel.dat");
    // The file holds Windows-1252, so the ä of the dates comes out as the single byte E4.
    EXPECT_EQ(dat,
              "[1]\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=1234\r\n\r\n"
              "[Fangbuch]\r\nAngeltage=1\r\nErloes=117\r\nVerloren=0;0;1;1;0;0;0;0;0;0;0;0\r\n"
              "Hecht=2;2;1;1;0;2,345 Kg;06.00 Uhr Samstag     1.      M\xE4rzwoche 2005;"
              "06.00 Uhr Samstag     1.      M\xE4rzwoche 2005\r\n"
              "Zander=0;0;0;0;0;;;\r\nBarsch=0;0;0;0;0;;;\r\nKaulbarsch=0;0;0;0;0;;;\r\n"
              "Schleie=0;0;0;0;0;;;\r\nKarpfen=1;0;0;0;0;;;\r\nAal=0;0;0;0;0;;;\r\nRotfeder=0;0;0;0;0;;;\r\n"
              "Rotauge=1;1;0;0;1;0,045 Kg;08.30 Uhr Samstag     1.      M\xE4rzwoche 2005;"
              "08.30 Uhr Samstag     1.      M\xE4rzwoche 2005\r\n"
              "Brassen=0;0;0;0;0;;;\r\n");

    const TFangbuch saved = State.Fangbuch;
    State.Fangbuch = {};
    // A stray count for Schleie, so that a load which adds to the book instead of replacing it is
    // noticed.
    State.Fangbuch.Gehakt(4);
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.Fangbuch, saved);
    // A second save of what was loaded writes the very same bytes.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"), dat);
}

TEST_F(SaveGameTest, AnOldSaveLoadsWithAnEmptyBookAndAnEmptyBookWritesNoSection) {
    // A game saved before there was a book: the settings section with its six keys, nothing else.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    const std::string alt = ReadBytes(Dir / "Spiel.dat");
    ASSERT_EQ(alt, "[1]\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=1234\r\n");
    State.Fangbuch = EinNachmittag();
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.Fangbuch, TFangbuch{});

    // A new game saved over a set with a book takes the section out again, with its blank line.
    State.Fangbuch = EinNachmittag();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    State.Fangbuch = {};
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"), alt);
}

TEST_F(SaveGameTest, TheBookKeepsForeignLinesAndOtherSectionsInPlace) {
    WriteBytes(Dir / "Spiel.dat",
               "; Notiz\r\n[1]\r\n6=1\r\n\r\n[Fangbuch]\r\nAngeltage=9\r\n\r\n[Mein]\r\nA=\xE4\r\n");
    State.Fangbuch = EinNachmittag();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    TStringList lines = SplitLines(ReadBytes(Dir / "Spiel.dat"));
    for (auto& line : lines)
        line = Windows1252ToUtf8(line);
    // The expected body comes from the section code itself, so this test proves only where things
    // go; the exact text is pinned by the byte comparison in the first test. The old key 6 keeps
    // its place with the new value, and the missing keys follow it.
    const TStringList body = TFangbuchSection::Body(State.Fangbuch);
    TStringList want{"; Notiz", "[1]", "6=1234", "1=2540160", "2=250", "3=2", "4=1", "5=4", "", "[Fangbuch]"};
    want.insert(want.end(), body.begin(), body.end());
    want.insert(want.end(), {"", "[Mein]", "A=ä"});
    EXPECT_EQ(lines, want);
}

TEST_F(SaveGameTest, AMalformedBookLineIsRejectedNamingFileAndLineAndChangesNothing) {
    struct TCase {
        const char* Label;
        std::string Line;
    };
    const std::string leer = "0;0;0;0;0;;;";
    const TCase cases[] = {
        {"no equals sign", "Angeltage 3"},
        {"unknown key", "Forelle=" + leer},
        {"days not a number", "Angeltage=drei"},
        {"negative days", "Angeltage=-1"},
        {"days beyond 32 bits", "Angeltage=2147483648"},
        {"proceeds in hex", "Erloes=0x10"},
        {"eleven losses", "Verloren=0;0;0;0;0;0;0;0;0;0;0"},
        {"a loss not a number", "Verloren=0;0;0;0;0;0;0;x;0;0;0;0"},
        {"seven species fields", "Hecht=0;0;0;0;0;;"},
        {"a weight that is none", "Hecht=1;1;0;0;0;1,0 Kg;a;b"},
        {"a date with blanks around", "Hecht=1;1;0;0;0;1,000 Kg;a ;b"},
        {"a novel for a date", "Hecht=1;1;0;0;0;1,000 Kg;" + std::string(81, 'a') + ";b"},
        {"81 umlauts for a date", "Hecht=1;1;0;0;0;1,000 Kg;" + std::string(81, '\xE4') + ";b"},
        {"a control character", "Hecht=1;1;0;0;0;1,000 Kg;a\x01;b"},
        {"a key twice", "Erloes=1"},
    };
    SaveTheSet();
    State.Fangbuch = EinNachmittag();
    // Differs from the 6=99 in the bad files, so a load that applied the settings before it found
    // the fault would show.
    State.Vermoegen = 4321;
    for (const TCase& c : cases) {
        // The bad line is the fourth of the section, after two good ones: line 11 of the file.
        ExpectRefused({c.Label, "Spiel.dat",
                       "[1]\r\n1=5\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=99\r\n[Fangbuch]\r\nErloes=5\r\n"
                       "; eine Notiz\r\n" +
                           c.Line + "\r\nAngeltage=1\r\n",
                       11});
    }

    // The same lines made good load, so each case failed for its own fault.
    WriteBytes(Dir / "Spiel.dat", "[1]\r\n6=99\r\n[fangbuch]\r\nErloes=5\r\n; eine Notiz\r\n"
                                  "hecht = 2;1;0;1;0;1,000 Kg;a;b\r\nAngeltage=1\r\n");
    // Section and key names also match in lower case, and blanks around the equals sign are
    // allowed. The values read replace the 117 and the 2,345 Kg still in memory.
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.Fangbuch.Erloes, 5);
    EXPECT_EQ(State.Fangbuch.Angeltage, 1);
    EXPECT_EQ(State.Fangbuch.Arten[0].RekordGewicht, "1,000 Kg");
    EXPECT_EQ(State.Vermoegen, 99);
}
