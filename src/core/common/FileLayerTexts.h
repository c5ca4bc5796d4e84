#pragma once

namespace sq {

// What went wrong with a file, worded alike on every system; the system's reason follows.
inline constexpr const char* kCannotCreate = "kann nicht erstellt werden";
inline constexpr const char* kCannotWrite = "kann nicht geschrieben werden";
inline constexpr const char* kCannotFlush = "kann nicht auf den Datenträger geschrieben werden";
inline constexpr const char* kCannotRead = "kann nicht gelesen werden";

} // namespace sq
