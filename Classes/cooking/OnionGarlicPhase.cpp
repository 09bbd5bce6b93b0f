// Cooking, second phase: the chopped onion and garlic go from the plate into the pan, one after the other.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Rect kPanBottom{436, 265, 268, 62};
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kIntoPan{566, 293};
constexpr Vec2 kFromRight{700, 0};
// The plate lies on the worktop right of the hob, clear of the spoon in Mirna's hand.
constexpr Vec2 kPlate{962, 223};
constexpr Vec2 kPortions[] = {{1030, 243}, {898, 201}};
// Where each portion settles on the pan's floor, clear of Mirna's arm, small with the distance.
constexpr Vec2 kPanPlace[] = {{618, 262}, {680, 272}};
constexpr float kPanScale = 0.6f;
constexpr int kPortionZ = 2;

class OnionGarlicPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.5f);
        scene.addBackground("cookingview2_pansmall_Bgipad.png");
        scene.addCharacter("Final.json", {336, -910}, 1.4f, "One_Hand_Idle_EB");
        plate_ = scene.addSlidingIn("Cookingview2_UsePlate.png", kPlate, kFromRight, 0.5f, 1.2f);
        for (std::size_t i = 0; i < portions_.size(); ++i) {
            portions_[i] = scene.addSlidingIn(numbered("Cookingview2_Food%d.png", static_cast<int>(i) + 1),
                                              kPortions[i], kFromRight, 0.5f, 1.2f, kPortionZ);
        }
        ring_ = scene.addRing({569, 297});
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("NOW ADD SOME ONION AND GARLIC .mp3"); }

    void began() override {
        if (scene.Drag_State != 0) return;
        for (std::size_t i = 0; i < portions_.size(); ++i) {
            if (!scene.canPickUp(portions_[i]) || portions_[i]->getOpacity() != kOnThePlate) continue;
            scene.Drag_State = 1;
            scene.Drag_Index = static_cast<int>(i) + 1;
            scene.pickUp(portions_[i]);
            return;
        }
    }

    void moved() override {
        if (scene.Drag_State == 1) held()->setPosition(finger() + kAboveFinger);
    }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        if (!inLayer(kPanBottom).intersects(held()->getBoundingBox())) {
            scene.returnTool(held());
            return;
        }
        scene.addProgress(3);
        ++scene.Placed_Count;
        settleInPan(*held(), kPanPlace[scene.Drag_Index - 1], kPanScale);
        scene.Touch_Method(0.2f);
        scene.particleLayer()->ResetParticle(false, at(kIntoPan), 0.01f);
        PutSound();
        if (scene.Placed_Count < static_cast<int>(portions_.size())) return;
        ring_->stopAllActions();
        ring_->setPosition(CookingPlayarea::kParked);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        plate_->runAction(engine::moveBy(1, at(kFromRight)));
    }

private:
    engine::Sprite* held() const { return portions_[static_cast<std::size_t>(scene.Drag_Index - 1)]; }

    engine::Sprite* plate_ = nullptr;
    std::array<engine::Sprite*, 2> portions_{};
    engine::Sprite* ring_ = nullptr;
};

}  // namespace

std::unique_ptr<CookingPhase> makeOnionGarlicPhase(CookingPlayarea& scene) {
    return std::make_unique<OnionGarlicPhase>(scene);
}

}  // namespace game
