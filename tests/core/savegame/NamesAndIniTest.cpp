/*
 * Checks the text-only parts of saving: deriving the companion and temp names from the name the
 * player chose, reading a setting's integer, and editing settings as a list of lines. No test here
 * opens a file; each one compares returned strings, numbers or lines. Most are tables walked by a
 * loop whose messages print the input, so a failing row can be told from its neighbours.
 */
#include "core/savegame/TIniModel.h"
#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

#include <gtest/gtest.h>

using namespace sq;

TEST(SaveGameNames, LastThreeCharactersGiveWayWhateverTheyAre) {
    struct TCase {
        const char* Chosen;
        const char* CatchList;
        const char* BaitStock;
        const char* Settings;
    };
    // The dot is not looked for: "Spiel.sav" loses "sav" and gains "lst", while "Teich" loses
    // "ich" and becomes "Telst". The name without its folder must have more than three characters
    // to be cut, so "abc" already gets ".lst" appended.
    const TCase cases[] = {
        {"/home/a/Spiel.sav", "/home/a/Spiel.lst", "/home/a/Spiel.box", "/home/a/Spiel.dat"},
        {"/home/a/Spiel.txt", "/home/a/Spiel.lst", "/home/a/Spiel.box", "/home/a/Spiel.dat"},
        {"C:\\Spiele\\Teich1.sav", "C:\\Spiele\\Teich1.lst", "C:\\Spiele\\Teich1.box",
         "C:\\Spiele\\Teich1.dat"},
        {"/home/a/Teich", "/home/a/Telst", "/home/a/Tebox", "/home/a/Tedat"},
        // Too short to give up three characters: the ending is appended, never cut into the folder.
        {"/home/a/ab", "/home/a/ab.lst", "/home/a/ab.box", "/home/a/ab.dat"},
        {"/home/a/abc", "/home/a/abc.lst", "/home/a/abc.box", "/home/a/abc.dat"},
        {"x", "x.lst", "x.box", "x.dat"},
    };
    for (const auto& c : cases) {
        const auto names = DeriveSaveGameNames(c.Chosen);
        // The chosen name itself stays the fish list's name, whatever its ending.
        EXPECT_EQ(names.FishList, c.Chosen);
        EXPECT_EQ(names.CatchList, c.CatchList) << c.Chosen;
        EXPECT_EQ(names.BaitStock, c.BaitStock) << c.Chosen;
        EXPECT_EQ(names.Settings, c.Settings) << c.Chosen;
    }
}

// Cutting "lst" from "Spiel.lst" and adding "lst" gives the same name back, so the fish list and
// the catch list would share one file. The refusal has to carry the chosen name both in File and
// in the message.
TEST(SaveGameNames, ANameThatWouldOverwriteItselfIsRefused) {
    for (const char* chosen : {"/tmp/Spiel.lst", "/tmp/Spiel.box", "/tmp/Spiel.dat"}) {
        try {
            DeriveSaveGameNames(chosen);
            ADD_FAILURE() << chosen << " was accepted";
        } catch (const TSaveGameError& error) {
            EXPECT_EQ(error.File, chosen);
            EXPECT_NE(std::string(error.what()).find(chosen), std::string::npos);
        }
    }
}

TEST(IniInteger, DecimalOrHexWithin32BitsElseNothing) {
    struct TCase {
        const char* Text;
        std::optional<std::int32_t> Value;
    };
    // Hex covers all 32 bits and is taken as a bit pattern, so 0xFFFFFFFF is -1, while decimal
    // stops at 2147483647. A minus goes with decimal only, a plus with neither, and the whole text
    // must be a number: "12abc" does not yield 12.
    const TCase cases[] = {
        {"0", 0},
        {"500", 500},
        {"-17", -17},
        {"2147483647", 2147483647},
        {"0x64", 100},
        {"0X64", 100},
        {"0xff", 255},
        {"0x7FFFFFFF", 2147483647},
        {"0xFFFFFFFF", -1},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"0x", std::nullopt},
        {"0xG1", std::nullopt},
        {"-0x10", std::nullopt},
        {"+5", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"fünf", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIniInteger(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(IniModel, FreshFileIsTheSectionThenTheKeysInOrder) {
    TIniModel ini;
    for (int key = 1; key <= 6; ++key)
        ini.WriteInteger("1", std::to_string(key), key * 10);
    // The first write creates the section, with no blank line above it because the model was
    // empty.
    EXPECT_EQ(ini.Lines(), (TStringList{"[1]", "1=10", "2=20", "3=30", "4=40", "5=50", "6=60"}));
}

TEST(IniModel, ReadsTheFirstSectionOfTheNameWithDefaultsForWhatIsMissingOrMalformed) {
    const TIniModel ini(
        TStringList{"; Notiz", "[Anderes]", "2=7", "[1]", "  1 = 42 ", "; 2=99", "3=abc", "5", "[1]", "4=9"});
    // Blanks around key and value are dropped. The defaults below differ from every value in the
    // lines, so a default coming back proves that nothing was read.
    EXPECT_EQ(ini.ReadInteger("1", "1", 0), 42);
    EXPECT_EQ(ini.ReadInteger("1", "2", 500), 500)
        << "a commented key and another section's key do not count";
    EXPECT_EQ(ini.ReadInteger("1", "3", -1), -1) << "malformed";
    EXPECT_EQ(ini.ReadInteger("1", "4", -1), -1) << "only the first section of a name is read";
    EXPECT_EQ(ini.ReadInteger("1", "5", -1), -1) << "a line without '=' is no key";
    EXPECT_EQ(ini.ReadInteger("anderes", "2", 0), 7) << "section names ignore letter case";
}

TEST(IniModel, WritingChangesOnlyItsKeysAndKeepsEverythingElseInPlace) {
    TIniModel ini(TStringList{"; vom Spieler", "[1]", "6 = 5", "X=behalten", "", "[Fenster]", "Links=3", "",
                              "Müll ohne Gleichheitszeichen"});
    // An existing key is rewritten where it stands and loses its blanks: "6 = 5" becomes "6=1234".
    ini.WriteInteger("1", "6", 1234);
    // A missing key goes behind the section's last filled line, before the blank one that
    // separates it from [Fenster].
    ini.WriteInteger("1", "1", 77);
    // A missing section goes to the end, set off by a blank line.
    ini.WriteInteger("Neu", "1", 1);
    EXPECT_EQ(ini.Lines(),
              (TStringList{"; vom Spieler", "[1]", "6=1234", "X=behalten", "1=77", "", "[Fenster]", "Links=3",
                           "", "Müll ohne Gleichheitszeichen", "", "[Neu]", "1=1"}));
}

TEST(SaveGameNames, DrivesSharesAndBackslashesKeepTheCompanionsAndTempsInTheFolder) {
    // Windows reads a backslash and a drive as the folder; POSIX takes a backslash as part of a
    // name, so there the temp goes where that file really is.
    struct TCase {
        const char* Chosen;
        const char* CatchList;
        // Empty where the temp name has no folder part.
        const char* TempFolder;
    };
#ifdef _WIN32
    const TCase cases[] = {
        {"C:\\Spiele\\Teich1.sav", "C:\\Spiele\\Teich1.lst", "C:\\Spiele\\"},
        {"C:/Spiele/Teich1.sav", "C:/Spiele/Teich1.lst", "C:/Spiele/"},
        {"\\\\server\\freigabe\\Spiele\\Teich.sav", "\\\\server\\freigabe\\Spiele\\Teich.lst",
         "\\\\server\\freigabe\\Spiele\\"},
        {"/a/b\\Spiel.sav", "/a/b\\Spiel.lst", "/a/b\\"},
        {"C:ab", "C:ab.lst", "C:"}, // the drive is no part of the name
    };
#else
    // Here "C:ab" is a plain name of four characters, so it is cut to "C" and becomes "Clst"; with
    // a drive, only "ab" would count and be too short to cut.
    const TCase cases[] = {
        {"C:\\Spiele\\Teich1.sav", "C:\\Spiele\\Teich1.lst", ""},
        {"C:/Spiele/Teich1.sav", "C:/Spiele/Teich1.lst", "C:/Spiele/"},
        {"\\\\server\\freigabe\\Spiele\\Teich.sav", "\\\\server\\freigabe\\Spiele\\Teich.lst", ""},
        {"/a/b\\Spiel.sav", "/a/b\\Spiel.lst", "/a/"},
        {"C:ab", "Clst", ""},
    };
#endif
    for (const auto& c : cases) {
        EXPECT_EQ(DeriveSaveGameNames(c.Chosen).CatchList, c.CatchList) << c.Chosen;
        const std::string temp = TempNameOf(c.Chosen);
        const std::string folder = c.TempFolder;
        EXPECT_EQ(temp.substr(0, folder.size()), folder) << c.Chosen << " -> " << temp;
        const std::string name = temp.substr(folder.size());
        EXPECT_TRUE(name.starts_with(kOwnFilePrefix)) << c.Chosen << " -> " << temp;
        // With an empty folder the first check passes for any name, so the prefix and this search
        // for separators are what show that the temp has not moved elsewhere.
        EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << c.Chosen << " -> " << temp;
    }
}
