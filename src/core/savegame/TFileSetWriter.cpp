#include "core/savegame/TFileSetWriter.h"

#include "core/common/RegularFile.h"
#include "core/common/SystemReason.h"
#include "core/savegame/TSaveGameError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace fs = std::filesystem;

namespace {

// Every message names the file the player chose or knows, never one of our temps.
[[noreturn]] void Fail(const std::string& what, const std::string& shown, int error) {
    throw TSaveGameError("Die Datei \"" + shown + "\" " + what + " (" + SystemReason(error) + ").", shown);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string FolderOfPath(const std::string& path) {
    const auto parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A rename is only lasting once the folder that holds the names is on the disk too. Not every
// file system can flush a folder; that is no reason to fail a save.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The mode a new file takes: the old file's, so that a game kept private stays private.
std::optional<mode_t> ModeToKeep(const std::string& target, const std::string& shown) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("kann nicht geschrieben werden", shown, errno);
    }
    if (S_ISDIR(st.st_mode))
        Fail("kann nicht geschrieben werden", shown, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw TSaveGameError("Die Datei \"" + shown +
                                 "\" kann nicht geschrieben werden (dort steht keine gewöhnliche Datei, "
                                 "sondern eine Pipe, ein Gerät oder ähnliches).",
                             shown);
    return st.st_mode & 07777;
}

void WriteDurably(const std::string& path, const std::string& bytes, std::optional<mode_t> mode,
                  const std::string& shown) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail("kann nicht erstellt werden", shown, errno);
    auto failClosing = [&](const char* what, int error) {
        ::close(fd);
        Fail(what, shown, error);
    };
    if (mode && ::fchmod(fd, *mode) != 0)
        failClosing("kann nicht erstellt werden", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failClosing("kann nicht geschrieben werden", errno);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        failClosing("kann nicht auf den Datenträger geschrieben werden", errno);
    if (::close(fd) != 0)
        Fail("kann nicht geschrieben werden", shown, errno);
}

void MoveIntoPlace(const std::string& from, const std::string& to, const std::string& shown) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("kann nicht an ihren Platz gebracht werden", shown, errno);
}

void RemoveQuietly(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace

void TFileSetWriter::Before(TFileSetStep step, const std::string& path) const {
    if (BeforeStep)
        BeforeStep(step, path);
}

bool HoldsCommitMark(const TFileSetLayout& layout) {
    // A mark is small; anything larger than a set's names is not one of ours.
    try {
        const auto text = ReadRegularFile(layout.Mark, layout.MarkText.size() + 1, layout.Mark);
        return text && *text == layout.MarkText;
    } catch (const std::exception&) {
        return false;
    }
}

void TFileSetWriter::Write(const TFileSetLayout& layout, const std::vector<std::string>& bytes) const {
    // A mark left by an earlier, interrupted save would otherwise vouch for our unfinished temps.
    Recover(layout, true);

    const std::string& setName = layout.Shown.front();
    try {
        for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
            const auto mode = ModeToKeep(layout.Targets[i], layout.Shown[i]);
            Before(TFileSetStep::WriteTemp, layout.Temps[i]);
            WriteDurably(layout.Temps[i], bytes[i], mode, layout.Shown[i]);
        }
        Before(TFileSetStep::Commit, layout.Mark);
        WriteDurably(layout.MarkTemp, layout.MarkText, std::nullopt, setName);
        MoveIntoPlace(layout.MarkTemp, layout.Mark, setName);
        SyncFolder(FolderOfPath(layout.Mark));
    } catch (...) {
        for (const auto& temp : layout.Temps)
            RemoveQuietly(temp);
        RemoveQuietly(layout.MarkTemp);
        RemoveQuietly(layout.Mark);
        throw;
    }

    // The new set is safe from here on; what cannot be finished now, the next recovery finishes.
    try {
        for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
            Before(TFileSetStep::MoveIntoPlace, layout.Targets[i]);
            MoveIntoPlace(layout.Temps[i], layout.Targets[i], layout.Shown[i]);
        }
        for (const auto& target : layout.Targets)
            SyncFolder(FolderOfPath(target));
        Before(TFileSetStep::RemoveMark, layout.Mark);
        if (::unlink(layout.Mark.c_str()) == 0)
            SyncFolder(FolderOfPath(layout.Mark));
    } catch (const std::exception&) {
    }
}

void TFileSetWriter::Recover(const TFileSetLayout& layout, bool sweepTemps) const {
    if (!HoldsCommitMark(layout)) {
        if (sweepTemps) {
            for (const auto& temp : layout.Temps)
                RemoveQuietly(temp);
            RemoveQuietly(layout.MarkTemp);
        }
        return;
    }
    // The mark goes last: until every temp is in place it is what tells the next load to go on.
    for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
        if (!Exists(layout.Temps[i]))
            continue;
        Before(TFileSetStep::MoveIntoPlace, layout.Targets[i]);
        MoveIntoPlace(layout.Temps[i], layout.Targets[i], layout.Shown[i]);
    }
    for (const auto& target : layout.Targets)
        SyncFolder(FolderOfPath(target));
    Before(TFileSetStep::RemoveMark, layout.Mark);
    if (::unlink(layout.Mark.c_str()) != 0 && errno != ENOENT)
        Fail("kann nicht fertig gespeichert werden", layout.Shown.front(), errno);
    SyncFolder(FolderOfPath(layout.Mark));
}

std::vector<std::string> CommittedPaths(const TFileSetLayout& layout) {
    std::vector<std::string> paths = layout.Targets;
    if (HoldsCommitMark(layout))
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (Exists(layout.Temps[i]))
                paths[i] = layout.Temps[i];
    return paths;
}

} // namespace sq
