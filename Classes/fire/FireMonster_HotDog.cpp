/*
 * Runs the last four sub-scenes, 9 to 12, with the same counter that the city leaves at 9. Each
 * scene starts the music, builds its step and has its burst layers stored. Steps then schedule
 * Replace_Scene, which raises the counter and fades to a fresh scene of this class.
 */
#include "Classes/fire/FireMonster_HotDog.h"

#include "Classes/app/Globals.h"
#include "Classes/fire/HotDogStep.h"
#include "Classes/kit/SettingPanel.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"

namespace game {
namespace {

std::unique_ptr<HotDogStep> makeHotDogStep(int subScene, FireMonster_HotDog& scene) {
    switch (subScene) {
        case 9: return makeMonsterHi(scene);
        case 10: return makeSausages(scene);
        case 11: return makeSauces(scene);
        case 12: return makeFinale(scene);
        default: return nullptr;
    }
}

}  // namespace

FireMonster_HotDog::FireMonster_HotDog() = default;
FireMonster_HotDog::~FireMonster_HotDog() = default;

void FireMonster_HotDog::build() {
    engine::audio().playMusic("LEVEL SCREEN.mp3", true);
    buildStep(&makeHotDogStep, kBurstLayers);
}

void FireMonster_HotDog::layersAdded() {
    hint_HD = hintLayer();
    // Counts from 1 to match the layer numbers, so part_HD[0] stays null and must not be used.
    for (int layer = 1; layer <= kBurstLayers; ++layer)
        part_HD[static_cast<std::size_t>(layer)] = bursts(layer);
}

void FireMonster_HotDog::Replace_Scene() {
    engine::audio().stopAllEffects();
    const int count = globals.MonsterView_Count;
    if (count >= kFirst && count < kLast) {
        globals.MonsterView_Count = count + 1;
        replaceSceneFrom(*this, engine::TransitionFade::create(kFadeSeconds, createScene()));
    } else if (count == kLast && settingPanel()) {
        settingPanel()->autoOpenSettingPanel();
    }
}

}  // namespace game
