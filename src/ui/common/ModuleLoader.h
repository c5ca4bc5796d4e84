#pragma once
#include "core/common/AudioPort.h"

#include <QLibrary>

#include <memory>
#include <string>

namespace sq {

// Where the game's modules are: beside the program when it runs from its build folder, else in
// the folder the package put them in (relative to the program). Set once at start; until then the
// program's own folder is searched.
void SetModuleFolders(const std::string& programFolder, const std::string& installedFolder);

// The named entry point of a module (a file name without its ending), loaded for the rest of the
// run; null where the module or the entry point is missing.
QFunctionPointer ModuleEntry(const char* module, const char* symbol);

// Opens the sound channel from the sound module. Without the module the game is silent, as it is
// without a sound device.
std::unique_ptr<IAudioPort> OpenSoundModule();

} // namespace sq
