#include "SaveGameFixture.h"

#include "core/common/Utf8Path.h"
#include "core/savegame/TChronikExport.h"
#include "core/savegame/TChronikSection.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;

namespace {

// Two year events of a small game, one with a capacity drawn below zero.
void RecordTwoYears(TWeiher& weiher) {
    weiher.FChronik.Record(TChronikRow{2004, 1975680, 498, 4, 502, 768, 0, 503});
    weiher.FChronik.Record(TChronikRow{2005, 2459520, 0, 10, 10, -399, 11, 12});
}

constexpr const char* kSettings = "[1]\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=1234\r\n";

// The two years as the simulator prints them.
constexpr const char* kTwoYearsCsv = "year,minutes,peaceful,predators,fish,capacity,meals,lines\n"
                                     "2004,1975680,498,4,502,768,0,503\n"
                                     "2005,2459520,0,10,10,-399,11,12\n";

} // namespace

TEST_F(SaveGameTest, ChronikSurvivesSaveAndLoadByteForByte) {
    // The rows go into a section of their own after the six keys; a second save of the loaded game
    // writes every file of the set exactly as the first did.
    RecordTwoYears(Weiher);
    State.KoederVorrat[6] = "999"; // as a load leaves the corn
    const auto rows = Weiher.FChronik.Rows();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"), std::string(kSettings) + "\r\n[Chronik]\r\n"
                                                                     "1=2004,1975680,498,4,502,768,0,503\r\n"
                                                                     "2=2005,2459520,0,10,10,-399,11,12\r\n");
    EXPECT_EQ(FilesInDir().size(), 4u);

    TVirtualClock clock;
    TWeiher loaded(clock);
    TGameState state;
    loaded.FChronik.Record(TChronikRow{2000, 40320, 1, 1, 2, 800, 0, 2});
    LoadGame(Path("Spiel.sav"), loaded, state);
    EXPECT_EQ(loaded.FChronik.Rows(), rows);

    SaveGame(Path("Zwei.sav"), loaded, state);
    for (const char* ext : {".sav", ".lst", ".box", ".dat"})
        EXPECT_EQ(ReadBytes(Dir / (std::string("Zwei") + ext)), ReadBytes(Dir / (std::string("Spiel") + ext)))
            << ext;
}

TEST_F(SaveGameTest, ChronikSectionIsRewrittenInPlaceAndOtherLinesStay) {
    // Another program's section before and after ours, a comment, and our six keys where they were.
    RecordTwoYears(Weiher);
    WriteBytes(Dir / "Spiel.dat", "; Notiz\r\n[Chronik]\r\n1=2000,40320,1,1,2,800,0,2\r\n\r\n"
                                  "[Anderes]\r\nx=1\r\n[1]\r\n6=7\r\n");
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"), "; Notiz\r\n[Chronik]\r\n"
                                            "1=2004,1975680,498,4,502,768,0,503\r\n"
                                            "2=2005,2459520,0,10,10,-399,11,12\r\n\r\n"
                                            "[Anderes]\r\nx=1\r\n"
                                            "[1]\r\n6=1234\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n");

    // An empty chronicle empties our section and adds none where there was none.
    Weiher.FChronik.Clear();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat").substr(0, 31), "; Notiz\r\n[Chronik]\r\n\r\n[Anderes]");
    SaveGame(Path("Neu.sav"), Weiher, State);
    EXPECT_EQ(ReadBytes(Dir / "Neu.dat"), kSettings);
}

TEST_F(SaveGameTest, OldSaveWithoutChronikLoadsWithAnEmptyOne) {
    // A game saved before the pond kept its history: no section, no message, no rows of the game
    // that ran before the load.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    ASSERT_EQ(ReadBytes(Dir / "Spiel.dat"), kSettings);
    RecordTwoYears(Weiher);
    EXPECT_NO_THROW(LoadGame(Path("Spiel.sav"), Weiher, State));
    EXPECT_TRUE(Weiher.FChronik.Rows().empty());

    RecordTwoYears(Weiher);
    fs::remove(Dir / "Spiel.dat"); // older still: no settings file at all
    EXPECT_NO_THROW(LoadGame(Path("Spiel.sav"), Weiher, State));
    EXPECT_TRUE(Weiher.FChronik.Rows().empty());
}

TEST_F(SaveGameTest, MalformedChronikLineIsNamedAndNothingIsLoaded) {
    // Every refusal names the settings file and the line; the running game, its chronicle
    // included, stays exactly as it was.
    struct Case {
        const char* name;
        const char* section; // follows "[1]" and the six keys, which take lines 1 to 7
        int line;
    } cases[] = {
        {"a row without its key", "[Chronik]\r\n2004,1975680,498,4,502,768,0,503\r\n", 10},
        {"a key out of order",
         "[Chronik]\r\n1=2004,1975680,498,4,502,768,0,503\r\n3=2005,2459520,0,10,10,-399,11,12\r\n", 11},
        {"a key that is no number", "[Chronik]\r\n; gut\r\n\r\nJahr=2004,1975680,498,4,502,768,0,503\r\n",
         12},
        {"seven columns", "[chronik]\r\n1=2004,1975680,498,4,502,768,0\r\n", 10},
        {"a word for a number", "[Chronik]\r\n1=2004,1975680,viele,4,502,768,0,503\r\n", 10},
        {"a number past 32 bits", "[Chronik]\r\n1=2004,1975680,498,4,502,768,0,2147483648\r\n", 10},
        {"negative meals", "[Chronik]\r\n1=2004,1975680,498,4,502,768,-1,503\r\n", 10},
        {"negative lines", "[Chronik]\r\n1=2004,1975680,498,4,502,768,0,-503\r\n", 10},
    };
    SaveTheSet();
    RecordTwoYears(Weiher);
    for (const Case& c : cases)
        ExpectRefused({c.name, "Spiel.dat", std::string(kSettings) + "\r\n" + c.section, c.line});
}

TEST(ChronikSection, RowsAtTheEdgesOfWhatThePondCanWrite) {
    // A clock that wrapped to its lowest minute, counters whose sum wraps, a capacity below zero.
    TIniModel ini;
    const std::vector<TChronikRow> rows = {{CalendarYear(-2147483647 - 1), -2147483647 - 1, 2147483647, 1,
                                            -2147483647 - 1, -2147483647 - 1, 0, 0},
                                           {2000, 0, 0, 0, 0, 800, 2147483647, 2147483647}};
    TChronikSection::WriteTo(ini, rows);
    EXPECT_EQ(TChronikSection::ReadFrom(ini, "f.dat"), rows);
}

TEST_F(SaveGameTest, ChronikExportWritesTheSimulatorsCsvOrLeavesTheOldFileWhole) {
    RecordTwoYears(Weiher);
    WriteBytes(Dir / "Teich.csv", "alt\n");
    ExportChronikCsv(Path("Teich.csv"), Weiher.FChronik.Rows());
    EXPECT_EQ(ReadBytes(Dir / "Teich.csv"), kTwoYearsCsv);

    // A write that fails before the new file is complete leaves the old one and no temp behind.
    TFileSetWriter failing;
    failing.BeforeStep = [](TFileSetStep step, const std::string& path) {
        if (step == TFileSetStep::Commit)
            throw TSaveGameError("Kein Platz mehr.", path);
    };
    EXPECT_THROW(ExportChronikCsv(Path("Teich.csv"), {}, failing), TSaveGameError);
    EXPECT_EQ(ReadBytes(Dir / "Teich.csv").substr(0, 5), "year,");
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"Teich.csv"});

    fs::create_directory(Dir / "Ordner.csv");
    try {
        ExportChronikCsv(Path("Ordner.csv"), Weiher.FChronik.Rows());
        ADD_FAILURE() << "a folder was written over";
    } catch (const TSaveGameError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Die Chronik konnte nicht exportiert werden.", 0), 0u)
            << error.what();
    }
    EXPECT_TRUE(fs::is_directory(Dir / "Ordner.csv"));
}

TEST_F(SaveGameTest, ChronikExportKeepsANameWithUmlautsAndWritesThroughALink) {
    RecordTwoYears(Weiher);
    const auto rows = Weiher.FChronik.Rows();
    const auto inDir = [&](const std::string& name) { return Utf8OfPath(Dir / PathOfUtf8(name)); };

    // The file takes the very name the player typed, umlauts and all, on every system.
    ExportChronikCsv(inDir("Teich-äöüß € Łódź ő.csv"), rows);
    EXPECT_EQ(ReadBytes(PathOfUtf8(inDir("Teich-äöüß € Łódź ő.csv"))), kTwoYearsCsv);
    EXPECT_EQ(NamesIn(Dir), std::vector<std::string>{"Teich-äöüß € Łódź ő.csv"});
#ifndef _WIN32
    // Through a link, and a link to a link, named with umlauts: the file at the end takes the rows
    // and every link stays a link.
    fs::create_directory(Dir / "echt");
    WriteBytes(PathOfUtf8(inDir("echt/Chronik-ö.csv")), "alt\n");
    fs::create_symlink(PathOfUtf8("echt/Chronik-ö.csv"), PathOfUtf8(inDir("Zwischen-ü.csv")));
    fs::create_symlink(PathOfUtf8("Zwischen-ü.csv"), PathOfUtf8(inDir("Verknüpfung-ä.csv")));
    ExportChronikCsv(inDir("Verknüpfung-ä.csv"), rows);
    EXPECT_EQ(ReadBytes(PathOfUtf8(inDir("echt/Chronik-ö.csv"))), kTwoYearsCsv);
    EXPECT_TRUE(fs::is_symlink(PathOfUtf8(inDir("Verknüpfung-ä.csv"))));
    EXPECT_TRUE(fs::is_symlink(PathOfUtf8(inDir("Zwischen-ü.csv"))));
    EXPECT_EQ(NamesIn(Dir / "echt"), std::vector<std::string>{"Chronik-ö.csv"}) << "no temp is left";

    // A link that leads nowhere is refused, naming the player's file, and nothing is made.
    const struct {
        const char* Name;
        const char* Target;
    } dangling[] = {
        {"Leer.csv", "fehlt/nirgends.csv"}, {"Neu.csv", "noch-nicht.csv"}, {"Kreis.csv", "Kreis.csv"}};
    for (const auto& link : dangling) {
        SCOPED_TRACE(link.Name);
        fs::create_symlink(link.Target, Dir / link.Name);
        const auto before = NamesIn(Dir);
        try {
            ExportChronikCsv(Path(link.Name), rows);
            ADD_FAILURE() << "exported";
        } catch (const TSaveGameError& error) {
            EXPECT_EQ(std::string(error.what()), "Die Chronik konnte nicht exportiert werden.\nDie Datei \"" +
                                                     Path(link.Name) +
                                                     "\" kann nicht geschrieben werden (die Verknüpfung "
                                                     "führt ins Leere).");
        }
        EXPECT_EQ(NamesIn(Dir), before);
    }
#endif
}
