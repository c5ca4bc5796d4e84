/*
 * Saves a small game to a scratch folder and loads it back, comparing the bytes on disk, snapshots
 * of the pond and state, and the wording of refusals. The fixture tests go through SaveGame and
 * LoadGame on the same pond and state, and several overwrite or remove one file of the set between
 * the two calls. For that reason they change the game in memory after saving, so that a load which
 * did nothing could not pass. The last two tests hand buffers straight to ParseSaveGame and need
 * neither folder nor pond.
 */
#include "SaveGameFixture.h"

#include <gtest/gtest.h>

using namespace sq;
using namespace sqtest;
using namespace std::string_literals;

TEST_F(SaveGameTest, SavingWritesTheFourFilesByteForByte) {
    // The golden form: Windows-1252 ("ä" is the one byte E4), CR LF after every line, the last too.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // The names come back sorted, so this is alphabetical order and not the order of writing.
    // Comparing the whole folder also shows that a finished save leaves no temporary file behind.
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}));
    EXPECT_EQ(ReadBytes(Dir / "Spiel.sav"), "12-40+967680_1#3\r\nX\r\n0-0+0_0#0\r\n139-79+5_0#7\r\n");
    EXPECT_EQ(ReadBytes(Dir / "Spiel.lst"),
              "06.00 Uhr Samstag     1.      M\xE4rzwoche 2005\r\nHecht\r\n1,234 Kg\r\n");
    EXPECT_EQ(ReadBytes(Dir / "Spiel.box"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    // Keys 1 to 6 are minutes, step interval, peaceful fish, predators, meals and money. The fish
    // count of 3 has no key, because a load works it out again as 2 + 1.
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"), "[1]\r\n1=2540160\r\n2=250\r\n3=2\r\n4=1\r\n5=4\r\n6=1234\r\n");
}

TEST_F(SaveGameTest, SaveThenLoadGivesBackTheSameGame) {
    // A stocked pond with a tombstone, loaded into a game that has moved on since.
    Weiher.FFishList.clear();
    Weiher.FPeacefulCount = Weiher.FPredatorCount = Weiher.FFishCount = 0;
    Weiher.Stock();
    Weiher.FFishList.InsertText(7, "X");
    Weiher.SetStep(false);
    State.Koeder = 6;
    State.KoederVorrat[6] = "999";
    // From the chosen bait to the speed, these values are set to what a load puts there itself:
    // corn chosen with a count of 999, the last three baits enabled, the first P box checked,
    // phase 100, and a speed equal to the step interval. With other values here the snapshots
    // would differ even after a correct load.
    for (std::size_t i = 0; i < State.K.size(); ++i)
        State.K[i] = TCheckBoxState{i == 6, i >= 4};
    State.P = {TCheckBoxState{true, true}, TCheckBoxState{false, true}, TCheckBoxState{false, true}};
    State.Phase = 100;
    State.sbSpeed = Weiher.StepInterval();
    const auto saved = TGameSnapshot::Of(Weiher, State);
    SaveGame(Path("Spiel.sav"), Weiher, State);

    // From here to the load the game is moved away from the snapshot. A field the load forgot to
    // restore then shows up in the comparison.
    Weiher.Tick();
    Weiher.FFishList.Erase(Weiher.FFishList.size() - 1);
    Weiher.FMinutes += 99;
    Weiher.SetStepInterval(10);
    State.Fangliste.clear();
    State.KoederVorrat = {"0", "0", "0", "0", "0", "0", "0"};
    State.Vermoegen = 0;
    State.P[0].Checked = false;
    State.Pose.Icon = TFloatIcon::Ball;
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(TGameSnapshot::Of(Weiher, State), saved);
}

TEST_F(SaveGameTest, OpeningAnyNameReadsItsThreeCompanions) {
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // Only the chosen file gets a new name. The other three are found by the stem "Spiel" with
    // their own extensions, so the chosen file's extension does not matter.
    fs::rename(Dir / "Spiel.sav", Dir / "Spiel.txt");
    Weiher.FFishList.clear();
    State.Fangliste.clear();
    LoadGame(Path("Spiel.txt"), Weiher, State);
    // The entry "X" counts as a line of the list, so four entries come back although the pond
    // holds three fish.
    EXPECT_EQ(Weiher.FFishList.size(), 4u);
    EXPECT_EQ(State.Fangliste.size(), 3u);
    EXPECT_EQ(State.Vermoegen, 1234);
}

TEST_F(SaveGameTest, LoadingStartsAFishingDayWithCornLightFloatAndOnlyThreeBaits) {
    // The counts say nothing about which baits are at hand: "Teig" at 0 is enabled all the same.
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // The last line, 5, is the corn count. A load replaces it with 999, while the other six counts
    // are taken as they stand.
    WriteBytes(Dir / "Spiel.box", "0\r\n9\r\n9\r\n9\r\n0\r\n2\r\n5\r\n");
    // Two edge values in one file: 70000 does not fit the 16-bit interval and becomes 70000 -
    // 65536 = 4464, and 1000000 is the highest peaceful count accepted. With -3 predators the fish
    // count becomes 1000000 - 3 = 999997.
    WriteBytes(Dir / "Spiel.dat", "[1]\r\n1=100\r\n2=70000\r\n3=1000000\r\n4=-3\r\n5=0\r\n6=7\r\n");
    // Bait, phase, check boxes and float are first set to something other than what the load must
    // produce, so that each expectation below proves a change.
    State.Koeder = 2;
    State.Phase = 12;
    for (auto& k : State.K)
        k = TCheckBoxState{true, true};
    State.P = {TCheckBoxState{false, true}, TCheckBoxState{true, true}, TCheckBoxState{true, true}};
    State.Pose.Icon = TFloatIcon::Medium;
    Weiher.SetStep(true);

    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.KoederVorrat, (TStringList{"0", "9", "9", "9", "0", "2", "999"}));
    EXPECT_EQ(State.Koeder, 6);
    EXPECT_EQ(State.Phase, 100);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(State.K[i].Enabled, i >= 4) << "K" << i;
        EXPECT_EQ(State.K[i].Checked, i == 6) << "K" << i;
    }
    EXPECT_TRUE(State.P[0].Checked);
    EXPECT_FALSE(State.P[1].Checked);
    EXPECT_FALSE(State.P[2].Checked);
    EXPECT_EQ(State.Pose.Icon, TFloatIcon::Light);
    EXPECT_EQ(Weiher.StepInterval(), 70000 & 0xFFFF) << "the low 16 bits";
    EXPECT_EQ(State.sbSpeed, 70000 & 0xFFFF);
    EXPECT_EQ(Weiher.FFishCount, 999997) << "the sum of the counters, whatever the list holds";
    EXPECT_EQ(Weiher.FMinutes, 100);
    EXPECT_TRUE(Weiher.Step()) << "loading leaves the pond running or stopped as it was";
}

TEST_F(SaveGameTest, SettingsGiveDefaultsWithoutAWord) {
    // The three numbers are what the pond and state must hold after the load.
    struct TCase {
        const char* Label;
        std::string Dat; // "-": no settings file at all
        std::int32_t Minutes, StepInterval, Vermoegen;
    };
    // A settings value that cannot be read falls back to its default without a refusal: 0 minutes,
    // interval 500, no money. This differs from a value that reads well but is out of range, such
    // as money of -1, which refuses the whole set. Hexadecimal is read too: 0x1F4 is 500 and 0x64
    // is 100. The picture row needs the s suffix, since a plain literal would end at its first
    // zero byte.
    const TCase cases[] = {
        {"no file", "-", 0, 500, 0},
        {"key 2 missing", "[1]\r\n1=5\r\n6=8\r\n", 5, 500, 8},
        {"hex money", "[1]\r\n2=0x1F4\r\n6=0x64\r\n", 0, 500, 100},
        {"malformed", "[1]\r\n1=elf\r\n2=12.5\r\n6=99999999999\r\n", 0, 500, 0},
        {"another section only", "[2]\r\n1=5\r\n2=9\r\n", 0, 500, 0},
        {"a picture renamed", "BM\x36\x10\0\0\0\0\xff\xfe\r\n\x01\x02"s, 0, 500, 0},
    };
    SaveGame(Path("Spiel.sav"), Weiher, State);
    for (const auto& c : cases) {
        if (c.Dat == "-")
            fs::remove(Dir / "Spiel.dat");
        else
            WriteBytes(Dir / "Spiel.dat", c.Dat);
        // Every row expects 500, so the interval is first set to 1. Otherwise the value left by
        // the previous row would pass for a fresh default.
        Weiher.SetStepInterval(1);
        LoadGame(Path("Spiel.sav"), Weiher, State);
        EXPECT_EQ(Weiher.FMinutes, c.Minutes) << c.Label;
        EXPECT_EQ(Weiher.StepInterval(), c.StepInterval) << c.Label;
        EXPECT_EQ(State.sbSpeed, c.StepInterval) << c.Label;
        EXPECT_EQ(State.Vermoegen, c.Vermoegen) << c.Label;
    }
}

TEST_F(SaveGameTest, SavingKeepsTheSettingsFileForeignLines) {
    WriteBytes(Dir / "Spiel.dat", "; Notiz von Hand\r\n[1]\r\n6=1\r\nEigen=ja\r\n\r\n[Mein]\r\nA=\xE4\r\n");
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // Key 6 is rewritten where it stood, and the keys that were absent go to the end of section
    // [1], ahead of the blank line before [Mein]. The comment, the unknown key and the foreign
    // section with its byte E4 stay as they were.
    EXPECT_EQ(ReadBytes(Dir / "Spiel.dat"),
              "; Notiz von Hand\r\n[1]\r\n6=1234\r\nEigen=ja\r\n1=2540160\r\n2=250\r\n"
              "3=2\r\n4=1\r\n5=4\r\n\r\n[Mein]\r\nA=\xE4\r\n");
}

TEST_F(SaveGameTest, AnEmptyCatchListIsAnEmptyFileAndLoadsEmpty) {
    State.Fangliste.clear();
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // No lines means no bytes, not even a line end. An empty catch list is valid, whereas an empty
    // bait stock is refused.
    EXPECT_EQ(ReadBytes(Dir / "Spiel.lst"), "");
    State.Fangliste = {"a", "b", "c"};
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_TRUE(State.Fangliste.empty());
}

TEST_F(SaveGameTest, ABadSetIsRejectedNamingFileAndLineAndChangesNothing) {
    // Lines no game writes, and files that are not there. A value that parses but lies outside
    // what the pond, the box or the purse can work with names the allowed range as well.
    const TBadFile cases[] = {
        {"fish line without separators", "Spiel.sav", "1-2+3_0#0\r\nHecht\r\n", 2},
        {"fish field not a number", "Spiel.sav", "1-2+3_0#0\r\n1-2+drei_0#0\r\n", 2},
        {"fish age beyond 32 bits", "Spiel.sav", "1-2+2147483648_0#0\r\n", 1},
        {"fish off the grid", "Spiel.sav", "140-2+3_0#0\r\n", 1},
        {"fish of no kind", "Spiel.sav", "1-2+3_2#0\r\n", 1},
        {"fish heading nowhere", "Spiel.sav", "1-2+3_0#8\r\n", 1},
        {"fish list with a blank line", "Spiel.sav", "1-2+3_0#0\r\n\r\nX\r\n", 2},
        {"picture renamed to .sav", "Spiel.sav", std::string("BM\x36\x10\0\0\xff\xfe\x01\r\n", 11), 1},
        {"short bait stock", "Spiel.box", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", 7},
        {"empty bait stock", "Spiel.box", "", 1},
        {"non-integer bait line", "Spiel.box", "1\r\n2\r\nviele\r\n4\r\n5\r\n6\r\n7\r\n", 3},
        {"bait count beyond 32 bits", "Spiel.box", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n9999999999\r\n", 7},
        {"missing fish list", "Spiel.sav", "-", 0},
        {"missing catch list", "Spiel.lst", "-", 0},
        {"missing bait stock", "Spiel.box", "-", 0},
        {"predators below the range", "Spiel.dat", "[1]\r\n4=-1000001\r\n", 2, "erlaubt sind"},
        {"meals that overflow the hunger reckoning", "Spiel.dat", "[1]\r\n4=-7\r\n5=2147483647\r\n", 3,
         "erlaubt sind"},
        {"negative meals", "Spiel.dat", "[1]\r\n5=-1\r\n", 2, "erlaubt sind"},
        {"peaceful beyond the range", "Spiel.dat", "[1]\r\n1=5\r\n; Notiz\r\n3=1000001\r\n", 4,
         "erlaubt sind"},
        {"negative money", "Spiel.dat", "[1]\r\n6=-1\r\n", 2, "erlaubt sind"},
        {"negative money in hex", "Spiel.dat", "[1]\r\n6=0xFFFFFFFF\r\n", 2, "erlaubt sind"},
        {"negative bait", "Spiel.box", "1\r\n2\r\n-5\r\n4\r\n5\r\n6\r\n7\r\n", 3, "erlaubt sind"},
        {"negative corn", "Spiel.box", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n-1\r\n", 7, "erlaubt sind"},
    };
    // The set is saved before the game in memory is altered. The two then differ in fish list and
    // money (1234 on disk, 4321 in memory), so a load that applied even part of a bad set would be
    // noticed.
    SaveTheSet();
    Weiher.FFishList.PushBackText("5-5+5_1#1");
    State.Vermoegen = 4321;
    // ExpectRefused puts the whole saved set back before each case, so damage from one row does
    // not reach the next.
    for (const auto& c : cases)
        ExpectRefused(c);
}

TEST_F(SaveGameTest, ExtraBaitLinesAreDroppedAndCatchListIsTakenAsItIs) {
    SaveGame(Path("Spiel.sav"), Weiher, State);
    // The eighth line is no number, yet the load goes through because only the first seven are
    // read.
    WriteBytes(Dir / "Spiel.box", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nacht\r\n");
    // A lone LF and a lone CR both end a line here, and the last line needs no end. The text is
    // not checked for being a proper record of three lines.
    WriteBytes(Dir / "Spiel.lst", "nur\ndrei\rZeilen");
    LoadGame(Path("Spiel.sav"), Weiher, State);
    EXPECT_EQ(State.KoederVorrat, (TStringList{"1", "2", "3", "4", "5", "6", "999"}));
    EXPECT_EQ(State.Fangliste, (TStringList{"nur", "drei", "Zeilen"}));
}

TEST(SaveGameParse, ChecksFourBuffersWithoutTheDisk) {
    // The same checks the loader makes, on bytes alone, as a fuzzer would feed them.
    const TSaveGameNames names{"a.sav", "a.lst", "a.box", "a.dat"};
    // Fish list, catch list, bait stock and settings, in that order. Lines ending in a bare LF are
    // accepted although the writer uses CR LF.
    TSaveGameFiles files{"X\n1-2+3_1#4", "", "1\n2\n3\n4\n5\n6\n7", std::string("[1]\n6=0x10")};
    const TSaveGame game = ParseSaveGame(files, names);
    EXPECT_EQ(game.FishList, (TStringList{"X", "1-2+3_1#4"}));
    EXPECT_EQ(game.Settings.Vermoegen, 16);
    // Key 2 is absent from the buffer, so the default interval applies here as well.
    EXPECT_EQ(game.Settings.StepInterval, 500);
    files.FishList = "1-2+3_1#4\n-";
    EXPECT_THROW(ParseSaveGame(files, names), TSaveGameError);
}

TEST(SaveGameParse, EveryKindOfFaultIsWordedAsThePlayerKnowsIt) {
    // Word for word, one fault of each kind: where the line is, in which section, and why.
    const TSaveGameNames names{"a.sav", "a.lst", "a.box", "a.dat"};
    // The smallest set that passes: a lone tombstone, no catches, seven baits and no settings
    // file. Each case below spoils one part of it, so the fault reported can only be the intended
    // one.
    const TSaveGameFiles good{"X", "", "1\n2\n3\n4\n5\n6\n7", std::nullopt};
    struct TCase {
        const char* Label;
        TSaveGameFiles Files;
        int Line;
        const char* Message;
    };
    const auto withSettings = [&](const char* dat) {
        TSaveGameFiles files = good;
        files.Settings = dat;
        return files;
    };
    const TCase cases[] = {
        {"a fish line",
         {"X\n1-2+3_0#9", "", good.BaitStock, std::nullopt},
         2,
         "Die Datei \"a.sav\" ist fehlerhaft.\n"
         "Zeile 2: \"1-2+3_0#9\" hat die Richtung 9 (erlaubt sind 0 bis 7)."},
        {"a missing bait line",
         {"X", "", "1\n2", std::nullopt},
         3,
         "Die Datei \"a.box\" ist fehlerhaft.\n"
         "Zeile 3 fehlt: Der Ködervorrat braucht sieben Zeilen, die Datei hat nur 2."},
        {"a bait line of no number",
         {"X", "", "1\n2\nviele\n4\n5\n6\n7", std::nullopt},
         3,
         "Die Datei \"a.box\" ist fehlerhaft.\n"
         "Zeile 3: \"viele\" ist keine ganze Zahl."},
        {"a setting out of range", withSettings("[1]\n; Geld\n6=-1"), 3,
         "Die Datei \"a.dat\" ist fehlerhaft.\n"
         "Zeile 3: Der Schlüssel 6 (Vermögen) hat den Wert -1; erlaubt sind 0 bis 2147483647."},
        {"a second chronicle", withSettings("[Chronik]\n[1]\n[chronik]"), 3,
         "Die Datei \"a.dat\" ist fehlerhaft.\n"
         "Zeile 3: Der Abschnitt [Chronik] steht ein zweites Mal in der Datei; ein Spielstand hat ihn nur "
         "einmal."},
        {"a book line", withSettings("[Fangbuch]\n\nAngeltage = viele"), 3,
         "Die Datei \"a.dat\" ist fehlerhaft.\n"
         "Zeile 3 (Abschnitt [Fangbuch]): Die Zahl der Angeltage \"viele\" ist keine ganze Zahl von 0 bis "
         "2147483647."},
        {"a chronicle line", withSettings("[Chronik]\n; Jahre\n2=2004"), 3,
         "Die Datei \"a.dat\" ist fehlerhaft.\n"
         "Zeile 3 (Chronik): \"2=2004\" ist kein Eintrag der Chronik; erwartet wird "
         "1=Jahr,Minuten,Friedfische,Raubfische,Fische,Kapazität,Mahlzeiten,Zeilen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        try {
            ParseSaveGame(c.Files, names);
            ADD_FAILURE() << "loaded";
        } catch (const TSaveGameError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
            EXPECT_EQ(error.Line, c.Line);
        }
    }
}
