// A rig as it is read from its two files (docs/rigs.md). It never changes, so any number of skeletons share
// it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/pose/Animation.h"

namespace engine {

constexpr int kNoParent = -1;
constexpr int kDefaultSkin = 0;

struct BoneData {
    std::string name;
    int parent = kNoParent;  // always an earlier bone
};

// A rectangle of the atlas page that rides a bone.
struct Piece {
    int bone = 0;
    Rect box;     // in the bone's space
    Rect region;  // in the page's pixels, from its top left
};

// One of the things that a slot can show.
struct SlotPicture {
    std::string name;
    std::vector<std::vector<Piece>> piecesBySkin;
};

struct SlotData {
    std::string name;
    std::vector<SlotPicture> pictures;
};

struct SkeletonData {
    std::string page;  // the atlas's picture file
    Size pageSize;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in drawing order
    std::vector<std::string> skins{"Default"};
    std::vector<Animation> animations;
    Pose setup;

    std::optional<int> findBone(std::string_view name) const;
    std::optional<int> findSlot(std::string_view name) const;
    std::optional<int> findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    // As "arm left rotation" or "mouth picture".
    std::string nameOf(const Keyed& keyed) const;
};

struct AtlasError : std::runtime_error {
    using runtime_error::runtime_error;
};
struct SkeletonError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Reads the texts of the two files and multiplies every length by `scale`. Throws one of the errors above.
SkeletonData parseSkeleton(std::string_view json, std::string_view atlas, float scale = 1);

// The position of the item with that `name`.
template <typename Items>
std::optional<int> indexOfName(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace engine
