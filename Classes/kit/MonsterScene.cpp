/*
 * Builds the shared layers of a monster level and looks after its praise, its held tool and its
 * scaled nodes. A tool's finger is claimed by `takes`, checked by `holds` and freed by `letGo`.
 * Praise runs through one flag, `vocal_lock`, which is set before a line plays and lifted by a
 * timer. Positions come in design units and skeleton and press scales as multiples of the window's
 * scale; both are converted here.
 */
#include "Classes/kit/MonsterScene.h"

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr float kPressSeconds = 0.1f;

}  // namespace

void MonsterFrame::addMonsterLayers(int burstLayers) {
    addSettingPanel(kPanelZ);
    addProgressBar(kBarZ);
    hint_ = addChild(HintAnimation1::create(), kHintZ);
    for (int layer = 0; layer < burstLayers && layer < kMaxBurstLayers; ++layer) {
        // The first burst layer goes through addParticleLayer, so the frame's own `particles_` is
        // the same layer as bursts(1). A count above 4 is cut to 4, and entries beyond the count
        // stay null.
        bursts_[static_cast<std::size_t>(layer)] =
            layer == 0 ? addParticleLayer(kBurstZ) : addChild(ParticleSetup::create(), kBurstZ);
    }
}

void MonsterFrame::Appriciation() {
    // The empty check also keeps randomBelow from being asked for a number below 0.
    if (vocal_lock || praise_.empty()) return;
    holdPraise(kPraiseLock);
    const char* line =
        praise_[static_cast<std::size_t>(engine::randomBelow(static_cast<int>(praise_.size())))];
    if (lastPraise_) {
        sayInPlaceOf(*lastPraise_, line);
    } else {
        playSound(line);
    }
}

void MonsterFrame::sayInPlaceOf(engine::EffectId& last, const char* line) {
    engine::audio().stopEffect(last);
    last = playSound(line);
}

void MonsterFrame::Reset_Vocal() {
    vocal_lock = false;
}

void MonsterFrame::holdPraise(float seconds) {
    vocal_lock = true;
    schedule(&MonsterFrame::Reset_Vocal, seconds);
}

bool MonsterFrame::takes(const engine::Touch& touch) {
    if (holder_) return false;
    holder_ = touch.finger;
    return true;
}

void MonsterFrame::onSceneStarted() {
    // The base call may replay touch ends kept back during a level-up, and a handler that asks
    // `holds` still needs the finger then. Letting go first would make it ignore them.
    FrameLayer::onSceneStarted();
    letGo();
}

engine::Sprite* MonsterFrame::addSprite(const std::string& file, engine::Vec2 design, int z) {
    return createSprite(this, file, at(design), z);
}

engine::Sprite* MonsterFrame::addBackground(const std::string& file) {
    return createBackground(this, file);
}

engine::ParticleSystem* MonsterFrame::addParticles(const std::string& file, engine::Vec2 design, int z,
                                                   bool stopped) {
    engine::ParticleSystem* particles = AddParticle(this, file, at(design), stopped, false, z);
    particles->setScale(UniformScale);
    return particles;
}

engine::SkeletonNode* MonsterFrame::addSkeleton(const std::string& name, engine::Vec2 design, float scale,
                                                int z) {
    engine::SkeletonNode* skeleton =
        createSkeletonAnimation(this, name + ".json", name + ".atlas", 1, at(design), z);
    // A `scale` of 0.5 gives half of POSX across and half of POSY down.
    skeleton->setScale(scale * POSX, scale * POSY);
    skeleton->setToSetupPose();
    return skeleton;
}

bool MonsterFrame::touches(const engine::Node* node) const {
    // A tool shrunk to nothing, such as one that waits for its call, is not there to be taken.
    const engine::Rect box = node->getBoundingBox();
    return box.width > 0 && box.height > 0 && box.contains(Touch_Location);
}

void MonsterFrame::pickUp(engine::Node* tool, float pressed, float rest) {
    // Tap_Sound also hides the settings panel here; the frame shows it again when a touch ends.
    Tap_Sound();
    tool->runAction(engine::sequence(engine::scaleTo(kPressSeconds, pressed * POSX, pressed * POSY),
                                     engine::scaleTo(kPressSeconds, rest * POSX, rest * POSY)));
}

void MonsterFrame::showPanel() {
    if (settingPanel()) settingPanel()->setVisible(true);
}

void MonsterFrame::addProgress(float step) {
    if (progressBar()) progressBar()->Update_Progress(step);
}

}  // namespace game
