#include "ui/sound/SoundModule.h"

#include "ui/sound/TQtAudio.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT sq::IAudioPort* SumpfquellOpenSound() {
    return new sq::TQtAudio();
}
