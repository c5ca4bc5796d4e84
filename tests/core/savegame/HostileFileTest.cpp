#include "SaveGameFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace sq;
using namespace sqtest;
using namespace std::chrono_literals;

class HostileFileTest : public SaveGameTest {
  protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        SaveTheSet();
    }
};

TEST_F(HostileFileTest, TheEdgesOfEveryRangeLoadAndThePondRunsThroughAHungerReckoning) {
    // The extremes a file may carry, played on: ticks, a hunger reckoning, a released fish, a sale's
    // worth of money. A sanitizer build turns any overflow on the way into a failure.
    const std::string edges[] = {
        "[1]\r\n1=-2147483648\r\n2=0xFFFFFFFF\r\n3=-1000000\r\n4=1000000\r\n5=0\r\n6=2147483647\r\n",
        "[1]\r\n1=2147483647\r\n2=1\r\n3=1000000\r\n4=-1000000\r\n5=1000000\r\n6=0\r\n",
    };
    for (const auto& dat : edges) {
        RestoreSet();
        WriteBytes(Dir / "Spiel.dat", dat);
        WriteBytes(Dir / "Spiel.box", "2147483647\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        WriteBytes(Dir / "Spiel.sav", "3-3+2147483647_1#7\r\n4-4+600000_1#0\r\n5-5+0_0#3\r\n");
        ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
        for (int i = 0; i < 3; ++i)
            Weiher.Tick();
        Weiher.FMinutes = Weiher.FHungerPeriod - Weiher.FStepMinutes;
        Weiher.Tick();
        EXPECT_EQ(Weiher.FMeals, 0) << "the reckoning ran";
        Weiher.AddFish(1, 2147483647);
        Weiher.AddFish(0, 0);
    }
}

TEST_F(HostileFileTest, ALeadingByteOrderMarkIsSkippedInAllFourFiles) {
    const std::string bom = "\xEF\xBB\xBF";
    WriteBytes(Dir / "Spiel.sav", bom + "12-40+967680_1#3\r\nX\r\n");
    WriteBytes(Dir / "Spiel.lst", bom + "06.00 Uhr\r\nHecht\r\n1,234 Kg\r\n");
    WriteBytes(Dir / "Spiel.box", bom + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    WriteBytes(Dir / "Spiel.dat", bom + "[1]\r\n1=100\r\n6=7\r\n");
    ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    EXPECT_EQ(Weiher.FFishList.ToLines(), (TStringList{"12-40+967680_1#3", "X"}));
    EXPECT_EQ(State.Fangliste.front(), "06.00 Uhr");
    EXPECT_EQ(State.KoederVorrat.front(), "1");
    EXPECT_EQ(Weiher.FMinutes, 100);
    EXPECT_EQ(State.Vermoegen, 7);
    // Only a leading mark: one in the middle of a file is text like any other.
    WriteBytes(Dir / "Spiel.box", "1\r\n" + bom + "2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    EXPECT_NE(RefusalOfLoad(Path("Spiel.sav")), "");
}

TEST_F(HostileFileTest, TextThatBeginsWithTheMarksThreeLettersKeepsThemThroughSaveAndLoad) {
    // The mark's bytes are the letters "\u00EF\u00BB\u00BF" in Windows-1252: behind a mark, they are text.
    const std::string mark = "\xEF\xBB\xBF";
    const std::pair<const char*, std::string> cases[] = {
        {"Spiel.lst", "06.00 Uhr\r\nHecht\r\n1,234 Kg\r\n"},
        {"Spiel.dat", "; Notiz\r\n[1]\r\n1=100\r\n"},
    };
    for (const auto& [file, rest] : cases) {
        SCOPED_TRACE(file);
        RestoreSet();
        WriteBytes(Dir / file, mark + mark + rest);
        const std::string firstLine = rest.substr(0, rest.find('\r'));
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
            SaveGame(Path("Spiel.sav"), Weiher, State);
            EXPECT_TRUE(ReadBytes(Dir / file).starts_with(mark + mark + firstLine + "\r\n")) << round;
        }
        if (std::string(file) == "Spiel.lst")
            EXPECT_EQ(State.Fangliste.front(), "\u00EF\u00BB\u00BF" + firstLine);
    }
}

TEST_F(HostileFileTest, OnlyRegularFilesOfBoundedSizeAreReadAndNothingHangs) {
    // Each is refused in well under the time limit, with a message naming the player's file; a
    // pipe or an endless device would hang or flood the load.
    struct TCase {
        const char* Label;
        const char* File;
        std::function<void(const fs::path&)> Make;
        const char* Reason;
    };
    const TCase cases[] = {
#ifndef _WIN32
        // Windows has neither named pipes in the file system nor /dev/zero.
        {"named pipe as fish list", "Spiel.sav",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "keine gewöhnliche Datei"},
        {"catch list linked to /dev/zero", "Spiel.lst",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "keine gewöhnliche Datei"},
        {"settings file a named pipe", "Spiel.dat",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "keine gewöhnliche Datei"},
#endif
        {"a folder as bait stock", "Spiel.box", [](const fs::path& p) { fs::create_directory(p); }, "Ordner"},
        {"17 MB of tombstones", "Spiel.sav",
         [](const fs::path& p) {
             std::string bytes;
             for (int i = 0; i < 17 * 1024 * 1024 / 3; ++i)
                 bytes += "X\r\n";
             WriteBytes(p, bytes);
         },
         "zu groß"},
        {"a sparse giant", "Spiel.box",
         [](const fs::path& p) {
             WriteBytes(p, "");
             fs::resize_file(p, 1ull << 34);
         },
         "zu groß"},
        {"a million and one catch lines", "Spiel.lst",
         [](const fs::path& p) { WriteBytes(p, std::string(1000001, '\n')); }, "Zeilen"},
    };
    for (const auto& c : cases) {
        RestoreSet();
        fs::remove_all(Dir / c.File);
        c.Make(Dir / c.File);
        // The pipe and the device are read in a child: today's loader would never come back.
        const auto end = RunInChild(
            [&] {
                const std::string m = RefusalOfLoad(Path("Spiel.sav"));
                if (m.find(Path(c.File)) == std::string::npos || m.find(c.Reason) == std::string::npos) {
                    std::fprintf(stderr, "%s: %s\n", c.Label, m.c_str());
                    throw std::runtime_error(m);
                }
            },
            20s);
        EXPECT_EQ(end, TChildEnd::Returned)
            << c.Label << " (Threw: loaded or another message; TimedOut: hung)";
    }
    RestoreSet();
    EXPECT_EQ(RefusalOfLoad(Path("Spiel.sav")), "") << "the set itself is fine";
}
