#pragma once
#include "core/common/TextLines.h"

namespace sq {

// The fixed texts of the help window, one line per entry, exactly as the text boxes hold them.
const TStringList& BedienungText(); // page "Bedienung", 23 lines
const TStringList& AutorText();     // page "Autor", shown centred
const TStringList& UeberText();     // page "Über", the version history, 33 lines
const TStringList& MehrInfoText();  // "&Mehr Info": the fish as food, 50 lines, the same for every entry

} // namespace sq
