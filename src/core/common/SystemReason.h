#pragma once
#include "core/common/TMeldung.h"

#include <cstdint>

namespace sq {

// Why a call into the system failed, in the words the player reads: German for every cause a
// saved game or a text file can meet, the error's number for the rest (kept out of the text, so
// the windows can word it in the player's language).
TMeldung SystemReason(int error);

// The same for an error of the Windows API (GetLastError).
TMeldung WindowsReason(std::uint32_t error);

} // namespace sq
