#pragma once

#include "TSynth.h"

#include <QString>

namespace assets {

// Writes a mono 16-bit PCM wave file. The sound is brought to the given peak level (dBFS) first,
// its edges faded, so no file can clip or click whatever its maker did.
bool WriteWav(const QString& path, TSamples samples, double peakDb);

} // namespace assets
