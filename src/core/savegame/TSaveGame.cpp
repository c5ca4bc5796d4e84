#include "core/savegame/TSaveGame.h"

#include "core/common/Convert.h"
#include "core/common/Windows1252.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TWeiher.h"
#include "core/state/TGameState.h"

#include <algorithm>
#include <filesystem>

namespace sq {

namespace {

constexpr std::size_t kBaitLines = TGameState::kBaitCount;
constexpr std::size_t kCornLine = 6;
constexpr const char* kCornAfterLoad = "999";
constexpr std::int32_t kFishingDay = 100;
constexpr std::int32_t kLastDirection = 7;
constexpr std::size_t kQuotedLength = 40;

// A line quoted in a message: a picture renamed to .sav must not fill the box with bytes.
std::string Quoted(const std::string& line) {
    std::size_t length = std::min(line.size(), kQuotedLength);
    while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80)
        --length; // not inside a letter's UTF-8 bytes
    std::string shown;
    for (char c : line.substr(0, length))
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (length < line.size())
        shown += "…";
    return "\"" + shown + "\"";
}

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& detail) {
    throw TSaveGameError("Die Datei \"" + file + "\" ist fehlerhaft.\n" + detail, file, line);
}

std::string LineLabel(std::size_t index) {
    return "Zeile " + std::to_string(index + 1) + ": ";
}

TStringList DecodeLines(const std::string& bytes) {
    TStringList lines = SplitLines(bytes);
    for (auto& line : lines)
        line = Windows1252ToUtf8(line);
    return lines;
}

std::string EncodeLines(const TStringList& lines) {
    return Utf8ToWindows1252(JoinLines(lines));
}

// The fields must read as the tick reads them, and hold values a fish of ours can have.
std::optional<std::string> FishLineProblem(const std::string& line) {
    if (line == TWeiher::kTombstone)
        return std::nullopt;
    const auto fish = ReadFishLine(line);
    if (!fish)
        return "ist keine Fischzeile der Form x-y+Alter_Art#Richtung mit x von 0 bis 139 und y von 0 bis 79";
    if (fish->Age < 0)
        return "hat ein negatives Alter";
    if (fish->Kind != 0 && fish->Kind != 1)
        return "hat die Art " + std::to_string(fish->Kind) + " (erlaubt sind 0 und 1)";
    if (fish->Direction < 0 || fish->Direction > kLastDirection)
        return "hat die Richtung " + std::to_string(fish->Direction) + " (erlaubt sind 0 bis 7)";
    return std::nullopt;
}

std::string ReadFile(const std::string& path) {
    try {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            throw TFileError("Die Datei \"" + path + "\" gehört zum Spielstand, ist aber nicht vorhanden.");
        if (std::filesystem::is_directory(path, ec))
            throw TFileError("Die Datei \"" + path + "\" kann nicht gelesen werden: dort steht ein Ordner.");
        return ReadWholeFile(path);
    } catch (const TFileError& error) {
        throw TSaveGameError(error.what(), path);
    }
}

std::optional<std::string> ReadOptionalFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt; // no settings file: the defaults, without a word
    return ReadFile(path);
}

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

TSaveGameSettings TSaveGameSettings::ReadFrom(const TIniModel& ini) {
    TSaveGameSettings defaults;
    TSaveGameSettings settings;
    settings.Minutes = ini.ReadInteger(kSection, "1", defaults.Minutes);
    settings.StepInterval = ini.ReadInteger(kSection, "2", defaults.StepInterval);
    settings.PeacefulCount = ini.ReadInteger(kSection, "3", defaults.PeacefulCount);
    settings.PredatorCount = ini.ReadInteger(kSection, "4", defaults.PredatorCount);
    settings.Meals = ini.ReadInteger(kSection, "5", defaults.Meals);
    settings.Vermoegen = ini.ReadInteger(kSection, "6", defaults.Vermoegen);
    return settings;
}

void TSaveGameSettings::WriteTo(TIniModel& ini) const {
    ini.WriteInteger(kSection, "1", Minutes);
    ini.WriteInteger(kSection, "2", StepInterval);
    ini.WriteInteger(kSection, "3", PeacefulCount);
    ini.WriteInteger(kSection, "4", PredatorCount);
    ini.WriteInteger(kSection, "5", Meals);
    ini.WriteInteger(kSection, "6", Vermoegen);
}

TSaveGame CaptureSaveGame(const TWeiher& weiher, const TGameState& state) {
    TSaveGame game;
    game.FishList = weiher.FFishList.ToLines();
    game.Fangliste = state.Fangliste;
    game.KoederVorrat = state.KoederVorrat;
    game.Settings.Minutes = weiher.FMinutes;
    game.Settings.StepInterval = weiher.StepInterval();
    game.Settings.PeacefulCount = weiher.FPeacefulCount;
    game.Settings.PredatorCount = weiher.FPredatorCount;
    game.Settings.Meals = weiher.FMeals;
    game.Settings.Vermoegen = state.Vermoegen;
    return game;
}

TSaveGame ParseSaveGame(const TSaveGameFiles& files, const TSaveGameNames& names) {
    // We keep it in one of these while we check its sanity, and only once we're completely
    // satisfied does the caller install it all.
    TSaveGame game;

    game.FishList = DecodeLines(files.FishList);
    for (std::size_t i = 0; i < game.FishList.size(); ++i)
        if (auto problem = FishLineProblem(game.FishList[i]))
            FailAt(names.FishList, static_cast<int>(i + 1),
                   LineLabel(i) + Quoted(game.FishList[i]) + " " + *problem + ".");

    // The catch list is text; its weights are checked where a sale reads them.
    game.Fangliste = DecodeLines(files.CatchList);

    TStringList bait = DecodeLines(files.BaitStock);
    if (bait.size() < kBaitLines)
        FailAt(names.BaitStock, static_cast<int>(bait.size() + 1),
               "Zeile " + std::to_string(bait.size() + 1) +
                   " fehlt: Der Ködervorrat braucht sieben Zeilen, die Datei hat nur " +
                   std::to_string(bait.size()) + ".");
    bait.resize(kBaitLines); // lines past the seventh belong to no bait
    for (std::size_t i = 0; i < kBaitLines; ++i)
        if (!TryStrToInt(bait[i]))
            FailAt(names.BaitStock, static_cast<int>(i + 1),
                   LineLabel(i) + Quoted(bait[i]) + " ist keine ganze Zahl.");
    game.KoederVorrat = std::move(bait);

    if (files.Settings)
        game.Settings = TSaveGameSettings::ReadFrom(TIniModel(DecodeLines(*files.Settings)));
    return game;
}

TSaveGame ReadSaveGame(const std::string& chosen) {
    const TSaveGameNames names = DeriveSaveGameNames(chosen);
    const std::vector<std::string> targets{names.FishList, names.CatchList, names.BaitStock, names.Settings};
    const std::string mark = CommitMarkOf(names);
    try {
        RecoverFileSet(targets, mark);
    } catch (const TSaveGameError&) {
        // A folder we may not write to: the committed set is read from where it lies.
    }
    TSaveGameFiles files;
    files.FishList = ReadFile(CommittedPathOf(names.FishList, mark));
    files.CatchList = ReadFile(CommittedPathOf(names.CatchList, mark));
    files.BaitStock = ReadFile(CommittedPathOf(names.BaitStock, mark));
    files.Settings = ReadOptionalFile(CommittedPathOf(names.Settings, mark));
    return ParseSaveGame(files, names);
}

void ApplySaveGame(TSaveGame game, TWeiher& weiher, TGameState& state) noexcept {
    weiher.FFishList.FromLines(game.FishList); // built aside: the pond keeps its list until it is whole
    state.Fangliste = std::move(game.Fangliste);
    state.KoederVorrat = std::move(game.KoederVorrat);

    const TSaveGameSettings& settings = game.Settings;
    weiher.FMinutes = settings.Minutes;
    weiher.SetStepInterval(static_cast<std::uint16_t>(settings.StepInterval & 0xFFFF));
    weiher.FPeacefulCount = settings.PeacefulCount;
    weiher.FPredatorCount = settings.PredatorCount;
    weiher.FMeals = settings.Meals;
    weiher.FFishCount = WrappingSum(weiher.FPeacefulCount, weiher.FPredatorCount);
    state.Vermoegen = settings.Vermoegen;

    state.Phase = kFishingDay;
    state.sbSpeed = weiher.StepInterval(); // the meter takes it as it is, no bounds
    state.Koeder = static_cast<std::int32_t>(kCornLine);
    state.KoederVorrat[kCornLine] = kCornAfterLoad;
    for (std::size_t i = 0; i < state.K.size(); ++i)
        state.K[i] = TCheckBoxState{false, i >= 4};
    state.K[kCornLine].Checked = true;
    state.CheckOnlyFloat(kLeichtePose);
    state.Pose.Icon = TFloatIcon::Light;
}

void LoadGame(const std::string& chosen, TWeiher& weiher, TGameState& state) {
    ApplySaveGame(ReadSaveGame(chosen), weiher, state);
}

namespace {

void WriteSaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
                   const TFileSetWriter& writer) {
    const TSaveGameNames names = DeriveSaveGameNames(chosen);
    const std::vector<std::string> targets{names.FishList, names.CatchList, names.BaitStock, names.Settings};
    // The settings file we write over may hold lines of others; they are read from the set as
    // it stands once an interrupted earlier save is finished.
    RecoverFileSet(targets, CommitMarkOf(names));
    TIniModel ini;
    if (auto existing = ReadOptionalFile(names.Settings))
        ini = TIniModel(DecodeLines(*existing));

    const TSaveGame game = CaptureSaveGame(weiher, state);
    game.Settings.WriteTo(ini);
    writer.Write({{names.FishList, EncodeLines(game.FishList)},
                  {names.CatchList, EncodeLines(game.Fangliste)},
                  {names.BaitStock, EncodeLines(game.KoederVorrat)},
                  {names.Settings, EncodeLines(ini.Lines())}},
                 CommitMarkOf(names));
}

} // namespace

void SaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
              const TFileSetWriter& writer) {
    try {
        WriteSaveGame(chosen, weiher, state, writer);
    } catch (const TSaveGameError& error) {
        throw TSaveGameError(std::string("Das Spiel konnte nicht gespeichert werden.\n") + error.what() +
                                 "\nDer bisherige Spielstand ist unverändert.",
                             error.File, error.Line);
    }
}

} // namespace sq
