/*
 * Hands out a sound player on a PulseAudio sink under an exported C name.
 */
#include "ui/sound/SoundModule.h"

#include "ui/sound/TPulseSink.h"
#include "ui/sound/TSoundPlayer.h"

extern "C" __attribute__((visibility("default"))) sq::IAudioPort* SumpfquellOpenSound() {
    return new sq::TSoundPlayer(std::make_unique<sq::TPulseSink>());
}
