#include "core/common/FileLayer.h"

#include "core/common/FileLayerTexts.h"
#include "core/common/SystemReason.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace sq {

namespace {

// One part of a path, in UTF-16 units, as NTFS counts it.
constexpr std::size_t kLongestPart = 255;
// From here on a path takes the \\?\ form; below it, the plain form still works in every call.
constexpr std::size_t kLongestPlainPath = MAX_PATH - 12;
// ReadFile and WriteFile count in 32 bits.
constexpr std::size_t kLargestTransfer = 1u << 30;

[[noreturn]] void Fail(const char* what, DWORD error) {
    throw TFileLayerError(what, WindowsReason(error));
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

// The path as the wide calls take it. A long one goes in the \\?\ form, which lifts the old limit
// of 260 characters but is taken literally, so it is made whole and absolute first.
std::wstring WidePath(const std::string& utf8, const char* what) {
    std::wstring wide = Widen(utf8);
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= wide.size(); ++i) {
        if (i == wide.size() || wide[i] == L'\\' || wide[i] == L'/') {
            if (i - partStart > kLongestPart)
                Fail(what, ERROR_FILENAME_EXCED_RANGE);
            partStart = i + 1;
        }
    }
    if (wide.size() < kLongestPlainPath || wide.starts_with(L"\\\\?\\"))
        return wide;
    const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(needed, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        Fail(what, ::GetLastError());
    full.resize(written);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

class THandle {
  public:
    explicit THandle(HANDLE handle) : FHandle(handle) {}
    ~THandle() {
        if (FHandle != INVALID_HANDLE_VALUE)
            ::CloseHandle(FHandle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return FHandle; }
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    HANDLE Release() { return std::exchange(FHandle, INVALID_HANDLE_VALUE); }

  private:
    HANDLE FHandle;
};

void WriteAll(HANDLE handle, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, kLargestTransfer));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, chunk, &written, nullptr))
            Fail(kCannotWrite, ::GetLastError());
        done += written;
    }
}

void CloseChecked(THandle& handle) {
    if (!::CloseHandle(handle.Release()))
        Fail(kCannotWrite, ::GetLastError());
}

TEntry EntryOfAttributes(DWORD attributes, DWORD sizeHigh, DWORD sizeLow) {
    TEntry entry;
    entry.Kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? TEntryKind::Folder : TEntryKind::File;
    entry.Size = (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
    return entry;
}

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

TEntry EntryAt(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(WidePath(path, kCannotWrite).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = ::GetLastError();
        if (IsMissing(error))
            return {};
        Fail(kCannotWrite, error);
    }
    return EntryOfAttributes(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow);
}

bool NameTaken(const std::string& path) {
    try {
        return ::GetFileAttributesW(WidePath(path, kCannotRead).c_str()) != INVALID_FILE_ATTRIBUTES;
    } catch (const TFileLayerError&) {
        return false; // a name too long for the disk names nothing
    }
}

std::optional<std::string> LinkTarget(const std::string& path) {
    WidePath(path, kCannotUse); // a name the disk cannot hold is refused here, as on POSIX
    return std::nullopt;
}

bool SameEntry(const std::string& a, const std::string& b) {
    // The volume and the file's index tell an entry apart, whatever path leads to it.
    auto identity = [](const std::string& path) -> std::optional<std::tuple<DWORD, DWORD, DWORD>> {
        try {
            THandle handle(::CreateFileW(WidePath(path, kCannotRead).c_str(), 0,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
            BY_HANDLE_FILE_INFORMATION info{};
            if (!handle.Valid() || !::GetFileInformationByHandle(handle.Get(), &info))
                return std::nullopt;
            return std::tuple{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
        } catch (const TFileLayerError&) {
            return std::nullopt;
        }
    };
    const auto first = identity(a);
    return first && first == identity(b);
}

std::optional<TInputFile> TInputFile::Open(const std::string& path, TEntry& entry) {
    // Backup semantics let a folder open too, so that we can name it for what it is. Others may go
    // on reading, writing and even replacing the file while we read it, as they may on POSIX.
    THandle handle(::CreateFileW(WidePath(path, kCannotRead).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.Valid()) {
        const DWORD error = ::GetLastError();
        if (IsMissing(error)) {
            entry = {};
            return std::nullopt;
        }
        Fail(kCannotRead, error);
    }
    if (::GetFileType(handle.Get()) != FILE_TYPE_DISK) {
        entry = {};
        entry.Kind = TEntryKind::Other; // a pipe, the console, NUL or another device
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle.Get(), &info))
        Fail(kCannotRead, ::GetLastError());
    entry = EntryOfAttributes(info.dwFileAttributes, info.nFileSizeHigh, info.nFileSizeLow);
    if (entry.Kind != TEntryKind::File)
        return std::nullopt;
    return TInputFile(reinterpret_cast<std::intptr_t>(handle.Release()));
}

TInputFile::TInputFile(TInputFile&& other) noexcept
    : FHandle(std::exchange(other.FHandle, reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE))) {}

TInputFile::~TInputFile() {
    if (AsHandle(FHandle) != INVALID_HANDLE_VALUE)
        ::CloseHandle(AsHandle(FHandle));
}

std::size_t TInputFile::Read(char* buffer, std::size_t size) {
    DWORD got = 0;
    if (!::ReadFile(AsHandle(FHandle), buffer, static_cast<DWORD>(std::min(size, kLargestTransfer)), &got,
                    nullptr))
        Fail(kCannotRead, ::GetLastError());
    return got;
}

void WriteDurableFile(const std::string& path, const std::string& bytes, std::optional<std::uint32_t>) {
    // Nobody else may open a temp of ours while it is written.
    THandle handle(::CreateFileW(WidePath(path, kCannotCreate).c_str(), GENERIC_WRITE, 0, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid())
        Fail(kCannotCreate, ::GetLastError());
    WriteAll(handle.Get(), bytes);
    if (!::FlushFileBuffers(handle.Get()))
        Fail(kCannotFlush, ::GetLastError());
    CloseChecked(handle);
}

void WritePlainFile(const std::string& path, const std::string& bytes) {
    // Opened and then cut, rather than created anew: that would refuse a file marked hidden.
    THandle handle(::CreateFileW(WidePath(path, kCannotCreate).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid())
        Fail(kCannotCreate, ::GetLastError());
    if (!::SetEndOfFile(handle.Get()))
        Fail(kCannotWrite, ::GetLastError());
    WriteAll(handle.Get(), bytes);
    CloseChecked(handle);
}

void MoveOverFile(const std::string& from, const std::string& to) {
    // Windows' rename will not go over an existing file; this call will, and returns only once
    // the move has gone to the disk.
    if (!::MoveFileExW(WidePath(from, kCannotMoveIntoPlace).c_str(),
                       WidePath(to, kCannotMoveIntoPlace).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(kCannotMoveIntoPlace, ::GetLastError());
}

void CheckReplaceable(const std::string& to) {
    const std::wstring wide = WidePath(to, kCannotReplace);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (IsMissing(error))
            return;
        Fail(kCannotReplace, error);
    }
    if (attributes & FILE_ATTRIBUTE_READONLY)
        throw TFileLayerError(kCannotReplace, kReadOnlyFile);
    // Asking for the right to delete is what a replace asks for: it fails exactly where another
    // handle is open without sharing deletion.
    THandle handle(::CreateFileW(wide.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.Valid()) {
        const DWORD error = ::GetLastError();
        if (!IsMissing(error))
            Fail(kCannotReplace, error);
    }
}

// Windows cannot flush a folder: FlushFileBuffers takes files and whole volumes, and a volume
// takes administrator's rights. What we have instead: NTFS keeps a journal of its folder entries,
// so after a power loss every rename is either done or not done, never half, and the journal is
// replayed in order, so a later rename does not outlive an earlier one. What Windows does not
// promise is that a rename which has returned survives a power loss at once (write-through is
// documented for moves between disks); nor does FAT or exFAT promise anything of the kind. The
// bytes of each file are on the disk before its rename (FlushFileBuffers), so a set that comes
// back is the old one or the new one, whole.
void SyncFolder(const std::string&) {}

bool RemoveFile(const std::string& path) {
    if (::DeleteFileW(WidePath(path, kCannotRemove).c_str()))
        return true;
    const DWORD error = ::GetLastError();
    if (IsMissing(error))
        return false;
    Fail(kCannotRemove, error);
}

} // namespace sq
