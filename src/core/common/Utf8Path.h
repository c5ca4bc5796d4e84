#pragma once
#include <filesystem>
#include <string>

namespace sq {

// Our paths are UTF-8 strings. A std::filesystem::path made from a plain string reads it in the
// system's narrow code page, which on Windows is no UTF-8: every path crosses over through these.
std::filesystem::path PathOfUtf8(const std::string& utf8);
std::string Utf8OfPath(const std::filesystem::path& path);

} // namespace sq
