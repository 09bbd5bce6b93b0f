// Fire, sub-scene 4: the rescued fish swim in the bowl, and the child tips the food container over the water
// until fourteen of the fifteen spots of food show. The bar gains 5 and the river is refilled next.
#include <array>

#include "Classes/fire/Aquarium.h"
#include "Classes/fire/CityStep.h"
#include "Classes/fire/FireLayout.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr Aquarium::Places kBowl{{405, 202}, {514, 306}, {511, 372}, {513, 305}};
// Two rows of two, so that no fish in the bowl hides another.
constexpr std::array<Vec2, FishCarry::kFish> Fish_Position{{{391, 395}, {456, 280}, {596, 395}, {656, 280}}};
constexpr const auto& kFoodSpots = fire::kFoodSpots;
// A spot of food waits unseen at 200 and shows at 199 once the food has fallen there.
constexpr int kFoodWaiting = 200;
// The opacity doubles as the spot's state: moved() passes over a spot that is no longer at 200, so
// each one counts once. One step of opacity can't be seen, but changing either value to equal the
// other would break the count.
constexpr int kFoodShown = 199;
// One spot fewer than kFoodSpots holds, so a single spot that the child keeps missing does not
// hold up the level.
constexpr int kSpotsToFeed = 14;
constexpr Vec2 kContainerRest{846, 600};
constexpr Vec2 kSlideIn{-500, 0};
constexpr Vec2 kFoodFromFinger{-100, -30};
constexpr Vec2 kProbeFromFinger{-50, -30};
constexpr float kPouringAngle = -45;
constexpr float kDropCooldown = 1.02f;
constexpr float kFedProgress = 5;
constexpr float kNextAfterFed = 2;
constexpr const char* kContainer = "FireMonster_fish-cantain.png";
constexpr const char* kContainerTipped = "FireMonster_fish-cantain new.png";

// The two turns cancel out, so the container rocks about whatever angle it has when this starts.
// Each call makes a new action, as build() and ended() both run one.
engine::ActionPtr rocking() {
    return engine::forever(engine::rotateBy(0.3f, -3), engine::rotateBy(0.3f, 3));
}

class Feeding : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene4.png");
        aquarium_.addShadow(scene, kBowl);
        aquarium_.addBowl(scene, kBowl);
        for (std::size_t n = 0; n < Fish_Position.size(); ++n) {
            engine::SkeletonNode* fish = scene.addSkeleton("fish", Fish_Position[n], 1, 4);
            scene.Fish_Skeleton[n] = fish;
            // The fish start to swim a second apart, the first after 1 s and the fourth after 4 s,
            // so they don't move in step.
            fish->runAction(engine::sequence(engine::delay(static_cast<float>(n + 1)),
                                             KxSetAnimation::create(fish, "Idle", true)));
        }
        for (std::size_t n = 0; n < kFoodSpots.size(); ++n) {
            Food_Sprite[n] = scene.addSprite("FireMonster_dish-food.png", kFoodSpots[n], 10);
            Food_Sprite[n]->setOpacity(kFoodWaiting);
            Food_Sprite[n]->setVisible(false);
        }
        // Starts 500 to the right of its rest, at x 1346, and the move below brings it to 846
        // within 1 s.
        Food_Container = scene.addSprite(kContainer, kContainerRest - kSlideIn, 10);
        Food_Container->runAction(rocking());
        Food_Container->runAction(engine::moveBy(1, at(kSlideIn)));
        scene.rain_particle = scene.addParticles("fish_food.plist", Scene::kParked, 20);
        // The unseen probe is what meets the food spots. It trails the finger by kProbeFromFinger,
        // and its scale sets how near the child must pour.
        scene.Dummy_Sprite = scene.addSprite("Dummy_Img.png", Scene::kParked, 60);
        scene.Dummy_Sprite->setScale(0.3f * POSX, 0.3f * POSY);
        scene.Dummy_Sprite->setVisible(false);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("LET'S FEED THEM .mp3"); }

    bool began() override {
        if (scene.isDragging || !scene.touches(Food_Container)) return false;
        scene.Tap_Sound();
        scene.isDragging = true;
        // Ends the rocking and also a slide-in still under way; either would otherwise go on
        // turning or shifting the container while it follows the finger.
        Food_Container->stopAllActions();
        Food_Container->setRotation(kPouringAngle);
        Food_Container->setTexture(kContainerTipped);
        return true;
    }

    void moved() override {
        if (!scene.isDragging) return;
        // Moves come far more often than the sound lasts, so the latch lets a new drop sound start
        // only after sfx_reset, due 1.02 s later. Effect_ID keeps the latest one for ended() to
        // stop.
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            scene.Effect_ID = playSound("Fish Food Drop.mp3");
            scene.scheduleOnce(&Scene::sfx_reset, kDropCooldown);
        }
        Food_Container->setPosition(scene.Touch_Point);
        scene.rain_particle->setPosition(scene.Touch_Point + kFoodFromFinger);
        scene.Dummy_Sprite->setPosition(scene.Touch_Point + kProbeFromFinger);
        // Feeds at most one spot per move, the first in list order that the probe's box meets. The
        // spots at (390, 341) and (391, 340) nearly coincide, yet they need two moves. The return
        // also ends the loop once fed() has run.
        for (engine::Sprite* spot : Food_Sprite) {
            if (spot->getOpacity() != kFoodWaiting ||
                !spot->getBoundingBox().intersects(scene.Dummy_Sprite->getBoundingBox()))
                continue;
            spot->setOpacity(kFoodShown);
            spot->setVisible(true);
            if (++scene.Counter >= kSpotsToFeed) fed();
            return;
        }
    }

    void ended() override {
        // After fed() the flag is already clear, so lifting the finger does not pull the container
        // back from its way out.
        if (!scene.isDragging) return;
        engine::audio().stopEffect(scene.Effect_ID);
        Food_Container->setTexture(kContainer);
        scene.isDragging = false;
        Food_Container->setPosition(at(kContainerRest));
        // The angle goes back to 0 before the rocking starts, since the rocking is relative and
        // would otherwise swing about -45 degrees.
        Food_Container->setRotation(0);
        Food_Container->runAction(rocking());
        scene.rain_particle->setPosition(Scene::kParked);
    }

private:
    // Runs on the fourteenth spot, while the finger is still down. isSceneDone makes the layer
    // ignore touches for the 2 s until Replace_Scene, and clearing isDragging turns any further
    // moved() or ended() into a no-op.
    void fed() {
        scene.showPanel();
        scene.addProgress(kFedProgress);
        scene.rain_particle->setPosition(Scene::kParked);
        scene.isSceneDone = true;
        scene.isDragging = false;
        scene.letGo();
        Food_Container->setRotation(0);
        // Leaves to the right within 1 s, half the time left before the scene changes. The move is
        // relative, so it starts wherever the finger had the container.
        Food_Container->runAction(engine::moveBy(1, at(1200, 0)));
        // One burst waits at a time, so the phase burst takes the place of the step burst.
        scene.part_FM->ResetParticle(false, at(492, 377), 0.2f);
        scene.part_FM->ResetParticle(true, scene.Dummy_Sprite->getPosition(), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterFed);
    }

    Aquarium aquarium_;
    // Runs parallel to kFoodSpots; build() fills every entry before a touch can reach moved().
    std::array<engine::Sprite*, kFoodSpots.size()> Food_Sprite{};
    engine::Sprite* Food_Container = nullptr;
};

}  // namespace

std::unique_ptr<CityStep> makeFeeding(FireMonstar_CityClean& scene) {
    return std::make_unique<Feeding>(scene);
}

}  // namespace game
