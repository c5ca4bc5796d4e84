/*
 * Reads decimal text strictly: TryStrToInt reports failure as an empty optional, and StrToInt
 * turns that into an error quoting the text.
 */
#include "core/common/Convert.h"

#include <charconv>

namespace sq {

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value, 10);
    // Both tests are needed: "2147483648" fails by its range, while "12a" parses as 12 but stops
    // before the end.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text))
        return *value;
    throw TConversionError(
        TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "'%1' ist kein gültiger Ganzzahlwert."),
                       {TMeldung::Wortlaut(std::string(text))}));
}

bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace sq
