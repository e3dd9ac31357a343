/*
 * Keeps the audio output factory in an atomic so it can be set and read from different threads.
 */
#include "sound/AudioOutput.h"

#include <atomic>

namespace qv {
namespace {

std::atomic<AudioOutputMaker> gMaker{nullptr};

}  // namespace

void SetSystemAudioOutputMaker(AudioOutputMaker maker) {
  gMaker.store(maker);
}

std::unique_ptr<AudioOutput> MakeSystemAudioOutput() {
  const AudioOutputMaker maker = gMaker.load();
  return maker != nullptr ? maker() : nullptr;
}

}  // namespace qv
