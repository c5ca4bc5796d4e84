#include "core/savegame/TSaveGameNames.h"

#include "core/common/FileLayer.h"
#include "core/common/FileLayerTexts.h"
#include "core/common/SystemReason.h"
#include "core/common/Utf8Path.h"
#include "core/common/Windows1252.h"
#include "core/savegame/TSaveGameError.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>

namespace sq {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReplacedCharacters = 3;
// As the kernel counts: a longer chain of links is a loop.
constexpr int kMaxLinkHops = 40;

// Where the file's own name begins: after the last separator of either kind, and on Windows after
// the drive of a name like "C:Spiel.sav" too.
std::size_t NameStart(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
#ifdef _WIN32
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (drive && start < 2)
        start = 2;
#endif
    return start;
}

std::string Derive(const std::string& chosen, const char* ending) {
    const std::size_t nameStart = NameStart(chosen);
    std::vector<std::size_t> starts; // where each character of the file name begins
    for (std::size_t i = nameStart; i < chosen.size(); i += Utf8CharacterLength(chosen, i))
        starts.push_back(i);
    if (starts.size() <= kReplacedCharacters)
        return chosen + "." + ending;
    return chosen.substr(0, starts[starts.size() - kReplacedCharacters]) + ending;
}

std::string FileNameOf(const std::string& path) {
    return path.substr(NameStart(path));
}

// FNV-1a: the same on every machine and in every later build, so a temp left by one run is found
// by the next.
std::string Fingerprint(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        out[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
    return out;
}

// Where the folder part of a path ends, as the system reads it: a backslash is part of a name on
// POSIX, a separator on Windows.
std::size_t FolderEnd(const std::string& path) {
#ifdef _WIN32
    return NameStart(path);
#else
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
#endif
}

std::string Beside(const std::string& path, const std::string& name) {
    return path.substr(0, FolderEnd(path)) + name;
}

} // namespace

std::string FollowLinks(const std::string& path, const std::string& shown) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        std::optional<std::string> target;
        try {
            target = LinkTarget(current);
        } catch (const TFileLayerError& error) {
            ThrowFileFailure(shown, error.What, error.Reason);
        }
        if (!target)
            return current;
        current = PathOfUtf8(*target).is_absolute() ? *target : Beside(current, *target);
    }
    ThrowFileFailure(shown, kCannotUse, SystemReason(ELOOP));
}

TSaveGameNames DeriveSaveGameNames(const std::string& chosen) {
    TSaveGameNames names{chosen, Derive(chosen, "lst"), Derive(chosen, "box"), Derive(chosen, "dat")};
    for (const auto* other : {&names.CatchList, &names.BaitStock, &names.Settings})
        if (*other == chosen)
            throw TSaveGameError(
                TMeldung::Text(
                    QT_TRANSLATE_NOOP(
                        "sq::Kern",
                        "Der Name \"%1\" ist für einen Spielstand nicht geeignet: Die Fischliste und "
                        "ihre Begleitdateien hätten denselben Namen. Bitte einen Namen "
                        "mit der Endung \".sav\" wählen."),
                    {TMeldung::Wortlaut(chosen)}),
                chosen);
    for (const auto* name : {&names.FishList, &names.CatchList, &names.BaitStock, &names.Settings})
        if (FileNameOf(*name).starts_with(kOwnFilePrefix))
            throw TSaveGameError(
                TMeldung::Text(
                    QT_TRANSLATE_NOOP(
                        "sq::Kern",
                        "Der Name \"%1\" ist für einen Spielstand nicht geeignet: Namen, die mit \"%2\" "
                        "beginnen, verwendet das Spiel für seine Zwischendateien."),
                    {TMeldung::Wortlaut(chosen), TMeldung::Wortlaut(kOwnFilePrefix)}),
                chosen);
    return names;
}

std::string TempNameOf(const std::string& target) {
    return Beside(target, kOwnFilePrefix + Fingerprint(FileNameOf(target)) + ".tmp");
}

TFileSetLayout SaveGameLayout(const TSaveGameNames& names) {
    TFileSetLayout layout;
    layout.Shown = {names.FishList, names.CatchList, names.BaitStock, names.Settings};
    for (const auto& shown : layout.Shown) {
        layout.Targets.push_back(FollowLinks(shown, shown));
        layout.Temps.push_back(TempNameOf(layout.Targets.back()));
    }
    const std::string& fishList = layout.Targets.front();
    layout.Mark = Beside(fishList, kOwnFilePrefix + Fingerprint(FileNameOf(fishList)) + ".commit");
    layout.MarkTemp = TempNameOf(layout.Mark);
    // Names beside the mark stand alone, so a folder that is moved or copied keeps its commit.
    layout.MarkText = "Sumpfquell-Spielstand\n";
    const auto markFolder = layout.Mark.substr(0, FolderEnd(layout.Mark));
    for (const auto& target : layout.Targets)
        layout.MarkText += (target.substr(0, FolderEnd(target)) == markFolder
                                ? FileNameOf(target)
                                : Utf8OfPath(fs::absolute(PathOfUtf8(target)).lexically_normal())) +
                           "\n";
    return layout;
}

TFileSetLayout LegacySaveGameLayout(const TSaveGameNames& names) {
    TFileSetLayout layout;
    layout.Shown = {names.FishList, names.CatchList, names.BaitStock, names.Settings};
    layout.Targets = layout.Shown;
    for (const auto& target : layout.Targets) {
        layout.Temps.push_back(target + ".tmp");
        layout.MarkText += FileNameOf(target) + "\r\n";
    }
    layout.Mark = names.FishList + ".commit";
    layout.MarkTemp = layout.Mark + ".tmp";
    return layout;
}

} // namespace sq
