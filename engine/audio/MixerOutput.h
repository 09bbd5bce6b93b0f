// The sound device, through SDL2_mixer.
#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Null, after one log line, on a machine without a sound device. Only one may be open at a time.
std::unique_ptr<AudioOutput> openMixerOutput();

}  // namespace engine
