// Fire, sub-scene 2: a cut-scene by the river. The monster's heat dries it up, eight fish are left flopping
// on the bed, and after 5 s the rescue begins. Nothing here answers a touch.
#include <array>

#include "Classes/fire/CityStep.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr std::array<Vec2, 8> kFishPlaces{
    {{197, 171}, {279, 93}, {878, 153}, {600, 156}, {143, 23}, {430, 21}, {842, 32}, {357, 172}}};
constexpr Vec2 kRiver{511, 262};
// On an even drain, 75 percent in 3.62 s is about 21 percent a second, which leaves the bed bare
// for some 1.4 s before the next sub-scene is called at 5 s.
constexpr float kRiverFull = 75;
constexpr float kDrainSeconds = 3.62f;
constexpr float kNextAt = 5;

class DriedRiver : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene2.png");
        for (std::size_t n = 0; n < kFishPlaces.size(); ++n) {
            engine::SkeletonNode* fish = scene.addSkeleton("fish", kFishPlaces[n], n < 4 ? 0.8f : 1.1f, 4);
            scene.Fish_Skeleton[n] = fish;
            // The fish start to flop one after another: n = 0 after 0.5 s, n = 7 after 4 s. The
            // last one must start well before kNextAt, so more fish or a longer step than 0.5 s
            // would need a later change of scene.
            fish->runAction(engine::sequence(engine::delay(0.5f * static_cast<float>(n + 1)),
                                             KxSetAnimation::create(fish, "Without_Water", true)));
        }
        scene.Monster_Skeleton = scene.addSkeleton("Fire_Monster", {532, 126}, 0.62f, 5);
        scene.Water_Timer = addWater("FireMonster_Water1.png", 4, 255);
        // Layers 4 and 6 enclose the monster at 5, and opacity 200 lets him show through the water
        // in front of him.
        Water_Timer2 = addWater("FireMonster_Water2.png", 6, 200);
        scene.rain_particle = scene.addParticles("water_smoke.plist", {193, 403}, 10000);
        // The smoke sinks from y 403 to y -397 in 3 s, so it is out of view by the time it is
        // hidden.
        scene.rain_particle->runAction(engine::sequence(engine::moveBy(3, at(0, -800)), engine::hide()));
        scene.UpSide_Sprite = scene.addSprite("FireMonster_up-side-bg.png", engine::kWindowCentre, 7);
        scene.stretch(scene.UpSide_Sprite);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
        // Time alone ends this step, so the change is scheduled here rather than by a touch
        // handler. Replace_Scene stops all effects, which leaves the two sounds begun at 0.5 s
        // about 4.5 s to play.
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAt);
    }

    void startVocal() override {
        playSound("Water Burn.mp3");
        playSound("OH NO THIS MONSTER DRYED UP THE RIVER .mp3");
    }

    bool takesTouches() const override { return false; }

private:
    // The river sinks away from the bottom up.
    engine::ProgressTimer* addWater(const char* file, int z, int opacity) {
        auto* water =
            scene.addChild(engine::ProgressTimer::create(file, engine::ProgressTimer::Growth::kUpward), z);
        water->setPosition(at(kRiver));
        water->setPercentage(70);
        water->setOpacity(opacity);
        water->runAction(
            engine::sequence(engine::delay(0), engine::progressFromTo(kDrainSeconds, kRiverFull, 0)));
        scene.stretch(water);
        return water;
    }

    // The river's front layer, over the fish and the monster.
    engine::ProgressTimer* Water_Timer2 = nullptr;
};

}  // namespace

std::unique_ptr<CityStep> makeDriedRiver(FireMonstar_CityClean& scene) {
    return std::make_unique<DriedRiver>(scene);
}

}  // namespace game
