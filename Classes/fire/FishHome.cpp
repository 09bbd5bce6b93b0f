// Fire, sub-scene 6: the river is full again, and the child carries the four fed fish from the bowl to the
// lake, where the ring pulses and the arrow points. Each adds 2 to the bar and swims off.
#include <array>

#include "Classes/fire/Aquarium.h"
#include "Classes/fire/CityStep.h"
#include "Classes/kit/KxActions.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr Aquarium::Places kBowl{{599, 162}, {709, 270}, {709, 336}, {709, 269}};
// Two rows of two, so that no fish in the bowl hides another.
constexpr std::array<Vec2, FishCarry::kFish> Fish_Position{{{585, 355}, {650, 240}, {790, 355}, {850, 240}}};
// Four fish at 2 each bring the bar 8 in this sub-scene.
constexpr float kPerFish = 2;
constexpr float kNextAfterLast = 2;

class FishHome : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene5.png");
        aquarium_.addShadow(scene, kBowl);
        scene.Arrow_Sprite = scene.addSprite("FireMonster_arrow.png", {189, 631});
        scene.Arrow_Sprite->setRotation(-90);
        scene.Arrow_Sprite->runAction(
            engine::forever(engine::moveBy(0.5f, at(15, -15)), engine::moveBy(0.5f, at(-15, 15))));
        Ring_Sprite = scene.addSprite("cmn_Round Indication1.png", {311, 566});
        Ring_Sprite->setScale(0.5f * UniformScale);
        // One pulse lasts 1.1 s: 0.3 s in, 0.5 s held, 0.3 s out.
        Ring_Sprite->runAction(
            engine::forever(engine::fadeIn(0.3f), engine::delay(0.5f), engine::fadeOut(0.3f)));
        aquarium_.addBowl(scene, kBowl);
        // This unseen box, and not the ring, decides whether a fish has reached the lake. It sits
        // within a unit of the ring's centre, so the two must be moved together.
        scene.Dummy_Sprite = scene.addSprite("Dummy_Img.png", {310, 566}, 6);
        scene.Dummy_Sprite->setScale(0.33f * POSX, 0.3f * POSY);
        scene.Dummy_Sprite->setVisible(false);
        for (std::size_t n = 0; n < Fish_Position.size(); ++n) {
            engine::SkeletonNode* fish = scene.addSkeleton("fish", Fish_Position[n], 1, FishCarry::kRestingZ);
            fish->runAction(engine::sequence(engine::delay(static_cast<float>(n + 1)),
                                             KxSetAnimation::create(fish, "Idle", true)));
            scene.Fish_Skeleton[n] = fish;
        }
        // The scene's array has eight places and only four are filled here; the view of the first
        // four keeps the null ones away from carry_.
        carry_.fish = std::span(scene.Fish_Skeleton).first(FishCarry::kFish);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("WELL DONE IT'S TIME TO PUT THE FISHES IN THE RIVER .mp3"); }

    bool began() override {
        // Fish are numbered from 1, and 0 means that none waits under the finger. Refusing the
        // touch then leaves nothing held, so moved() and ended() have no fish to act on.
        const int which = carry_.waitingUnder(scene.Touch_Point);
        if (!which) return false;
        carry_.lift(which);
        scene.Selected_Index = which;
        scene.pickUp(&carry_.heldFish());
        return true;
    }

    void moved() override { carry_.follow(scene.Touch_Point); }

    void ended() override {
        if (!carry_.held) return;
        if (carry_.heldOver(*scene.Dummy_Sprite)) {
            intoTheLake(carry_.heldFish());
        } else {
            // The held number is one more than the index: fish 3 goes back to Fish_Position[2], at
            // (790, 355).
            carry_.sendHome(at(Fish_Position[static_cast<std::size_t>(carry_.held - 1)]));
        }
        // Comes last on both paths, as the branches above still need to know which fish is held.
        carry_.drop();
    }

private:
    // Counts the fish as delivered at once, while its swim still runs, so the child can fetch the
    // next without waiting 2 s.
    void intoTheLake(engine::SkeletonNode& fish) {
        playSound(engine::randomUint32() % 2 == 0 ? "Fish Put In lake Water_1.mp3"
                                                  : "Fish Put In lake Water_2.mp3");
        // Wherever in the box the fish was let go, its swim and its bursts start from the same
        // point.
        fish.setPosition(scene.Dummy_Sprite->getPosition());
        // The remainders give 100 to 150 to the left and 50 to 80 down; a draw of 200 gives 200 %
        // 51 = 47, so 147. The cast to float matters, because negating the unsigned value below
        // would wrap round to a huge number.
        const auto left = static_cast<float>(100 + engine::randomUint32() % 51);
        const auto down = static_cast<float>(50 + engine::randomUint32() % 31);
        fish.runAction(engine::sequence(engine::moveBy(2, at(-left, -down)), engine::hide()));
        carry_.arrived();
        scene.part_FM->ResetParticle(false, fish.getPosition(), 0.2f);
        scene.addProgress(kPerFish);
        // The first three fish stop here. With the fourth the count reaches 4, the two signs
        // vanish, and the scene changes 2 s later, just as that fish ends its swim.
        if (++scene.Counter < FishCarry::kFish) return;
        Ring_Sprite->setVisible(false);
        scene.Arrow_Sprite->setVisible(false);
        scene.part_FM->ResetParticle(true, fish.getPosition(), 1.0f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAfterLast);
    }

    Aquarium aquarium_;
    engine::Sprite* Ring_Sprite = nullptr;
    FishCarry carry_;
};

}  // namespace

std::unique_ptr<CityStep> makeFishHome(FireMonstar_CityClean& scene) {
    return std::make_unique<FishHome>(scene);
}

}  // namespace game
