/*
 * Creates a throwaway folder of stub sound files under the system's temporary directory and
 * predicts the log entry for playing one.
 */
#pragma once
#include "core/common/FileLayer.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sq::test {

// A program folder whose "wav" holds the named files, so that the sound channel shows what played.
class TWaveFolder {
  public:
    TWaveFolder(const std::string& name, const std::vector<std::string>& files)
        : FRoot(std::filesystem::temp_directory_path() / name) {
        // Clears leftovers of an earlier run; two live objects must not share a name.
        std::filesystem::remove_all(FRoot);
        std::filesystem::create_directories(FRoot / "wav");
        for (const std::string& file : files)
            std::ofstream(FRoot / "wav" / file) << "RIFF";
    }
    ~TWaveFolder() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(FRoot, ec);
    }
    // A copy would delete the folder while the other still uses it.
    TWaveFolder(const TWaveFolder&) = delete;
    TWaveFolder& operator=(const TWaveFolder&) = delete;

    std::string ProgPfad() const { return FRoot.string() + kPathSeparator; }
    std::string Played(const std::string& file) const { return "play " + (FRoot / "wav" / file).string(); }

  private:
    std::filesystem::path FRoot;
};

} // namespace sq::test
