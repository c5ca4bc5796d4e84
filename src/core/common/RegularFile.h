#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace sq {

// Far above any file of ours: a pond holds a few thousand fish of twenty bytes, a catch list
// grows by some sixty bytes a fish, so a real saved game stays below a megabyte in every file.
// Sixteen times that leaves room for a lifetime of angling and still bounds what a hostile file
// can make us hold.
constexpr std::size_t kMaxTextFileBytes = 16u * 1024u * 1024u;

// The bytes of a regular file (links followed) of at most maxBytes. A folder, a pipe, a device or
// a larger file is refused without reading it, so nothing can hang the caller or flood its memory.
// No file at all gives nothing. Throws TFileError with a German message naming shownName.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                           const std::string& shownName);

} // namespace sq
