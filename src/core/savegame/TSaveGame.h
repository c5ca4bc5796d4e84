#pragma once
#include "core/common/TextLines.h"
#include "core/savegame/TFileSetWriter.h"
#include "core/savegame/TIniModel.h"
#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sq {

class TWeiher;
struct TGameState;

// The settings file: section "1", keys "1" to "6", with the defaults a missing or malformed key
// gives.
struct TSaveGameSettings {
    static constexpr const char* kSection = "1";
    static constexpr std::int32_t kDefaultStepInterval = 500;

    std::int32_t Minutes = 0;                         // key "1", the pond's FMinutes
    std::int32_t StepInterval = kDefaultStepInterval; // key "2", the pond's StepInterval
    std::int32_t PeacefulCount = 0;                   // key "3"
    std::int32_t PredatorCount = 0;                   // key "4"
    std::int32_t Meals = 0;                           // key "5"
    std::int32_t Vermoegen = 0;                       // key "6"

    static TSaveGameSettings ReadFrom(const TIniModel& ini);
    // The six keys in key order; every other line of the file stays.
    void WriteTo(TIniModel& ini) const;
};

// A whole saved game as it is checked before anything of the running game is touched.
struct TSaveGame {
    TStringList FishList;
    TStringList Fangliste;
    TStringList KoederVorrat; // exactly seven integer lines
    TSaveGameSettings Settings;
};

// The bytes of the four files as they came from the disk; no settings file gives no Settings.
struct TSaveGameFiles {
    std::string FishList;
    std::string CatchList;
    std::string BaitStock;
    std::optional<std::string> Settings;
};

// What the running game would write.
TSaveGame CaptureSaveGame(const TWeiher& weiher, const TGameState& state);

// Checks every line and builds the game; throws TSaveGameError naming the file and the line.
// The names only label the messages.
TSaveGame ParseSaveGame(const TSaveGameFiles& files, const TSaveGameNames& names);

// Reads and checks the four files of the chosen name (finishing an interrupted save first, when
// the folder allows). Changes nothing of the running game; throws TSaveGameError.
TSaveGame ReadSaveGame(const std::string& chosen);

// Puts a checked game into the pond and the game state with the effects of a load: the lists,
// the clock, the speed, the counters, the money, a fishing day in progress, the corn restocked,
// only dough, potato and corn at hand, the light float. The pond's Step is not touched.
void ApplySaveGame(TSaveGame game, TWeiher& weiher, TGameState& state) noexcept;

// All or nothing: on TSaveGameError the pond and the state are exactly as they were.
void LoadGame(const std::string& chosen, TWeiher& weiher, TGameState& state);

// Writes the four files so that the previous save survives any failure and any kill; throws
// TSaveGameError when the new set could not be written. The settings file keeps its foreign lines.
void SaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
              const TFileSetWriter& writer = {});

} // namespace sq
