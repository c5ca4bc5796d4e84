#pragma once
#include <stdexcept>
#include <string>

namespace sq {

// Why a saved game could not be written or read. The message is the one the player sees; File and
// Line (1-based, 0 when no single line is at fault) let the caller and the tests tell where.
class TSaveGameError : public std::runtime_error {
  public:
    TSaveGameError(const std::string& message, std::string file = {}, int line = 0)
        : std::runtime_error(message), File(std::move(file)), Line(line) {}

    std::string File;
    int Line = 0;
};

} // namespace sq
