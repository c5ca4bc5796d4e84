#pragma once
#include "core/common/TMeldung.h"
#include "core/savegame/TIniModel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sq {

// The sections of our own in the settings file ([Fangbuch], [Chronik]) share one shape: each is
// a struct with its header's name as kSection and
//   static TValue ReadFrom(const TIniModel& ini, const std::string& fileName);
//   static void WriteTo(TIniModel& ini, const TValue& value);
// A file without the section holds the empty value. What follows is the part they have in common.

// One line of such a section as its reader works through it; a fault names the file, the line and
// the section.
class TSectionLine {
  public:
    TSectionLine(const std::string& file, std::size_t index, std::string_view label, std::string_view text)
        : FFile(file), FIndex(index), FLabel(label), FText(text) {}

    std::string_view Text() const { return FText; }
    // The key and the value on either side of the first "=", blanks around them trimmed.
    std::optional<std::pair<std::string_view, std::string_view>> KeyAndValue() const;

    [[noreturn]] void Fail(const TMeldung& detail) const;

  private:
    const std::string& FFile;
    std::size_t FIndex;
    std::string_view FLabel;
    std::string_view FText;
};

// Hands each line of the section's body to read, in order, but blank lines and comments; a file
// without the section hands none. label names the section in the messages.
void ReadOwnSection(const TIniModel& ini, std::string_view section, std::string_view label,
                    const std::string& fileName, const std::function<void(const TSectionLine&)>& read);

// Writes the section's body in place of the old one, keeping every other line of the file.
// No body takes the section out; an empty body adds no section to a file that has none.
void WriteOwnSection(TIniModel& ini, std::string_view section, const std::optional<TStringList>& body);

} // namespace sq
