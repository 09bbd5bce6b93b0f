// Fire, sub-scene 8: back in the city, the child points Tavinka's stick at the fire monster; its power stream
// reaches him, he shrinks away home, and the hot dogs follow.
#include <array>

#include "Classes/fire/CityStep.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr std::array<Vec2, 4> kTrees{{{971, 287}, {725, 254}, {51, 123}, {456, 206}}};
constexpr Vec2 kStickHome{765, 535};
constexpr Vec2 kStreamHome{524, 520};
// From the finger holding the stick: the probe where the stream lands, and the stream's emitter.
constexpr Vec2 kProbeFromFinger{-140, 0};
// Both offsets are added to the finger as they are: with the finger at (700, 300) the probe sits
// at (560, 300) and the emitter at (475, 300).
constexpr Vec2 kStreamFromFinger{-225, 0};
// The monster's opacity latches the hit.
constexpr int kNotReached = 255;
// One step below full opacity is too small a change to see, so the value can serve as a flag.
constexpr int kReached = 254;

// The actions started here call back through `this`, so the step has to live as long as the
// scene's nodes run them.
class MonsterHome : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bgipad.png");
        // The picture numbers start at 1 and the array at 0, hence n + 1 for the file and n for
        // the place.
        for (std::size_t n = 0; n < kTrees.size(); ++n)
            scene.Tree_Sprite[n] = scene.addSprite(numbered("FireMonster_tree", n + 1), kTrees[n]);
        scene.Monster_Skeleton = scene.addSkeleton("Fire_Monster", {358, 34}, 0.6f, 5);
        scene.Girl_Skeleton = scene.addSkeleton("flying character", {738, 379}, 0.65f, 5);
        scene.Stick_Sprite = scene.addSprite("FireMonster_Stick.png", kStickHome, 6);
        // The four turns add up to zero, so the stick rocks without drifting: 5, 0, -5 and back to
        // 0 degrees in four seconds.
        scene.Stick_Sprite->runAction(engine::forever(engine::rotateBy(1, 5), engine::rotateBy(1, -5),
                                                      engine::rotateBy(1, -5), engine::rotateBy(1, 5)));
        // An invisible probe: only its place and its bounding box matter, and moved() tests that
        // box against the monster's.
        scene.Arrow_Sprite = scene.addSprite("Dummy_Img.png", kStickHome, 6);
        scene.Arrow_Sprite->setScale(0.3f * POSX, 0.3f * POSY);
        scene.Arrow_Sprite->setVisible(false);
        scene.rain_particle = scene.addParticles("Power.plist", kStreamHome, 10000);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override {
        playSound("HEY FIRE MONSTER THIS PLACE IS NOT FOR YOU GO BACK TO HOME .mp3");
    }

    bool began() override {
        if (!scene.touches(scene.Stick_Sprite)) return false;
        // A stick let go a moment ago may still be gliding back; without these two stops the glide
        // and moved() would both set the positions.
        stopGoingHome(scene.Stick_Sprite);
        stopGoingHome(scene.rain_particle);
        scene.pickUp(scene.Stick_Sprite);
        scene.Selected_Index = 1;
        return true;
    }

    void moved() override {
        if (scene.Selected_Index != 1) return;
        scene.Stick_Sprite->setPosition(scene.Touch_Point);
        scene.Arrow_Sprite->setPosition(scene.Touch_Point + kProbeFromFinger);
        scene.rain_particle->setPosition(scene.Touch_Point + kStreamFromFinger);
        // The opacity is tested first, so once the monster is hit the stick and stream still
        // follow the finger but nothing more happens to him.
        if (scene.Monster_Skeleton->getOpacity() != kNotReached ||
            !scene.Arrow_Sprite->getBoundingBox().intersects(scene.Monster_Skeleton->getBoundingBox()))
            return;
        // Set before the shrinking starts: otherwise each further move over him would start
        // another shrink and another call of Phase_Complete_Scene5(). He goes from 0.6 to 0.3 of
        // the uniform scale in two seconds, and the phase ends after that.
        scene.Monster_Skeleton->setOpacity(kReached);
        scene.Monster_Skeleton->runAction(
            engine::sequence(engine::scaleTo(2, 0.3f * UniformScale),
                             engine::call([this] { scene.Phase_Complete_Scene5(); })));
    }

    void ended() override {
        if (scene.Selected_Index != 1) return;
        sendHome(scene.Stick_Sprite, at(kStickHome));
        sendHome(scene.rain_particle, at(kStreamHome));
    }
};

}  // namespace

std::unique_ptr<CityStep> makeMonsterHome(FireMonstar_CityClean& scene) {
    return std::make_unique<MonsterHome>(scene);
}

}  // namespace game
