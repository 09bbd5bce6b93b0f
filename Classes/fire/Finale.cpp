// Hot dogs, sub-scene 12: the monster holds his hot dog, Tavinka cheers under turning rays, and once she has
// praised his cooking the settings panel's next button pulses. Nothing here answers a touch.
#include <array>
#include <utility>

#include "Classes/fire/HotDogStep.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using Scene = FireMonster_HotDog;

constexpr float kVocalAt = 1.5f;
// Both times count from the vocal, not from the start of the scene: the vocal comes at 1.5 s, the
// burst at 6.5 s and Replace_Scene at 7.5 s.
constexpr float kBurstAfterVocal = 5;
constexpr float kEndAfterVocal = 6;
// Only her dry, styled hair shows.
constexpr std::array<std::pair<const char*, float>, 5> kGirlHair{
    {{"blond-hair", 0}, {"hair5", 1}, {"wet-hair1", 0}, {"wet-hair2", 0}, {"wet-hair3", 0}}};

class Finale : public HotDogStep {
public:
    using HotDogStep::HotDogStep;

    void build() override {
        scene.addBackground("FireMonsterHD_BgFinal.png");
        scene.Brush_Sprite = scene.addSprite("Complete_PopupBg.png", engine::kWindowCentre);
        scene.stretch(scene.Brush_Sprite);
        Rays_Sprite = scene.addSprite("FireMonster_rays.png", {509, 354});
        // One full turn a second, so each round ends at the angle it began with and the loop shows
        // no jump.
        Rays_Sprite->runAction(engine::forever(engine::rotateBy(1, 360)));
        scene.Monster_Skeleton = scene.addSkeleton("Fire_Monster", {450, -100}, 1, 0);
        scene.Monster_Skeleton->setAnimation(1, "Hold_Hot_dog", true);
        // At layer 50 she stands in front of the monster at 0. She is created directly from her
        // own skeleton files, so her place and scale are set by hand here.
        Girl_Skeleton = scene.addChild(
            engine::SkeletonNode::create("After_Bath_Girl.json", "After_Bath_Girl.atlas", 1), 50);
        Girl_Skeleton->setPosition(at(856, -250));
        Girl_Skeleton->setScale(POSX, POSY);
        Girl_Skeleton->setAnimation(1, "Suit_Happy_EB", true);
        for (const auto& [slot, alpha] : kGirlHair) Girl_Skeleton->setSlotAlpha(slot, alpha);
        // The cheer loops under the vocal. Nothing in this type stops it; that is left to
        // Replace_Scene, which stops all effects first.
        engine::audio().playEffect("cheer.mp3", true);
        scene.scheduleOnce(&Scene::Start_Vocal, kVocalAt);
    }

    void startVocal() override {
        playSound("FIRE MONSTER YOU ARE A GOOD CHEF USE YOUR FIRE CAREFULLY.mp3");
        scene.part_HD[1]->ResetParticle(true, scene.BG_Sprite->getPosition(), kBurstAfterVocal);
        // The count is at kLast here, so Replace_Scene changes no scene: it silences the effects
        // and opens the settings panel. The rays and both skeletons stay on screen and keep
        // moving.
        scene.scheduleOnce(&Scene::Replace_Scene, kEndAfterVocal);
    }

private:
    engine::Sprite* Rays_Sprite = nullptr;
    engine::SkeletonNode* Girl_Skeleton = nullptr;
};

}  // namespace

std::unique_ptr<HotDogStep> makeFinale(FireMonster_HotDog& scene) {
    return std::make_unique<Finale>(scene);
}

}  // namespace game
