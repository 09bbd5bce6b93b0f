// Cooking, fourth phase: the meat goes from its plate into the frying pan, which starts to sizzle.
#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Rect kPanBottom{436, 265, 268, 62};
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kIntoPan{566, 293};
constexpr Vec2 kFromRight{700, 0};
constexpr Vec2 kPanPlace{650, 264};
// The plate lies on the worktop right of the hob, clear of the spoon in Mirna's hand.
constexpr Vec2 kPlate{962, 223};
constexpr Vec2 kMeat{972, 226};
constexpr float kPanScale = 0.6f;

class MeatPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.6f);
        scene.addBackground("cookingview2_pansmall_Bgipad.png");
        scene.addCharacter("Final.json", {336, -910}, 1.4f, "One_Hand_Idle_EB");
        plate_ = scene.addSlidingIn("Cookingview2_UsePlate.png", kPlate, kFromRight, 0.5f, 1.2f);
        meat_ = scene.addSlidingIn("cookingview4_food.png", kMeat, kFromRight, 0.5f, 1.2f);
        ring_ = scene.addRing({569, 297});
        auto* steam = scene.addParticles("Steam.plist", {579, 315}, 25, true);
        steam->setScale(0.5f * POSX, POSY);
        scene.Touch_Method(2);
    }

    void startVocal() override {
        // The frying goes on under the sauce, until the spaghetti packet is opened.
        engine::audio().playEffect("fry sound.mp3", true);
        playSound("ADD SOME MEAT .mp3");
    }

    void began() override {
        if (scene.Drag_State != 0 || !scene.canPickUp(meat_) || meat_->getOpacity() != kOnThePlate) return;
        scene.Drag_State = 1;
        scene.Drag_Index = 1;
        scene.pickUp(meat_);
    }

    void moved() override {
        if (scene.Drag_State == 1) meat_->setPosition(finger() + kAboveFinger);
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        if (!inLayer(kPanBottom).intersects(meat_->getBoundingBox())) {
            scene.returnTool(meat_);
            return;
        }
        ++scene.Placed_Count;
        settleInPan(*meat_, kPanPlace, kPanScale);
        scene.Touch_Method(0.2f);
        scene.particleLayer()->ResetParticle(false, at(kIntoPan), 0.01f);
        PutSound();
        ring_->stopAllActions();
        ring_->setVisible(false);
        engine::logDebug("done");
        scene.addProgress(2);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        plate_->runAction(engine::moveBy(1, at(kFromRight)));
    }

private:
    engine::Sprite* plate_ = nullptr;
    engine::Sprite* meat_ = nullptr;
    engine::Sprite* ring_ = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeMeatPhase(CookingPlayarea& scene) {
    return std::make_unique<MeatPhase>(scene);
}

}  // namespace game
