#pragma once
#include "core/pond/TChronik.h"
#include "core/savegame/TIniModel.h"

#include <string>
#include <vector>

namespace sq {

// The pond's chronicle in the settings file: a section of its own, one key per year event,
// numbered from 1 in order, each holding the row as the simulator's CSV writes it:
//   [Chronik]
//   1=2001,524160,143,22,165,800,0,165
struct TChronikSection {
    static constexpr const char* kSection = "Chronik";

    // No section gives an empty chronicle: games saved before there was one load as they always
    // did. Throws TSaveGameError naming fileName and the line of anything else than a row, blank
    // lines and comments.
    static std::vector<TChronikRow> ReadFrom(const TIniModel& ini, const std::string& fileName);
    // Replaces the section's lines by the rows; every other line of the file stays. An empty
    // chronicle empties the section and adds none to a file that has none.
    static void WriteTo(TIniModel& ini, const std::vector<TChronikRow>& rows);
};

} // namespace sq
