#include "core/common/Utf8Path.h"

namespace sq {

#ifdef _WIN32

std::filesystem::path PathOfUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#else

// A POSIX name is bytes: one that is no UTF-8 still names its file.
std::filesystem::path PathOfUtf8(const std::string& utf8) {
    return std::filesystem::path(utf8);
}

std::string Utf8OfPath(const std::filesystem::path& path) {
    return path.string();
}

#endif

} // namespace sq
