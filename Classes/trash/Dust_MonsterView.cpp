/*
 * Builds the hub for the phase that the global count names, and passes vocals, touches and
 * completion on to that phase object, step_. The count outlives the scene: ReplaceScene raises it
 * and creates the same scene again, so build reads the new value and makes the next phase. With a
 * count outside 1 to 5 there is no phase, and the calls meant for it do nothing. Touches pass a
 * one-finger gate, so that a phase deals with a single holder of its tool.
 */
#include "Classes/trash/Dust_MonsterView.h"

#include <array>

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/trash/HubPhase.h"
#include "Classes/trash/MonsterView_1.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;
constexpr int kPlayPhase = 4;
constexpr int kFinale = 5;
constexpr std::array<const char*, 7> kHubPraise{"DOING GOOD .mp3", "FANTASTIC JOB .mp3", "GOOD .mp3",
                                                "GREAT .mp3",      "SUPER .mp3",         "VERY GOOD .mp3",
                                                "WELL DONE .mp3"};

std::unique_ptr<HubPhase> makePhase(int phase, Dust_MonsterView& hub) {
    switch (phase) {
        case 1: return makeMonsterEats(hub);
        case 2: return makeTreeGrowth(hub);
        case 3: return makeCreeper(hub);
        case 4: return makeMonsterMadeGood(hub);
        case 5: return makeHubFinale(hub);
        default: return nullptr;
    }
}

}  // namespace

// Defined here, where HubPhase.h has made HubPhase a complete type, as unique_ptr needs in order
// to delete it; the header just declares the name.
Dust_MonsterView::Dust_MonsterView() = default;
Dust_MonsterView::~Dust_MonsterView() = default;

void Dust_MonsterView::build() {
    engine::audio().playMusic("LEVEL SCREEN.mp3", true);
    // Two burst layers, so that the last flower's sparkle and the phase's burst do not take each other's
    // turn.
    addMonsterLayers(2);
    hint_DM = hintLayer();
    part_DM = bursts(1);
    setPraise(kHubPraise);
    monster_stage = 1;
    // The phase is built last, since it may use the layers, the praise and the monster_stage set
    // above.
    step_ = makePhase(globals.DustMonster_Count, *this);
    if (step_) step_->build();
}

void Dust_MonsterView::Start_Vocal() {
    if (step_) step_->startVocal();
}

void Dust_MonsterView::Phase_Complete() {
    if (step_) step_->phaseComplete();
}

void Dust_MonsterView::ReplaceScene() {
    engine::audio().stopAllEffects();
    switch (globals.DustMonster_Count) {
        case 1:
        case 2:
        case kPlayPhase:
            // Raised before createScene, as the new hub's build reads it.
            ++globals.DustMonster_Count;
            replaceSceneFrom(*this,
                             engine::TransitionFade::create(kFadeSeconds, Dust_MonsterView::createScene()));
            break;
        // The count stays 3 through the scenes in between; Dust_Monster_BuildingView sets it to 4
        // on its way back here.
        case 3:
            replaceSceneFrom(*this,
                             engine::TransitionFade::create(kFadeSeconds, MonsterView_1::createScene()));
            break;
        case kFinale:
            if (settingPanel()) settingPanel()->pulse(SettingPanel::kHome);
            break;
        default: break;
    }
}

bool Dust_MonsterView::onTouchesBegan(const engine::Touch& touch) {
    // While one finger holds a tool, a second one is ignored; began() returning true makes this
    // finger the holder.
    if (!step_ || fingerHolds()) return true;
    if (step_->began()) takes(touch);
    return true;
}

void Dust_MonsterView::onTouchesMoved(const engine::Touch& touch) {
    // With no holder, the moves of any finger reach the phase; with one, just the holder's do.
    if (!step_ || (fingerHolds() && !holds(touch))) return;
    step_->moved();
}

void Dust_MonsterView::onTouchesEnded(const engine::Touch& touch) {
    if (!step_ || (fingerHolds() && !holds(touch))) return;
    // The phase hears the end while the finger still counts as the holder; letGo follows.
    step_->ended();
    showPanel();
    letGo();
}

engine::Sprite* Dust_MonsterView::addSprite(const std::string& file, engine::Vec2 design, int z) {
    return createSprite(this, file, at(design), z);
}

engine::Sprite* Dust_MonsterView::addBackground(const std::string& file) {
    bg_sprite = createBackground(this, file);
    stretchOnWideScreen(bg_sprite);
    return bg_sprite;
}

engine::ParticleSystem* Dust_MonsterView::addParticles(const std::string& file, engine::Vec2 design, int z) {
    engine::ParticleSystem* particles = AddParticle(this, file, at(design), false, false, z);
    particles->setScale(UniformScale);
    return particles;
}

engine::SkeletonNode* Dust_MonsterView::addSkeleton(const std::string& name, engine::Vec2 design, float scale,
                                                    int z) {
    // Each phase starts its own animations; the hub's rigs have no common idle to start with.
    engine::SkeletonNode* skeleton =
        addChild(engine::SkeletonNode::create(name + ".json", name + ".atlas"), z);
    skeleton->setPosition(at(design));
    skeleton->setScale(scale * POSX, scale * POSY);
    skeleton->setToSetupPose();
    return skeleton;
}

void Dust_MonsterView::showPanel() {
    if (settingPanel()) settingPanel()->setVisible(true);
}

void Dust_MonsterView::addProgress(float step) {
    progressBar()->Update_Progress(step);
}

}  // namespace game
