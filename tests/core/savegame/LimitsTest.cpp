// Every bound a saved game has, from both sides: at the bound a game loads (and saves), one past it
// the loader refuses the file, and the saver refuses to write what the loader would refuse,
// leaving the previous save whole.
#include "SaveGameFixture.h"
#include "core/common/RegularFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sq;
using namespace sqtest;

namespace {

using L = TSaveGameLimits;

// lineCount empty lines, CR LF each.
std::string EmptyLines(std::size_t lineCount) {
    std::string bytes;
    bytes.reserve(2 * lineCount);
    for (std::size_t i = 0; i < lineCount; ++i)
        bytes += "\r\n";
    return bytes;
}

// A settings file with all six keys, so that a save writes back as many lines as the load read.
const std::string kAllSixKeys = "[1]\r\n1=1000\r\n2=10\r\n3=50\r\n4=5\r\n5=0\r\n6=77\r\n";
constexpr std::size_t kAllSixKeysLines = 7;

// Lines of text that take exactly byteCount bytes on disk: 1022 letters and CR LF each, the
// rest in a shorter last line or, for a single byte, one letter more on the line before.
sq::TStringList LinesOfBytes(std::size_t byteCount) {
    sq::TStringList lines(byteCount / 1024, std::string(1022, 'a'));
    const std::size_t rest = byteCount % 1024;
    if (rest >= 2)
        lines.emplace_back(rest - 2, 'a');
    else if (rest == 1)
        lines.back() += 'a';
    return lines;
}

class LimitsTest : public SaveGameTest {
  protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        SaveTheSet();
    }
};

} // namespace

TEST_F(LimitsTest, EveryFileLoadsWithTheMostLinesAndIsRefusedWithOneMore) {
    // Each file's own lines padded up to the count with lines it ignores or keeps as text.
    struct TCase {
        const char* File;
        std::function<std::string(std::size_t)> Bytes; // of that many lines in all
    };
    const TCase cases[] = {
        {"Spiel.sav",
         [](std::size_t n) {
             std::string bytes = "5-5+100_0#3\r\n";
             bytes.reserve(3 * n);
             for (std::size_t i = 1; i < n; ++i)
                 bytes += "X\r\n";
             return bytes;
         }},
        {"Spiel.lst", [](std::size_t n) { return EmptyLines(n); }},
        {"Spiel.box",
         [](std::size_t n) { return "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n" + EmptyLines(n - 7); }},
        {"Spiel.dat", [](std::size_t n) { return kAllSixKeys + EmptyLines(n - kAllSixKeysLines); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        RestoreSet();
        WriteBytes(Dir / c.File, c.Bytes(L::kMaxLines));
        ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "") << "the most lines load";

        const std::string message = ExpectRefused(
            {"one line more", c.File, c.Bytes(L::kMaxLines + 1), static_cast<int>(L::kMaxLines + 1)});
        EXPECT_NE(message.find("Zeilen"), std::string::npos) << message;
    }
}

TEST_F(LimitsTest, EveryFileLoadsAtTheMostBytesAndIsRefusedWithOneMore) {
    struct TCase {
        const char* File;
        std::string Head; // the file's own lines; long lines of text fill it up
    };
    const TCase cases[] = {
        {"Spiel.lst", ""},
        {"Spiel.box", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"},
        {"Spiel.dat", kAllSixKeys},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        RestoreSet();
        const std::string atLimit = c.Head + JoinLines(LinesOfBytes(kMaxTextFileBytes - c.Head.size()));
        ASSERT_EQ(atLimit.size(), kMaxTextFileBytes);
        WriteBytes(Dir / c.File, atLimit);
        ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "") << "a file of the most bytes loads";

        const std::string message = ExpectRefused({"one byte more", c.File, atLimit + "a", 0});
        EXPECT_NE(message.find("zu groß"), std::string::npos) << message;
    }
}

TEST_F(LimitsTest, EverySettingLoadsAtItsBoundsAndIsRefusedOnePast) {
    struct TCase {
        const char* Label;
        const char* Key;
        std::int64_t Lowest, Highest; // a bound at the edge of 32 bits has no integer past it
    };
    const TCase cases[] = {
        {"peaceful fish", "3", L::kMinFishCounter, L::kMaxFishCounter},
        {"predators", "4", L::kMinFishCounter, L::kMaxFishCounter},
        {"meals", "5", 0, L::kMaxMeals},
        {"money", "6", 0, L::kMaxMoney},
    };
    const auto dat = [](const char* key, std::int64_t value) {
        return "[1]\r\n" + std::string(key) + "=" + std::to_string(value) + "\r\n";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        for (const std::int64_t value : {c.Lowest, c.Highest}) {
            RestoreSet();
            WriteBytes(Dir / "Spiel.dat", dat(c.Key, value));
            EXPECT_EQ(RefusalOfLoad(Path("Spiel.sav")), "") << value;
        }
        for (const std::int64_t value : {c.Lowest - 1, c.Highest + 1}) {
            if (value < INT32_MIN || value > INT32_MAX)
                continue;
            const std::string message =
                ExpectRefused({std::to_string(value), "Spiel.dat", dat(c.Key, value), 2});
            EXPECT_NE(message.find("erlaubt sind " + std::to_string(c.Lowest) + " bis " +
                                   std::to_string(c.Highest)),
                      std::string::npos)
                << value << ": " << message;
        }
    }
    // Baits: none at all up to the top of 32 bits; one below none is refused.
    RestoreSet();
    WriteBytes(Dir / "Spiel.box", "0\r\n" + std::to_string(L::kMaxBait) + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
    EXPECT_EQ(State.KoederVorrat[1], std::to_string(L::kMaxBait));
    WriteBytes(Dir / "Spiel.box", "0\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_NE(RefusalOfLoad(Path("Spiel.sav")).find("erlaubt sind 0 bis " + std::to_string(L::kMaxBait)),
              std::string::npos);
}

TEST_F(LimitsTest, AGameAtTheBoundsSavesAndWhatTheLoaderWouldRefuseIsNotWritten) {
    // The catch list grows with every fish kept: at the most lines or bytes it is saved and loads
    // again; one past, the loader would refuse the file, so the saver writes nothing and the
    // previous save stays whole.
    struct TCase {
        const char* Label;
        sq::TStringList AtLimit, PastLimit;
    };
    const TCase cases[] = {
        {"lines", sq::TStringList(L::kMaxLines), sq::TStringList(L::kMaxLines + 1)},
        {"bytes", LinesOfBytes(kMaxTextFileBytes), LinesOfBytes(kMaxTextFileBytes + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const sq::TStringList small = State.Fangliste;

        // One past: the very file the saver would write is refused by the loader...
        RestoreSet();
        WriteBytes(Dir / "Spiel.lst", JoinLines(c.PastLimit));
        EXPECT_NE(RefusalOfLoad(Path("Spiel.sav")), "");
        RestoreSet();
        // ...so the saver refuses it, naming the file, and the set on disk is the one saved before.
        State.Fangliste = c.PastLimit;
        const auto before = FilesInDir();
        try {
            SaveGame(Path("Spiel.sav"), Weiher, State);
            ADD_FAILURE() << "saved a game the loader refuses";
        } catch (const TSaveGameError& error) {
            EXPECT_EQ(error.File, Path("Spiel.lst"));
            EXPECT_NE(std::string(error.what()).find("unverändert"), std::string::npos) << error.what();
        }
        EXPECT_EQ(SetBytes(Dir), SavedSet);
        EXPECT_EQ(FilesInDir(), before) << "no half-written file is left";

        // At the bound the game is saved and comes back as it was.
        State.Fangliste = c.AtLimit;
        ASSERT_NO_THROW(SaveGame(Path("Spiel.sav"), Weiher, State));
        State.Fangliste = small;
        ASSERT_EQ(RefusalOfLoad(Path("Spiel.sav")), "");
        EXPECT_EQ(State.Fangliste, c.AtLimit);
        State.Fangliste = small;
    }
}
