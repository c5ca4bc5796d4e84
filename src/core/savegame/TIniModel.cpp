/*
 * Keeps a settings file as a list of lines and does every lookup and edit on those lines, so
 * comments, blank lines and foreign entries outside the edited place stay as they are. An
 * operation finds the section's range first and then works inside it. Nothing is indexed: a range
 * or line number holds only until lines are next inserted or erased. Where a section or key occurs
 * more than once, the first one counts.
 */
#include "core/savegame/TIniModel.h"

#include "core/common/Convert.h"

#include <charconv>

namespace sq {

// Strips blanks and tabs only, and returns a view into the caller's text. For "  ab " first is 2
// and last is 3, which gives two characters.
std::string_view IniTrim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

namespace {

// The mark counts only as the first character after any blanks; one further along belongs to the
// value.
bool IsComment(std::string_view line) {
    const auto trimmed = IniTrim(line);
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

bool IsBlank(std::string_view line) {
    return IniTrim(line).empty();
}

std::string KeyLine(std::string_view key, std::int32_t value) {
    return std::string(key) + "=" + std::to_string(value);
}

} // namespace

bool IniIsBlankOrComment(std::string_view line) {
    return IsBlank(line) || IsComment(line);
}

// Folds A to Z only, so other bytes, such as those of an umlaut, must be equal. The size check
// also keeps b[i] within range.
bool IniSameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// "[name]" with blanks allowed around; the name is what stands between the brackets.
std::optional<std::string_view> IniSectionName(std::string_view line) {
    const auto trimmed = IniTrim(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // The bracket that closes is at 1 or later, so the length cannot wrap. "[]" gives an empty
    // name, which is still a header, and anything behind the bracket is ignored.
    return IniTrim(trimmed.substr(1, close - 1));
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Eight hex digits fill the 32 bits; the top bit makes it negative, as a 32-bit word would.
        std::uint32_t value = 0;
        // from_chars knows no "0x" prefix, so it starts behind it.
        const char* first = text.data() + 2;
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(first, last, value, 16);
        // Too large a value sets ec, and a stray character stops ptr early, as in "0x12G".
        // "0xFFFFFFFF" passes and becomes -1.
        if (ec != std::errc() || ptr != last)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    return TryStrToInt(text);
}

std::optional<TIniModel::TSectionRange> TIniModel::FindSection(std::string_view section,
                                                               std::size_t from) const {
    for (std::size_t i = from; i < FLines.size(); ++i) {
        const auto name = IniSectionName(FLines[i]);
        if (!name || !IniSameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < FLines.size() && !IniSectionName(FLines[end]))
            ++end;
        return TSectionRange{i, end};
    }
    return std::nullopt;
}

// Gives an index into the whole file, not into the section. The first "=" ends the key, so a value
// may contain more of them.
std::optional<std::size_t> TIniModel::FindKey(const TSectionRange& range, std::string_view key) const {
    for (std::size_t i = range.Header + 1; i < range.End; ++i) {
        const std::string_view line = FLines[i];
        if (IsComment(line))
            continue;
        const auto equals = line.find('=');
        if (equals != std::string_view::npos && IniSameName(IniTrim(line.substr(0, equals)), key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> TIniModel::LineOfKey(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    return FindKey(*range, key);
}

// A missing key gives nullopt, while "Key=" gives an empty string. FindKey returns only lines that
// have a "=", so the find below succeeds.
std::optional<std::string> TIniModel::ReadString(std::string_view section, std::string_view key) const {
    const auto index = LineOfKey(section, key);
    if (!index)
        return std::nullopt;
    const std::string_view line = FLines[*index];
    return std::string(IniTrim(line.substr(line.find('=') + 1)));
}

// A value that is no integer counts like a missing one: both give the default.
std::int32_t TIniModel::ReadInteger(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
    const auto text = ReadString(section, key);
    if (!text)
        return defaultValue;
    return ParseIniInteger(*text).value_or(defaultValue);
}

void TIniModel::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    const auto range = FindSection(section);
    if (!range) {
        // A new section goes to the end, set off from what was there by one blank line.
        if (!FLines.empty() && !IsBlank(FLines.back()))
            FLines.emplace_back();
        FLines.push_back("[" + std::string(section) + "]");
        FLines.push_back(KeyLine(key, value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        // The whole line is replaced, so the key takes the caller's spelling and anything behind
        // the old value goes.
        FLines[*index] = KeyLine(key, value);
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t insertAt = range->End;
    // With the header at 0, keys at 1 and 2, a blank line at 3 and End at 4, the new key goes in
    // at 3. A section of blank lines only gets it right below the header.
    while (insertAt > range->Header + 1 && IsBlank(FLines[insertAt - 1]))
        --insertAt;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
}

// The first body line and the one past the last; the two are equal when the header has nothing
// below it.
std::optional<std::pair<std::size_t, std::size_t>> TIniModel::SectionBody(std::string_view section) const {
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    return std::make_pair(range->Header + 1, range->End);
}

// Comments inside the section go with its old lines; only the blank lines at its end stay. A
// missing section is added even for an empty body, as a header alone.
void TIniModel::ReplaceSectionBody(std::string_view section, const TStringList& body) {
    const auto range = FindSection(section);
    if (!range) {
        if (!FLines.empty() && !IsBlank(FLines.back()))
            FLines.emplace_back();
        FLines.push_back("[" + std::string(section) + "]");
        FLines.insert(FLines.end(), body.begin(), body.end());
        return;
    }
    std::size_t end = range->End;
    while (end > range->Header + 1 && IsBlank(FLines[end - 1]))
        --end;
    const auto first = FLines.begin() + static_cast<std::ptrdiff_t>(range->Header + 1);
    FLines.erase(first, FLines.begin() + static_cast<std::ptrdiff_t>(end));
    // The position is worked out anew because erasing has made the earlier iterators invalid.
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(range->Header + 1), body.begin(), body.end());
}

void TIniModel::RemoveSection(std::string_view section) {
    if (const auto range = FindSection(section))
        EraseSection(*range);
}

void TIniModel::EraseSection(const TSectionRange& range) {
    // The blank lines before the next section stay, as they set it off.
    std::size_t end = range.End;
    while (end > range.Header + 1 && IsBlank(FLines[end - 1]))
        --end;
    std::size_t first = range.Header;
    // The blank line that set off a section at the end goes with it.
    if (end == FLines.size() && first > 0 && IsBlank(FLines[first - 1]))
        --first;
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(first),
                 FLines.begin() + static_cast<std::ptrdiff_t>(end));
}

// The search goes on at the first section's End, which is where the next header stands, so no copy
// is passed over.
std::optional<std::size_t> TIniModel::SecondHeader(std::string_view section) const {
    const auto first = FindSection(section);
    if (!first)
        return std::nullopt;
    if (const auto second = FindSection(section, first->End))
        return second->Header;
    return std::nullopt;
}

void TIniModel::RemoveLaterCopies(std::string_view section) {
    const auto first = FindSection(section);
    if (!first)
        return;
    // Each round searches again, as erasing shifts the lines behind. The first section's End stays
    // usable: an erased copy lies behind it, and only a copy at the end of the file may take the
    // blank line before it too. Then End can lie past the last line, where FindSection finds
    // nothing and the loop ends.
    while (const auto copy = FindSection(section, first->End))
        EraseSection(*copy);
}

} // namespace sq
