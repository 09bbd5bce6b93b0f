/*
 * Works out which bone and box a new picture for a slot would have, and leaves the skeleton itself
 * unchanged. The slot and its pieces are checked before the texture is requested, so no picture is
 * fetched without a place for it.
 */
#include "extensions/EyeRotation.h"

#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

std::optional<EyeAttachment> EyeRotation_regionWithTexture2d(const engine::SkeletonNode& skeleton,
                                                             const std::string& imageFile,
                                                             const std::string& slotName, float dx,
                                                             float dy) {
    const auto slot = skeleton.findSlot(slotName);
    if (!slot || skeleton.skeleton().pose().slots[*slot].picture == engine::kNoPicture) return std::nullopt;
    const auto pieces = skeleton.skeleton().piecesOf(*slot);
    if (pieces.empty()) return std::nullopt;
    engine::Ref<engine::Texture> picture(engine::textures().get(imageFile));
    if (!picture) return std::nullopt;

    // Truncation goes towards zero, so 2.7 becomes 2 and -2.7 becomes -2.
    EyeAttachment eye{.slot = slotName, .picture = picture, .offset = {std::trunc(dx), std::trunc(dy)}};
    // Bone and centre must come from the same piece, as the box is measured in that bone's space.
    eye.bone = pieces.front().bone;
    constexpr float kScale = engine::SkeletonNode::kLooseUnitsPerPixel;
    const engine::Size size = picture->size();
    eye.box = engine::Rect::around(pieces.front().box.centre() + eye.offset * kScale,
                                   {size.width * kScale, size.height * kScale});
    return eye;
}

}  // namespace game
