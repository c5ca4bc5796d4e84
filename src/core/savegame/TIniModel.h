#pragma once
#include "core/common/TextLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sq {

// An INI file as its lines. Reading finds a key in the first section of that name; writing
// changes that key's line or adds it at the end of the section, or adds the section at the end of
// the file. Every other line (other sections and keys, comments, blank lines, stray text) stays as
// it was, in its place. Section and key names compare without regard to ASCII case.
class TIniModel {
  public:
    TIniModel() = default;
    explicit TIniModel(TStringList lines) : FLines(std::move(lines)) {}

    // The raw text of a key's value (blanks around it trimmed), if the key is there.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    // The index of the line that holds a key, if the key is there.
    std::optional<std::size_t> LineOfKey(std::string_view section, std::string_view key) const;
    // Decimal, or hexadecimal after "0x"/"0X", within 32 bits; anything else gives the default.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;
    // Written as decimal text in the form key=value.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

    // The lines of a whole section of our own, between its header and the next section: the
    // indexes of its first line and one past its last, if the section is there.
    std::optional<std::pair<std::size_t, std::size_t>> SectionBody(std::string_view section) const;
    // Puts body in place of the section's lines, keeping the blank lines that set it off from the
    // next section, or adds the section at the end of the file.
    void ReplaceSectionBody(std::string_view section, const TStringList& body);
    // Takes a section out with its lines, and the blank line that set it off when it was the last.
    void RemoveSection(std::string_view section);
    // The line of the header that names a section a second time, if one does.
    std::optional<std::size_t> SecondHeader(std::string_view section) const;
    // Takes out every section of this name but the first, so what is written there is all there is.
    void RemoveLaterCopies(std::string_view section);

    const TStringList& Lines() const { return FLines; }

  private:
    struct TSectionRange {
        std::size_t Header;
        std::size_t End; // one past the section's last line
    };
    // The first section of this name at or after line from.
    std::optional<TSectionRange> FindSection(std::string_view section, std::size_t from = 0) const;
    void EraseSection(const TSectionRange& range);
    std::optional<std::size_t> FindKey(const TSectionRange& range, std::string_view key) const;

    TStringList FLines;
};

// The name between the brackets of a section's header line ("[name]", blanks allowed around), or
// nothing for any other line; and whether two names are the same without regard to ASCII case.
std::optional<std::string_view> IniSectionName(std::string_view line);
bool IniSameName(std::string_view a, std::string_view b);

// A text without the blanks and tabs around it; whether a line is blank or a comment (";", "#").
std::string_view IniTrim(std::string_view text);
bool IniIsBlankOrComment(std::string_view line);

// The strict reading of an INI integer, exposed for the tests of its edge cases.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

} // namespace sq
