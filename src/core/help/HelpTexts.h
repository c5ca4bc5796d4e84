#pragma once
#include "core/common/TextLines.h"

#include <string>
#include <vector>

namespace sq {

// A page as the translators see it: paragraphs and single lines, each with its own line ends.
using TAbschnitte = std::vector<std::string>;

// The lines of a page: every piece split at '\n'; an empty piece is one empty line.
TStringList AbschnittZeilen(const TAbschnitte& abschnitte);

// The fixed texts of the help window as pieces for translation; the contexts are "Hilfe" for the
// pages and "Fischlexikon" for the encyclopedia.
const TAbschnitte& BedienungAbschnitte();
const TAbschnitte& AutorAbschnitte();
const TAbschnitte& UeberAbschnitte();
const TAbschnitte& MehrInfoAbschnitte();

// The same texts one line per entry, exactly as the text boxes hold them in German.
const TStringList& BedienungText(); // page "Bedienung", 23 lines
const TStringList& AutorText();     // page "Autor", shown centred
const TStringList& UeberText();     // page "Über", the version history, 33 lines
const TStringList& MehrInfoText();  // "&Mehr Info": the fish as food, 50 lines, the same for every entry

} // namespace sq
