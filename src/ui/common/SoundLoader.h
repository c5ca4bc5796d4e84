#pragma once
#include "core/common/AudioPort.h"

#include <memory>
#include <string>

namespace sq {

// Opens the sound channel from the sound module: beside the program when it runs from its build
// folder, else in the folder the package put it in (relative to the program). Without the module
// the game is silent, as it is without a sound device.
std::unique_ptr<IAudioPort> OpenSoundModule(const std::string& programFolder,
                                            const std::string& installedFolder);

} // namespace sq
