/*
 * Hangs one sprite of the given picture on each head offset of a skeleton and returns them in
 * offset order, so that index k names the same place in each set grown on the same monster.
 */
#include "Classes/trash/MonsterFlowers.h"

#include "Classes/kit/KxSkeletonSprite.h"

namespace game {

std::array<KxSkeletonSprite*, MonsterFlowers::kCount> MonsterFlowers::grow(engine::SkeletonNode& monster,
                                                                           const char* picture, int opacity) {
    std::array<KxSkeletonSprite*, kCount> flowers{};
    for (std::size_t k = 0; k < kCount; ++k) {
        flowers[k] = KxSkeletonSprite::create(picture, &monster);
        flowers[k]->CanUpdateRotation(false);
        flowers[k]->CanUpdateScaling(false);
        flowers[k]->setScale(1);
        flowers[k]->setOpacity(opacity);
        flowers[k]->AttachBone(kBone, kOffsets[k].x, kOffsets[k].y);
    }
    return flowers;
}

}  // namespace game
