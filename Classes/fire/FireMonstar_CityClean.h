// The fire monster's level, sub-scenes 1 to 8: the burning city and its soot, the dried river, the fish
// bowl, the feeding, the refilling, the fish going home, the celebration and the monster sent home. Each
// sub-scene is a fresh scene built for `globals.MonsterView_Count`; the layer keeps what they share (the
// shared layers, the background, the latches and counters, the chain's next step) and hands the sub-scene
// to a small type of its own (CityStep.h). After the eighth comes the hot-dog class.
#pragma once

#include <memory>
#include <string>

#include "Classes/kit/MonsterScene.h"
#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class CityStep;

class FireMonstar_CityClean : public MonsterScene<FireMonstar_CityClean> {
public:
    static constexpr SceneValues kValues = monsterValues("FireMonstar_CityClean");
    static constexpr int kSubScenes = 8;
    // The fade from one sub-scene to the next.
    static constexpr float kFadeSeconds = 1;

    FireMonstar_CityClean();
    ~FireMonstar_CityClean() override;

    int subScene() const { return subScene_; }

    // Moves the chain on: all effects stop, and the next sub-scene (the hot dogs after the eighth) fades in.
    void Replace_Scene();
    // The end of the refilling and of the monster sent home: the phase burst at the stick, 5 on the bar, and
    // the next sub-scene 1.5 s later.
    void Phase_Complete_Scene5(engine::Vec2 burstAt);
    void Start_Vocal() override;

    // What the sub-scenes share.
    engine::Sprite* BG_Sprite = nullptr;
    int Selected_Index = 0;
    int Counter = 0;
    // Every touch is ignored while set.
    bool isSceneDone = false;
    bool isSfxPlaying = false;
    bool isParticlePlaying = false;
    void Tap_Reset() { isSceneDone = false; }
    void sfx_reset() { isSfxPlaying = false; }
    void part_reset() { isParticlePlaying = false; }
    // The sub-scene's full-screen background, stretched back over the window by the wide layout.
    engine::Sprite* addBackground(const std::string& file);

private:
    void build() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    bool ignoresTouches() const;

    int subScene_ = 0;
    std::unique_ptr<CityStep> step_;
};

}  // namespace game
