// Hot dogs, sub-scene 9: the fire monster, good again, waves hi beside the stove and the table; after 3.5 s
// the cooking starts. Nothing here answers a touch.
#include "Classes/fire/HotDogStep.h"
#include "Classes/kit/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using Scene = FireMonster_HotDog;

constexpr float kVocalAt = 1;
constexpr float kNextAt = 3.5f;

// Replaces the node's scale instead of multiplying what it has, and gives each axis its own window
// factor: 1.1 becomes 1.1 * POSX across and 1.1 * POSY up.
void scaleBy(engine::Node* node, float scale) {
    node->setScale(scale * POSX, scale * POSY);
}

// Keeps the base class's began(), moved() and ended(), so a touch is answered with false and the
// timers set in build() carry the step on.
class MonsterHi : public HotDogStep {
public:
    using HotDogStep::HotDogStep;

    void build() override {
        scene.addBackground("FireMonsterHD_BG.png");
        scene.Monster_Skeleton = scene.addSkeleton("Fire_Monster", {483, 129}, 0.78f, 0);
        scene.Monster_Skeleton->setAnimation(1, "Hi", true);
        scene.Table_Sprite = scene.addSprite("FireMonsterHD_table_2.png", {696, 204});
        scaleBy(scene.Table_Sprite, 1.1f);
        scene.Ketchup_Bottle = scene.addSprite("FireMonsterHD_catchup.png", {835, 350});
        scene.Mustard_Bottle = scene.addSprite("FireMonsterHD_mustud.png", {921, 351});
        scene.Stove_Sprite = scene.addSprite("FireMonsterHD_stove.png", {163, 223});
        scaleBy(scene.Stove_Sprite, 0.9f);
        engine::audio().playEffect("Moster Fire_Hi.mp3", true);
        // Both delays count from build(): the vocal is due at 1 s and the change of scene at 3.5
        // s, which leaves 2.5 s for the spoken line.
        scene.scheduleOnce(&Scene::Start_Vocal, kVocalAt);
        scene.scheduleOnce(&Scene::Replace_Scene, kNextAt);
    }

    void startVocal() override { playSound("IT;S TIME TO COOK THE HOT DOG .mp3"); }
};

}  // namespace

std::unique_ptr<HotDogStep> makeMonsterHi(FireMonster_HotDog& scene) {
    return std::make_unique<MonsterHi>(scene);
}

}  // namespace game
