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

// The distance in design units between the finger and the spoon's working end; takeStirringTool
// and stir receive it through stirring_.
constexpr Vec2 kTipFromFinger{200, 170};
// Compared with ==, which works because the mixture's opacity climbs from 0 in steps of two: the
// 75th stirring move gives exactly 150, so the voice line plays once. An odd value here would
// never match.
constexpr int kHalfway = 150;
// A Drag_State that is neither 0 (free) nor 1 (stirring), so moved() ignores the rest of the touch
// and finish() cannot run twice.
constexpr int kDone = 3;

// build() lays the finished mixture over the same spot as the raw layers and describes the work in
// stirring_. The scene's shared stirring code then does the cross-fade, and this class watches the
// returned opacity to decide when to speak and when to end.
class FryingStirPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        addStove(scene);
        scene.Mixture_Sprite = scene.addSprite("oil-onion-garlic-mixed.png", {549, 328});
        // Starts at 0 because this opacity doubles as the progress counter that moved() tests.
        scene.Mixture_Sprite->setOpacity(0);
        scene.Oil_Sprite = scene.addSprite("Cooking1_Oil_use.png", {549, 328});
        scene.Food_Sprites[0] = scene.addSprite("Cookingview2_Food1.png", {622, 369});
        scene.Food_Sprites[1] = scene.addSprite("Cookingview2_Food2.png", {465, 337});
        scene.Spoon_Sprite = scene.addSlidingIn("cookingview3_useTool.png", {947, 667}, {700, 0}, 0.5f, 1.2f,
                                                CookingPlayarea::kHeldZ);
        // The anchor is the grip near the upper right corner, so the spoon's position is where it
        // is held rather than its middle.
        scene.Spoon_Sprite->setAnchorPoint({0.9f, 0.9f});
        scene.Spoon_Tip = addStirTip(scene);
        scene.Mixing_Particle = scene.addParticles("TavaMixing.plist", CookingPlayarea::kParked, 22, false);
        scene.Steam_Particle = scene.addParticles("Steam.plist", {512, 398}, 25, true);
        scene.Steam_Particle->setScale(UniformScale);
        // Filled last, since it copies the pointers of the sprites made above; built earlier it
        // would hold null ones.
        stirring_ = {.tool = scene.Spoon_Sprite,
                     .tip = scene.Spoon_Tip,
                     .tipFromFinger = kTipFromFinger,
                     .sizzle = scene.Mixing_Particle,
                     .work = scene.Oil_Sprite,
                     .fading = {scene.Oil_Sprite, scene.Food_Sprites[0], scene.Food_Sprites[1]},
                     .growing = scene.Mixture_Sprite};
        // Outlasts the spoon's entrance, which ends after 0.5 + 1.2 = 1.7 s.
        scene.Touch_Method(2);
    }

    void began() override { scene.takeStirringTool(stirring_); }

    void moved() override {
        if (scene.Drag_State != 1) return;
        // A move that stirs nothing gives -1, which passes neither test below. The finish comes at
        // 254, on the 127th stirring move.
        const int stirred = scene.stir(stirring_);
        if (stirred == kHalfway) playSound("STIR IT PROPERLY .mp3");
        if (stirred >= CookingPlayarea::kStirred) finish();
    }

    void ended() override { scene.endStirringDrag(stirring_); }

private:
    void finish() {
        scene.Mixing_Particle->stopSystem();
        scene.stopEffect(1);
        scene.Drag_State = kDone;
        scene.addProgress(3);
        scene.showPanel(true);
        scene.lockInputForGood();
        CookingPlayarea::leave(scene.Spoon_Sprite, 1.2f);
        // Waits longer than the 1.2 s the spoon takes to leave, so the fade to the next phase
        // starts after it has gone.
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.5f);
    }

    CookingPlayarea::Stirring stirring_;
};

}  // namespace

std::unique_ptr<CookingPhase> makeFryingStirPhase(CookingPlayarea& scene) {
    return std::make_unique<FryingStirPhase>(scene);
}

}  // namespace game
