#pragma once
#include "core/common/TMeldung.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sq {

// Why a saved game could not be written or read. The message is the one the player sees; File and
// Line (1-based, 0 when no single line is at fault) let the caller and the tests tell where.
class TSaveGameError : public TMeldungsFehler {
  public:
    TSaveGameError(TMeldung message, std::string file = {}, int line = 0)
        : TMeldungsFehler(std::move(message)), File(std::move(file)), Line(line) {}
    // A message shown as it is in every language.
    TSaveGameError(const std::string& message, std::string file = {}, int line = 0)
        : TSaveGameError(TMeldung::Wortlaut(message), std::move(file), line) {}

    std::string File;
    int Line = 0;
};

// A line of a saved game quoted in a message: short, cut between letters, without control
// characters, so that a picture renamed to .sav cannot fill the box with bytes.
std::string QuotedLine(std::string_view line);

// A file of a saved game holding what no game writes: "Die Datei "…" ist fehlerhaft." and, on
// the next line, where and why. line is 1-based.
[[noreturn]] void ThrowFaultyFile(const std::string& file, int line, const TMeldung& detail);

// The same for the line of this index: "Zeile 12: …", or "Zeile 12 (Chronik): …" inside a section
// of ours.
[[noreturn]] void ThrowFaultyLine(const std::string& file, std::size_t index, const TMeldung& detail,
                                  std::string_view section = {});

// A file the system would not let us use: "Die Datei "…" kann nicht … werden (reason)." The
// texts of what failed and why are the file layer's.
[[noreturn]] void ThrowFileFailure(const std::string& file, std::string_view what, const TMeldung& reason);
[[noreturn]] void ThrowFileFailure(const std::string& file, std::string_view what, std::string_view reason);

} // namespace sq
