// The fire monster's level, sub-scenes 9 to 12: the monster, sent home, turns cook. He says hi by the stove,
// the child lays three sausages into buns, squeezes mustard and then ketchup over them, and the finale lets
// the settings panel's next button pulse. As in the city, each sub-scene is a fresh scene built for
// `globals.MonsterView_Count`, and the layer hands it to a small type of its own (HotDogStep.h).
#pragma once

#include "Classes/fire/ChainScene.h"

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

private:
    void build() override;
};

extern template class ChainScene<FireMonster_HotDog, HotDogStep>;

}  // namespace game
