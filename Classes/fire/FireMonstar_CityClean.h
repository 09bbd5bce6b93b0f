// The fire monster's level, sub-scenes 1 to 8: the burning city and its soot, the dried river, the fish
// bowl, the feeding, the refilling, the fish going home, the celebration and the monster sent home. Each
// sub-scene is a fresh scene built for `globals.MonsterView_Count`; the layer keeps what they share (the
// shared layers, the background, the latches and counters, the chain's next step: ChainScene.h) and hands
// the sub-scene to a small type of its own (CityStep.h). After the eighth comes the hot-dog class.
#pragma once

#include <array>

#include "Classes/fire/ChainScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Geometry.h"

namespace engine {
class ParticleSystem;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace game {

class CityStep;

class FireMonstar_CityClean : public ChainScene<FireMonstar_CityClean, CityStep> {
public:
    static constexpr SceneValues kValues = monsterValues("FireMonstar_CityClean");
    static constexpr int kSubScenes = 8;
    // The fade from one sub-scene to the next.
    static constexpr float kFadeSeconds = 1;

    FireMonstar_CityClean();
    ~FireMonstar_CityClean() override;

    // Moves the chain on: all effects stop, and the next sub-scene (the hot dogs after the eighth) fades in.
    void Replace_Scene();
    // The end of the refilling and of the monster sent home: the phase burst at the stick, 5 on the bar, and
    // the next sub-scene 1.5 s later.
    void Phase_Complete_Scene5();

    // Every touch is ignored while set.
    bool isSceneDone = false;
    void Tap_Reset() { isSceneDone = false; }

    // The shared layers: the hand, which no sub-scene of the city shows, and the bursts.
    HintAnimation1* hint_FM = nullptr;
    ParticleSetup* part_FM = nullptr;

    // What several sub-scenes have, each its own: Tavinka's stick (1, 5, 8); an unseen probe or drop box (1,
    // 3, 4, 6), the rays in 7; the nodding arrow (3, 6), the stick's probe in 8; the river's near bank (2, 5)
    // and its water (2, 5); the city's trees (1, 8); the monster (1, 2, 8), Tavinka (1, 5, 7, 8) and the fish
    // (2, 3, 4, 6, 7); the rain, smoke, food or power that streams in 1, 2, 4, 5 and 8; the sound that a
    // sub-scene loops or stops (1, 4, 5, 7); and a fish or the food held (3, 4, 6).
    engine::Sprite* Stick_Sprite = nullptr;
    engine::Sprite* Dummy_Sprite = nullptr;
    engine::Sprite* Arrow_Sprite = nullptr;
    engine::Sprite* UpSide_Sprite = nullptr;
    engine::ProgressTimer* Water_Timer = nullptr;
    std::array<engine::Sprite*, 4> Tree_Sprite{};
    engine::SkeletonNode* Monster_Skeleton = nullptr;
    engine::SkeletonNode* Girl_Skeleton = nullptr;
    std::array<engine::SkeletonNode*, 8> Fish_Skeleton{};
    engine::ParticleSystem* rain_particle = nullptr;
    engine::EffectId Effect_ID = engine::kNoEffect;
    bool isDragging = false;

private:
    void build() override;
    void layersAdded() override;
    // Also while the sub-scene is a cut-scene, or done.
    bool ignoresTouches() const override;
};

extern template class ChainScene<FireMonstar_CityClean, CityStep>;

}  // namespace game
