// The five flowers that the good monster wears on his head, each riding the bone "bone2" at its offset, and
// the tap boxes that stand over them while the child makes them bloom.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class SkeletonNode;
}

namespace game {

class KxSkeletonSprite;

struct MonsterFlowers {
    static constexpr int kCount = 5;
    static constexpr const char* kBone = "bone2";
    static constexpr std::array<engine::Vec2, kCount> kOffsets{
        {{10, 255}, {65, 240}, {-47, 240}, {115, 215}, {-100, 215}}};

    // A flower of that picture on each offset, upright and at its own size whatever the bone does.
    static std::array<KxSkeletonSprite*, kCount> grow(engine::SkeletonNode& monster, const char* picture,
                                                      int opacity);
};

}  // namespace game
