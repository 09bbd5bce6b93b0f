// Cooking, first phase: hold the bottle over the pan until the oil shows in full.
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Rect kPourZone{409, 266, 556, 341};
constexpr Vec2 kBottlePlace{815, 610};
constexpr float kSlideBy = 700;
constexpr int kSlidingIn = 1;
constexpr Vec2 kSpoutFromFinger{170, 20};
constexpr int kOilPerDrop = 5;
constexpr int kLastDropAt = 245;
constexpr int kPanFull = 250;
constexpr float kDropCooldown = 0.2f;
constexpr float kPourCooldown = 1.55f;
constexpr const char* kLines[] = {"POUR FEW DROPS OF OIL .mp3", "POUR SOME POIL .mp3"};

class OilPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.5f);
        addStove(scene);
        bottle_ = scene.addSprite("Cooking1_oil-bottle.png", kBottlePlace, CookingPlayarea::kHeldZ);
        bottle_->setPosition(bottle_->getPosition() + Vec2{kSlideBy, 0});
        bottle_->setRotation(6);
        bottle_->setAnchorPoint({0.8f, 0.5f});
        // The rocking is a permanent motion, so it does not keep the bottle from being taken.
        bottle_->runAction(
            engine::forever(engine::rotateBy(1, -6), engine::rotateBy(1, 6), engine::delay(0.2f)));
        bottle_->runAction(engine::sequence(engine::delay(0.7f), engine::moveBy(1.2f, at(-kSlideBy, 0))),
                           kSlidingIn);
        oil_ = scene.addSprite("Cooking1_Oil_use.png", {549, 328});
        oil_->setOpacity(0);
        marker_ = scene.addSprite("Cooking1_Oil-drop.png", CookingPlayarea::kParked, 30);
        marker_->setPosition(CookingPlayarea::kParked);
        marker_->setVisible(false);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound(engine::randomChoice(kLines)); }

    void began() override {
        if (held_ || !scene.touches(bottle_)) return;
        held_ = true;
        scene.pickUp(bottle_);
        // Taken as it slides in, the bottle slides no further under the finger, and goes home to its place.
        bottle_->stopActionByTag(kSlidingIn);
        scene.Home_Position = at(kBottlePlace);
    }

    void moved() override {
        if (!held_ || done_) return;
        bottle_->setPosition(finger());
        marker_->setPosition(finger() - kSpoutFromFinger);
    }

    void ended() override {
        if (!held_ || done_) return;
        marker_->setPosition(CookingPlayarea::kParked);
        held_ = false;
        scene.returnTool(bottle_);
    }

    void update() override {
        if (!held_ || !inLayer(kPourZone).contains(finger())) return;
        if (marker_->isRunningAction() || oil_->getOpacity() > kLastDropAt) return;
        scene.playWithCooldown("oil pour.mp3", kPourCooldown, 1);
        marker_->runAction(engine::delay(kDropCooldown));
        scene.releaseDrop("Cooking1_Oil-drop.png", marker_->getPosition());
        oil_->setOpacity(oil_->getOpacity() + kOilPerDrop);
        if (oil_->getOpacity() >= kPanFull) finish();
    }

private:
    void finish() {
        done_ = true;
        scene.addProgress(3);
        scene.toolBurst(oil_->getPosition());
        scene.stopEffect(1);
        CookingPlayarea::Touch_Disable();
        bottle_->runAction(engine::moveBy(1, {1500, 0}));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
    }

    engine::Sprite* bottle_ = nullptr;
    engine::Sprite* oil_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    bool held_ = false;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<CookingPhase> makeOilPhase(CookingPlayarea& scene) {
    return std::make_unique<OilPhase>(scene);
}

}  // namespace game
