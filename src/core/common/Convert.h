#pragma once
#include "core/common/TMeldung.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sq {

// Raised where a stored number does not read back as one; the message is the one the player sees.
class TConversionError : public TMeldungsFehler {
  public:
    using TMeldungsFehler::TMeldungsFehler;
};

// The whole text must be a decimal 32-bit integer with an optional leading minus; nothing else.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Whether the text is one or more of the digits 0 to 9 and nothing else.
bool AllDigits(std::string_view text);

// As TryStrToInt, but throws TConversionError naming the text.
std::int32_t StrToInt(std::string_view text);

} // namespace sq
