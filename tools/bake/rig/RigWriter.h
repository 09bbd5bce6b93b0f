// Writes a rig as the two texts that engine::parseSkeleton reads.
#pragma once

#include "engine/skeleton/pose/SkeletonData.h"

namespace bake {

struct RigTexts {
    std::string json;
    std::string atlas;
};

RigTexts writeRig(const engine::SkeletonData& rig);

}  // namespace bake
