#pragma once
#include "core/common/TMeldung.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace sq {

// The few things our files ask of the disk. One implementation speaks POSIX, one speaks Windows;
// the build picks the one for its platform. Paths are UTF-8 everywhere: Windows gets them as
// UTF-16, so a game named with umlauts is found under that very name.

// A call the system refused. What says what failed ("kann nicht erstellt werden"), Reason why
// ("Zugriff verweigert"), both in the player's words.
class TFileLayerError : public std::runtime_error {
  public:
    TFileLayerError(std::string what, TMeldung reason)
        : std::runtime_error(what + " (" + reason.Deutsch() + ")"), What(std::move(what)),
          Reason(std::move(reason)) {}
    TFileLayerError(std::string what, std::string reason)
        : TFileLayerError(std::move(what), TMeldung::Text(std::move(reason))) {}
    std::string What;
    TMeldung Reason;
};

enum class TEntryKind { Missing, File, Folder, Other };

struct TEntry {
    TEntryKind Kind = TEntryKind::Missing;
    std::uint64_t Size = 0;
    std::optional<std::uint32_t> Permissions; // POSIX mode bits; Windows keeps none of these
};

// What stands at path, links followed. A missing entry is no error.
TEntry EntryAt(const std::string& path);

// Whether anything at all has this name, a dangling link included.
bool NameTaken(const std::string& path);

// Where a symbolic link at path points, as written in the link; nothing for any other entry.
// Windows: nothing, always. Its links are rare and need rights to make; a save replaces the link
// itself there.
std::optional<std::string> LinkTarget(const std::string& path);

// Whether both paths lead to one and the same file or folder; false when either leads nowhere.
bool SameEntry(const std::string& a, const std::string& b);

// A file opened for reading. Opening never waits: a pipe opens at once and then counts as no file.
class TInputFile {
  public:
    // Fills entry with what stands at path; opens only a file (a folder or a device is reported
    // in entry but not opened), and gives nothing for a missing one.
    static std::optional<TInputFile> Open(const std::string& path, TEntry& entry);
    TInputFile(TInputFile&& other) noexcept;
    TInputFile& operator=(TInputFile&&) = delete;
    ~TInputFile();

    // Up to size bytes; 0 at the end.
    std::size_t Read(char* buffer, std::size_t size);

  private:
    explicit TInputFile(std::intptr_t handle) : FHandle(handle) {}
    std::intptr_t FHandle;
};

// Creates or truncates a file of ours and puts the bytes on the disk before it returns. A link of
// that name is never followed. Permissions, where the platform has them, replace the default.
void WriteDurableFile(const std::string& path, const std::string& bytes,
                      std::optional<std::uint32_t> permissions);

// Writes a file as an editor does: through a link, replacing what it held, left to the system's
// cache.
void WritePlainFile(const std::string& path, const std::string& bytes);

// Puts the file from in the place of to in one step: a reader finds the old to or the new one,
// never neither and never a part.
void MoveOverFile(const std::string& from, const std::string& to);

// Throws when something we can see now would keep to from being replaced: on Windows, another
// program holding it open without letting others delete it, or the read-only attribute. POSIX
// renames over an open file, so there nothing stands in the way.
void CheckReplaceable(const std::string& to);

// Makes the names in a folder lasting, where the system can. Never fails: a file system that
// cannot flush a folder is no reason to fail a save.
void SyncFolder(const std::string& folder);

// False when there was nothing to remove.
bool RemoveFile(const std::string& path);

// The folder separator the platform writes.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// Whether c ends a folder's name in a path: '/' everywhere, '\' too on Windows.
constexpr bool IsPathSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

} // namespace sq
