// Cooking, fourth phase: the meat goes from its plate into the frying pan, which starts to sizzle.
#include "Classes/cooking/PanFoodPhase.h"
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

// The place at which the meat comes to rest on its plate, before the pan takes it.
constexpr Vec2 kMeat{784, 502};

class MeatPhase : public PanFoodPhase {
public:
    using PanFoodPhase::PanFoodPhase;

    void build() override {
        scene.scheduleVocal(0.6f);
        addPanAndPlate();
        scene.Food_Sprites[0] = scene.addSlidingIn("cookingview4_food.png", kMeat, kFromRight, 0.5f, 1.2f);
        // Only slot 0 is filled here, so the span is cut to one piece and began() looks at no
        // other slot.
        setFoods(std::span(scene.Food_Sprites).first(1));
        scene.Target_Ring = scene.addRing({569, 297});
        scene.Steam_Particle = scene.addParticles("Steam.plist", {579, 315}, 25, true);
        scene.Steam_Particle->setScale(0.5f * POSX, POSY);
        scene.Touch_Method(2);
    }

    void startVocal() override {
        // The frying goes on under the sauce, until the spaghetti packet is opened.
        engine::audio().playEffect("fry sound.mp3", true);
        playSound("ADD SOME MEAT .mp3");
    }

    void ended() override {
        // Drag_State is 1 only after began() has taken the meat. It goes back to 0 before the drop
        // is judged, so that meat returned to the plate can be taken again.
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        if (!dropsInPan()) return;
        // One piece completes this phase, so the first good drop leads straight to the ending,
        // with no look at Placed_Count.
        intoPan();
        scene.Target_Ring->stopAllActions();
        scene.Target_Ring->setVisible(false);
        engine::logDebug("done");
        scene.addProgress(2);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        // The plate's one-second exit ends before View_Complete is due at 1.2 seconds.
        scene.Plate_Sprite->runAction(engine::moveBy(1, at(kFromRight)));
    }
};

}  // namespace

std::unique_ptr<CookingPhase> makeMeatPhase(CookingPlayarea& scene) {
    return std::make_unique<MeatPhase>(scene);
}

}  // namespace game
