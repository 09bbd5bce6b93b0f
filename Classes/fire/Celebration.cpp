// Fire, sub-scene 7: the river is saved. Two fish leap, rays turn, stars twinkle and Tavinka rises cheering;
// 3 s later the monster is sent home. Nothing here answers a touch.
#include <array>

#include "Classes/fire/CityStep.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr std::array<Vec2, 5> kStars{{{144, 594}, {159, 402}, {252, 230}, {841, 562}, {852, 267}}};
// The two fish leap out at either side of Tavinka, who rises in the middle, clear of her.
constexpr Vec2 kLeftFish{175, 175};
constexpr Vec2 kRightFish{870, 185};
constexpr float kFishTilt = 30;
constexpr float kStarRest = 0.3f;
constexpr float kNextAt = 3;
// Only her dry, styled hair shows.
constexpr std::array<std::pair<const char*, float>, 5> kGirlHair{
    {{"blond-hair", 0}, {"hair5", 1}, {"wet-hair1", 0}, {"wet-hair2", 0}, {"wet-hair3", 0}}};

class Celebration : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene2.png");
        scene.Fish_Skeleton[0] = addFish(kLeftFish, 1, kFishTilt);
        scene.Fish_Skeleton[1] = addFish(kRightFish, -1, -kFishTilt);
        Water_Sprite = scene.addSprite("FireMonster_Water1.png", {510, 256});
        scene.stretch(Water_Sprite);
        scene.Dummy_Sprite = scene.addSprite("FireMonster_rays.png", engine::kWindowCentre, 6);
        scene.Dummy_Sprite->runAction(engine::forever(engine::rotateBy(1, 360)));
        for (std::size_t n = 0; n < kStars.size(); ++n)
            Star_Sprite[n] = addStar(kStars[n], static_cast<float>(n + 1));
        addGirl();
        // The cheer loops until the next sub-scene stops every sound.
        scene.Effect_ID = engine::audio().playEffect("cheer.mp3", true);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAt);
    }

    void startVocal() override { playSound("YOU DID A WONDERFUL JOB .mp3"); }

private:
    engine::SkeletonNode* addFish(Vec2 place, float facing, float rotation) {
        engine::SkeletonNode* fish = scene.addSkeleton("fish", place, 1.5f, 4);
        fish->setScaleX(facing * 1.5f * POSX);
        fish->setRotation(rotation);
        return fish;
    }

    engine::Sprite* addStar(Vec2 place, float order) {
        engine::Sprite* star = scene.addSprite("Common_Star.png", place, 7);
        star->setScale(kStarRest * UniformScale);
        const float grow = engine::randomBetween(0.4f, 0.7f);
        const float shrink = engine::randomBetween(0.4f, 0.7f);
        const float size = engine::randomBetween(0.18f, 0.25f);
        star->runAction(
            engine::forever(engine::delay(0.3f * order), engine::scaleTo(grow, size * UniformScale),
                            engine::scaleTo(shrink, kStarRest * UniformScale), engine::rotateBy(0.4f, 360)));
        return star;
    }

    void addGirl() {
        engine::SkeletonNode*& girl = scene.Girl_Skeleton;
        girl = scene.addChild(
            engine::SkeletonNode::create("After_Bath_Girl.json", "After_Bath_Girl.atlas", 1), 50);
        girl->setPosition(at(525, -985));
        girl->setScale(1.2f * POSX, 1.2f * POSY);
        girl->runAction(engine::forever(engine::easeOut(engine::scaleTo(1, 1.15f * POSX, 1.15f * POSY), 1),
                                        engine::easeOut(engine::scaleTo(1, 1.2f * POSX, 1.2f * POSY), 1)));
        girl->setAnimation(1, "Suit_Happy_EB", true);
        girl->runAction(engine::moveBy(1, at(0, 500)));
        for (const auto& [slot, alpha] : kGirlHair) girl->setSlotAlpha(slot, alpha);
    }

    // The full river, and the stars that twinkle over it.
    engine::Sprite* Water_Sprite = nullptr;
    std::array<engine::Sprite*, kStars.size()> Star_Sprite{};
};

}  // namespace

std::unique_ptr<CityStep> makeCelebration(FireMonstar_CityClean& scene) {
    return std::make_unique<Celebration>(scene);
}

}  // namespace game
