#pragma once
#include "core/savegame/TFileSetWriter.h"

#include <string>

namespace sq {

// The four files of one saved game, all derived from the one name the player chose.
struct TSaveGameNames {
    std::string FishList;  // the chosen name itself
    std::string CatchList; // "lst"
    std::string BaitStock; // "box"
    std::string Settings;  // "dat"
};

// Our own files beside a saved game begin with this. No file of a saved game may, so no name a
// player chooses is ever taken for one of ours, and ours never for a player's.
constexpr const char* kOwnFilePrefix = ".sumpfquell-";

// The last three characters of the chosen name give way to "lst", "box" and "dat", whatever they
// are; a character is a UTF-8 sequence, or a single byte where the name is no UTF-8. A file name
// of three characters or fewer has nothing to spare: the replacement would eat into the folder or
// make every short-named game share one "lst", so there the ending is appended after a dot
// instead. Throws TSaveGameError when a derived name is the chosen file itself (a game saved as
// "Spiel.box" would write its bait stock over its own fish list) or begins with kOwnFilePrefix.
TSaveGameNames DeriveSaveGameNames(const std::string& chosen);

// The entry a name leads to: symbolic links followed hop by hop, each relative one from its own
// folder, to what takes the bytes; a link to a file still to be made leads to that file. Throws
// TSaveGameError naming shown when a name cannot be followed (a loop of links, a name longer than
// the disk allows).
std::string FollowLinks(const std::string& path, const std::string& shown);

// The four names as the writer needs them: symbolic links followed to the files that take the
// bytes, temps and mark of our own form beside them. Throws TSaveGameError when a name cannot be
// followed (a loop of links, a name longer than the disk allows).
TFileSetLayout SaveGameLayout(const TSaveGameNames& names);

// The temps ("name.tmp") and the mark ("fish list.commit") of the earlier naming, so that a save
// interrupted under it is still finished. Its temps are never swept: a file of such a name may be
// another game; only a mark that names exactly this set vouches for them.
TFileSetLayout LegacySaveGameLayout(const TSaveGameNames& names);

// The temp of one target: short and hidden, in the target's folder, so it fits wherever the
// target fits and stays on the target's disk for the rename.
std::string TempNameOf(const std::string& target);

} // namespace sq
