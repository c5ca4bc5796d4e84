/*
 * Tries the stored folders in order and hands out the first entry point that resolves; the sound
 * channel comes through the same search, its raw pointer taken over by a unique_ptr.
 */
#include "ui/common/ModuleLoader.h"

#include "ui/sound/SoundModule.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace sq {

namespace {

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders;
    return folders;
}

} // namespace

void SetModuleFolders(const std::string& programFolder, const std::string& installedFolder) {
    // The module name is appended with no separator, so programFolder must end in a slash: "/a/"
    // and "../lib" give "/a/../lib/".
    Folders() = {programFolder, programFolder + installedFolder + "/"};
}

QFunctionPointer ModuleEntry(const char* module, const char* symbol) {
    std::vector<std::string> folders = Folders();
    if (folders.empty())
        folders.push_back(QCoreApplication::applicationDirPath().toStdString() + "/");
    for (const std::string& folder : folders) {
        // The module stays loaded: the code of what it makes lives in it.
        QLibrary library(QString::fromStdString(folder + module));
        if (!library.load())
            continue;
        // A module without the symbol does not end the search; the next folder may hold one that
        // has it.
        if (QFunctionPointer entry = library.resolve(symbol))
            return entry;
    }
    return nullptr;
}

std::unique_ptr<IAudioPort> OpenSoundModule() {
    if (auto open = reinterpret_cast<decltype(&SumpfquellOpenSound)>(ModuleEntry("sumpfquell-sound", kOpenSoundSymbol)))
        return std::unique_ptr<IAudioPort>(open());
    return nullptr;
}

} // namespace sq
