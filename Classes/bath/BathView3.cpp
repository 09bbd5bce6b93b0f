/*
 * Shows a closing tableau that runs by itself: build() sets up the burst, the turning rays and the
 * looping happy girl, and arms view_complete(), which opens the settings panel. No touch handler
 * is defined here, so timers and repeating actions carry the scene.
 */
#include "Classes/bath/BathView3.h"

#include "Classes/app/Globals.h"
#include "Classes/bath/BathShared.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr int kPanelZ = 100;
// Above the panel's 100, unlike in the two scenes before, where the bar lies below it.
constexpr int kBarZ = 1000;
constexpr int kParticleZ = 50;
constexpr int kRaysZ = 1;
constexpr int kGirlZ = 5;
// The bar stands aside, right of the rays.
constexpr float kBarShift = 280;
constexpr float kBurstDelay = 4.5f;
constexpr float kNextButtonDelay = 8.0f;
constexpr float kRaysTurn = 6;
constexpr engine::Vec2 kGirlPlace{512, -150};

}  // namespace

void BathView3::build() {
    addSettingPanel(kPanelZ);
    bath::shiftBar(*addProgressBar(kBarZ), kBarShift + static_cast<float>(globals.I5_Width));
    addParticleLayer(kParticleZ)->ResetParticle(true, at(512, 384), kBurstDelay);
    background_ = createSprite(this, "Bathvie2_bg1.png", engine::kWindowCentre, 0);
    stretchOnWideScreen(background_);
    Create_PlayArea();
    scheduleOnce(&BathView3::view_complete, kNextButtonDelay);
}

void BathView3::Create_PlayArea() {
    rays_ = createSprite(this, "bathview2Rays.png", at(512, 384), kRaysZ);
    // One full turn in 6 s is 60 degrees per second, and it ends at its starting angle, so the
    // repeat shows no jump.
    rays_->runAction(engine::forever(engine::rotateBy(kRaysTurn, -360)));
    girl_ =
        addChild(engine::SkeletonNode::create("After_Bath_Girl.json", "After_Bath_Girl.atlas", 1), kGirlZ);
    girl_->setPosition(at(kGirlPlace));
    scaleForWindow(*girl_);
    girl_->setAnimation(1, "Suit_Happy_EB", true);
    // The jewellery slots are not listed, so they aren't hidden as they were in the earlier
    // scenes.
    bath::setSlotAlphas(
        girl_, {{"blond-hair", 0}, {"hair5", 1}, {"wet-hair1", 0}, {"wet-hair2", 0}, {"wet-hair3", 0}});
}

void BathView3::Start_Vocal() {
    FrameLayer::Start_Vocal();
    playSound("cheer.mp3");
}

void BathView3::view_complete() {
    settingPanel()->autoOpenSettingPanel();
}

}  // namespace game
