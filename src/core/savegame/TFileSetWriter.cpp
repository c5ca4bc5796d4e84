#include "core/savegame/TFileSetWriter.h"

#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace fs = std::filesystem;

namespace {

// The player reads these, so the common causes are said in German.
std::string Reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr auf dem Datenträger";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case ENOENT:
        return "der Ordner existiert nicht";
    case EISDIR:
        return "dort steht ein Ordner";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return std::strerror(error);
    }
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw TSaveGameError("Die Datei \"" + path + "\" " + what + " (" + Reason(error) + ").", path);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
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

void WriteDurably(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail("kann nicht erstellt werden", path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            Fail("kann nicht geschrieben werden", path, error);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail("kann nicht auf den Datenträger geschrieben werden", path, error);
    }
    if (::close(fd) != 0)
        Fail("kann nicht geschrieben werden", path, errno);
}

void MoveIntoPlace(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("kann nicht an ihren Platz gebracht werden", to, errno);
}

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

} // namespace

void TFileSetWriter::Write(const std::vector<TFileContent>& files, const std::string& commitMark) const {
    auto before = [this](TFileSetStep step, const std::string& path) {
        if (BeforeStep)
            BeforeStep(step, path);
    };
    std::vector<std::string> targets;
    for (const auto& file : files)
        targets.push_back(file.Path);
    // A mark left by an earlier, interrupted save would otherwise vouch for our unfinished temps.
    RecoverFileSet(targets, commitMark);

    const std::string markTemp = TempNameOf(commitMark);
    try {
        for (const auto& file : files) {
            std::error_code ec;
            if (fs::is_directory(file.Path, ec))
                Fail("kann nicht geschrieben werden", file.Path, EISDIR);
            before(TFileSetStep::WriteTemp, TempNameOf(file.Path));
            WriteDurably(TempNameOf(file.Path), file.Bytes);
        }
        before(TFileSetStep::Commit, commitMark);
        std::string markText;
        for (const auto& target : targets)
            markText += fs::path(target).filename().string() + "\r\n";
        WriteDurably(markTemp, markText);
        MoveIntoPlace(markTemp, commitMark);
        SyncFolder(FolderOfPath(commitMark));
    } catch (...) {
        for (const auto& target : targets)
            RemoveQuietly(TempNameOf(target));
        RemoveQuietly(markTemp);
        RemoveQuietly(commitMark);
        throw;
    }

    // The new set is safe from here on; what cannot be finished now, the next recovery finishes.
    try {
        for (const auto& target : targets) {
            before(TFileSetStep::MoveIntoPlace, target);
            MoveIntoPlace(TempNameOf(target), target);
        }
        for (const auto& target : targets)
            SyncFolder(FolderOfPath(target));
        before(TFileSetStep::RemoveMark, commitMark);
        if (::unlink(commitMark.c_str()) == 0)
            SyncFolder(FolderOfPath(commitMark));
    } catch (const std::exception&) {
    }
}

void RecoverFileSet(const std::vector<std::string>& targets, const std::string& commitMark) {
    if (!Exists(commitMark)) {
        for (const auto& target : targets)
            RemoveQuietly(TempNameOf(target));
        RemoveQuietly(TempNameOf(commitMark));
        return;
    }
    for (const auto& target : targets)
        if (Exists(TempNameOf(target)))
            MoveIntoPlace(TempNameOf(target), target);
    for (const auto& target : targets)
        SyncFolder(FolderOfPath(target));
    if (::unlink(commitMark.c_str()) != 0 && errno != ENOENT)
        Fail("kann nicht entfernt werden", commitMark, errno);
    SyncFolder(FolderOfPath(commitMark));
}

std::string CommittedPathOf(const std::string& target, const std::string& commitMark) {
    if (Exists(commitMark) && Exists(TempNameOf(target)))
        return TempNameOf(target);
    return target;
}

} // namespace sq
