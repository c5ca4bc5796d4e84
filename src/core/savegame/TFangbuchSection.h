#pragma once
#include "core/records/TFangbuch.h"
#include "core/savegame/TIniModel.h"

#include <string>

namespace sq {

// The record book's own section of the settings file:
//   [Fangbuch]
//   Angeltage=12
//   Erloes=117
//   Verloren=<twelve counts, outcome codes 0 to 11, separated by ";">
//   Hecht=<hooked>;<landed>;<kept>;<released>;<bait box>;<record weight>;<record date>;<first date>
// one line per species, by its name. The rest of the file is none of its business.
struct TFangbuchSection {
    static constexpr const char* kSection = "Fangbuch";

    // The book in a settings file; a file without the section holds an empty book. A line that is
    // not one of ours, or a count or text no game writes, throws TSaveGameError naming fileName and
    // the line.
    static TFangbuch ReadFrom(const TIniModel& ini, const std::string& fileName);
    // The section's body replaced by the book, or the section added at the end; an empty book takes
    // the section out. Every other line stays where it was.
    static void WriteTo(TIniModel& ini, const TFangbuch& book);
    // The body alone, in the order written.
    static TStringList Body(const TFangbuch& book);
};

} // namespace sq
