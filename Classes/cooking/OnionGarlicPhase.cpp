// Cooking, second phase: the chopped onion and garlic go from the plate into the pan, one after the other.

#include "Classes/cooking/PanFoodPhase.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

// Indexed together with Food_Sprites in build(), so there must be a place here for every slot of
// that array.
constexpr Vec2 kPortions[] = {{842, 519}, {710, 477}};
constexpr int kPortionZ = 2;

class OnionGarlicPhase : public PanFoodPhase {
public:
    using PanFoodPhase::PanFoodPhase;

    void build() override {
        scene.scheduleVocal(0.5f);
        addPanAndPlate();
        for (std::size_t i = 0; i < scene.Food_Sprites.size(); ++i) {
            // Picture names count from 1 and slots from 0, so slot 0 shows Cookingview2_Food1.png
            // at (842, 519).
            scene.Food_Sprites[i] =
                scene.addSlidingIn(numbered("Cookingview2_Food%d.png", static_cast<int>(i) + 1), kPortions[i],
                                   kFromRight, 0.5f, 1.2f, kPortionZ);
        }
        setFoods(scene.Food_Sprites);
        scene.Target_Ring = scene.addRing({569, 297});
        scene.Touch_Method(2);
    }

    void startVocal() override { playSound("NOW ADD SOME ONION AND GARLIC .mp3"); }

    void ended() override {
        if (scene.Drag_State != 1) return;
        scene.Drag_State = 0;
        if (!dropsInPan()) return;
        // Progress is added for each portion that lands, not once for the phase.
        scene.addProgress(3);
        intoPan();
        // intoPan() has already counted this portion. With two portions the first drop gives 1 < 2
        // and returns, and the second gives 2 and goes on to the ending. Placed_Count must
        // therefore start the phase at 0.
        if (scene.Placed_Count < static_cast<int>(scene.Food_Sprites.size())) return;
        scene.Target_Ring->stopAllActions();
        scene.Target_Ring->setPosition(CookingPlayarea::kParked);
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
        scene.Plate_Sprite->runAction(engine::moveBy(1, at(kFromRight)));
    }
};

}  // namespace

std::unique_ptr<CookingPhase> makeOnionGarlicPhase(CookingPlayarea& scene) {
    return std::make_unique<OnionGarlicPhase>(scene);
}

}  // namespace game
