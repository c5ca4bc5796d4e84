#include "core/common/TDeferredAudio.h"

#include <utility>

namespace sq {

void TDeferredAudio::Open() {
    if (FPort)
        return;
    FPort = FOpen();
    if (!FPort)
        FPort = std::make_unique<TNullAudioPort>(); // no device: the game plays on in silence
    if (auto pending = std::exchange(FPending, std::nullopt))
        FPort->PlayFile(*pending);
}

void TDeferredAudio::Stop() {
    if (FPort)
        FPort->Stop();
    else
        FPending.reset(); // a stop silences the channel, and what was pending with it
}

void TDeferredAudio::PlayFile(const std::string& path) {
    if (FPort)
        FPort->PlayFile(path);
    else
        FPending = path; // one channel: the newest file cuts the one before
}

} // namespace sq
