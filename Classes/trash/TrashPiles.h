// The nine piles of trash around the grubby monster, where they lie in his first phase and in the scene
// where the child taps them away, with the z-orders and sizes that both scenes share.
#pragma once

#include <array>
#include <string>

#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneHelpers.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"

namespace game {

struct TrashPiles {
    static constexpr int kCount = 9;
    static constexpr std::array<engine::Vec2, kCount> dust_position{{{835, 413},
                                                                     {882, 257},
                                                                     {123, 309},
                                                                     {59, 157},
                                                                     {142, 74},
                                                                     {279, 124},
                                                                     {379, 54},
                                                                     {519, 83},
                                                                     {703, 69}}};
    static constexpr int kPileZ = 1;
    static constexpr int kMonsterZ = 2;
    static constexpr int kSmellZ = 3;
    static constexpr int kGirlZ = 3;
    static constexpr float kGirlScale = 0.6f;

    static std::string picture(std::size_t pile) {
        return "Monster_View1_Dust_" + std::to_string(pile + 1) + ".png";
    }

    // The piles, first to ninth, on `layer`.
    static std::array<engine::Sprite*, kCount> lay(engine::Node& layer) {
        std::array<engine::Sprite*, kCount> piles{};
        for (std::size_t pile = 0; pile < kCount; ++pile)
            piles[pile] = createSprite(&layer, picture(pile), at(dust_position[pile]), kPileZ);
        return piles;
    }
};

}  // namespace game
