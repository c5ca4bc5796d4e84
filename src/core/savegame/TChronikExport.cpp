#include "core/savegame/TChronikExport.h"

#include "core/common/FileLayer.h"
#include "core/common/FileLayerTexts.h"
#include "core/common/Utf8Path.h"
#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

namespace sq {

namespace {

// Where the rows go: the file itself, or the file a link leads to, so that the link stays a link.
// A link that leads nowhere is refused; the player meant a file that is there.
std::string TargetOf(const std::string& fileName) {
    bool isLink = false;
    try {
        isLink = LinkTarget(fileName).has_value();
    } catch (const TFileLayerError&) {
        return fileName; // the writer names what stands in the way
    }
    if (!isLink)
        return fileName;
    std::string target;
    try {
        target = FollowLinks(fileName, fileName);
    } catch (const TSaveGameError&) {
        ThrowFileFailure(fileName, kCannotWrite, kDanglingLink);
    }
    if (!NameTaken(target))
        ThrowFileFailure(fileName, kCannotWrite, kDanglingLink);
    return target;
}

// A set of one file: its temp and commit mark are our own hidden names beside it.
TFileSetLayout OneFileLayout(const std::string& fileName) {
    const std::string target = TargetOf(fileName);
    TFileSetLayout layout;
    layout.Shown = {fileName};
    layout.Targets = {target};
    layout.Temps = {TempNameOf(target)};
    layout.Mark = TempNameOf(target) + ".commit";
    layout.MarkTemp = TempNameOf(layout.Mark);
    layout.MarkText = "Sumpfquell-Chronik\n" + Utf8OfPath(PathOfUtf8(target).filename()) + "\n";
    return layout;
}

} // namespace

void ExportChronikCsv(const std::string& fileName, const std::vector<TChronikRow>& rows,
                      const TFileSetWriter& writer) {
    try {
        writer.Write(OneFileLayout(fileName), {ChronikCsv(rows)});
    } catch (const TSaveGameError& error) {
        throw TSaveGameError(
            TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "Die Chronik konnte nicht exportiert werden.\n%1"),
                           {error.Meldung}),
            error.File, error.Line);
    }
}

} // namespace sq
