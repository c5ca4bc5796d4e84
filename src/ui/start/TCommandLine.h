#pragma once
#include <QString>
#include <QStringList>

#include "ui/common/Sprache.h"

#include <string>

namespace sq {

// What the player asked for on the command line.
struct TCommandLine {
    enum class TAction { Run, Help, Version, Error };
    TAction Action = TAction::Run;
    // The text to print for Help, Version and Error.
    QString Text;
    // A saved game to open at start, as an absolute path in the file system's spelling; empty for
    // none.
    std::string StartFile;
    // The language the game speaks: --sprache (or --language) if given, else the desktop's.
    TSprache Sprache = TSprache::Deutsch;
};

// The program's name and version as --version prints them.
QString VersionText();

// Reads the arguments, the program's own name first. Needs no application object, so the help and
// the version can be answered on a machine without a display.
TCommandLine ParseCommandLine(const QStringList& arguments);
// The same for the program's own arguments. A saved game whose name the system's text cannot
// spell (a Latin-1 name on a UTF-8 system) keeps the bytes it was given, as the file dialogs do.
TCommandLine ParseCommandLine(int argc, const char* const* argv);

} // namespace sq
