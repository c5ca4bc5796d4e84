#include "core/savegame/TSaveGameNames.h"

#include "core/common/SystemReason.h"
#include "core/common/Windows1252.h"
#include "core/savegame/TSaveGameError.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace sq {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReplacedCharacters = 3;
// As the kernel counts: a longer chain of links is a loop.
constexpr int kMaxLinkHops = 40;

std::size_t NameStart(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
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

std::string Beside(const std::string& path, const std::string& name) {
    const auto parent = fs::path(path).parent_path();
    return parent.empty() ? name : (parent / name).string();
}

std::string FollowLinks(const std::string& path, const std::string& shown) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return current; // a new file, or a link to one still to be made
            throw TSaveGameError("Die Datei \"" + shown + "\" kann nicht verwendet werden (" +
                                     SystemReason(errno) + ").",
                                 shown);
        }
        if (!S_ISLNK(st.st_mode))
            return current;
        std::error_code ec;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            throw TSaveGameError("Die Datei \"" + shown + "\" kann nicht verwendet werden (" +
                                     SystemReason(ec.value()) + ").",
                                 shown);
        current = target.is_absolute() ? target.string() : Beside(current, target.string());
    }
    throw TSaveGameError(
        "Die Datei \"" + shown + "\" kann nicht verwendet werden (" + SystemReason(ELOOP) + ").", shown);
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
    for (const auto* name : {&names.FishList, &names.CatchList, &names.BaitStock, &names.Settings})
        if (FileNameOf(*name).starts_with(kOwnFilePrefix))
            throw TSaveGameError("Der Name \"" + chosen +
                                     "\" ist für einen Spielstand nicht geeignet: Namen, die mit \"" +
                                     kOwnFilePrefix +
                                     "\" beginnen, verwendet das Spiel für seine "
                                     "Zwischendateien.",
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
    const auto markFolder = fs::path(layout.Mark).parent_path();
    for (const auto& target : layout.Targets)
        layout.MarkText += (fs::path(target).parent_path() == markFolder
                                ? FileNameOf(target)
                                : fs::absolute(target).lexically_normal().string()) +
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
