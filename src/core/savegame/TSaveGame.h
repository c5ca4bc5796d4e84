#pragma once
#include "core/common/TextLines.h"
#include "core/pond/TChronik.h"
#include "core/records/TFangbuch.h"
#include "core/savegame/TFileSetWriter.h"
#include "core/savegame/TIniModel.h"
#include "core/savegame/TSaveGameError.h"
#include "core/savegame/TSaveGameNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sq {

class TWeiher;
struct TGameState;

// What a saved game may carry. Each bound keeps the rules that later work with the value in
// range; a file beyond one is refused at load, naming the file and the line.
struct TSaveGameLimits {
    // Every file: far above any real game (see kMaxTextFileBytes), and a bound on what a hostile
    // one costs: a line held in memory costs some thirty bytes more than its text.
    static constexpr std::size_t kMaxLines = 1'000'000;
    // The fish counters count lines of a fish list, so they need no more room than it has lines;
    // they may run below zero when a list was loaded without its settings and fish are then lost.
    static constexpr std::int32_t kMaxFishCounter = 1'000'000;
    static constexpr std::int32_t kMinFishCounter = -kMaxFishCounter;
    // Meals are counted up from zero until the next hunger reckoning.
    static constexpr std::int32_t kMaxMeals = kMaxFishCounter;
    // Money and baits are never spent below zero; sales and purchases stop at the 32-bit top.
    static constexpr std::int32_t kMaxMoney = 2147483647;
    static constexpr std::int32_t kMaxBait = 2147483647;
};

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

    // Throws TSaveGameError naming fileName and the line when a key holds an integer outside
    // TSaveGameLimits; the clock takes any 32-bit value and the speed its low 16 bits.
    static TSaveGameSettings ReadFrom(const TIniModel& ini, const std::string& fileName);
    // The six keys in key order; every other line of the file stays.
    void WriteTo(TIniModel& ini) const;
};

// A whole saved game as it is checked before anything of the running game is touched.
struct TSaveGame {
    TStringList FishList;
    TStringList Fangliste;
    TStringList KoederVorrat; // exactly seven integer lines
    TSaveGameSettings Settings;
    TFangbuch Fangbuch;               // its own section of the settings file
    std::vector<TChronikRow> Chronik; // the settings file's own section
};

// The bytes of the four files as they came from the disk; no settings file gives no Settings.
struct TSaveGameFiles {
    std::string FishList;
    std::string CatchList;
    std::string BaitStock;
    std::optional<std::string> Settings;
};

// One file's bytes as a save writes them: Windows-1252, CR LF after every line, and a byte-order
// mark in front only when the text itself begins with the mark's bytes, so that a load keeps them.
std::string EncodeSaveGameLines(const TStringList& lines);

// The settings file as a save writes it over the lines it found there: the six keys, the record
// book and the chronicle, each section of ours once, and every line of others kept.
TStringList SettingsToWrite(TIniModel ini, const TSaveGame& game);

// What the running game would write.
TSaveGame CaptureSaveGame(const TWeiher& weiher, const TGameState& state);

// Checks every line and builds the game; throws TSaveGameError naming the file and the line.
// Statistics that do not add up are mended, not refused; a second [Fangbuch] or [Chronik] is
// refused, as is a file that the save could not write back within the bounds.
// A leading UTF-8 byte-order mark is skipped in every file. The names only label the messages.
TSaveGame ParseSaveGame(const TSaveGameFiles& files, const TSaveGameNames& names);

// Reads and checks the four files of the chosen name (finishing an interrupted save first, when
// the folder allows). Only regular files of at most kMaxTextFileBytes are read. Changes nothing of
// the running game; throws TSaveGameError. The writer lends its steps to the recovery.
TSaveGame ReadSaveGame(const std::string& chosen, const TFileSetWriter& writer = {});

// Puts a checked game into the pond and the game state with the effects of a load: the lists,
// the clock and its date, the speed, the counters, the money, a fishing day in progress, the corn restocked,
// only dough, potato and corn at hand, the light float. The pond's Step is not touched.
void ApplySaveGame(TSaveGame game, TWeiher& weiher, TGameState& state) noexcept;

// All or nothing: on TSaveGameError the pond and the state are exactly as they were.
void LoadGame(const std::string& chosen, TWeiher& weiher, TGameState& state,
              const TFileSetWriter& writer = {});

// Writes the four files so that the previous save survives any failure and any kill; throws
// TSaveGameError when the new set could not be written. The settings file keeps its foreign lines;
// links are written through to their targets, and every file keeps its mode. A game that the
// loader would refuse for its size is not written.
void SaveGame(const std::string& chosen, const TWeiher& weiher, const TGameState& state,
              const TFileSetWriter& writer = {});

} // namespace sq
