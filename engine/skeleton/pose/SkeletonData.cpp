/*
 * Looks up the parts of a rig by name and gives keyed things a readable name. A miss yields an
 * empty optional or null, and reporting it is left to the caller.
 */
#include "engine/skeleton/pose/SkeletonData.h"

#include <algorithm>

namespace engine {

std::optional<int> SkeletonData::findBone(std::string_view name) const {
    return indexOfName(bones, name);
}

std::optional<int> SkeletonData::findSlot(std::string_view name) const {
    return indexOfName(slots, name);
}

std::optional<int> SkeletonData::findSkin(std::string_view name) const {
    // Skins are bare strings, without the `name` member that indexOfName needs.
    const auto found = std::ranges::find(skins, name);
    if (found == skins.end()) return std::nullopt;
    return static_cast<int>(found - skins.begin());
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOfName(animations, name);
    // Points into the rig's own list, so it holds as long as the data does.
    return index ? &animations[*index] : nullptr;
}

std::string SkeletonData::nameOf(const Keyed& keyed) const {
    // Without a property the target counts slots.
    if (!keyed.property) return slots[keyed.target].name + " picture";
    const std::string& owner =
        belongsToBone(*keyed.property) ? bones[keyed.target].name : slots[keyed.target].name;
    return owner + " " + std::string(kPropertyNames[static_cast<int>(*keyed.property)]);
}

}  // namespace engine
