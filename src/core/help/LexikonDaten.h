#pragma once
#include "core/common/TextLines.h"

#include <array>
#include <string>

namespace sq {

inline constexpr int kLexikonEintraege = 9;

// One entry of the fish encyclopedia: title, picture relative to the program folder, and the data
// sheet in its stored order (the "lateinisch:" line last).
struct TLexikonEintrag {
    std::string Titel;
    std::string Bild;
    TStringList Daten;
};

const std::array<TLexikonEintrag, kLexikonEintraege>& LexikonEintraege();

} // namespace sq
