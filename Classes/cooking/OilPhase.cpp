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
// Subtracted from the finger to get the spout: a finger at (700, 340) puts the drop at (530, 320).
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
        Bottle_Sprite = scene.addSprite("Cooking1_oil-bottle.png", kBottlePlace, CookingPlayarea::kHeldZ);
        Bottle_Sprite->setPosition(Bottle_Sprite->getPosition() + Vec2{kSlideBy, 0});
        Bottle_Sprite->setRotation(6);
        Bottle_Sprite->setAnchorPoint({0.8f, 0.5f});
        // The rocking is a permanent motion, so it does not keep the bottle from being taken.
        Bottle_Sprite->runAction(
            engine::forever(engine::rotateBy(1, -6), engine::rotateBy(1, 6), engine::delay(0.2f)));
        // The tag lets began() stop this slide alone while the rocking goes on. Left to itself the
        // bottle arrives after 0.7 + 1.2 = 1.9 seconds.
        Bottle_Sprite->runAction(
            engine::sequence(engine::delay(0.7f), engine::moveBy(1.2f, at(-kSlideBy, 0))), kSlidingIn);
        scene.Oil_Sprite = scene.addSprite("Cooking1_Oil_use.png", {549, 328});
        scene.Oil_Sprite->setOpacity(0);
        Drop_Marker = scene.addSprite("Cooking1_Oil-drop.png", CookingPlayarea::kParked, 30);
        Drop_Marker->setPosition(CookingPlayarea::kParked);
        Drop_Marker->setVisible(false);
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound(engine::randomChoice(kLines)); }

    void began() override {
        if (Bottle_Held || !scene.touches(Bottle_Sprite)) return;
        Bottle_Held = true;
        scene.pickUp(Bottle_Sprite);
        // Taken as it slides in, the bottle slides no further under the finger, and goes home to its place.
        Bottle_Sprite->stopActionByTag(kSlidingIn);
        scene.Home_Position = at(kBottlePlace);
    }

    void moved() override {
        // After finish() Bottle_Held stays true and done_ is set, so the finger no longer moves
        // the bottle while it leaves.
        if (!Bottle_Held || done_) return;
        Bottle_Sprite->setPosition(finger());
        Drop_Marker->setPosition(finger() - kSpoutFromFinger);
    }

    void ended() override {
        if (!Bottle_Held || done_) return;
        Drop_Marker->setPosition(CookingPlayarea::kParked);
        Bottle_Held = false;
        scene.returnTool(Bottle_Sprite);
    }

    void update() override {
        // The finger, not the bottle's picture, has to be inside the zone, and pouring goes on
        // while it rests there without moving.
        if (!Bottle_Held || !inLayer(kPourZone).contains(finger())) return;
        // The marker doubles as a timer: its delay action does nothing visible, but while it runs
        // no further drop falls.
        if (Drop_Marker->isRunningAction() || scene.Oil_Sprite->getOpacity() > kLastDropAt) return;
        scene.playWithCooldown("oil pour.mp3", kPourCooldown, 1);
        Drop_Marker->runAction(engine::delay(kDropCooldown));
        scene.releaseDrop("Cooking1_Oil-drop.png", Drop_Marker->getPosition());
        scene.Oil_Sprite->setOpacity(scene.Oil_Sprite->getOpacity() + kOilPerDrop);
        if (scene.Oil_Sprite->getOpacity() >= kPanFull) finish();
    }

private:
    void finish() {
        // Set first, and Bottle_Held is left true: began() then takes nothing, and ended() does
        // not call the bottle back from its way out.
        done_ = true;
        scene.addProgress(3);
        scene.toolBurst(scene.Oil_Sprite->getPosition());
        scene.stopEffect(1);
        scene.lockInputForGood();
        Bottle_Sprite->runAction(engine::moveBy(1, {1500, 0}));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
    }

    engine::Sprite* Bottle_Sprite = nullptr;
    engine::Sprite* Drop_Marker = nullptr;
    bool Bottle_Held = false;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<CookingPhase> makeOilPhase(CookingPlayarea& scene) {
    return std::make_unique<OilPhase>(scene);
}

}  // namespace game
