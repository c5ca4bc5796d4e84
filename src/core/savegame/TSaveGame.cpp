#include "core/savegame/TSaveGame.h"

#include "core/common/Convert.h"
#include "core/common/RegularFile.h"
#include "core/common/Windows1252.h"
#include "core/common/WrappingSum.h"
#include "core/pond/TFishLine.h"
#include "core/pond/TWeiher.h"
#include "core/savegame/TChronikSection.h"
#include "core/savegame/TFangbuchSection.h"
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Some editors put a byte-order mark before the first line; it is no part of the game.
TStringList DecodeLines(std::string_view bytes, const std::string& file) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // Counted before a single line is held, so a flood of empty lines costs nothing.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool end =
            bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
        if (end && ++lines > TSaveGameLimits::kMaxLines)
            ThrowFaultyLine(
                file, lines - 1,
                TMeldung::Text(
                    QT_TRANSLATE_NOOP("sq::Kern", "Eine Datei eines Spielstands hat höchstens %1 Zeilen."),
                    {TMeldung::Wortlaut(std::to_string(TSaveGameLimits::kMaxLines))}));
    }
    TStringList decoded = SplitLines(bytes);
    for (auto& line : decoded)
        line = Windows1252ToUtf8(line);
    return decoded;
}

} // namespace

std::string EncodeSaveGameLines(const TStringList& lines) {
    std::string bytes = Utf8ToWindows1252(JoinLines(lines));
    // Text that starts with the mark's three characters would lose them on the next load, read
    // as the mark itself; a mark of our own in front keeps them.
    if (bytes.starts_with(kByteOrderMark))
        bytes.insert(0, kByteOrderMark);
    return bytes;
}

namespace {

// The fields must read as the tick reads them, and hold values a fish of ours can have.
std::optional<TMeldung> FishLineProblem(const std::string& line) {
    if (line == TWeiher::kTombstone)
        return std::nullopt;
    const auto fish = ReadFishLine(line);
    if (!fish)
        return TMeldung::Text(QT_TRANSLATE_NOOP(
            "sq::Kern",
            "ist keine Fischzeile der Form x-y+Alter_Art#Richtung mit x von 0 bis 139 und y von 0 bis 79"));
    if (fish->Age < 0)
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "hat ein negatives Alter"));
    if (fish->Kind != 0 && fish->Kind != 1)
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "hat die Art %1 (erlaubt sind 0 und 1)"),
                              {TMeldung::Wortlaut(std::to_string(fish->Kind))});
    if (fish->Direction < 0 || fish->Direction > kLastDirection)
        return TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "hat die Richtung %1 (erlaubt sind 0 bis 7)"),
                              {TMeldung::Wortlaut(std::to_string(fish->Direction))});
    return std::nullopt;
}

std::optional<std::string> ReadOptionalFile(const std::string& path, const std::string& shown) {
    try {
        return ReadRegularFile(path, kMaxTextFileBytes, shown);
    } catch (const TFileError& error) {
        throw TSaveGameError(MeldungOf(error), shown);
    }
}

std::string ReadFile(const std::string& path, const std::string& shown) {
    if (auto bytes = ReadOptionalFile(path, shown))
        return std::move(*bytes);
    throw TSaveGameError(
        TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern",
                                         "Die Datei \"%1\" gehört zum Spielstand, ist aber nicht vorhanden."),
                       {TMeldung::Wortlaut(shown)}),
        shown);
}

// A settings key whose integer lies outside what the game can work with. A key that is missing
// or no integer gives its default, as it always did.
std::int32_t ReadBoundedKey(const TIniModel& ini, const std::string& file, const char* key,
                            const char* meaning, std::int32_t defaultValue, std::int32_t min,
                            std::int32_t max) {
    const std::int32_t value = ini.ReadInteger(TSaveGameSettings::kSection, key, defaultValue);
    if (value >= min && value <= max)
        return value;
    ThrowFaultyLine(
        file, *ini.LineOfKey(TSaveGameSettings::kSection, key),
        TMeldung::Text(
            QT_TRANSLATE_NOOP("sq::Kern", "Der Schlüssel %1 (%2) hat den Wert %3; erlaubt sind %4 bis %5."),
            {TMeldung::Wortlaut(key), TMeldung::Text(meaning), TMeldung::Wortlaut(std::to_string(value)),
             TMeldung::Wortlaut(std::to_string(min)), TMeldung::Wortlaut(std::to_string(max))}));
}

// The sections of our own that a saved game holds once; a second copy would come back unread.
constexpr const char* kOwnSections[] = {TFangbuchSection::kSection, TChronikSection::kSection};

// Save and load share one bound: what the loader would refuse for its size is not written, and
// what the loader takes must fit once the save has written it back with its own line ends.
bool FitsTheBound(const TStringList& lines, const std::string& bytes) {
    return lines.size() <= TSaveGameLimits::kMaxLines && bytes.size() <= kMaxTextFileBytes;
}

TMeldung LinesText() {
    return TMeldung::Wortlaut(std::to_string(TSaveGameLimits::kMaxLines));
}
TMeldung BytesText() {
    return TMeldung::Wortlaut(std::to_string(kMaxTextFileBytes / (1024 * 1024)));
}

void CheckLoadable(const TStringList& lines, const std::string& bytes, const std::string& file) {
    if (!FitsTheBound(lines, bytes))
        throw TSaveGameError(
            TMeldung::Text(
                QT_TRANSLATE_NOOP(
                    "sq::Kern",
                    "Die Datei \"%1\" würde zu groß für einen Spielstand (höchstens %2 Zeilen und %3 MB)."),
                {TMeldung::Wortlaut(file), LinesText(), BytesText()}),
            file);
}

// A game that loads must save: each file as the save writes it back.
void CheckSavable(const TStringList& lines, const std::string& file) {
    if (!FitsTheBound(lines, EncodeSaveGameLines(lines)))
        throw TSaveGameError(
            TMeldung::Text(
                QT_TRANSLATE_NOOP("sq::Kern",
                                  "Die Datei \"%1\" ist zu groß für einen Spielstand: so, wie das Spiel "
                                  "sie speichert, hätte sie mehr als %2 Zeilen oder mehr als %3 MB."),
                {TMeldung::Wortlaut(file), LinesText(), BytesText()}),
            file);
}

} // namespace

TSaveGameSettings TSaveGameSettings::ReadFrom(const TIniModel& ini, const std::string& fileName) {
    using L = TSaveGameLimits;
    const TSaveGameSettings defaults;
    TSaveGameSettings settings;
    // The clock wraps by design and the speed keeps its low 16 bits: any integer will do for them.
    settings.Minutes = ini.ReadInteger(kSection, "1", defaults.Minutes);
    settings.StepInterval = ini.ReadInteger(kSection, "2", defaults.StepInterval);
    settings.PeacefulCount =
        ReadBoundedKey(ini, fileName, "3", QT_TRANSLATE_NOOP("sq::Kern", "Zahl der Friedfische"),
                       defaults.PeacefulCount, L::kMinFishCounter, L::kMaxFishCounter);
    settings.PredatorCount =
        ReadBoundedKey(ini, fileName, "4", QT_TRANSLATE_NOOP("sq::Kern", "Zahl der Raubfische"),
                       defaults.PredatorCount, L::kMinFishCounter, L::kMaxFishCounter);
    settings.Meals =
        ReadBoundedKey(ini, fileName, "5", QT_TRANSLATE_NOOP("sq::Kern", "Mahlzeiten der Raubfische"),
                       defaults.Meals, 0, L::kMaxMeals);
    settings.Vermoegen = ReadBoundedKey(ini, fileName, "6", QT_TRANSLATE_NOOP("sq::Kern", "Vermögen"),
                                        defaults.Vermoegen, 0, L::kMaxMoney);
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

TStringList SettingsToWrite(TIniModel ini, const TSaveGame& game) {
    for (const char* section : kOwnSections)
        ini.RemoveLaterCopies(section);
    game.Settings.WriteTo(ini);
    TFangbuchSection::WriteTo(ini, game.Fangbuch);
    TChronikSection::WriteTo(ini, game.Chronik);
    return ini.Lines();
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
    game.Fangbuch = state.Fangbuch;
    game.Chronik = weiher.FChronik.Rows();
    return game;
}

TSaveGame ParseSaveGame(const TSaveGameFiles& files, const TSaveGameNames& names) {
    // We keep it in one of these while we check its sanity, and only once we're completely
    // satisfied does the caller install it all.
    TSaveGame game;

    game.FishList = DecodeLines(files.FishList, names.FishList);
    for (std::size_t i = 0; i < game.FishList.size(); ++i)
        if (auto problem = FishLineProblem(game.FishList[i]))
            ThrowFaultyLine(names.FishList, i,
                            TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 %2."),
                                           {TMeldung::Wortlaut(QuotedLine(game.FishList[i])), *problem}));

    // The catch list is text; its weights are checked where a sale reads them.
    game.Fangliste = DecodeLines(files.CatchList, names.CatchList);

    TStringList bait = DecodeLines(files.BaitStock, names.BaitStock);
    if (bait.size() < kBaitLines)
        ThrowFaultyFile(
            names.BaitStock, static_cast<int>(bait.size() + 1),
            TMeldung::Text(
                QT_TRANSLATE_NOOP(
                    "sq::Kern",
                    "Zeile %1 fehlt: Der Ködervorrat braucht sieben Zeilen, die Datei hat nur %2."),
                {TMeldung::Wortlaut(std::to_string(bait.size() + 1)),
                 TMeldung::Wortlaut(std::to_string(bait.size()))}));
    bait.resize(kBaitLines); // lines past the seventh belong to no bait
    for (std::size_t i = 0; i < kBaitLines; ++i) {
        const auto count = TryStrToInt(bait[i]);
        if (!count)
            ThrowFaultyLine(names.BaitStock, i,
                            TMeldung::Text(QT_TRANSLATE_NOOP("sq::Kern", "%1 ist keine ganze Zahl."),
                                           {TMeldung::Wortlaut(QuotedLine(bait[i]))}));
        if (*count < 0)
            ThrowFaultyLine(
                names.BaitStock, i,
                TMeldung::Text(
                    QT_TRANSLATE_NOOP("sq::Kern", "Der Vorrat %1 ist negativ; erlaubt sind 0 bis %2."),
                    {TMeldung::Wortlaut(bait[i]),
                     TMeldung::Wortlaut(std::to_string(TSaveGameLimits::kMaxBait))}));
    }
    game.KoederVorrat = std::move(bait);

    CheckSavable(game.FishList, names.FishList);
    CheckSavable(game.Fangliste, names.CatchList);
    if (files.Settings) {
        const TIniModel ini(DecodeLines(*files.Settings, names.Settings));
        for (const char* section : kOwnSections)
            if (const auto line = ini.SecondHeader(section))
                ThrowFaultyLine(
                    names.Settings, *line,
                    TMeldung::Text(
                        QT_TRANSLATE_NOOP("sq::Kern", "Der Abschnitt [%1] steht ein zweites Mal in der "
                                                      "Datei; ein Spielstand hat ihn nur einmal."),
                        {TMeldung::Wortlaut(section)}));
        game.Settings = TSaveGameSettings::ReadFrom(ini, names.Settings);
        game.Fangbuch = TFangbuchSection::ReadFrom(ini, names.Settings);
        game.Chronik = TChronikSection::ReadFrom(ini, names.Settings);
        CheckSavable(SettingsToWrite(ini, game), names.Settings);
    }
    return game;
}

namespace {

// Finishes what an interrupted save left, under either naming; a folder we may not write to is
// read as it lies.
void RecoverQuietly(const TFileSetWriter& writer, const TFileSetLayout& layout, bool sweepTemps) {
    try {
        writer.Recover(layout, sweepTemps);
    } catch (const TSaveGameError&) {
    }
}

} // namespace

TSaveGame ReadSaveGame(const std::string& chosen, const TFileSetWriter& writer) {
    const TSaveGameNames names = DeriveSaveGameNames(chosen);
    const TFileSetLayout legacy = LegacySaveGameLayout(names);
    const TFileSetLayout layout = SaveGameLayout(names);
    RecoverQuietly(writer, legacy, false);
    RecoverQuietly(writer, layout, true);
    std::vector<std::string> paths = CommittedPaths(layout);
    if (paths == layout.Targets)
        paths = CommittedPaths(legacy);
    TSaveGameFiles files;
    files.FishList = ReadFile(paths[0], names.FishList);
    files.CatchList = ReadFile(paths[1], names.CatchList);
    files.BaitStock = ReadFile(paths[2], names.BaitStock);
    files.Settings = ReadOptionalFile(paths[3], names.Settings);
    return ParseSaveGame(files, names);
}

void ApplySaveGame(TSaveGame game, TWeiher& weiher, TGameState& state) noexcept {
    weiher.FFishList.FromLines(game.FishList); // built aside: the pond keeps its list until it is whole
    state.Fangliste = std::move(game.Fangliste);
    state.KoederVorrat = std::move(game.KoederVorrat);

    const TSaveGameSettings& settings = game.Settings;
    weiher.FMinutes = settings.Minutes;
    // The loaded day shows at once, not only from the first tick on.
    weiher.FDatum = KalenderDatum(settings.Minutes);
    weiher.FDateText = DateText(settings.Minutes);
    state.Datum = weiher.FDateText;
    state.DatumFelder = weiher.FDatum;
    weiher.SetStepInterval(static_cast<std::uint16_t>(settings.StepInterval & 0xFFFF));
    weiher.FPeacefulCount = settings.PeacefulCount;
    weiher.FPredatorCount = settings.PredatorCount;
    weiher.FMeals = settings.Meals;
    weiher.FFishCount = WrappingSum(weiher.FPeacefulCount, weiher.FPredatorCount);
    state.Vermoegen = settings.Vermoegen;
    state.Fangbuch = std::move(game.Fangbuch);
    weiher.FChronik.Assign(std::move(game.Chronik));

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

void LoadGame(const std::string& chosen, TWeiher& weiher, TGameState& state, const TFileSetWriter& writer) {
    ApplySaveGame(ReadSaveGame(chosen, writer), weiher, state);
}

namespace {

void WriteSaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
                   const TFileSetWriter& writer) {
    const TSaveGameNames names = DeriveSaveGameNames(chosen);
    const TFileSetLayout layout = SaveGameLayout(names);
    // The settings file we write over may hold lines of others; they are read from the set as
    // it stands once an interrupted earlier save is finished.
    writer.Recover(LegacySaveGameLayout(names), false);
    writer.Recover(layout, true);
    TIniModel ini;
    if (auto existing = ReadOptionalFile(layout.Targets[3], names.Settings))
        ini = TIniModel(DecodeLines(*existing, names.Settings));

    const TSaveGame game = CaptureSaveGame(weiher, state);
    const TStringList settings = SettingsToWrite(std::move(ini), game);
    const TStringList* lists[] = {&game.FishList, &game.Fangliste, &game.KoederVorrat, &settings};
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.push_back(EncodeSaveGameLines(*lists[i]));
        CheckLoadable(*lists[i], bytes.back(), layout.Shown[i]);
    }
    writer.Write(layout, bytes);
}

} // namespace

void SaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
              const TFileSetWriter& writer) {
    try {
        WriteSaveGame(chosen, weiher, state, writer);
    } catch (const TSaveGameError& error) {
        throw TSaveGameError(
            TMeldung::Text(
                QT_TRANSLATE_NOOP("sq::Kern", "Das Spiel konnte nicht gespeichert werden.\n%1\nDer bisherige "
                                              "Spielstand ist unverändert."),
                {error.Meldung}),
            error.File, error.Line);
    }
}

} // namespace sq
