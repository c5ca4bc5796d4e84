#pragma once

namespace sq {
class IAudioPort;
}

// The module's one entry point, looked up by name: a new sound channel to the sound server, owned by
// the caller. The module stays loaded for the rest of the run.
extern "C" sq::IAudioPort* SumpfquellOpenSound();
inline constexpr const char* kOpenSoundSymbol = "SumpfquellOpenSound";
