#pragma once
#include <cstdint>
#include <string>

namespace sq {

// Why a call into the system failed, in the words the player reads: German for every cause a
// saved game or a text file can meet, the error's number for the rest.
std::string SystemReason(int error);

// The same for an error of the Windows API (GetLastError).
std::string WindowsReason(std::uint32_t error);

} // namespace sq
