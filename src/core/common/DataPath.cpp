#include "core/common/DataPath.h"

#include "core/common/FileLayer.h"
#include "core/common/Utf8Path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace sq {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitParts(const std::string& relative) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Windows finds a name in any letter case by itself, and then hands back the case we asked for;
// a listing tells the name as it is on the disk, so both systems resolve to the same path.
#ifdef _WIN32
constexpr bool kCaseBlindDisk = true;
#else
constexpr bool kCaseBlindDisk = false;
#endif

std::string WithSeparator(std::string text) {
    if (text.empty() || !IsPathSeparator(text.back()))
        text += kPathSeparator;
    return text;
}

// The entry of folder named part: the exact name first, then one that differs only in case.
std::optional<fs::path> FindPart(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    if (!kCaseBlindDisk && fs::exists(folder / PathOfUtf8(part), ec))
        return folder / PathOfUtf8(part);
    std::optional<fs::path> caseBlind;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8OfPath(it->path().filename());
        if (name == part)
            return it->path();
        if (!caseBlind && SameIgnoringCase(name, part))
            caseBlind = it->path();
    }
    return caseBlind;
}

} // namespace

std::string ResolveDataPath(const std::string& progPfad, const std::string& relative) {
    fs::path resolved = progPfad.empty() ? fs::path(".") : PathOfUtf8(progPfad);
    fs::path plain = resolved;
    bool found = true;
    for (const auto& part : SplitParts(relative)) {
        plain /= PathOfUtf8(part);
        if (!found)
            continue;
        const auto entry = FindPart(resolved, part);
        found = entry.has_value();
        if (found)
            resolved = *entry;
    }
    return Utf8OfPath(found ? resolved : plain);
}

// Whether the path names its place from the root: "/..." on POSIX; "C:\...", "C:/..." or a share
// "\\server\..." on Windows, where a share is taken as it stands rather than put on a drive.
bool FromTheRoot(const std::string& path) {
#ifdef _WIN32
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                       path[1] == ':' && IsPathSeparator(path[2]);
    return drive || (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]));
#else
    return path.starts_with('/');
#endif
}

std::string FolderOf(const std::string& programFile) {
    if (FromTheRoot(programFile)) {
        std::size_t end = programFile.size();
        while (end > 0 && !IsPathSeparator(programFile[end - 1]))
            --end;
        return programFile.substr(0, end);
    }
    return WithSeparator(Utf8OfPath(fs::absolute(PathOfUtf8(programFile)).parent_path()));
}

std::string FindDataFolder(const std::string& progPfad, const std::string& installedData) {
    auto holdsPictures = [](const fs::path& folder) {
        std::error_code ec;
        return fs::is_directory(folder / "pic", ec);
    };
    const fs::path beside = progPfad.empty() ? fs::path(".") : PathOfUtf8(progPfad);
    if (holdsPictures(beside) || installedData.empty())
        return WithSeparator(progPfad);
    const fs::path installed = PathOfUtf8(installedData).is_absolute() ? PathOfUtf8(installedData)
                                                                       : beside / PathOfUtf8(installedData);
    if (!holdsPictures(installed))
        return WithSeparator(progPfad);
    return WithSeparator(Utf8OfPath(installed.lexically_normal()));
}

bool DataBesideProgram(const std::string& progPfad, const std::string& dataFolder) {
    return SameEntry(progPfad.empty() ? "." : progPfad, dataFolder.empty() ? "." : dataFolder);
}

} // namespace sq
