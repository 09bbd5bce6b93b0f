// Fire, sub-scene 5: Tavinka flies back to the dry river, and while the child holds her stick its rain fills
// the river; six seconds of holding in all bring it to three quarters, and the fish can go home.
#include "Classes/fire/CityStep.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;
using Scene = FireMonstar_CityClean;

constexpr Vec2 kStickHome{910, 211};
// Where the released stick comes to rest, a little to the right of where it started.
constexpr Vec2 kStickRest{922, 211};
constexpr Vec2 kRainHome{838, 324};
constexpr Vec2 kRainFromFinger{-80, 100};
// Over kFillSeconds this makes 12.5 percent for each second of holding: 25 after two seconds, 75
// after six.
constexpr float kRiverFull = 75;
constexpr float kFillSeconds = 6;

// The fill is one single action on the water, started by the first touch, paused by each release
// and resumed by the next touch. The action itself thus keeps count of the seconds held, and no
// timer is needed here.
class RiverRefill : public CityStep {
public:
    using CityStep::CityStep;

    void build() override {
        scene.addBackground("FireMonster_Bg_Scene2.png");
        // Added directly and not through addSprite(), so its place has to go through at() and its
        // size through stretch() by hand.
        scene.Water_Timer = scene.addChild(
            engine::ProgressTimer::create("FireMonster_Water1.png", engine::ProgressTimer::Growth::kUpward),
            4);
        scene.Water_Timer->setPosition(at(511, 262));
        scene.Water_Timer->setPercentage(0);
        scene.stretch(scene.Water_Timer);
        // At 5 this picture is drawn over the water, which lies at 4.
        scene.UpSide_Sprite = scene.addSprite("FireMonster_up-side-bg.png", engine::kWindowCentre, 5);
        scene.stretch(scene.UpSide_Sprite);
        scene.Girl_Skeleton = scene.addSkeleton("flying character", {1049, 466}, 0.5f, 5);
        // She starts at x 1049 and flies 200 to the left in two seconds, to 849.
        scene.Girl_Skeleton->runAction(engine::moveBy(2, at(-200, 0)));
        scene.Stick_Sprite = scene.addSprite("FireMonster_Stick.png", kStickHome, 6);
        scene.Stick_Sprite->setRotation(60);
        // Rocks about the 60 degrees set above: 58, 60, 62 and back to 60, with no drift.
        scene.Stick_Sprite->runAction(engine::forever(engine::rotateBy(1, -2), engine::rotateBy(1, 2),
                                                      engine::rotateBy(1, 2), engine::rotateBy(1, -2)));
        scene.rain_particle = scene.addParticles("Rain_small.plist", kRainHome, 20);
        scene.scheduleOnce(&Scene::Start_Vocal, 0.5f);
    }

    void startVocal() override { playSound("WE HAVE TO FILL THIS RIVER AGAIN .mp3"); }

    bool began() override {
        if (!scene.touches(scene.Stick_Sprite)) return false;
        // Ends a glide back that is still running, which would pull stick and rain away from the
        // finger.
        stopGoingHome(scene.Stick_Sprite);
        stopGoingHome(scene.rain_particle);
        scene.pickUp(scene.Stick_Sprite);
        scene.Selected_Index = 1;
        // Only the first touch starts the sound and the fill. Starting them again at a later touch
        // would set the water back to 0, as the action runs from 0 to 75.
        if (!filling_) {
            filling_ = true;
            scene.Effect_ID = engine::audio().playEffect("Water Fill In lake.mp3", true);
            // The phase ends from inside this sequence, so it can come while the stick is still
            // held; no release is needed.
            scene.Water_Timer->runAction(
                engine::sequence(engine::delay(0), engine::progressFromTo(kFillSeconds, 0, kRiverFull),
                                 engine::call([this] { scene.Phase_Complete_Scene5(); })));
        } else {
            // The same id that playEffect() gave at the first touch, so the sound goes on where
            // ended() paused it.
            engine::audio().resumeEffect(scene.Effect_ID);
            scene.Water_Timer->resumeActions();
        }
        return true;
    }

    void moved() override {
        if (scene.Selected_Index != 1) return;
        scene.rain_particle->setPosition(scene.Touch_Point + kRainFromFinger);
        scene.Stick_Sprite->setPosition(scene.Touch_Point);
    }

    void ended() override {
        if (scene.Selected_Index != 1) return;
        sendHome(scene.rain_particle, at(kRainHome));
        sendHome(scene.Stick_Sprite, at(kStickRest));
        // Stops the clock of the fill: two seconds held now and four later make the six, however
        // long the pause between.
        scene.Water_Timer->pauseActions();
        engine::audio().pauseEffect(scene.Effect_ID);
    }

private:
    bool filling_ = false;
};

}  // namespace

std::unique_ptr<CityStep> makeRiverRefill(FireMonstar_CityClean& scene) {
    return std::make_unique<RiverRefill>(scene);
}

}  // namespace game
