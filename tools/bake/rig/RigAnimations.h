// Turns the animation lines of a .rig file into keys and waves.
#pragma once

#include "tools/bake/rig/RigScript.h"

namespace bake {

// `rig` must have its bones and slots already.
std::vector<engine::Animation> compileAnimations(const RigScript& script, const engine::SkeletonData& rig);

}  // namespace bake
