/*
 * Holds the German wording for file errors as plain literals, so they can serve as constants and
 * be translated later, when shown. The first group says what failed and the second why;
 * TFileLayerError joins them as "kann nicht erstellt werden (dort steht ein Ordner)". The German
 * text is also the key of its translation, so a changed wording needs its translations changed
 * too.
 */
#pragma once
#include "core/common/Translatable.h"

namespace sq {

// What went wrong with a file, worded alike on every system; the system's reason follows.
inline constexpr const char* kCannotCreate = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht erstellt werden");
inline constexpr const char* kCannotWrite = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht geschrieben werden");
// Kept apart from kCannotWrite: this one names the storage medium as the place the data did not
// reach.
inline constexpr const char* kCannotFlush =
    QT_TRANSLATE_NOOP("sq::Kern", "kann nicht auf den Datenträger geschrieben werden");
inline constexpr const char* kCannotRead = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht gelesen werden");
inline constexpr const char* kCannotUse = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht verwendet werden");
inline constexpr const char* kCannotMoveIntoPlace =
    QT_TRANSLATE_NOOP("sq::Kern", "kann nicht an ihren Platz gebracht werden");
inline constexpr const char* kCannotReplace = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht ersetzt werden");
inline constexpr const char* kCannotRemove = QT_TRANSLATE_NOOP("sq::Kern", "kann nicht entfernt werden");
inline constexpr const char* kCannotFinishSaving =
    QT_TRANSLATE_NOOP("sq::Kern", "kann nicht fertig gespeichert werden");

// Reasons of our own, where the system gave none: what stands in the file's place.
inline constexpr const char* kFolderInPlace = QT_TRANSLATE_NOOP("sq::Kern", "dort steht ein Ordner");
// Speaks of what occupies the place, whereas kNoRegularFile below has the file itself as its
// subject.
inline constexpr const char* kNoRegularFileInPlace = QT_TRANSLATE_NOOP(
    "sq::Kern", "dort steht keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches");
inline constexpr const char* kNoRegularFile = QT_TRANSLATE_NOOP(
    "sq::Kern", "Sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ähnliches");
inline constexpr const char* kTooLargeFile = QT_TRANSLATE_NOOP("sq::Kern", "Sie ist zu groß");
inline constexpr const char* kReadOnlyFile = QT_TRANSLATE_NOOP("sq::Kern", "die Datei ist schreibgeschützt");
inline constexpr const char* kDanglingLink = QT_TRANSLATE_NOOP("sq::Kern", "die Verknüpfung führt ins Leere");

} // namespace sq
