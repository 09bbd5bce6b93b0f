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
constexpr std::array<Vec2, FishCarry::kFish> kSwimming{{{391, 395}, {456, 280}, {596, 395}, {656, 280}}};
constexpr const auto& kFoodSpots = fire::kFoodSpots;
// A spot of food waits unseen at 200 and shows at 199 once the food has fallen there.
constexpr int kFoodWaiting = 200;
constexpr int kFoodShown = 199;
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
        for (std::size_t n = 0; n < kSwimming.size(); ++n) {
            engine::SkeletonNode* fish = scene.addSkeleton("fish", kSwimming[n], 1, 4);
            fish->runAction(engine::sequence(engine::delay(static_cast<float>(n + 1)),
                                             KxSetAnimation::create(fish, "Idle", true)));
        }
        for (std::size_t n = 0; n < kFoodSpots.size(); ++n) {
            food_[n] = scene.addSprite("FireMonster_dish-food.png", kFoodSpots[n], 10);
            food_[n]->setOpacity(kFoodWaiting);
            food_[n]->setVisible(false);
        }
        container_ = scene.addSprite(kContainer, kContainerRest - kSlideIn, 10);
        container_->runAction(rocking());
        container_->runAction(engine::moveBy(1, at(kSlideIn)));
        stream_ = scene.addParticles("fish_food.plist", Scene::kParked, 20);
        probe_ = scene.addSprite("Dummy_Img.png", Scene::kParked, 60);
        probe_->setScale(0.3f * POSX, 0.3f * POSY);
        probe_->setVisible(false);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("LET'S FEED THEM .mp3"); }

    bool began() override {
        if (pouring_ || !scene.touches(container_)) return false;
        scene.Tap_Sound();
        pouring_ = true;
        container_->stopAllActions();
        container_->setRotation(kPouringAngle);
        container_->setTexture(kContainerTipped);
        return true;
    }

    void moved() override {
        if (!pouring_) return;
        if (!scene.isSfxPlaying) {
            scene.isSfxPlaying = true;
            dropSound_ = playSound("Fish Food Drop.mp3");
            scene.scheduleOnce(&Scene::sfx_reset, kDropCooldown);
        }
        container_->setPosition(finger());
        stream_->setPosition(finger() + kFoodFromFinger);
        probe_->setPosition(finger() + kProbeFromFinger);
        for (engine::Sprite* spot : food_) {
            if (spot->getOpacity() != kFoodWaiting ||
                !spot->getBoundingBox().intersects(probe_->getBoundingBox()))
                continue;
            spot->setOpacity(kFoodShown);
            spot->setVisible(true);
            if (++scene.Counter >= kSpotsToFeed) fed();
            return;
        }
    }

    void ended() override {
        if (!pouring_) return;
        engine::audio().stopEffect(dropSound_);
        container_->setTexture(kContainer);
        pouring_ = false;
        container_->setPosition(at(kContainerRest));
        container_->setRotation(0);
        container_->runAction(rocking());
        stream_->setPosition(Scene::kParked);
    }

private:
    void fed() {
        scene.showPanel();
        scene.addProgress(kFedProgress);
        stream_->setPosition(Scene::kParked);
        scene.isSceneDone = true;
        pouring_ = false;
        scene.letGo();
        container_->setRotation(0);
        container_->runAction(engine::moveBy(1, at(1200, 0)));
        // One burst waits at a time, so the phase burst takes the place of the step burst.
        scene.bursts()->ResetParticle(false, at(492, 377), 0.2f);
        scene.bursts()->ResetParticle(true, probe_->getPosition(), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterFed);
    }

    Aquarium aquarium_;
    std::array<engine::Sprite*, kFoodSpots.size()> food_{};
    engine::Sprite* container_ = nullptr;
    engine::ParticleSystem* stream_ = nullptr;
    engine::Sprite* probe_ = nullptr;
    bool pouring_ = false;
    engine::EffectId dropSound_ = engine::kNoEffect;
};

}  // namespace

std::unique_ptr<CityStep> makeFeeding(FireMonstar_CityClean& scene) {
    return std::make_unique<Feeding>(scene);
}

}  // namespace game
