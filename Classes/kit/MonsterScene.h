// The frame of the two monster levels' scene classes, on the kit's scene frame: the shared layers in their
// fixed order (settings panel at z 100, bar at z 1000, then a blinking-hand layer and the burst layers at
// z 100, so that the panel draws lowest among them), the tap that hides the panel while a tool is held, the
// praise that a voice line in progress holds back, and the one finger that a held tool follows.
//
//     class FireMonster_HotDog : public MonsterScene<FireMonster_HotDog> {
//     public:
//         static constexpr SceneValues kValues = monsterValues("FireMonster_HotDog");
//     private:
//         void build() override { addMonsterLayers(4); ... }
//     };
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Layer.h"

namespace game {

class HintAnimation1;

// The row of values every monster scene starts from: "tap button.mp3" hides the panel while a tool is held,
// touches do nothing while a full bar hands over, Back leads to the town, and the wide layout squeezes.
constexpr SceneValues monsterValues(const char* name) {
    return SceneValues{.name = name,
                       .tapSound = "tap button.mp3",
                       .tapHidesPanel = true,
                       .levelupGuard = LevelupGuard::kAll,
                       .wideLayerScale = kWideSqueeze.layer,
                       .wideBackgroundScale = kWideSqueeze.background};
}

class MonsterFrame : public FrameLayer {
public:
    static constexpr int kPanelZ = 100;
    static constexpr int kBarZ = 1000;
    static constexpr int kHintZ = 100;
    static constexpr int kBurstZ = 100;
    static constexpr int kMaxBurstLayers = 4;
    // How long a praise holds back the next one.
    static constexpr float kPraiseLock = 3;

    using FrameLayer::FrameLayer;

    HintAnimation1* hintLayer() const { return hint_; }
    // The burst layers, 1 to the number that addMonsterLayers made. Two bursts due at the same moment need
    // two layers, as one layer keeps one pending burst.
    ParticleSetup* bursts(int which = 1) const { return bursts_[static_cast<std::size_t>(which - 1)]; }

    // A random line of the praise list, unless one is still being said; the lock then lifts on the praise
    // timer's next firing. The timer, once armed, fires at its last interval for as long as the scene lives.
    void Appriciation();
    void Reset_Vocal();
    // Sets the lock now and lifts it on the timer's firing after `seconds`: an opening line that praise must
    // not cut into.
    void holdPraise(float seconds);
    bool vocal_lock = false;

    // Where a node waits out of sight, keeping its state.
    static constexpr engine::Vec2 kParked{100000, 100000};

    // Building, in design units (`at` is applied here).
    engine::Sprite* addSprite(const std::string& file, engine::Vec2 design, int z = 0);
    // At the window's centre, scaled for the window; the caller names it as a background with stretch.
    engine::Sprite* addBackground(const std::string& file);
    // Scaled by UniformScale, emitting unless `stopped`.
    engine::ParticleSystem* addParticles(const std::string& file, engine::Vec2 design, int z,
                                         bool stopped = false);
    // "name.json" with "name.atlas", in its setup pose and playing "Idle" in a loop, `scale` times the
    // window's.
    engine::SkeletonNode* addSkeleton(const std::string& name, engine::Vec2 design, float scale, int z);
    // A node that the wide layout stretches back over the window, as the backgrounds are.
    void stretch(engine::Node* node) { stretchOnWideScreen(node); }

    // A node under the finger: its box holds the touch point.
    bool touches(const engine::Node* node) const;
    // Into the hand: the tap sound, the panel hidden, and a quick press pulse to `pressed` times the
    // window's scale, then to `rest` times it.
    void pickUp(engine::Node* tool, float pressed = 1.1f, float rest = 1);
    void showPanel();
    void addProgress(float step);

    // A held tool follows the finger that took it and no other: a second finger neither moves it nor lets it
    // go. `takes` claims the tool for the finger of a touch that began, when no finger holds one.
    bool takes(const engine::Touch& touch);
    // The finger holding a tool, if this touch is it.
    bool holds(const engine::Touch& touch) const { return holder_ && *holder_ == touch.finger; }
    bool fingerHolds() const { return holder_.has_value(); }
    // A step that ends while the tool is held lets go of the finger, whose end may never be heard.
    void letGo() { holder_.reset(); }

protected:
    // Back from under a pushed scene, such as a reward board, no finger holds a tool: the one that held it
    // lifted while a full bar handed over, when touches do nothing, or on the board, so the step never heard
    // its end, and the next touch must be free to take a tool.
    void onSceneStarted() override;
    // The panel, the bar, one blinking-hand layer and `burstLayers` burst layers, in that order.
    void addMonsterLayers(int burstLayers = 1);
    // The lines that Appriciation chooses from; the scenes of the trash chain but its hub give kPraiseLines.
    void setPraise(std::span<const char* const> lines) { praise_ = lines; }
    // From now on each praise cuts off the line whose id `last` keeps, and keeps its own id there, as the
    // trash piles and the sorting scenes do. Without it praise plays over whatever is being said, as in the
    // hub.
    void keepPraiseIn(engine::EffectId& last) { lastPraise_ = &last; }
    // Stops the line whose id `last` keeps and says `line` in its place.
    static void sayInPlaceOf(engine::EffectId& last, const char* line);
    static constexpr std::array<const char*, 9> kPraiseLines{
        "DOING GOOD .mp3", "CORRECT .mp3",   "FANTASTIC JOB .mp3",  "GOOD .mp3",     "GREAT .mp3",
        "SUPER .mp3",      "VERY GOOD .mp3", "THAT'S PERFECT .mp3", "WELL DONE .mp3"};

private:
    HintAnimation1* hint_ = nullptr;
    std::array<ParticleSetup*, kMaxBurstLayers> bursts_{};
    std::span<const char* const> praise_ = kPraiseLines;
    engine::EffectId* lastPraise_ = nullptr;
    std::optional<int> holder_;
};

// Makes the class as SceneFrame does, on the monster frame.
template <typename Self>
class MonsterScene : public SceneFrame<Self, MonsterFrame> {};

}  // namespace game
