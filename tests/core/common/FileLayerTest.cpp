/*
 * Checks on real files that a move replaces its target completely or leaves it as it was, and that
 * a device is not read as a text file. Failures arrive as exceptions with German wording, which
 * the tests inspect.
 */
#include "core/common/FileLayer.h"
#include "core/common/RegularFile.h"
#include "core/common/TextLines.h"
#include "core/common/Utf8Path.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace sq;
namespace fs = std::filesystem;

TEST(FileLayer, AFileMovesOverAnotherWholeAndAFailedMoveLeavesTheTargetAlone) {
    const fs::path root = fs::temp_directory_path() / "sq_file_layer_test";
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string fresh = Utf8OfPath(root / "neu.tmp");
    const std::string target = Utf8OfPath(root / PathOfUtf8("Größe.sav"));
    WritePlainFile(target, "alt\r\n");
    // The lone byte E4 is not valid UTF-8, so reading it back unchanged shows that this layer
    // stores bytes without converting them.
    WriteDurableFile(fresh, "neu\r\n\xE4\r\n", std::nullopt);
    MoveOverFile(fresh, target);
    EXPECT_EQ(ReadWholeFile(target), "neu\r\n\xE4\r\n");
    EXPECT_FALSE(NameTaken(fresh));
    try {
        // The first move used up the source, so the same call must now fail and leave the target's
        // content alone.
        MoveOverFile(fresh, target);
        ADD_FAILURE() << "moved a file that is not there";
    } catch (const TFileLayerError& error) {
        EXPECT_EQ(error.What, "kann nicht an ihren Platz gebracht werden");
        // A missing source has its own wording and does not fall back on the general system error.
        EXPECT_FALSE(error.Reason.Deutsch().starts_with("Systemfehler")) << error.Reason.Deutsch();
    }
    EXPECT_EQ(ReadWholeFile(target), "neu\r\n\xE4\r\n");
    EXPECT_TRUE(RemoveFile(target));
    EXPECT_FALSE(RemoveFile(target)) << "nothing left to remove";
    fs::remove_all(root);
}

TEST(FileLayer, ADeviceIsRefusedAsNoFile) {
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    try {
        ReadRegularFile(device, kMaxTextFileBytes, "Gerät");
        ADD_FAILURE() << device << " was read";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("keine gewöhnliche Datei"), std::string::npos)
            << error.what();
    }
}
