#include "SaveGameFixture.h"

#include "core/common/RegularFile.h"
#include "core/savegame/TChronikSection.h"
#include "core/savegame/TFangbuchSection.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;

namespace {

constexpr const char* kSettings = "[1]\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=1234\r\n";

} // namespace

TEST_F(SaveGameTest, StatisticsThatDoNotAddUpAreMendedAndTheGameLoads) {
    // A count in a statistics table never costs the player the game: the smaller count is raised,
    // a row whose record does not go with its counts is dropped, and everything else loads.
    struct TCase {
        const char* Label;
        const char* Line;
        TFangbuchArt Want;
    };
    const TCase cases[] = {
        {"landed but never hooked (a fight carried into another game)",
         "Barsch=0;1;0;0;0;0,200 Kg;a;b",
         {1, 1, 0, 0, 0, "0,200 Kg", "a", "b"}},
        {"more landed than hooked", "Barsch=1;2;0;0;2;1,000 Kg;a;b", {2, 2, 0, 0, 2, "1,000 Kg", "a", "b"}},
        {"more let go than landed", "Barsch=2;2;1;1;1;1,000 Kg;a;b", {3, 3, 1, 1, 1, "1,000 Kg", "a", "b"}},
        {"a record without a catch", "Barsch=0;0;0;0;0;1,000 Kg;a;b", {1, 1, 0, 0, 0, "1,000 Kg", "a", "b"}},
        {"a catch without a record", "Barsch=4;1;0;0;0;;a;b", {}},
        {"a catch without a date", "Barsch=1;1;0;0;0;1,000 Kg;;b", {}},
        {"kept without a record", "Barsch=0;0;3;0;0;;;", {}},
        {"counts at the 32-bit top",
         "Barsch=0;0;2147483647;2147483647;0;1,000 Kg;a;b",
         {2147483647, 2147483647, 2147483647, 2147483647, 0, "1,000 Kg", "a", "b"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        SaveGame(Path("Spiel.sav"), Weiher, State);
        WriteBytes(Dir / "Spiel.dat", std::string(kSettings) + "[Fangbuch]\r\nAngeltage=3\r\n" + c.Line +
                                          "\r\nHecht=1;1;1;0;0;2,000 Kg;c;d\r\n");
        State.Fangbuch = {};
        ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
        EXPECT_EQ(State.Fangbuch.Arten[2], c.Want);
        EXPECT_EQ(State.Fangbuch.Angeltage, 3) << "the rest of the book stays";
        EXPECT_EQ(State.Fangbuch.Arten[0].RekordGewicht, "2,000 Kg");
        // What was mended saves and loads again as it is.
        const TFangbuch mended = State.Fangbuch;
        SaveGame(Path("Spiel.sav"), Weiher, State);
        LoadGame(Path("Spiel.sav"), Weiher, State);
        EXPECT_EQ(State.Fangbuch, mended);
    }
}

TEST_F(SaveGameTest, ChronicleRowsThatDoNotAgreeAreLeftOutAndTheRestLoads) {
    // The year to its minutes and the fish to their kinds are cross-checks: the row goes, the game
    // and the other rows load. Keys keep counting the rows as the file has them.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    WriteBytes(Dir / "Spiel.dat", std::string(kSettings) +
                                      "[Chronik]\r\n"
                                      "1=2004,1975680,498,4,502,768,0,503\r\n"
                                      "2=2006,2459520,0,10,10,-399,11,12\r\n" // a year its minutes miss
                                      "3=2005,2459520,0,10,11,-399,11,12\r\n" // fish not the sum
                                      "4=2005,2459520,0,10,10,-399,11,12\r\n");
    ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    const std::vector<TChronikRow> want = {{2004, 1975680, 498, 4, 502, 768, 0, 503},
                                           {2005, 2459520, 0, 10, 10, -399, 11, 12}};
    EXPECT_EQ(Weiher.FChronik.Rows(), want);
}

TEST_F(SaveGameTest, RecordBookTextsCountCharactersNotBytes) {
    // Eighty umlauts are eighty characters, though 160 bytes once they are UTF-8.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    const std::string eighty(80, '\xE4');
    WriteBytes(Dir / "Spiel.dat",
               std::string(kSettings) + "[Fangbuch]\r\nHecht=1;1;0;0;0;1,000 Kg;" + eighty + ";b\r\n");
    ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    std::string umlauts;
    for (int i = 0; i < 80; ++i)
        umlauts += "ä";
    EXPECT_EQ(State.Fangbuch.Arten[0].RekordDatum, umlauts);
}

TEST_F(SaveGameTest, ASecondBookOrChronicleIsRefusedWithItsLineAndASaveWritesOneOfEach) {
    // A copy the loader never reads would come back unread after every save: it is refused where
    // it begins, and a save over a file that has copies leaves only its own.
    const std::string book2 = "[Fangbuch]\r\nAngeltage=999\r\nErloes=555\r\n";
    const std::string chronik = "[Chronik]\r\n1=2004,1975680,498,4,502,768,0,503\r\n";
    const TBadFile cases[] = {
        {"two books", "Spiel.dat",
         std::string(kSettings) + "[Fangbuch]\r\nAngeltage=1\r\n\r\n[Mein]\r\nA=1\r\n" + book2, 13},
        {"two chronicles", "Spiel.dat", std::string(kSettings) + chronik + "[fremd]\r\n" + chronik, 11},
        {"a book under another spelling", "Spiel.dat",
         std::string(kSettings) + "[Fangbuch]\r\n[ fangbuch ]\r\n", 9},
    };
    SaveTheSet();
    for (const TBadFile& c : cases) {
        SCOPED_TRACE(c.Label);
        ExpectRefused(c);

        // An empty book and no chronicle saved over it: the file holds neither, and loads.
        SaveGame(Path("Spiel.sav"), Weiher, State);
        const std::string saved = ReadBytes(Dir / "Spiel.dat");
        EXPECT_EQ(saved.find("Fangbuch"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("999"), std::string::npos) << saved;
        LoadGame(Path("Spiel.sav"), Weiher, State);
        EXPECT_EQ(State.Fangbuch, TFangbuch{});
    }

    // A second book's 999 days and 555 proceeds never come back.
    WriteBytes(Dir / "Spiel.dat", std::string(kSettings) + "[Fangbuch]\r\nAngeltage=2\r\n\r\n" + book2);
    EXPECT_NE(RefusalOfLoad(Path("Spiel.sav")), "");
    State.Fangbuch.Angeltage = 5;
    SaveGame(Path("Spiel.sav"), Weiher, State);
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.Fangbuch.Angeltage, 5);
    EXPECT_EQ(State.Fangbuch.Erloes, 0);
}

TEST_F(SaveGameTest, AGameThatLoadsAlsoSaves) {
    // A chronicle just under the size bound, written with bare line feeds: the save's CR LF would
    // take it past the bound. Such a file is refused at load rather than loading a game that can
    // never be saved again; a little less of it loads, and saves.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    auto chronicleOf = [](std::size_t bytes, const char* end) {
        std::string dat = "[1]\n1=2540160\n2=250\n3=2\n4=1\n5=4\n6=1234\n[Chronik]\n";
        for (int key = 1; dat.size() + 40 < bytes; ++key)
            dat += std::to_string(key) + "=2000,0,0,0,0,800,0,0" + end;
        return dat;
    };
    const std::string tooMuch = chronicleOf(kMaxTextFileBytes, "\n");
    ASSERT_LE(tooMuch.size(), kMaxTextFileBytes) << "the loader reads the file";
    WriteBytes(Dir / "Spiel.dat", tooMuch);
    const std::string refusal = RefusalOfLoad(Path("Spiel.sav"));
    EXPECT_NE(refusal.find("zu groß"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Spiel.dat"), std::string::npos) << refusal;

    WriteBytes(Dir / "Spiel.dat", chronicleOf(kMaxTextFileBytes * 10 / 11, "\n"));
    ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    EXPECT_EQ(RefusalOfSave(Path("Spiel.sav")), "");

    // What the save writes itself is the most the loader takes: a save at the bound loads.
    const std::string atTheBound = chronicleOf(kMaxTextFileBytes, "\r\n");
    WriteBytes(Dir / "Spiel.dat", atTheBound);
    ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    EXPECT_EQ(RefusalOfSave(Path("Spiel.sav")), "");
    EXPECT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
}
