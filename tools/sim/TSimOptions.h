#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sq {

struct TSimOptions {
    std::uint64_t Seed = 1;
    std::int32_t Stockings = 1;
    std::int32_t Years = 10;
    std::int32_t StepUnit = 4; // months, as in the new game's run-in
    bool Observer = false;
    std::string LoadFile;
    std::string SaveFile;
    bool Help = false;
};

// Reads the command line (without the program name); on a bad argument returns nothing and says
// why in error.
std::optional<TSimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kSimUsage;

} // namespace sq
