#include "core/common/DataPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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

} // namespace

std::string ResolveDataPath(const std::string& progPfad, const std::string& relative) {
    fs::path resolved = progPfad.empty() ? fs::path(".") : fs::path(progPfad);
    fs::path plain = resolved;
    bool found = true;
    for (const auto& part : SplitParts(relative)) {
        plain /= part;
        if (!found)
            continue;
        std::error_code ec;
        if (fs::exists(resolved / part, ec)) {
            resolved /= part;
            continue;
        }
        found = false;
        for (fs::directory_iterator it(resolved, ec), end; !ec && it != end; it.increment(ec)) {
            if (SameIgnoringCase(it->path().filename().string(), part)) {
                resolved = it->path();
                found = true;
                break;
            }
        }
    }
    return found ? resolved.string() : plain.string();
}

std::string FolderOf(const std::string& programFile) {
    fs::path folder = fs::absolute(fs::path(programFile)).parent_path();
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

std::string FindDataFolder(const std::string& progPfad, const std::string& installedData) {
    auto withSeparator = [](std::string text) {
        if (text.empty() || text.back() != '/')
            text += '/';
        return text;
    };
    auto holdsPictures = [](const fs::path& folder) {
        std::error_code ec;
        return fs::is_directory(folder / "pic", ec);
    };
    const fs::path beside(progPfad.empty() ? "." : progPfad);
    if (holdsPictures(beside) || installedData.empty())
        return withSeparator(progPfad);
    const fs::path installed =
        fs::path(installedData).is_absolute() ? fs::path(installedData) : beside / installedData;
    if (!holdsPictures(installed))
        return withSeparator(progPfad);
    return withSeparator(installed.lexically_normal().string());
}

bool DataBesideProgram(const std::string& progPfad, const std::string& dataFolder) {
    std::error_code ec;
    return fs::equivalent(fs::path(progPfad.empty() ? "." : progPfad),
                          fs::path(dataFolder.empty() ? "." : dataFolder), ec);
}

} // namespace sq
