/*
 * Tries two folders in turn for the sound module and returns the channel its entry point makes, or
 * null when neither folder yields one.
 */
#include "ui/common/SoundLoader.h"

#include "ui/sound/SoundModule.h"

#include <QLibrary>
#include <QString>

namespace sq {

std::unique_ptr<IAudioPort> OpenSoundModule(const std::string& programFolder,
                                            const std::string& installedFolder) {
    // Both paths are joined without a separator, so programFolder must end in a slash.
    for (const std::string& folder : {programFolder, programFolder + installedFolder + "/"}) {
        QLibrary module(QString::fromStdString(folder + "sumpfquell-sound"));
        if (!module.load())
            continue;
        // The module stays loaded: the channel's code lives in it.
        if (auto open = reinterpret_cast<decltype(&SumpfquellOpenSound)>(module.resolve(kOpenSoundSymbol)))
            return std::unique_ptr<IAudioPort>(open());
    }
    return nullptr;
}

} // namespace sq
