#pragma once
#include <string>
#include <string_view>

namespace sq {

// Every byte maps to one code point (the five undefined ones to their C1 controls), so any file
// survives a load and a save unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

// Code points without a Windows-1252 byte become '?'; bytes that are not valid UTF-8 pass as they are.
std::string Utf8ToWindows1252(std::string_view text);

// The bytes of the character that starts at text[i]: a valid UTF-8 sequence, else the one byte.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t i);

} // namespace sq
