/*
 * Converts between Windows-1252 and UTF-8 by way of code points. Bytes below 0x80 are the same in
 * both and are copied; from 0xA0 up the byte is the code point, and the 32 values between go
 * through kHighTable. Towards UTF-8 the table is indexed, on the way back it is searched.
 */
#include "core/common/Windows1252.h"

#include <array>
#include <cstdint>

namespace sq {

namespace {

// The index is the byte less 0x80: byte 0x85 is entry 5, U+2026. The order of the entries is
// therefore the encoding itself.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length and the top bits, each further byte six bits more: U+00FC
// becomes 0xC3 0xBC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char EncodeCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // U+0080 to U+009F must come here too, because most of those bytes mean another character:
    // U+0081 finds itself in the table, U+0085 does not and becomes '?'.
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t b0 = byte(i);
    std::size_t len = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    // The second test catches a sequence cut off by the end of the text, before its missing bytes
    // are read.
    if (len == 0 || i + len > text.size())
        return 0;
    cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return 0;
        // For 0xE2 0x82 0xAC cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses a value that a shorter form could hold, since one character would otherwise have
    // several spellings, and the surrogates, which UTF-8 does not allow.
    bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

// Gives at least 1, so a loop that steps by it moves on. The index must lie inside the text, as
// the first byte is read unchecked.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t i) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(text, i, cp);
    return len == 0 ? 1 : len;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            AppendUtf8(out, kHighTable[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) {
            out += text[i++];
            continue;
        }
        char32_t cp = 0;
        std::size_t len = DecodeUtf8(text, i, cp);
        // Only one byte is passed on before decoding starts again, so 0xE4 followed by a plain "r"
        // keeps both.
        if (len == 0) {
            out += text[i++];
            continue;
        }
        out += EncodeCodePoint(cp);
        i += len;
    }
    return out;
}

} // namespace sq
