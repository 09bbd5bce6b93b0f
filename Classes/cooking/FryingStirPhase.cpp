// Cooking, third phase: the spoon stirs the onion and garlic in the oil until they are fried together.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kTipFromFinger{200, 170};
constexpr int kHalfway = 150;
constexpr int kDone = 3;

class FryingStirPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        addStove(scene);
        mixture_ = scene.addSprite("oil-onion-garlic-mixed.png", {549, 328});
        mixture_->setOpacity(0);
        oil_ = scene.addSprite("Cooking1_Oil_use.png", {549, 328});
        const auto first = scene.addSprite("Cookingview2_Food1.png", {622, 369});
        const auto second = scene.addSprite("Cookingview2_Food2.png", {465, 337});
        spoon_ = scene.addSlidingIn("cookingview3_useTool.png", {947, 667}, {700, 0}, 0.5f, 1.2f,
                                    CookingPlayarea::kHeldZ);
        spoon_->setAnchorPoint({0.9f, 0.9f});
        tip_ = addStirTip(scene);
        sizzle_ = scene.addParticles("TavaMixing.plist", CookingPlayarea::kParked, 22, false);
        auto* steam = scene.addParticles("Steam.plist", {512, 398}, 25, true);
        steam->setScale(UniformScale);
        stirring_ = {.tool = spoon_,
                     .tip = tip_,
                     .tipFromFinger = kTipFromFinger,
                     .sizzle = sizzle_,
                     .work = oil_,
                     .fading = {oil_, first, second},
                     .growing = mixture_};
        scene.Touch_Method(2);
    }

    void began() override { scene.takeStirringTool(stirring_); }

    void moved() override {
        if (scene.Drag_State != 1) return;
        const int stirred = scene.stir(stirring_);
        if (stirred == kHalfway) playSound("STIR IT PROPERLY .mp3");
        if (stirred >= CookingPlayarea::kStirred) finish();
    }

    void ended() override { scene.endStirringDrag(stirring_); }

private:
    void finish() {
        sizzle_->stopSystem();
        scene.stopEffect(1);
        scene.Drag_State = kDone;
        scene.addProgress(3);
        scene.showPanel(true);
        CookingPlayarea::Touch_Disable();
        CookingPlayarea::leave(spoon_, 1.2f);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.5f);
    }

    engine::Sprite* mixture_ = nullptr;
    engine::Sprite* oil_ = nullptr;
    engine::Sprite* spoon_ = nullptr;
    engine::Sprite* tip_ = nullptr;
    engine::ParticleSystem* sizzle_ = nullptr;
    CookingPlayarea::Stirring stirring_;
};

}  // namespace

std::unique_ptr<CookingPhase> makeFryingStirPhase(CookingPlayarea& scene) {
    return std::make_unique<FryingStirPhase>(scene);
}

}  // namespace game
