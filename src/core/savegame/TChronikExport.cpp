#include "core/savegame/TChronikExport.h"

#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

#include <filesystem>
#include <system_error>

namespace sq {

namespace {

namespace fs = std::filesystem;

// A set of one file: its temp and commit mark are our own hidden names beside it. A link is
// followed, so that the file it points to takes the rows and the link stays a link.
TFileSetLayout OneFileLayout(const std::string& fileName) {
    std::error_code error;
    std::string target = fileName;
    if (fs::is_symlink(fs::symlink_status(fileName, error))) {
        const fs::path resolved = fs::canonical(fileName, error);
        if (error)
            throw TSaveGameError("Die Datei \"" + fileName + "\" kann nicht geschrieben werden (" +
                                     "die Verknüpfung führt ins Leere).",
                                 fileName);
        target = resolved.string();
    }
    TFileSetLayout layout;
    layout.Shown = {fileName};
    layout.Targets = {target};
    layout.Temps = {TempNameOf(target)};
    layout.Mark = TempNameOf(target) + ".commit";
    layout.MarkTemp = TempNameOf(layout.Mark);
    layout.MarkText = "Sumpfquell-Chronik\n" + fs::path(target).filename().string() + "\n";
    return layout;
}

} // namespace

void ExportChronikCsv(const std::string& fileName, const std::vector<TChronikRow>& rows,
                      const TFileSetWriter& writer) {
    try {
        writer.Write(OneFileLayout(fileName), {ChronikCsv(rows)});
    } catch (const TSaveGameError& error) {
        throw TSaveGameError(std::string("Die Chronik konnte nicht exportiert werden.\n") + error.what(),
                             error.File, error.Line);
    }
}

} // namespace sq
