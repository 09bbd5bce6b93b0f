// The fire monster's level, sub-scenes 9 to 12: the monster, sent home, turns cook. He says hi by the stove,
// the child lays three sausages into buns, squeezes mustard and then ketchup over them, and the finale lets
// the settings panel's next button pulse. As in the city, each sub-scene is a fresh scene built for
// `globals.MonsterView_Count`, and the layer hands it to a small type of its own (HotDogStep.h).
#pragma once

#include <array>

#include "Classes/fire/ChainScene.h"

namespace engine {
class ParticleSystem;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace game {

class HotDogStep;

class FireMonster_HotDog : public ChainScene<FireMonster_HotDog, HotDogStep> {
public:
    static constexpr SceneValues kValues = monsterValues("FireMonster_HotDog");
    static constexpr int kFirst = 9;
    static constexpr int kLast = 12;
    // Two bursts due at the same moment need two layers.
    static constexpr int kBurstLayers = 4;
    static constexpr float kFadeSeconds = 1;

    FireMonster_HotDog();
    ~FireMonster_HotDog() override;

    // Moves the chain on: all effects stop, and the next sub-scene fades in; after the last the next button
    // pulses and the scene stays.
    void Replace_Scene();

    // The shared layers: the hand that sub-scene 10 shows, and the burst layers 1 to 4 (none at 0).
    HintAnimation1* hint_HD = nullptr;
    std::array<ParticleSetup*, kBurstLayers + 1> part_HD{};

    // What several sub-scenes have, each its own: the monster (9, 12); the table (9, 10, 11), the stove and
    // the ketchup bottle on the table (9, 10), and the mustard bottle there, which is the bottle squeezed in
    // 11; the sausages dragged (10) and the hot dogs (11); the brush that uncovers the sauces (11), the
    // completion panel in 12; the stove's steam (10) and the ketchup (11).
    engine::SkeletonNode* Monster_Skeleton = nullptr;
    engine::Sprite* Table_Sprite = nullptr;
    engine::Sprite* Stove_Sprite = nullptr;
    engine::Sprite* Ketchup_Bottle = nullptr;
    engine::Sprite* Mustard_Bottle = nullptr;
    std::array<engine::Sprite*, 3> Sausage_Sprite{};
    engine::Sprite* Brush_Sprite = nullptr;
    engine::ParticleSystem* catchup_particle = nullptr;

private:
    void build() override;
    void layersAdded() override;
};

extern template class ChainScene<FireMonster_HotDog, HotDogStep>;

}  // namespace game
