#pragma once
#include <string>
#include <string_view>

namespace sq {

// A line of a saved game quoted in a message: short, cut between letters, without control
// characters, so that a picture renamed to .sav cannot fill the box with bytes.
std::string QuotedLine(std::string_view line);

} // namespace sq
