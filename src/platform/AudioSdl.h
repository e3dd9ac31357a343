#pragma once
#include <memory>

#include "sound/AudioOutput.h"

namespace qv {

// An output on SDL's audio device.
std::unique_ptr<AudioOutput> MakeSdlAudioOutput();
// Makes SDL's device the one the sound service opens.
void UseSdlAudio();

}  // namespace qv
