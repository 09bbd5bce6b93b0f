/*
 * Chooses the step object for each of the city's eight sub-scenes and moves the chain from one to
 * the next. The position in the chain lives in globals.MonsterView_Count, which outlasts the
 * scenes: Replace_Scene raises it, and the scene created next is built for the new value. The
 * steps call back into the layer when they are done, mostly by scheduling Replace_Scene. Until
 * then their touches pass only if ignoresTouches allows it.
 */
#include "Classes/fire/FireMonstar_CityClean.h"

#include "Classes/app/Globals.h"
#include "Classes/fire/CityStep.h"
#include "Classes/fire/FireMonster_HotDog.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

constexpr float kPhaseBurstDelay = 0.2f;
constexpr float kPhaseProgress = 5;
constexpr float kNextAfterPhase = 1.5f;

}  // namespace

// Any number outside 1 to 8 gives no step, a case that ignoresTouches() allows for by testing
// step() first.
std::unique_ptr<CityStep> makeCityStep(int subScene, FireMonstar_CityClean& scene) {
    switch (subScene) {
        case 1: return makeBurningCity(scene);
        case 2: return makeDriedRiver(scene);
        case 3: return makeFishBowl(scene);
        case 4: return makeFeeding(scene);
        case 5: return makeRiverRefill(scene);
        case 6: return makeFishHome(scene);
        case 7: return makeCelebration(scene);
        case 8: return makeMonsterHome(scene);
        default: return nullptr;
    }
}

FireMonstar_CityClean::FireMonstar_CityClean() = default;
FireMonstar_CityClean::~FireMonstar_CityClean() = default;

void FireMonstar_CityClean::build() {
    buildStep(&makeCityStep, 1);
}

void FireMonstar_CityClean::Replace_Scene() {
    engine::audio().stopAllEffects();
    const int count = globals.MonsterView_Count;
    if (count < 1 || count > kSubScenes) return;
    // Must be raised before createScene(), which builds for this value. The choice below still
    // uses the old count: 7 becomes 8 and stays in the city, while 8 becomes 9, the first number
    // the hot-dog class knows.
    globals.MonsterView_Count = count + 1;
    engine::Scene* next =
        count < kSubScenes ? FireMonstar_CityClean::createScene() : FireMonster_HotDog::createScene();
    replaceSceneFrom(*this, engine::TransitionFade::create(kFadeSeconds, next));
}

void FireMonstar_CityClean::Phase_Complete_Scene5() {
    part_FM->ResetParticle(true, Stick_Sprite->getPosition(), kPhaseBurstDelay);
    addProgress(kPhaseProgress);
    scheduleOnce(&FireMonstar_CityClean::Replace_Scene, kNextAfterPhase);
}

void FireMonstar_CityClean::layersAdded() {
    hint_FM = hintLayer();
    part_FM = bursts();
}

bool FireMonstar_CityClean::ignoresTouches() const {
    return !step() || !step()->takesTouches() || isSceneDone;
}

}  // namespace game
