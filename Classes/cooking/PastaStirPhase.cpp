// Cooking, seventh phase: the spoon stirs the spaghetti in the bubbling water until the dry sticks have
// turned into cooked noodles.
#include <array>

#include "Classes/cooking/CookingPhase.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 kTipFromFinger{300, 220};
constexpr engine::Rect kBowlZone{298, 231, 420, 208};
constexpr Vec2 kSplash{511, 332};
constexpr Vec2 kCooked{509, 340};
constexpr int kDone = 3;

class PastaStirPhase : public CookingPhase {
public:
    using CookingPhase::CookingPhase;

    void build() override {
        scene.scheduleVocal(0.6f);
        scene.addBackground("CookingView1_bgipad.png");
        addBowl(scene);
        Bubbles_Sprite = scene.addSprite("cookingBubbles.png", {517, 266}, 1);
        // After the first fade the bubbles swing between 0 and 150 in a four-second cycle, so they
        // stay half transparent even at their strongest.
        Bubbles_Sprite->runAction(engine::forever(engine::fadeTo(2, 0), engine::fadeTo(2, 150)));
        Sticks_Sprite = scene.addSprite("Cookingview_big-bowl-inside--stick.png", {510, 444});
        scene.Noodles_Sprite = scene.addSprite("Cookingview_use_noodle.png", {521, 334}, 1);
        // The noodles start unseen because they are the growing picture of the stirring, while the
        // sticks are the fading one.
        scene.Noodles_Sprite->setOpacity(0);
        scene.Stir_Spoon = scene.addSlidingIn("Cookingview_use_spoon.png", {955, 473}, {700, 0}, 0.5f, 1.0f,
                                              CookingPlayarea::kHeldZ);
        scene.Stir_Spoon->setAnchorPoint({0.9f, 0.9f});
        // The spoon, the tip and both spaghetti pictures must exist before stirring_ is filled
        // below, since it takes their pointers as they stand at that moment.
        scene.Spoon_Tip = addStirTip(scene);
        scene.Steam_Particle = scene.addParticles("Steam.plist", {518, 368}, 25, true);
        scene.Steam_Particle->setScale(0.8f * POSX, POSY);
        // The splash over the bowl comes with each new stirring sound.
        stirring_ = {.tool = scene.Stir_Spoon,
                     .tip = scene.Spoon_Tip,
                     .tipFromFinger = kTipFromFinger,
                     .workZone = kBowlZone,
                     .fading = {Sticks_Sprite},
                     .growing = scene.Noodles_Sprite,
                     .onSound = [this] { scene.toolBurst(at(kSplash)); }};
        scene.Touch_Method(2);
    }

    // The close-up of Mirna behind the bowl of water, as the waiting shows it too.
    static void addBowl(CookingPlayarea& scene) {
        scene.Closeup_Character = scene.addSprite("cooking_view-2-zoom-character.png", engine::kWindowCentre);
        scene.Bowl_Sprite = scene.addSprite("Cookingview_bowlZoom_1.png", {517, 259});
        scene.Water_Sprites[0] = scene.addSprite("Cookingview_water1.png", {518, 328});
        scene.Water_Sprites[1] = scene.addSprite("Cookingview_water2.png", {518, 328});
        // The two water pictures share one place, and the second is raised a level after it is
        // added.
        scene.Water_Sprites[1]->setLocalZOrder(1);
    }

    void startVocal() override { playSound("WELL DONE NOW WITH THE HELP OF SPOON STIR IT .mp3"); }

    void began() override { scene.takeStirringTool(stirring_); }

    void moved() override {
        // finish() sets Drag_State to kDone, so later moves of the same touch stop here and the
        // ending runs once.
        if (scene.Drag_State != 1) return;
        const int stirred = scene.stir(stirring_);
        // Compared with >= so that a stir that steps past kStirred still ends the phase.
        if (stirred >= CookingPlayarea::kStirred) finish();
    }

    void ended() override { scene.endStirringDrag(stirring_); }

private:
    void finish() {
        scene.stopEffect(1);
        scene.showPanel(true);
        engine::logDebug("Dooooon");
        scene.toolBurst(at(kCooked));
        scene.addProgress(3);
        scene.Spoon_Tip->setPosition(CookingPlayarea::kParked);
        // Neither 0 nor 1, so the spoon counts as neither free nor held.
        scene.Drag_State = kDone;
        scene.lockInputForGood();
        // The spoon leaves by its own one-second action, and View_Complete follows at 1.2 seconds,
        // when it has gone.
        scene.Stir_Spoon->runAction(engine::moveBy(1, {1500, 0}));
        scene.scheduleOnce(&CookingPlayarea::View_Complete, 1.2f);
    }

    engine::Sprite* Bubbles_Sprite = nullptr;
    engine::Sprite* Sticks_Sprite = nullptr;
    // Kept as a member because each move works on the same record. Its onSound captures this
    // phase, so the record must not outlive it.
    CookingPlayarea::Stirring stirring_;
};

}  // namespace

std::unique_ptr<CookingPhase> makePastaStirPhase(CookingPlayarea& scene) {
    return std::make_unique<PastaStirPhase>(scene);
}

// PastaStirPhase is local to this file, so this function is the way for other code to build the
// same bowl.
void addPastaBowl(CookingPlayarea& scene) {
    PastaStirPhase::addBowl(scene);
}

}  // namespace game
