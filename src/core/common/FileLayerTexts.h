#pragma once

namespace sq {

// What went wrong with a file, worded alike on every system; the system's reason follows.
inline constexpr const char* kCannotCreate = "kann nicht erstellt werden";
inline constexpr const char* kCannotWrite = "kann nicht geschrieben werden";
inline constexpr const char* kCannotFlush = "kann nicht auf den Datenträger geschrieben werden";
inline constexpr const char* kCannotRead = "kann nicht gelesen werden";
inline constexpr const char* kCannotUse = "kann nicht verwendet werden";
inline constexpr const char* kCannotMoveIntoPlace = "kann nicht an ihren Platz gebracht werden";
inline constexpr const char* kCannotReplace = "kann nicht ersetzt werden";
inline constexpr const char* kCannotRemove = "kann nicht entfernt werden";
inline constexpr const char* kCannotFinishSaving = "kann nicht fertig gespeichert werden";

// Reasons of our own, where the system gave none: what stands in the file's place.
inline constexpr const char* kFolderInPlace = "dort steht ein Ordner";
inline constexpr const char* kNoRegularFileInPlace =
    "dort steht keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches";
inline constexpr const char* kNoRegularFile =
    "Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches";
inline constexpr const char* kTooLargeFile = "Sie ist zu groß";
inline constexpr const char* kReadOnlyFile = "die Datei ist schreibgeschützt";
inline constexpr const char* kDanglingLink = "die Verknüpfung führt ins Leere";

} // namespace sq
