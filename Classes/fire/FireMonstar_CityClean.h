// The fire monster's level, sub-scenes 1 to 8: the burning city and its soot, the dried river, the fish
// bowl, the feeding, the refilling, the fish going home, the celebration and the monster sent home. Each
// sub-scene is a fresh scene built for `globals.MonsterView_Count`; the layer keeps what they share (the
// shared layers, the background, the latches and counters, the chain's next step: ChainScene.h) and hands
// the sub-scene to a small type of its own (CityStep.h). After the eighth comes the hot-dog class.
#pragma once

#include "Classes/fire/ChainScene.h"
#include "engine/core/Geometry.h"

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
    void Phase_Complete_Scene5(engine::Vec2 burstAt);

    // Every touch is ignored while set.
    bool isSceneDone = false;
    void Tap_Reset() { isSceneDone = false; }

private:
    void build() override;
    // Also while the sub-scene is a cut-scene, or done.
    bool ignoresTouches() const override;
};

extern template class ChainScene<FireMonstar_CityClean, CityStep>;

}  // namespace game
