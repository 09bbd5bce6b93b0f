// The kit's one way to sound an effect: once, at full gain, through the effects volume that the settings
// panel sets. An empty name, which some scenes give for a step that says nothing, plays nothing.
#pragma once

#include <string_view>

#include "engine/audio/Audio.h"

namespace game {

inline engine::EffectId playSound(std::string_view file) {
    return file.empty() ? engine::kNoEffect : engine::audio().playEffect(file);
}

}  // namespace game
