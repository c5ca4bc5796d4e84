// A full disk and a read-only disk, on a small file system of the test's own (root only).
#include "SaveGameFixture.h"

#include <gtest/gtest.h>

#ifdef _WIN32
TEST(SmallDiskTest, NeedsAFileSystemOfItsOwn) {
    GTEST_SKIP() << "a full and a read-only disk are made with mount(2), which Windows does not have";
}
#else

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

using namespace sq;
using namespace sqtest;

namespace {

// 256 KiB are 262144 bytes. A line "12-40+967680_1#3" takes 16 characters and CR LF, so 20000 of
// them need 360000 bytes and cannot fit, while the small game does.
constexpr const char* kDiskOptions = "size=256k,mode=0755";

} // namespace

class SmallDiskTest : public SaveGameTest {
  protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        Disk = Dir / "disk";
        fs::create_directory(Disk);
        // The skip leaves SetUp at once with Mounted still false, so TearDown does not try to
        // unmount a disk that was never there.
        if (::mount("sumpfquell-test", Disk.c_str(), "tmpfs", 0, kDiskOptions) != 0)
            GTEST_SKIP() << "no small file system of our own (" << std::strerror(errno)
                         << "): run as root to test a full and a read-only disk";
        // Set before the first save, so that the disk is unmounted even if that save throws.
        Mounted = true;
        SaveGame(Chosen(), Weiher, State);
        OldBytes = SetBytes(Disk);
    }
    // The unmount has to come first, because the base class removes the whole folder and a mount
    // point cannot be removed. MNT_DETACH lets it succeed even while something on the disk is
    // still in use.
    void TearDown() override {
        if (Mounted)
            ::umount2(Disk.c_str(), MNT_DETACH);
        SaveGameTest::TearDown();
    }

    std::string Chosen() const { return (Disk / "Spiel.sav").string(); }
    fs::path Disk;
    bool Mounted = false;
    std::vector<std::string> OldBytes;
};

TEST_F(SmallDiskTest, AFullDiskRefusesTheSaveInGermanAndKeepsTheOldSet) {
    // The new game needs more room than is left: its fish list alone is larger than the disk.
    for (int i = 0; i < 20000; ++i)
        Weiher.FFishList.PushBackText("12-40+967680_1#3");
    State.Vermoegen = 99;
    const std::string message = RefusalOfSave(Chosen());
    ASSERT_FALSE(message.empty()) << "saved on a full disk";
    EXPECT_NE(message.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << message;
    EXPECT_NE(message.find(Chosen()), std::string::npos) << message;
    // The refused save must leave the old bytes, no half-written extra files, and a set that still
    // loads with its 1234.
    EXPECT_EQ(SetBytes(Disk), OldBytes);
    EXPECT_EQ(NamesIn(Disk), (std::vector<std::string>{"Spiel.box", "Spiel.dat", "Spiel.lst", "Spiel.sav"}));
    EXPECT_EQ(MoneyOf(Chosen()), 1234);
}

TEST_F(SmallDiskTest, AReadOnlyDiskRefusesTheSaveAndStillLoadsACommittedSet) {
    // A save that got past its mark but could not move the bait stock, then the disk turned read-only.
    State.Vermoegen = 99;
    State.KoederVorrat[0] = "42";
    TFileSetWriter writer;
    writer.BeforeStep = [&](TFileSetStep step, const std::string& path) {
        if (step == TFileSetStep::MoveIntoPlace && path == (Disk / "Spiel.box").string())
            throw TSaveGameError("klemmt", path);
    };
    // The failed move does not come out as an exception: past the mark the save counts as done,
    // and a later load finds the waiting file.
    SaveGame(Chosen(), Weiher, State, writer);
    ASSERT_EQ(::mount(nullptr, Disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kDiskOptions), 0)
        << std::strerror(errno);

    // Three amounts tell the games apart: 1234 is the first set, 99 the committed one and 7 the
    // one refused here.
    State.Vermoegen = 7;
    const std::string message = RefusalOfSave(Chosen());
    ASSERT_FALSE(message.empty()) << "saved on a read-only disk";
    EXPECT_NE(message.find("schreibgeschützt"), std::string::npos) << message;
    EXPECT_NE(message.find((Disk / "Spiel.").string()), std::string::npos) << message;

    const TGameSnapshot loaded = LoadedGame(Chosen());
    EXPECT_EQ(loaded.Vermoegen, 99) << "the committed set, read from where it waits";
    EXPECT_EQ(loaded.KoederVorrat[0], "42");
}
#endif
