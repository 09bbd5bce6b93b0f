/*
 * Runs the drying and combing scene as a small state machine driven by touches. build() lays out
 * the room, the girl, the strands and the tools; then onTouchesBegan takes up a tool and
 * onTouchesMoved carries it together with the hidden toolProbe_. Where that probe overlaps a hair
 * area, strand opacities change, and those opacities are the store of progress: update() raises
 * the blond ones under the dryer, comb() lowers them and later raises the styled ones. dried(),
 * firstCombingDone() and secondCombingDone() close the three steps in that order, each preparing
 * what follows.
 */
#include "Classes/bath/BathView1.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/bath/BathView2.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr const char* kBackground = "Bathvie2_bg1.png";
constexpr const char* kCurtain = "bathview2_Dress-curtain.png";
constexpr const char* kDropPicture = "Bathview_shower_toolshower_drops.png";
constexpr const char* kBlondStrand = "bathview_blondhair_{}.png";
constexpr const char* kStyledStrand = "bathview_hair5_{}.png";
constexpr const char* kProbePicture = "Bathview_Bottle_bubble.png";
constexpr const char* kDryer = "bathview2_tools_Dryer.png";
constexpr const char* kAirStream = "Dryerparticle.plist";
constexpr const char* kComb = "bathview2_tools_Comb.png";
constexpr const char* kHairBone = "wet-hair2";

constexpr int kBarZ = 9;
constexpr int kParticleZ = 80;
constexpr int kPanelZ = 100;
// The curtain at 21 is drawn over a held tool at 10, and a held tool over the bar at 9.
constexpr int kCurtainZ = 21;
constexpr int kProbeZ = 50;
constexpr int kHeldZ = 10;

constexpr Vec2 kGirlPlace{512, -150};
constexpr float kCurtainY = 348;
// Used three times: the curtain starts this far left of the centre, the first sweep brings it to
// the centre and the second takes it as far to the right.
constexpr float kCurtainSweep = 1100;
constexpr std::array<Vec2, 4> kDropOffsets{{{25, 25}, {-40, -180}, {-60, -240}, {-50, -320}}};
constexpr Vec2 kBlondOffset{-20, -280};
constexpr Vec2 kStyledOffset{-25, -290};
// Index k ties a target to blondStrands_[k] and styledStrands_[k]; the targets run from the top of
// the hair down.
constexpr std::array<Vec2, 7> kCombTargets{
    {{511, 689}, {498, 591}, {500, 489}, {494, 388}, {490, 265}, {500, 200}, {500, 120}}};
constexpr float kProbeScale = 0.8f;
// The tools come in from beyond the right edge, 600 units further out than where they rest.
constexpr float kToolsOut = 600;
constexpr Vec2 kDryerRest{316, 153};
constexpr Vec2 kCombRest{316, 304};
constexpr Vec2 kCombBack{916, 304};
constexpr Vec2 kAirInDryer{-5, 860};
// The bar's three parts sit further right in the rooms after the tub.
constexpr float kBarShift = 400;

// The dryer meets the hair in this band; above kDryerHighest it only slides sideways.
constexpr engine::Rect kHairBand{403, 101, 173, 602};
constexpr float kDryerHighest = 620;
constexpr Vec2 kDryerProbe{-180, 120};
// With the finger at (621, 604) the comb's probe sits at (511, 689), on the first target.
constexpr Vec2 kCombProbe{-110, 85};

// Opacity steps of the strands and the drops.
constexpr int kDryingStep = 5;
// Steps of 5 from 0 pass 250 only at 255, so drying takes 51 frames of contact.
constexpr int kDried = 250;
constexpr int kCombStep = 50;
// Tied to kCombStep and kBlondGone: a strand goes 255, 205, 155, 105, 55, 5 and is then set to 0.
// At 55 it must still take a stroke, so the three values have to change together.
constexpr int kBlondStillThere = 55;
constexpr int kBlondGone = 5;
constexpr int kStyledMost = 200;
// A styled strand climbs 50, 100, 150, 200, 250 and is then set to 255, which is above
// kStyledMost, so it takes no sixth stroke.
constexpr int kStyledDone = 250;
constexpr float kStepProgress = 4;
constexpr Vec2 kBurst{470, 439};
constexpr float kCombSoundGap = 0.39f;

const std::vector<std::string> kIdleList{"Idle_EB", "Idle", "Idle_EB", "Idle",
                                         "Down",    "Left", "Idle_EB", "Right"};

}  // namespace

void BathView1::build() {
    addSettingPanel(kPanelZ);
    bath::shiftBar(*addProgressBar(kBarZ), kBarShift);
    addParticleLayer(kParticleZ);

    background_ = createSprite(this, kBackground, engine::kWindowCentre, 0);
    stretchOnWideScreen(background_);
    curtain_ =
        createSprite(this, kCurtain, {engine::kWindowSize.width / 2 - kCurtainSweep, kCurtainY}, kCurtainZ);
    Create_PlayArea();
    schedule(&BathView1::Random_Animation, 0);
}

void BathView1::Create_PlayArea() {
    girl_ = addChild(engine::SkeletonNode::create("After_Bath_Girl.json", "After_Bath_Girl.atlas", 1), 0);
    girl_->setPosition(at(kGirlPlace));
    scaleForWindow(*girl_);
    girl_->setAnimation(1, "Idle_EB", true);
    idle_ = bath::IdleVariety(girl_, kIdleList);
    eyes_ = bath::Eyes(girl_, "view2eyeball left.png", "view2eyeball right.png");
    for (std::size_t k = 0; k < drops_.size(); ++k) {
        if (auto* drop = KxSkeletonSprite::create(kDropPicture, girl_)) {
            drop->AttachBone(kHairBone, kDropOffsets[k].x, kDropOffsets[k].y);
            drop->CanUpdateRotation(false);
            drop->CanUpdateScaling(false);
            drops_[k] = drop;
        }
    }
    // The slot wet-hair2 is left out here, so it keeps its alpha until secondCombingDone() hides
    // it.
    bath::setSlotAlphas(girl_, {{"ear-ring-left-big", 0},
                                {"ear-ring-right-big", 0},
                                {"necklace-big", 0},
                                {"blond-hair", 0},
                                {"hair5", 0},
                                {"wet-hair1", 0},
                                {"wet-hair3", 0}});
    addStrands();
    addTools();
}

void BathView1::addStrands() {
    // Returns null when no sprite could be created, which comb() tests for. A new strand starts at
    // opacity 0 because its opacity counts the work done on it.
    const auto strand = [this](const char* pattern, int number, Vec2 offset) {
        const std::string file = fmt::format(fmt::runtime(pattern), number);
        KxSkeletonSprite* sprite = KxSkeletonSprite::create(file.c_str(), girl_);
        if (!sprite) return sprite;
        sprite->AttachBone(kHairBone, offset.x, offset.y);
        sprite->CanUpdateRotation(false);
        sprite->CanUpdateScaling(false);
        sprite->setOpacity(0);
        return sprite;
    };
    for (std::size_t k = 0; k < kStrands; ++k) {
        const int number = static_cast<int>(k) + 1;
        blondStrands_[k] = strand(kBlondStrand, number, kBlondOffset);
        styledStrands_[k] = strand(kStyledStrand, number, kStyledOffset);
        // A target serves only as a box to test against: it stays invisible, and comb(k) compares
        // its bounding box with the probe's.
        combTargets_[k] = createSprite(this, kProbePicture, at(kCombTargets[k]), kProbeZ);
        combTargets_[k]->setScale(kProbeScale * POSX, kProbeScale * POSY);
        combTargets_[k]->setOpacity(0);
        combTargets_[k]->setVisible(false);
    }
}

void BathView1::addTools() {
    // At POSX 1 the dryer starts at x = 316 + 500 + 600 = 1416, and the move by -500 ends at 916.
    dryer_ = createSprite(this, kDryer, {(kDryerRest.x + 500) * POSX + kToolsOut, kDryerRest.y * POSY}, 0);
    dryer_->setAnchorPoint({0.22f, 0.83f});
    dryer_->runAction(engine::sequence(engine::delay(0.5f), engine::moveBy(1.0f, {-500 * POSX, 0})));
    airStream_ = dryer_->addChild(engine::ParticleSystem::create(kAirStream), 0);
    airStream_->setPosition(kAirInDryer);
    airStream_->setScale(-0.7f, 0.7f);
    airStream_->stopSystem();

    // At POSX 1 the comb waits at x = 1516 and gets no action here. dried() moves it by -600 to
    // 916, the same place that kCombBack gives for its second entrance.
    comb_ = createSprite(this, kComb, {(kCombRest.x + 600) * POSX + kToolsOut, kCombRest.y * POSY}, 0);
    comb_->setAnchorPoint({0.9f, 0.1f});
    toolProbe_ = createSprite(this, kProbePicture, bath::kParked, kProbeZ);
    toolProbe_->setScale(kProbeScale * POSX, kProbeScale * POSY);
    toolProbe_->setVisible(false);
}

void BathView1::Random_Animation() {
    idle_.step();
}

// The tools answer only while the curtain is still.
bool BathView1::toolsAnswer() const {
    return !curtain_->isRunningAction();
}

bool BathView1::onTouchesBegan(const engine::Touch&) {
    // Comes before the curtain test, so her eyes follow the finger even while the tools don't
    // answer.
    eyes_.takeBases();
    if (!toolsAnswer()) return true;
    // A tool still on the move can't be taken, or home_ would record a point on its way in.
    if (dryerState_ == kIdle && !dryer_->isRunningAction() &&
        dryer_->getBoundingBox().contains(Touch_Location)) {
        takeDryer();
    } else if (combState_ == kIdle && !comb_->isRunningAction() &&
               comb_->getBoundingBox().contains(Touch_Location)) {
        takeComb();
    }
    return true;
}

void BathView1::takeDryer() {
    settingPanel()->setVisible(false);
    dryerState_ = kHeld;
    dryer_->setLocalZOrder(kHeldZ);
    // Read before the first move, because onTouchesEnded sends the tool back to this point. The
    // probe stays parked until the finger moves, so taking the dryer dries nothing by itself.
    home_ = dryer_->getPosition();
    blowerSound_ = engine::audio().playEffect("blower.mp3", true);
    airStream_->resetSystem();
    TapSound();
    girl_->setAnimation(1, "Right", false);
}

void BathView1::takeComb() {
    settingPanel()->setVisible(false);
    // The comb is taken up again for the second combing, so a flag keeps the prompt to the first
    // time.
    if (!brushPromptPlayed_) {
        brushPromptPlayed_ = true;
        playSound("AWESOME IT'S TIME TO BRUSH .mp3");
    }
    combState_ = kHeld;
    comb_->setLocalZOrder(kHeldZ);
    home_ = comb_->getPosition();
    TapSound();
}

void BathView1::onTouchesMoved(const engine::Touch&) {
    eyes_.follow(Touch_Location);
    if (!toolsAnswer()) return;
    if (dryerState_ == kHeld) {
        moveDryer();
    } else if (combState_ == kHeld) {
        comb_->setPosition(Touch_Location);
        toolProbe_->setPosition(Touch_Location + kCombProbe);
        // firstCombingDone() and secondCombingDone() change combState_ from inside this loop.
        // Testing it on each pass keeps the remaining strands from being combed by a tool that is
        // no longer held.
        for (std::size_t k = 0; k < kStrands && combState_ == kHeld; ++k) comb(k);
    }
}

// High up the dryer only slides sideways, keeping the last height it had lower down.
void BathView1::moveDryer() {
    if (Touch_Location.y < kDryerHighest) {
        dryer_->setPosition(Touch_Location);
        toolProbe_->setPosition(Touch_Location + kDryerProbe);
    } else {
        // After a touch at (680, 600), one at (700, 650) puts the dryer at (700, 600) and its
        // probe at (520, 720).
        dryer_->setPosition({Touch_Location.x, dryer_->getPosition().y});
        toolProbe_->setPosition({Touch_Location.x + kDryerProbe.x, toolProbe_->getPosition().y});
    }
}

// Dries by time, not by movement: each frame with the held dryer's probe over the band is one
// step. The blond strands change together here, so the first one stands for all seven. Lifting the
// finger only pauses the drying, as the opacity stays. At scale 1 a finger at (700, 300) puts the
// probe at (520, 420), inside the band.
void BathView1::update(float) {
    if (dryerState_ != kHeld || !blondStrands_[0]) return;
    const engine::Rect band{kHairBand.x * POSX, kHairBand.y * POSY, kHairBand.width, kHairBand.height};
    if (!toolProbe_->getBoundingBox().intersects(band) || blondStrands_[0]->getOpacity() > kDried) return;
    for (KxSkeletonSprite* strand : blondStrands_) strand->setOpacity(strand->getOpacity() + kDryingStep);
    for (KxSkeletonSprite* drop : drops_) drop->setOpacity(drop->getOpacity() - kDryingStep);
    if (blondStrands_[0]->getOpacity() > kDried) dried();
}

void BathView1::dried() {
    for (KxSkeletonSprite* strand : blondStrands_) strand->setOpacity(255);
    settingPanel()->setVisible(true);
    Touch_Method(2.0f);
    progressBar()->Update_Progress(kStepProgress);
    toolProbe_->setPosition(bath::kParked);
    dryer_->runAction(engine::moveBy(0.7f, {1024 * POSX, 0}));
    comb_->runAction(engine::sequence(engine::delay(0.5f), engine::moveBy(1.0f, {-kToolsOut * POSX, 0})));
    // kDone ends the drying in update(), keeps the dryer from being taken again and keeps
    // onTouchesEnded from sending it home.
    dryerState_ = kDone;
    particleLayer()->ResetParticle(false, at(kBurst), 0.1f);
    engine::audio().stopEffect(blowerSound_);
    playSound("After Bath girl_Happy.mp3");
    girl_->setAnimation(1, "Happy_EB", false);
}

// The first combing clears the blond strands, five strokes each; the second builds the styled ones.
void BathView1::comb(std::size_t k) {
    // A stroke is one move event with the probe over the target, so a resting finger combs
    // nothing.
    const bool meets = toolProbe_->getBoundingBox().intersects(combTargets_[k]->getBoundingBox());
    KxSkeletonSprite* blond = blondStrands_[k];
    KxSkeletonSprite* styled = styledStrands_[k];
    if (!meets || !blond || !styled) return;
    if (blond->getOpacity() >= kBlondStillThere) {
        combSound();
        blond->setOpacity(blond->getOpacity() - kCombStep);
        if (blond->getOpacity() > kBlondGone) return;
        blond->setOpacity(0);
        // A strand at 0 no longer passes the test for blond hair, so it is counted once.
        if (++cleared_ == kStrands) firstCombingDone();
    } else if (secondCombing_ && styled->getOpacity() <= kStyledMost) {
        styled->setOpacity(styled->getOpacity() + kCombStep);
        combSound();
        if (styled->getOpacity() < kStyledDone) return;
        styled->setOpacity(255);
        ++styled_;
        if (styled_ == 3 && !brushProperlyPlayed_) {
            brushProperlyPlayed_ = true;
            playSound("BRUSH IT PROPERLY .mp3");
        }
        if (styled_ == kStrands) secondCombingDone();
    }
}

// "comb.mp3" starts at most once per 0.39 s, however fast the comb goes.
void BathView1::combSound() {
    if (combSoundGate_) return;
    combSoundGate_ = true;
    combSound_ = playSound("comb.mp3");
    scheduleOnce(&BathView1::Reset_sound, kCombSoundGap);
}

void BathView1::Reset_sound() {
    combSoundGate_ = false;
}

// The curtain sweeps over her, she changes into her suit behind it, and the comb comes back.
void BathView1::firstCombingDone() {
    settingPanel()->setVisible(true);
    progressBar()->Update_Progress(kStepProgress);
    particleLayer()->ResetParticle(false, at(kBurst), 0.1f);
    Touch_Method(7.5f);
    // kIdleList holds no Suit_ animation, so the idle steps end before the suit is set.
    unschedule(&BathView1::Random_Animation);
    secondCombing_ = true;
    comb_->runAction(engine::moveBy(0.8f, {1024 * POSX, 0}));
    toolProbe_->setPosition(bath::kParked);
    // The curtain reaches the centre at 2.5 s, leaves it at 5 s and stops at 6.5 s. The closing
    // delay keeps isRunningAction() true up to 8.5 s, so toolsAnswer() stays false until after the
    // comb is back at 7.5 s.
    curtain_->runAction(engine::sequence(engine::delay(1.0f), engine::moveBy(1.5f, {kCurtainSweep, 0}),
                                         engine::delay(2.5f), engine::moveBy(1.5f, {kCurtainSweep, 0}),
                                         engine::delay(2.0f)));
    runAction(engine::sequence(engine::delay(1.0f), KxSoundAction::create("curtain Entry.mp3", 1.69f, 0),
                               engine::delay(2.3f), KxSoundAction::create("curtain Exit.mp3", 2.2f, 0)));
    // At 2.3 s the curtain is 1.3 s into its 1.5 s sweep, almost at the centre.
    girl_->runAction(engine::sequence(engine::delay(2.3f),
                                      KxSetAnimation::create(girl_, "Suit_Idle_EB", true),
                                      engine::call([this] { Neckless_show(); })));
    // Back to kIdle and not kDone, so the comb can be taken again; it also keeps onTouchesEnded
    // from moving the comb to home_.
    combState_ = kIdle;
    comb_->runAction(engine::sequence(engine::delay(6.5f), engine::moveTo(1.0f, at(kCombBack))));
}

// Hides the jewellery slots again straight after the suit animation is set; the pieces are put on
// in BathView2.
void BathView1::Neckless_show() {
    bath::setSlotAlphas(girl_, {{"ear-ring-left-big", 0}, {"ear-ring-right-big", 0}, {"necklace-big", 0}});
}

void BathView1::secondCombingDone() {
    settingPanel()->setVisible(true);
    progressBar()->Update_Progress(kStepProgress);
    Touch_Method(6.0f);
    // The strands are separate sprites and fade over 0.5 s, while the skeleton's own hair5 slot
    // takes over below at once, so styled hair shows throughout. The scene change at 1.2 s falls
    // after the fade.
    for (KxSkeletonSprite* strand : styledStrands_) strand->runAction(engine::fadeTo(0.5f, 0));
    particleLayer()->ResetParticle(false, at(kBurst), 0.1f);
    combState_ = kDone;
    toolProbe_->setPosition(bath::kParked);
    comb_->setPosition(bath::kParked);
    bath::setSlotAlphas(
        girl_, {{"blond-hair", 0}, {"hair5", 1}, {"wet-hair1", 0}, {"wet-hair2", 0}, {"wet-hair3", 0}});
    scheduleOnce(&BathView1::view_Complete, 1.2f);
}

void BathView1::onTouchesEnded(const engine::Touch&) {
    settingPanel()->setVisible(true);
    eyes_.rest();
    toolProbe_->setPosition(bath::kParked);
    engine::audio().stopEffect(combSound_);
    engine::audio().stopEffect(blowerSound_);
    // A step that finished during this touch has already changed the state, so neither branch runs
    // and the tool keeps the path that step gave it.
    if (dryerState_ == kHeld) {
        airStream_->stopSystem();
        dryerState_ = kIdle;
        Touch_End_MovingSprite(dryer_, home_);
    } else if (combState_ == kHeld) {
        combState_ = kIdle;
        Touch_End_MovingSprite(comb_, home_);
    }
}

void BathView1::view_Complete() {
    bath::fadeTo(*this, BathView2::createScene());
}

}  // namespace game
