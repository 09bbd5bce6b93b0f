// What the fire monster's two scene classes share: each sub-scene is a fresh scene built for
// `globals.MonsterView_Count`, which hands it to a small type of its own (`Step`: CityStep.h, HotDogStep.h)
// that builds it and hears its touches, while the layer keeps the shared background, latches and counters.
// A held tool follows the finger that took it alone until it lifts.
#pragma once

#include <memory>
#include <string>

#include "Classes/kit/MonsterScene.h"

namespace game {

template <typename Self, typename Step>
class ChainScene : public MonsterScene<Self> {
public:
    ChainScene();
    ~ChainScene() override;

    void Start_Vocal() override;

    // What the sub-scenes share.
    // The touch of the running handler, in the layer's space.
    const engine::Vec2& Touch_Point = this->Touch_Location;
    engine::Sprite* BG_Sprite = nullptr;
    int Selected_Index = 0;
    int Counter = 0;
    bool isSfxPlaying = false;
    bool isParticlePlaying = false;
    void sfx_reset() { isSfxPlaying = false; }
    void part_reset() { isParticlePlaying = false; }
    // The sub-scene's full-screen background, stretched back over the window by the wide layout.
    engine::Sprite* addBackground(const std::string& file);

protected:
    using StepMaker = std::unique_ptr<Step> (*)(int subScene, Self& scene);
    // The shared layers with `burstLayers` burst layers, then the sub-scene that `make` gives for the count.
    void buildStep(StepMaker make, int burstLayers);
    // The shared layers are there, and no sub-scene is built yet.
    virtual void layersAdded() {}
    const Step* step() const { return step_.get(); }
    // No touch is heard, not even its end, while this holds: by default while there is no sub-scene.
    virtual bool ignoresTouches() const { return !step_; }

private:
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    std::unique_ptr<Step> step_;
};

}  // namespace game
