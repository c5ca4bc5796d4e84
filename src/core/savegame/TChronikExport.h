#pragma once
#include "core/pond/TChronik.h"
#include "core/savegame/TFileSetWriter.h"

#include <string>
#include <vector>

namespace sq {

// Writes the chronicle as the simulator prints it (header, one row a line, line feeds) to a file
// of the player's choice, through the same writer as the saved games: the old file stays whole
// until the new one is on the disk. Throws TSaveGameError with a German message naming the file.
void ExportChronikCsv(const std::string& fileName, const std::vector<TChronikRow>& rows,
                      const TFileSetWriter& writer = {});

} // namespace sq
