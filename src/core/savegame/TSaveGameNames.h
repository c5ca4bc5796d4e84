#pragma once
#include <string>

namespace sq {

// The four files of one saved game, all derived from the one name the player chose.
struct TSaveGameNames {
    std::string FishList;  // the chosen name itself
    std::string CatchList; // "lst"
    std::string BaitStock; // "box"
    std::string Settings;  // "dat"
};

// The last three characters of the chosen name give way to "lst", "box" and "dat", whatever they
// are. A file name of three characters or fewer has nothing to spare: the replacement would eat
// into the folder or make every short-named game share one "lst", so there the ending is appended
// after a dot instead. Throws TSaveGameError when a derived name is the chosen file itself
// (a game saved as "Spiel.box" would write its bait stock over its own fish list).
TSaveGameNames DeriveSaveGameNames(const std::string& chosen);

// Where a file of a set is written before it is moved into place, and the mark that a complete
// new set has been written (see TFileSetWriter).
std::string TempNameOf(const std::string& target);
std::string CommitMarkOf(const TSaveGameNames& names);

} // namespace sq
