// The eyes that follow the finger: the eye built for a slot, without setting it there. The skeleton node's
// EyeRotation_setTexture builds and sets it at once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class SkeletonNode;
}

namespace game {

// One eye picture for one slot. The caller owns it until it is set.
struct EyeAttachment {
    std::string slot;
    engine::Ref<engine::Texture> picture;
    // The finger's pull, in whole pixels.
    engine::Vec2 offset;
    // The bone of what the slot shows now, and the eye's box in that bone's space: the picture at
    // SkeletonNode::kLooseUnitsPerPixel of its pixels, about the middle of the slot's box moved by the
    // offset.
    int bone = 0;
    engine::Rect box;
};

// Nothing when the skeleton has no slot of that name, the slot shows nothing, or the picture cannot be had.
std::optional<EyeAttachment> EyeRotation_regionWithTexture2d(const engine::SkeletonNode& skeleton,
                                                             const std::string& imageFile,
                                                             const std::string& slotName, float dx, float dy);

}  // namespace game
