// The fire monster's level, sub-scenes 9 to 12: the monster, sent home, turns cook. He says hi by the stove,
// the child lays three sausages into buns, squeezes mustard and then ketchup over them, and the finale lets
// the settings panel's next button pulse. As in the city, each sub-scene is a fresh scene built for
// `globals.MonsterView_Count`, and the layer hands it to a small type of its own (HotDogStep.h).
#pragma once

#include <memory>
#include <string>

#include "Classes/kit/MonsterScene.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class HotDogStep;

class FireMonster_HotDog : public MonsterScene<FireMonster_HotDog> {
public:
    static constexpr SceneValues kValues = monsterValues("FireMonster_HotDog");
    static constexpr int kFirst = 9;
    static constexpr int kLast = 12;
    // Two bursts due at the same moment need two layers.
    static constexpr int kBurstLayers = 4;
    static constexpr float kFadeSeconds = 1;

    FireMonster_HotDog();
    ~FireMonster_HotDog() override;

    int subScene() const { return subScene_; }

    // Moves the chain on: all effects stop, and the next sub-scene fades in; after the last the next button
    // pulses and the scene stays.
    void Replace_Scene();
    void Start_Vocal() override;

    engine::Sprite* BG_Sprite = nullptr;
    int Selected_Index = 0;
    int Counter = 0;
    bool isSfxPlaying = false;
    bool isParticlePlaying = false;
    void sfx_reset() { isSfxPlaying = false; }
    void part_reset() { isParticlePlaying = false; }
    // The sub-scene's full-screen background, stretched back over the window by the wide layout.
    engine::Sprite* addBackground(const std::string& file);

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    int subScene_ = 0;
    std::unique_ptr<HotDogStep> step_;
};

}  // namespace game
