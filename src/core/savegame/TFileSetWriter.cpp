#include "core/savegame/TFileSetWriter.h"

#include "core/common/FileLayer.h"
#include "core/common/FileLayerTexts.h"
#include "core/common/RegularFile.h"
#include "core/common/Utf8Path.h"
#include "core/savegame/TSaveGameError.h"

namespace sq {

namespace {

// Every message names the file the player chose or knows, never one of our temps.
[[noreturn]] void Fail(const TFileLayerError& error, const std::string& shown) {
    ThrowFileFailure(shown, error.What, error.Reason);
}

std::string FolderOfPath(const std::string& path) {
    const auto parent = PathOfUtf8(path).parent_path();
    return parent.empty() ? std::string(".") : Utf8OfPath(parent);
}

// The permissions a new file takes: the old file's, so that a game kept private stays private.
std::optional<std::uint32_t> PermissionsToKeep(const std::string& target, const std::string& shown) {
    try {
        const TEntry entry = EntryAt(target);
        if (entry.Kind == TEntryKind::Folder)
            throw TFileLayerError(kCannotWrite, kFolderInPlace);
        if (entry.Kind == TEntryKind::Other)
            throw TFileLayerError(kCannotWrite, kNoRegularFileInPlace);
        return entry.Permissions;
    } catch (const TFileLayerError& error) {
        Fail(error, shown);
    }
}

void WriteDurably(const std::string& path, const std::string& bytes, std::optional<std::uint32_t> permissions,
                  const std::string& shown) {
    try {
        WriteDurableFile(path, bytes, permissions);
    } catch (const TFileLayerError& error) {
        Fail(error, shown);
    }
}

void MoveIntoPlace(const std::string& from, const std::string& to, const std::string& shown) {
    try {
        MoveOverFile(from, to);
    } catch (const TFileLayerError& error) {
        Fail(error, shown);
    }
}

void EnsureReplaceable(const std::string& target, const std::string& shown) {
    try {
        CheckReplaceable(target);
    } catch (const TFileLayerError& error) {
        Fail(error, shown);
    }
}

void RemoveQuietly(const std::string& path) {
    try {
        RemoveFile(path);
    } catch (const TFileLayerError&) {
    }
}

} // namespace

void TFileSetWriter::Before(TFileSetStep step, const std::string& path) const {
    if (BeforeStep)
        BeforeStep(step, path);
}

bool HoldsCommitMark(const TFileSetLayout& layout) {
    // A mark is small; anything larger than a set's names is not one of ours.
    try {
        const auto text = ReadRegularFile(layout.Mark, layout.MarkText.size() + 1, layout.Mark);
        return text && *text == layout.MarkText;
    } catch (const std::exception&) {
        return false;
    }
}

void TFileSetWriter::Write(const TFileSetLayout& layout, const std::vector<std::string>& bytes) const {
    // A mark left by an earlier, interrupted save would otherwise vouch for our unfinished temps.
    Recover(layout, true);

    const std::string& setName = layout.Shown.front();
    try {
        for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
            const auto permissions = PermissionsToKeep(layout.Targets[i], layout.Shown[i]);
            Before(TFileSetStep::WriteTemp, layout.Temps[i]);
            WriteDurably(layout.Temps[i], bytes[i], permissions, layout.Shown[i]);
        }
        // What would keep a move from happening after the mark is refused before it, while the
        // old set can still stand; what turns up later is left to the recovery.
        for (std::size_t i = 0; i < layout.Targets.size(); ++i)
            EnsureReplaceable(layout.Targets[i], layout.Shown[i]);
        Before(TFileSetStep::Commit, layout.Mark);
        WriteDurably(layout.MarkTemp, layout.MarkText, std::nullopt, setName);
        MoveIntoPlace(layout.MarkTemp, layout.Mark, setName);
        SyncFolder(FolderOfPath(layout.Mark));
    } catch (...) {
        for (const auto& temp : layout.Temps)
            RemoveQuietly(temp);
        RemoveQuietly(layout.MarkTemp);
        RemoveQuietly(layout.Mark);
        throw;
    }

    // The new set is safe from here on; what cannot be finished now, the next recovery finishes.
    try {
        for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
            Before(TFileSetStep::MoveIntoPlace, layout.Targets[i]);
            MoveIntoPlace(layout.Temps[i], layout.Targets[i], layout.Shown[i]);
        }
        for (const auto& target : layout.Targets)
            SyncFolder(FolderOfPath(target));
        Before(TFileSetStep::RemoveMark, layout.Mark);
        if (RemoveFile(layout.Mark))
            SyncFolder(FolderOfPath(layout.Mark));
    } catch (const std::exception&) {
    }
}

void TFileSetWriter::Recover(const TFileSetLayout& layout, bool sweepTemps) const {
    if (!HoldsCommitMark(layout)) {
        if (sweepTemps) {
            for (const auto& temp : layout.Temps)
                RemoveQuietly(temp);
            RemoveQuietly(layout.MarkTemp);
        }
        return;
    }
    // The mark goes last: until every temp is in place it is what tells the next load to go on.
    for (std::size_t i = 0; i < layout.Targets.size(); ++i) {
        if (!NameTaken(layout.Temps[i]))
            continue;
        Before(TFileSetStep::MoveIntoPlace, layout.Targets[i]);
        MoveIntoPlace(layout.Temps[i], layout.Targets[i], layout.Shown[i]);
    }
    for (const auto& target : layout.Targets)
        SyncFolder(FolderOfPath(target));
    Before(TFileSetStep::RemoveMark, layout.Mark);
    try {
        RemoveFile(layout.Mark);
    } catch (const TFileLayerError& error) {
        ThrowFileFailure(layout.Shown.front(), kCannotFinishSaving, error.Reason);
    }
    SyncFolder(FolderOfPath(layout.Mark));
}

std::vector<std::string> CommittedPaths(const TFileSetLayout& layout) {
    std::vector<std::string> paths = layout.Targets;
    if (HoldsCommitMark(layout))
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (NameTaken(layout.Temps[i]))
                paths[i] = layout.Temps[i];
    return paths;
}

} // namespace sq
