// Fire, sub-scene 3: four fish lie gasping on the dry ground, and the child carries each into the bowl,
// which the nodding arrow shows. Each adds 2 to the bar; the fourth opens the feeding.
#include <array>

#include "Classes/fire/Aquarium.h"
#include "Classes/fire/CityStep.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr Aquarium::Places kBowl{{599, 162}, {709, 270}, {710, 336}, {713, 269}};
constexpr std::array<Vec2, FishCarry::kFish> Fish_Home{{{76, 523}, {268, 479}, {493, 537}, {73, 395}}};
// Two rows of two, so that no fish in the bowl hides another.
constexpr std::array<Vec2, FishCarry::kFish> Fish_Position{{{585, 355}, {650, 240}, {790, 355}, {850, 240}}};
constexpr std::array<float, FishCarry::kFish> kFishScales{1.2f, 1.2f, 1, 1};
// Fish 1 to 3 settle at 1.2 after their press, fish 4 at 1.
constexpr std::array<float, FishCarry::kFish> kHeldScales{1.2f, 1.2f, 1.2f, 1};
constexpr float kPerFish = 2;
constexpr float kNextAfterLast = 2;

class FishBowl : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene3.png");
        aquarium_.addShadow(scene, kBowl);
        scene.Arrow_Sprite = scene.addSprite("FireMonster_arrow.png", {880, 560});
        scene.Arrow_Sprite->runAction(
            engine::forever(engine::moveBy(0.5f, at(-15, -15)), engine::moveBy(0.5f, at(15, 15))));
        aquarium_.addBowl(scene, kBowl);
        scene.Dummy_Sprite = scene.addSprite("Dummy_Img.png", {700, 360}, 6);
        scene.Dummy_Sprite->setScale(1.7f * POSX, 0.9f * POSY);
        scene.Dummy_Sprite->setVisible(false);
        for (std::size_t n = 0; n < Fish_Home.size(); ++n) {
            engine::SkeletonNode* fish =
                scene.addSkeleton("fish", Fish_Home[n], kFishScales[n], FishCarry::kRestingZ);
            fish->runAction(engine::sequence(engine::delay(static_cast<float>(n + 1)),
                                             KxSetAnimation::create(fish, "Without_Water", true)));
            scene.Fish_Skeleton[n] = fish;
        }
        carry_.fish = std::span(scene.Fish_Skeleton).first(FishCarry::kFish);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("WE HAVE TO SAVE THIS FISHES .mp3"); }

    bool began() override {
        const int which = carry_.waitingUnder(scene.Touch_Point);
        if (!which) return false;
        carry_.lift(which);
        scene.Selected_Index = which;
        scene.pickUp(&carry_.heldFish(), 1.1f, kHeldScales[static_cast<std::size_t>(which - 1)]);
        return true;
    }

    void moved() override { carry_.follow(scene.Touch_Point); }

    void ended() override {
        if (!carry_.held) return;
        const std::size_t n = static_cast<std::size_t>(carry_.held - 1);
        engine::SkeletonNode& fish = carry_.heldFish();
        if (carry_.heldOver(*scene.Dummy_Sprite)) {
            intoTheBowl(fish, n);
        } else {
            carry_.sendHome(at(Fish_Home[n]));
        }
        carry_.drop();
    }

private:
    void intoTheBowl(engine::SkeletonNode& fish, std::size_t n) {
        // Neither its gasping, still to start on the ground, nor a press still under way may follow it in.
        fish.stopAllActions();
        playSound("Fish Put In Water Bowl_1.mp3");
        fish.setAnimation(1, "Idle", true);
        const Vec2 droppedAt = fish.getPosition();
        fish.runAction(engine::moveTo(0.3f, at(Fish_Position[n])));
        carry_.arrived();
        scene.part_FM->ResetParticle(false, droppedAt, 0.2f);
        scene.addProgress(kPerFish);
        if (++scene.Counter < FishCarry::kFish) return;
        fish.setScale(POSX, POSY);
        scene.Arrow_Sprite->setVisible(false);
        // One burst waits at a time: the last fish gives the phase burst in place of its own.
        scene.part_FM->ResetParticle(true, droppedAt, 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterLast);
    }

    Aquarium aquarium_;
    FishCarry carry_;
};

}  // namespace

std::unique_ptr<CityStep> makeFishBowl(FireMonstar_CityClean& scene) {
    return std::make_unique<FishBowl>(scene);
}

}  // namespace game
