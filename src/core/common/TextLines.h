#pragma once
#include "core/common/TMeldung.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sq {

using TStringList = std::vector<std::string>;

// A file that could not be opened, read or written; the message names the file.
class TFileError : public TMeldungsFehler {
  public:
    using TMeldungsFehler::TMeldungsFehler;
};

// Lines end at CR, LF or CR LF; a last line without an end is still a line; no text gives no lines.
TStringList SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLines(const TStringList& lines);

// Files are Windows-1252 on disk and UTF-8 in the game. Both throw TFileError.
TStringList LoadTextLines(const std::string& path);
void SaveTextLines(const std::string& path, const TStringList& lines);

// The raw bytes of a regular file of at most kMaxTextFileBytes; throws TFileError.
std::string ReadWholeFile(const std::string& path);

} // namespace sq
