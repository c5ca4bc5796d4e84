#include "core/savegame/TSaveGameNames.h"

#include "core/savegame/TSaveGameError.h"

namespace sq {

namespace {

constexpr std::size_t kReplacedCharacters = 3;

std::string Derive(const std::string& chosen, const char* ending) {
    const auto slash = chosen.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (chosen.size() - nameStart <= kReplacedCharacters)
        return chosen + "." + ending;
    return chosen.substr(0, chosen.size() - kReplacedCharacters) + ending;
}

} // namespace

TSaveGameNames DeriveSaveGameNames(const std::string& chosen) {
    TSaveGameNames names{chosen, Derive(chosen, "lst"), Derive(chosen, "box"), Derive(chosen, "dat")};
    for (const auto* other : {&names.CatchList, &names.BaitStock, &names.Settings})
        if (*other == chosen)
            throw TSaveGameError("Der Name \"" + chosen +
                                     "\" ist für einen Spielstand nicht geeignet: Die Fischliste und "
                                     "ihre Begleitdateien hätten denselben Namen. Bitte einen Namen "
                                     "mit der Endung \".sav\" wählen.",
                                 chosen);
    return names;
}

std::string TempNameOf(const std::string& target) {
    return target + ".tmp";
}

std::string CommitMarkOf(const TSaveGameNames& names) {
    return names.FishList + ".commit";
}

} // namespace sq
