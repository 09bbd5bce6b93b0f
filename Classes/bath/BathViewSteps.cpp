// The tub scene's six steps: what each touch and each frame does with the tools, and how each finished step
// arms the next.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/bath/BathView.h"
#include "Classes/bath/BathViewLayout.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/KxSkeletonSprite.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

using namespace bath::tub;
using engine::Vec2;

namespace {

// A falling drop of bubble bath or shampoo, which fades as it falls below the bottom edge.
void dropFrom(engine::Node* layer, Vec2 place, float rotation, int z, float wait) {
    auto* drop = createSprite(layer, kDropPicture, place, z);
    drop->setRotation(rotation);
    // The move and the fade start together: the drop is invisible after 0.68 s, falls on until 1 s
    // and is then removed, so poured drops don't pile up on the layer. The fall takes 1 s from any
    // height, so a higher drop falls faster.
    drop->runAction(
        engine::sequence(engine::delay(wait),
                         engine::spawn(engine::moveTo(1.0f, {place.x, POSY - 200}), engine::fadeTo(0.68f, 0)),
                         engine::removeSelf()));
}

bool overlaps(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersects(b->getBoundingBox());
}

std::vector<std::string> popFrames() {
    std::vector<std::string> files;
    for (int k = 1; k <= kPopFrameCount; ++k) files.push_back(fmt::format(fmt::runtime(kPopFrames), k));
    return files;
}

}  // namespace

// One touch does at most one thing. Bubbles are tried first, then bottle, shower, shampoo and
// hand. takeTool has already picked the tool up when it returns true, so the order of the branches
// decides which of two overlapping tools is taken.
bool BathView::onTouchesBegan(const engine::Touch&) {
    eyes_.takeBases();
    engine::audio().stopEffect(pourSound_);
    for (engine::Sprite* bubble : bubbles_) {
        if (bubble->isVisible() && bubble->getBoundingBox().contains(Touch_Location)) {
            popBubble(bubble);
            return true;
        }
    }
    if (takeTool(bottle_, bottleState_)) {
        // Spoken at the first pick-up only. The other effects are stopped before the line starts,
        // or it would be cut off with them.
        if (!bubbleBathVoiceSaid_) {
            bubbleBathVoiceSaid_ = true;
            engine::audio().stopAllEffects();
            playSound("BUBBLE BATH .mp3");
        }
        TapSound();
    } else if (takeTool(shower_, showerState_)) {
        if (!rinseVoiceSaid_) {
            rinseVoiceSaid_ = true;
            playSound("RINSE IT PROPERLY .mp3");
        }
    } else if (shampooBottle_->getOpacity() == 255 && takeTool(shampooBottle_, shampooState_)) {
        // Full opacity is the bottle's sign that it has arrived: hairWet sets 255 once the slide
        // into view is over.
        if (!shampooVoiceSaid_) {
            shampooVoiceSaid_ = true;
            engine::audio().stopAllEffects();
            playSound("SHAMPOO FOR MY LONG HAIR .mp3");
        }
        TapSound();
    } else if (hand_->getOpacity() == kHandUsable && hand_->getBoundingBox().contains(Touch_Location)) {
        // The hand always wobbles or pulses, so only its marker says whether it can be taken.
        settingPanel()->setVisible(false);
        hand_->setLocalZOrder(kHeldZ);
        handState_ = kHeld;
        toolHome_ = hand_->getPosition();
        TapSound();
    }
    return true;
}

// Picks the tool up when the finger is on it and it is not still arriving or returning.
bool BathView::takeTool(engine::Sprite* tool, int& state) {
    // A tool in motion is refused because its position is about to become toolHome_: taken halfway
    // back, it would later return to that halfway point.
    if (!tool->getBoundingBox().contains(Touch_Location) || tool->isRunningAction()) return false;
    settingPanel()->setVisible(false);
    tool->setLocalZOrder(kHeldZ);
    // state is the caller's own member, so this line switches on that tool's branch in the other
    // handlers. The tools share one toolHome_, which works because one tool is held at a time.
    state = kHeld;
    toolHome_ = tool->getPosition();
    return true;
}

void BathView::popBubble(engine::Sprite* bubble) {
    progressBar()->Update_Progress(kStepProgress);
    ++popped_;
    // These 0.26 s just outlast the 0.25 s for which the popped bubble is still visible.
    // onTouchesBegan counts whatever visible bubble it finds, so the two times belong together.
    Touch_Method(0.26f);
    // The endless drift has to end first, or the bubble would float on while it bursts.
    bubble->stopAllActions();
    bubble->runAction(engine::sequence(engine::delay(0.25f), engine::hide()));
    bubble->runAction(engine::animate(popFrames(), 0.03f));
    if (popped_ == 3) playSound("GOOD JOB.mp3");
    // bubblesDone silences all effects, so the pop is played after it; the other way round the
    // last pop would be cut off.
    if (popped_ == kBubbles) bubblesDone();
    playSound("BUBBLE POP.mp3");
}

// Shampoo and foam advance here, so they need a moving finger, while bubble bath and shower work
// in update and go on under a finger that rests.
void BathView::onTouchesMoved(const engine::Touch&) {
    eyes_.follow(Touch_Location);
    if (bottleState_ == kHeld) {
        bottle_->setPosition(Touch_Location + Vec2{-80 * POSX, 30 * POSY});
        dropProbe_->setPosition(Touch_Location + Vec2{-180 * POSX, 15 * POSY});
    } else if (showerState_ == kHeld) {
        moveShower();
    } else if (shampooState_ == kHeld) {
        pourShampoo();
    } else if (handState_ == kHeld) {
        rubFoam();
    }
}

// The shower cannot be pulled down into the tub: low down it only follows the finger sideways.
void BathView::moveShower() {
    if (Touch_Location.y > kShowerLowest) {
        shower_->setPosition(Touch_Location);
        sprayProbe_->setPosition(Touch_Location - Vec2{0, kSprayBelowFinger * POSY});
    } else {
        shower_->setPosition({Touch_Location.x, shower_->getPosition().y});
        sprayProbe_->setPosition({Touch_Location.x, sprayProbe_->getPosition().y});
    }
}

void BathView::pourShampoo() {
    shampooBottle_->setPosition(Touch_Location + Vec2{0, 80});
    dropProbe_->setPosition(Touch_Location + Vec2{63, 130 * POSY});
    // The empty delay on dropProbe_ serves as a timer: while it runs no new drop is released, so
    // drops come at least 0.3 s apart however many move events arrive. The delays on other nodes
    // in these steps pace sounds and sprays in the same way.
    if (!dropProbe_->isRunningAction() && cream_->getOpacity() <= kCreamMost) {
        dropProbe_->runAction(engine::delay(0.3f));
        dropFrom(this, dropProbe_->getPosition(), 0, kGirlZ, 0);
    }
    if (overlaps(dropProbe_, hand_) && cream_->getOpacity() <= kCreamMost) {
        // The cream gains 5 per move event over the hand. The drop sound tests for equality, so
        // kCreamDropSound must be a value these steps really hit. Above kCreamFull, shampooPoured
        // sets the state to kDone, which ends the calls to this method.
        cream_->setOpacity(cream_->getOpacity() + 5);
        if (cream_->getOpacity() == kCreamDropSound) playSound("shampoo  drop.mp3");
        if (cream_->getOpacity() > kCreamFull) shampooPoured();
    }
}

void BathView::rubFoam() {
    hand_->setPosition(Touch_Location);
    if (!handSpray_->isRunningAction()) {
        handSpray_->resetSystem();
        handSpray_->runAction(engine::delay(2));
    }
    for (engine::Sprite* spot : foamSpots_) {
        // A spot that starts at 0 goes 50, 100, 150, 200, 250 and is then skipped, which keeps its
        // opacity within 255. kSpotFull has to lie above 200: at 200 itself, a spot would be
        // counted at 200 and again at 250.
        if (!overlaps(hand_, spot) || spot->getOpacity() > 200) continue;
        spot->setOpacity(spot->getOpacity() + 50);
        if (!foamSpots_[0]->isRunningAction()) {
            foamSpots_[0]->runAction(engine::delay(1.64f));
            rubSound_ = playSound("shampoo rub.mp3");
        }
        if (spot->getOpacity() < kSpotFull) continue;
        ++foamCount_;
        if (foamCount_ == 7) playSound("APPLY IT EVENLY .mp3");
        if (foamCount_ == 21)
            playSound(engine::randomBelow(2) ? "HMM IT SMELLA GOOD .mp3" : "HMM IT FEELS GOOD .mp3");
        if (foamCount_ == kFoamSpots) {
            foamDone();
            return;
        }
    }
}

// Ends the drag of whichever tool is held. A finished step has set its tool to kDone, so no branch
// matches and the tool keeps the exit motion it was given instead of flying back to toolHome_.
void BathView::onTouchesEnded(const engine::Touch&) {
    settingPanel()->setVisible(true);
    eyes_.rest();
    dropProbe_->setPosition(kParkedProbe);
    sprayProbe_->setPosition(kParkedProbe);
    engine::audio().stopEffect(rubSound_);
    if (bottleState_ == kHeld) {
        bottleState_ = kIdle;
        Touch_End_MovingSprite(bottle_, toolHome_, kBottleRestZ);
    } else if (showerState_ == kHeld) {
        showerState_ = kIdle;
        Touch_End_MovingSprite(shower_, toolHome_, kToolZ);
    } else if (shampooState_ == kHeld) {
        shampooState_ = kIdle;
        Touch_End_MovingSprite(shampooBottle_, toolHome_, kToolZ);
    } else if (handState_ == kHeld) {
        handState_ = kIdle;
        Touch_End_MovingSprite(hand_, toolHome_, kToolZ);
    }
}

// The opacity of sprayProbe_ tells the shower's two uses apart: at kWetting it wets the hair, at
// kRinsing, which foamDone fades it to, it takes the foam away.
void BathView::update(float) {
    if (bottleState_ == kHeld) {
        pourBubbleBath();
    } else if (showerState_ == kHeld && sprayProbe_->getOpacity() == kWetting) {
        wetHair();
    } else if (showerState_ == kHeld && sprayProbe_->getOpacity() == kRinsing) {
        rinseFoam();
    }
}

// One drop every 0.05 s at most while the finger is over the water: fifty drops fill the tub with foam.
void BathView::pourBubbleBath() {
    const engine::Rect pourArea{kPourArea.x * POSX, kPourArea.y * POSY, kPourArea.width * POSX,
                                kPourArea.height * POSY};
    if (!pourArea.contains(Touch_Location)) return;
    if (dropProbe_->isRunningAction() || tubBubbles_[0]->getOpacity() > kBathPoured) return;
    dropProbe_->runAction(engine::delay(0.05f));
    if (!background_->isRunningAction()) {
        pourSound_ = playSound("shampoo pour.mp3");
        background_->runAction(engine::delay(0.75f));
    }
    dropFrom(this, dropProbe_->getPosition(), 15, kPouredDropZ, 0.01f);
    // All foam sprites gain the same amount, so the first one stands for the rest in the tests on
    // either side.
    for (engine::Sprite* foam : tubBubbles_) foam->setOpacity(foam->getOpacity() + 5);
    if (tubBubbles_[0]->getOpacity() >= kBathPoured) bubbleBathDone();
}

void BathView::wetHair() {
    for (std::size_t k = 0; k < wetSpots_.size(); ++k) {
        engine::Sprite* spot = wetSpots_[k];
        if (!overlaps(spot, sprayProbe_) || spot->getOpacity() > 200) continue;
        spot->setOpacity(spot->getOpacity() + 50);
        // hairDrops_ runs parallel to wetSpots_ and may hold null where a spot has no drop.
        if (hairDrops_[k]) hairDrops_[k]->setOpacity(spot->getOpacity());
        // The count goes up only if the left side holds, so a spot counts in the one frame it
        // reaches kSpotFull. The steps of 50 must land on that value exactly; if they jumped over
        // it, the hair would never be done.
        if (spot->getOpacity() == kSpotFull && ++wetCount_ == kWetSpots) {
            hairWet();
            return;
        }
    }
}

void BathView::rinseFoam() {
    for (engine::Sprite* spot : foamSpots_) {
        // The reverse of rubFoam, one step per frame: 250 goes down to 0 in five frames. A spot
        // below 50 is skipped, so its opacity can't pass zero and a rinsed spot isn't counted
        // again.
        if (!overlaps(spot, sprayProbe_) || spot->getOpacity() < 50) continue;
        spot->setOpacity(spot->getOpacity() - 50);
        if (spot->getOpacity() == 0 && ++rinseCount_ == kFoamSpots) {
            rinsed();
            return;
        }
    }
}

void BathView::bubbleBathDone() {
    particleLayer()->ResetParticle(false, at(kBubbleBathBurst), 0.1f);
    engine::audio().stopEffect(pourSound_);
    Touch_Method(1.5f);
    bottle_->runAction(engine::moveBy(1.5f, {0, -1000}));
    // From here update no longer pours, even if the finger stays down.
    bottleState_ = kDone;
    arrow_->runAction(engine::fadeTo(0.3f, 0));
    playSound("Bath girl_Down_Look_Water.mp3");
    girl_->setAnimation(1, "Down_Look_Water", false);
    girl_->addAnimation(1, "Idle_EB", true);
    playSound("POP THE BUBBLE .mp3");
    settingPanel()->setVisible(true);
    progressBar()->Update_Progress(kBubbleBathProgress);
    sendBubblesDrifting();
}

// Each bubble drifts through ten points of its own, drawn once, over and over.
void BathView::sendBubblesDrifting() {
    for (engine::Sprite* bubble : bubbles_) {
        std::vector<engine::ActionPtr> drift;
        drift.push_back(engine::show());
        for (int k = 0; k < 10; ++k) {
            // The remainders give 0 to 1024 and 0 to 768 in design units. Every stretch takes 8 s
            // whatever its length, so a round lasts 80 s and the speed changes from point to
            // point.
            const Vec2 point{POSX * static_cast<float>(engine::randomUint32() % 1025),
                             POSY * static_cast<float>(engine::randomUint32() % 769)};
            drift.push_back(engine::moveTo(8, point));
        }
        bubble->setVisible(true);
        bubble->runAction(engine::forever(engine::sequence(std::move(drift))));
    }
}

void BathView::bubblesDone() {
    // This has to come first, or it would silence the voice and the shower sound started below.
    engine::audio().stopAllEffects();
    playSound("ITS TIME TO WASH MY HAIR .mp3");
    shower_->runAction(engine::sequence(engine::delay(0.2f), engine::moveTo(1.0f, at(kShowerDown))));
    showerSound_ = engine::audio().playEffect("Shower.mp3", true);
    showerSpray_->resetSystem();
    arrow_->setPosition(at(kArrowAtShower));
    arrow_->runAction(engine::fadeTo(0.5f, 255));
    arrow_->setRotation(30);
}

void BathView::hairWet() {
    progressBar()->Update_Progress(kStepProgress);
    particleLayer()->ResetParticle(false, at(kHairBurst), 0.1f);
    // kDone is not a lock: takeTool can set the shower to kHeld again, and that is how it serves a
    // second time for the rinse.
    showerState_ = kDone;
    Touch_Method(2.0f);
    showerSpray_->stopSystem();
    engine::audio().stopEffect(showerSound_);
    shower_->runAction(engine::moveTo(1.3f, at(kShowerParked)));
    shampooBottle_->runAction(
        engine::sequence(engine::moveBy(1.3f, {0, 700 * POSY}), engine::fadeTo(0, 255)));
    hand_->runAction(engine::sequence(engine::delay(1.0f), engine::show()));
    arrow_->runAction(engine::fadeTo(0.5f, 0));
    playSound("IT;S SHAMPOO TIME .mp3");
    settingPanel()->setVisible(true);
}

void BathView::shampooPoured() {
    progressBar()->Update_Progress(kStepProgress);
    shampooState_ = kDone;
    shampooBottle_->runAction(engine::moveBy(1.5f, {0, -1000 * POSY}));
    hand_->stopAllActions();
    // The picture is swapped while the hand is invisible. After 0.2 + 0.6 + 0.5 = 1.3 s the hand
    // reaches kHandUsable, the value onTouchesBegan asks for. The wobble's count is the largest
    // 32-bit one, and each turn of 10 degrees is undone, so the hand doesn't creep round.
    hand_->runAction(engine::sequence(
        engine::delay(0.2f), engine::fadeTo(0.6f, 0), KxImageChange::create(kFoamyHand, 0),
        engine::fadeTo(0.5f, kHandUsable),
        engine::repeat(4294967295u,
                       engine::sequence(engine::rotateBy(0.7f, 10), engine::rotateBy(0.7f, -10)))));
    cream_->runAction(engine::sequence(engine::delay(0.2f), engine::fadeTo(0.6f, 0)));
    arrow_->runAction(engine::fadeTo(0.5f, 255));
    settingPanel()->setVisible(true);
    girl_->setAnimation(1, "Sleep", true);
}

void BathView::foamDone() {
    particleLayer()->ResetParticle(false, at(kFoamBurst), 0.1f);
    girl_->setAnimation(1, "Idle_EB", true);
    progressBar()->Update_Progress(kStepProgress);
    engine::audio().stopEffect(rubSound_);
    handState_ = kDone;
    hand_->runAction(engine::fadeTo(0.5f, 0));
    // The first step of this fade already reads 253: from then on the shower rinses.
    sprayProbe_->runAction(engine::fadeTo(1.2f, kRinsing));
    shower_->runAction(engine::sequence(engine::delay(0.1f), engine::moveTo(1.0f, at(kShowerDown))));
    engine::audio().stopAllEffects();
    showerSound_ = engine::audio().playEffect("Shower.mp3", true);
    showerSpray_->resetSystem();
    arrow_->runAction(engine::fadeTo(0.5f, 0));
    playSound("IT;S TIME TO WASH THE SHAMPOO .mp3");
    settingPanel()->setVisible(true);
}

void BathView::rinsed() {
    playSound("WONDERFUL .mp3");
    particleLayer()->ResetParticle(false, at(kFoamBurst), 0.1f);
    showerState_ = kDone;
    lockInputForGood();
    showerSpray_->stopSystem();
    engine::audio().stopEffect(showerSound_);
    shower_->runAction(engine::moveTo(1.3f, at(kShowerParked)));
    progressBar()->Update_Progress(kStepProgress);
    // The 1.5 s leave the shower time to finish its 1.3 s way out.
    scheduleOnce(&BathView::View_complete, 1.5f);
    settingPanel()->setVisible(true);
}

}  // namespace game
