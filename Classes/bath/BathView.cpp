// Where things stand in the tub scene as it opens. The steps themselves are in BathViewSteps.cpp.
#include "Classes/bath/BathView.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "Classes/bath/BathView1.h"
#include "Classes/bath/BathViewLayout.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneHelpers.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

using namespace bath::tub;
using engine::Vec2;

namespace {

// Numbers start at 1, so the element at index 0 is frame 1. The pattern arrives as a parameter,
// which is why fmt::runtime() has to take it past the compile-time check.
std::vector<std::string> numberedFrames(const char* pattern, int count) {
    std::vector<std::string> files;
    for (int k = 1; k <= count; ++k) files.push_back(fmt::format(fmt::runtime(pattern), k));
    return files;
}

// 0.4 to 1.0 of the window scale.
float randomBubbleScale() {
    // A random 0 gives 0.4, the middle of the range 0.7 and the largest value 1.0.
    return UniformScale * (0.4f + 0.6f * static_cast<float>(engine::randomUint32()) / 4294967295.0f);
}

}  // namespace

void BathView::build() {
    addProgressBar(kBarZ);
    addParticleLayer(kParticleZ);
    addSettingPanel(kPanelZ);
    // The background, the tub and the water all get depth 0, which leaves their order of creation
    // to decide what covers what.
    background_ = createSprite(this, kBackground, engine::kWindowCentre, 0);
    stretchOnWideScreen(background_);
    Create_PlayArea();
}

// Makes the nodes of all six steps at once. Those whose turn has not come are hidden, transparent
// or placed away from where they are used, so that a step finds its nodes ready.
void BathView::Create_PlayArea() {
    tub_ = createSprite(this, kTub, at(kTubPlace), 0);
    water_ = createSprite(this, numberedFrames(kWaterFrames, kWaterFrameCount)[0], at(kWaterPlace), 0);
    water_->runAction(engine::forever(engine::animate(numberedFrames(kWaterFrames, kWaterFrameCount), 0.1f)));

    girl_ = addChild(engine::SkeletonNode::create(kGirlJson, kGirlAtlas, 1), kGirlZ);
    girl_->setPosition(at(kGirlPlace));
    scaleForWindow(*girl_);
    girl_->setToSetupPose();
    girl_->setAnimation(1, "Idle_EB", true);
    // Eyes keeps a bare pointer, so it can be made only once the girl exists. Its bases stay at
    // zero until takeBases() is called.
    eyes_ = bath::Eyes(girl_, kLeftEyePicture, kRightEyePicture);

    addBubbles();
    addBottle();
    dropProbe_ = createSprite(this, kDropPicture, kParkedProbe, kDropProbeZ);
    dropProbe_->setVisible(false);
    for (std::size_t k = 0; k < tubBubbles_.size(); ++k) {
        tubBubbles_[k] = createSprite(this, kFoamPicture, at(kTubBubblePlaces[k]), kGirlZ);
        // Hidden by opacity, not by visibility. Opacities also serve as step markers in this
        // scene, so a change here can alter more than the look.
        tubBubbles_[k]->setOpacity(0);
    }
    addShower();
    addHairDrops();
    addShampoo();
    for (std::size_t k = 0; k < foamSpots_.size(); ++k) {
        foamSpots_[k] = createSprite(this, kFoamSpotPicture, at(kFoamSpotPlaces[k]), kFoamZ);
        foamSpots_[k]->setOpacity(0);
    }
    arrow_ = createSprite(this, kArrow, at(kArrowStart), kArrowZ);
    // The pulse runs between 90 and 100 percent of the window's scale, separately for each axis,
    // so the arrow keeps the window's proportions.
    arrow_->runAction(engine::forever(engine::scaleTo(kArrowPulse, 0.9f * POSX, 0.9f * POSY),
                                      engine::scaleTo(kArrowPulse, POSX, POSY)));
}

void BathView::addBubbles() {
    for (engine::Sprite*& bubble : bubbles_) {
        // The remainders run from 0 to 397 and from 0 to 37, so a bubble starts between 169 and
        // 566 across and between 200 and 237 in height, before the window's scale is applied.
        const Vec2 place{POSX * static_cast<float>(169 + engine::randomUint32() % 398),
                         POSY * static_cast<float>(200 + engine::randomUint32() % 38)};
        bubble = createSprite(this, kBubblePicture, place, kBubbleZ);
        bubble->setScale(randomBubbleScale());
        bubble->setVisible(false);
    }
}

void BathView::addBottle() {
    bottle_ = createSprite(this, kBottle, at(kBottleStart), kBottleZ);
    // The wait and the glide take 0.5 + 1.5 = 2 seconds. Only then does the picture change to the
    // open bottle, which tips a quarter turn in another half second.
    bottle_->runAction(engine::sequence(engine::delay(0.5f), engine::moveTo(1.5f, at(kBottleInPlace)),
                                        KxImageChange::create(kOpenBottle, 0), engine::rotateBy(0.5f, -90)));
    // This delay repeats the 2 seconds of the bottle's sequence, so that the sound falls on the
    // change of picture. The two run separately and must be changed together.
    runAction(engine::sequence(engine::delay(2), KxSoundAction::create("bottle open.mp3", 0.55f, 0)));
}

void BathView::addShower() {
    shower_ = createSprite(this, kShower, at(kShowerParked), kToolZ);
    // The shower's position now names a point at 0.15 of its height instead of its centre, which
    // matters to every place it is moved to.
    shower_->setAnchorPoint({0.5f, 0.15f});
    showerSpray_ = shower_->addChild(engine::ParticleSystem::create(kShowerSpray), 0);
    showerSpray_->setPosition(kSprayInShower);
    showerSpray_->setScale(0.55f, 1);
    // The spray is a child and moves with the shower. It is stopped as soon as it is made, so no
    // water runs while the shower is parked.
    showerSpray_->stopSystem();
    sprayProbe_ = createSprite(this, kFoamPicture, kParkedProbe, kToolZ);
    sprayProbe_->setVisible(false);
    // The probe is not shown, so its opacity is free to act as a marker. It starts with the
    // wetting, the first of the shower's two turns.
    sprayProbe_->setOpacity(kWetting);
}

void BathView::addHairDrops() {
    for (std::size_t k = 0; k < hairDrops_.size(); ++k) {
        KxSkeletonSprite* drop = KxSkeletonSprite::create(kHairDropPicture, girl_);
        // Without a drop the array keeps null at this index, so code that walks `hairDrops_` has
        // to check each entry.
        if (drop) {
            drop->AttachBone(kHairBone, kHairDropOffsets[k].x, kHairDropOffsets[k].y);
            // The drop takes only its place from the bone: it neither turns nor grows with it.
            drop->CanUpdateRotation(false);
            drop->CanUpdateScaling(false);
            drop->setOpacity(0);
        }
        hairDrops_[k] = drop;
        // A drop on the hair and its wet spot share the index `k`, and both arrays have the same
        // length.
        wetSpots_[k] = createSprite(this, kHairDropPicture, at(kWetSpotPlaces[k]), kWetSpotZ);
        wetSpots_[k]->setVisible(false);
        wetSpots_[k]->setOpacity(0);
    }
}

void BathView::addShampoo() {
    // The 700 is not multiplied by POSY, so the bottle waits the same distance from its scaled
    // place in any window. With POSY at 1 its y is 478 - 700 = -222.
    shampooBottle_ = createSprite(this, kShampooBottle, {POSX * 359, POSY * 478 - 700}, kShampooZ);
    shampooBottle_->setRotation(40);
    shampooBottle_->setOpacity(kNotYetUsable);

    hand_ = createSprite(this, kHand, at(kHandPlace), kGirlZ);
    hand_->setVisible(false);
    // The pulse already runs while the hand is hidden, so showing the hand is enough to start the
    // hint.
    hand_->runAction(
        engine::forever(engine::scaleTo(0.5f, UniformScale * 0.9f), engine::scaleTo(0.5f, UniformScale)));
    // The spray lies behind the hand at depth -1 and the cream in front at 5. As children of the
    // hand, both are hidden with it and share its pulse.
    handSpray_ = hand_->addChild(engine::ParticleSystem::create(kHandSpray), -1);
    handSpray_->setPosition(kSprayInHand);
    handSpray_->stopSystem();
    cream_ = createSprite(hand_, kCream, kCreamInHand, 5);
    cream_->setOpacity(0);
}

void BathView::View_complete() {
    bath::fadeTo(*this, BathView1::createScene());
}

}  // namespace game
