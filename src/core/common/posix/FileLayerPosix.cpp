/*
 * Does the file work with POSIX calls and turns their failures into TFileLayerError through Fail.
 * A TFd holds each new descriptor until it is closed or handed to a TInputFile, so an exception on
 * the way closes it. For a replacement that lasts, the order is WriteDurableFile, MoveOverFile,
 * SyncFolder: the content has to be on the disk before the name points to it.
 */
#include "core/common/FileLayer.h"

#include "core/common/FileLayerTexts.h"
#include "core/common/SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace sq {

namespace {

// The error comes in as a value, so building the message cannot change it through errno.
[[noreturn]] void Fail(const char* what, int error) {
    throw TFileLayerError(what, SystemReason(error));
}

TEntry EntryOf(const struct stat& st) {
    TEntry entry;
    entry.Kind = S_ISREG(st.st_mode)   ? TEntryKind::File
                 : S_ISDIR(st.st_mode) ? TEntryKind::Folder
                                       : TEntryKind::Other;
    entry.Size = static_cast<std::uint64_t>(st.st_size);
    // Drops the bits of the file type and keeps the rest: 0100644 becomes 0644.
    entry.Permissions = static_cast<std::uint32_t>(st.st_mode & 07777);
    return entry;
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered. If 4096 of 10000 went through, the next round
        // starts at 4096.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal came before any byte was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(kCannotWrite, errno);
        done += static_cast<std::size_t>(n);
    }
}

// Closes on every way out, so a failed write leaves no descriptor behind.
class TFd {
  public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

  private:
    int FFd;
};

// A close can report a write error that came late, which the destructor of TFd would ignore.
// Release comes first, so the descriptor is not closed a second time when Fail throws.
void CloseChecked(TFd& fd) {
    if (::close(fd.Release()) != 0)
        Fail(kCannotWrite, errno);
}

} // namespace

TEntry EntryAt(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // stat follows links, so a link whose target is gone ends here as well.
        if (errno == ENOENT)
            return {};
        Fail(kCannotWrite, errno);
    }
    return EntryOf(st);
}

// Looks at the name itself: a link that points to nothing takes the name, though EntryAt finds no
// entry behind it.
bool NameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> LinkTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return std::nullopt; // a new file, or a link to one still to be made
        Fail(kCannotUse, errno);
    }
    if (!S_ISLNK(st.st_mode))
        return std::nullopt;
    // Some file systems report size 0 for a link, hence the 255. The extra byte shows whether the
    // target was cut: 20 bytes in a buffer of 21 are complete, 21 may not be.
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            Fail(kCannotUse, errno);
        // readlink writes no closing zero, so the string takes its length from n.
        if (static_cast<std::size_t>(n) < target.size())
            return std::string(target.data(), static_cast<std::size_t>(n));
        target.resize(target.size() * 2); // the link grew since we looked
    }
}

// Device and inode together name a file, so two hard links, or a link and its target, count as the
// same. An entry that cannot be looked up is the same as nothing.
bool SameEntry(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<TInputFile> TInputFile::Open(const std::string& path, TEntry& entry) {
    // Without O_NONBLOCK the open of a pipe would wait for a writer that never comes.
    TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            entry = {};
            return std::nullopt;
        }
        Fail(kCannotRead, errno);
    }
    struct stat st {};
    // Asks the open descriptor and not the path, so the entry describes the very file that will be
    // read, even if the name has moved on since.
    if (::fstat(fd.Get(), &st) != 0)
        Fail(kCannotRead, errno);
    entry = EntryOf(st);
    // The TFd closes the descriptor here, and entry still tells the caller what was found.
    if (entry.Kind != TEntryKind::File)
        return std::nullopt;
    return TInputFile(fd.Release());
}

// The source is left with -1, so one of the two destructors closes the descriptor.
TInputFile::TInputFile(TInputFile&& other) noexcept : FHandle(std::exchange(other.FHandle, -1)) {}

TInputFile::~TInputFile() {
    if (FHandle >= 0)
        ::close(static_cast<int>(FHandle));
}

// Returns 0 at the end of the file and may return less than size before it, so callers have to
// loop.
std::size_t TInputFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(FHandle), buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(kCannotRead, errno);
        return static_cast<std::size_t>(n);
    }
}

void WriteDurableFile(const std::string& path, const std::string& bytes,
                      std::optional<std::uint32_t> permissions) {
    // With O_NOFOLLOW a link at this name makes the open fail instead of being written through;
    // WritePlainFile follows it. The mode 0666 is narrowed by the umask.
    TFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        Fail(kCannotCreate, errno);
    // Unlike the mode given to open, fchmod is not narrowed by the umask. It runs before the first
    // byte, so the content never stands under other permissions.
    if (permissions && ::fchmod(fd.Get(), static_cast<mode_t>(*permissions)) != 0)
        Fail(kCannotCreate, errno);
    WriteAll(fd.Get(), bytes);
    // Has to follow the last write, since fsync covers only what was written before it.
    if (::fsync(fd.Get()) != 0)
        Fail(kCannotFlush, errno);
    CloseChecked(fd);
}

void WritePlainFile(const std::string& path, const std::string& bytes) {
    TFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.Get() < 0)
        Fail(kCannotCreate, errno);
    WriteAll(fd.Get(), bytes);
    CloseChecked(fd);
}

// rename replaces an existing target in one step, so a reader sees the old file or the new one.
// Both names must be on one file system, else it fails with EXDEV.
void MoveOverFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail(kCannotMoveIntoPlace, errno);
}

// Nothing to ask beforehand: rename depends on the rights to the folder, not on those of the file
// it replaces.
void CheckReplaceable(const std::string&) {}

// A rename is only lasting once the folder that holds the names is on the disk too.
void SyncFolder(const std::string& folder) {
    TFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

bool RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0)
        return true;
    // Already gone is no error; false tells the caller that nothing was removed.
    if (errno == ENOENT)
        return false;
    Fail(kCannotRemove, errno);
}

} // namespace sq
